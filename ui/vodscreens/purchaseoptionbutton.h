#ifndef ZU_PURCHASEOPTIONBUTTON_H
#define ZU_PURCHASEOPTIONBUTTON_H

#include <QtWidgets/QWidget>

#include <memory>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionButtonPrivate;

// The painted heading of the purchase options window: a rounded outline
// around a text on the left and a price on the right, the amount above its
// unit. Border width, corner radius and text padding come from the style
// file.
class PurchaseOptionButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderCornerRadius READ borderCornerRadius WRITE setBorderCornerRadius)
    Q_PROPERTY(int textPadding READ textPadding WRITE setTextPadding)
public:
    explicit PurchaseOptionButton(QWidget *parent = nullptr);
    ~PurchaseOptionButton() override;

    // Neither setter repaints by itself.
    int borderWidth() const;
    void setBorderWidth(int width);
    int borderCornerRadius() const;
    void setBorderCornerRadius(int radius);
    // The room between the outline's inner edge and the texts.
    int textPadding() const;
    void setTextPadding(int padding);

    QString text() const;
    void setText(const QString &text);
    // "<amount> <unit>": the amount above the unit; what follows a second
    // blank is not shown.
    void setPrice(const QString &price);

    // Where the outline's stroke runs: half the border width inside the
    // contents rectangle, so the whole line stays inside it.
    QRect outlineRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<PurchaseOptionButtonPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEOPTIONBUTTON_H
