#ifndef ORVABSTRACTSLIDER_H
#define ORVABSTRACTSLIDER_H

#include <QtWidgets/QWidget>

#include <memory>

namespace OrvGui {

class OrvAbstractSliderPrivate;

// A bounded integer position with steps, driven by keys only (no mouse or
// wheel). minimum <= value <= maximum holds after every change.
class OrvAbstractSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int sliderPosition READ sliderPosition WRITE setSliderPosition)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
public:
    enum SliderAction {
        SliderNoAction = 0,
        SliderSingleStepAdd = 1,
        SliderSingleStepSub = 2,
        SliderPageStepAdd = 3,
        SliderPageStepSub = 4,
        SliderToMinimum = 5,
        SliderToMaximum = 6
    };
    enum SliderChange {
        SliderRangeChange = 0,
        SliderValueChange = 3
    };

    explicit OrvAbstractSlider(QWidget *parent = nullptr);
    ~OrvAbstractSlider() override;

    int minimum() const;
    int maximum() const;
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    int singleStep() const;
    void setSingleStep(int step);
    int pageStep() const;
    void setPageStep(int step);
    int value() const;
    int sliderPosition() const;
    void setSliderPosition(int position);
    Qt::Orientation orientation() const;
    void triggerAction(SliderAction action);

public Q_SLOTS:
    void setValue(int value);
    void setOrientation(Qt::Orientation orientation);

Q_SIGNALS:
    void valueChanged(int value);
    void rangeChanged(int minimum, int maximum);
    void actionTriggered(int action);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    virtual void sliderChange(SliderChange change);

private:
    std::unique_ptr<OrvAbstractSliderPrivate> d;
};

} // namespace OrvGui

#endif // ORVABSTRACTSLIDER_H
