#ifndef BILLDETAILSWINDOW_H
#define BILLDETAILSWINDOW_H

#include <QtWidgets/QWidget>

#include <memory>

class QModelIndex;
class BillDetailsWindowPrivate;

namespace Sdp {
namespace Bills {
struct DetailsResponse;
}
} // namespace Sdp

// One bill: who issued it and until when it is to be paid, the amount, the
// period's balance and charges, and the charges by service type with a line
// per service. Only the answer's first bill is shown; an answer without one
// leaves the window empty. The refill button is passed on as
// refillAccount(). Money is written with kopecks.
class BillDetailsWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth)
    // The type's pixel sizes, the style's by screen size: the amount to
    // pay and the service totals, the other lines, the column heads.
    Q_PROPERTY(int largeFontSize READ largeFontSize WRITE setLargeFontSize)
    Q_PROPERTY(int mediumFontSize READ mediumFontSize WRITE setMediumFontSize)
    Q_PROPERTY(int smallFontSize READ smallFontSize WRITE setSmallFontSize)
public:
    explicit BillDetailsWindow(QWidget *parent = nullptr);
    ~BillDetailsWindow() override;

    void setData(const Sdp::Bills::DetailsResponse &response);

    int frameWidth() const;
    void setFrameWidth(int width);
    int largeFontSize() const;
    void setLargeFontSize(int pixels);
    int mediumFontSize() const;
    void setMediumFontSize(int pixels);
    int smallFontSize() const;
    void setSmallFontSize(int pixels);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    // Back to the top, and shown.
    void open(const QModelIndex &index);

Q_SIGNALS:
    void refillAccount();

protected:
    void paintEvent(QPaintEvent *event) override;
    // A new width fits the scrolled details to it.
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<BillDetailsWindowPrivate> d;
};

#endif // BILLDETAILSWINDOW_H
