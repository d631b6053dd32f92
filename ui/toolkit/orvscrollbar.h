#ifndef ORVSCROLLBAR_H
#define ORVSCROLLBAR_H

#include "toolkit/orvabstractslider.h"

namespace OrvGui {

// A thin painted bar (track, handle, outline) that shows where a view
// stands; it never takes the focus.
class OrvScrollBar : public OrvAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit OrvScrollBar(QWidget *parent = nullptr);
    OrvScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~OrvScrollBar() override;

    QSize sizeHint() const override;
    int cornerRadius() const { return radius; }
    void setCornerRadius(int cornerRadius) { radius = cornerRadius; }
    QRect sliderRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    void init(Qt::Orientation orientation);
    int radius = 0;
};

} // namespace OrvGui

#endif // ORVSCROLLBAR_H
