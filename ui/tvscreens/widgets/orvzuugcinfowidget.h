#ifndef ORVZUUGCINFOWIDGET_H
#define ORVZUUGCINFOWIDGET_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvZuUGCInfoWidgetPrivate;

// The block beside the list of the user's own uploads: the total and the
// used storage quota and the current upload's description, each under a
// header. The index is read only when painting, so a change of the
// upload's data shows at the next repaint.
class OrvZuUGCInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuUGCInfoWidget(QWidget *parent = nullptr);
    ~OrvZuUGCInfoWidget() override;

    QModelIndex contentIndex() const;

public Q_SLOTS:
    // Stored and repainted; nothing is read before the paint.
    void setContentIndex(const QModelIndex &index);

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class OrvZuUGCInfoWidgetPrivate;
    std::unique_ptr<OrvZuUGCInfoWidgetPrivate> d;
};

#endif // ORVZUUGCINFOWIDGET_H
