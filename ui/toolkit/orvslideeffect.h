#ifndef ORVSLIDEEFFECT_H
#define ORVSLIDEEFFECT_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvSlideEffectPrivate;

// Shows or hides a widget by sliding one picture of it in from, or out to,
// an edge of its parent. The effect lies transparent over the widget, which
// stays hidden while the picture moves. While a slide runs the widget's
// property "isOpening" says which way it goes. A pool of four effects
// serves the program (start()).
class OrvSlideEffect : public QWidget
{
    Q_OBJECT
public:
    enum SlideMode {
        SlideFromTop = 0,
        SlideFromBottom = 1,
        SlideFromRight = 2,
        SlideFromLeft = 3
    };
    enum SlideDirection {
        Opening = 0,
        Closing = 1
    };

    explicit OrvSlideEffect(QWidget *parent = nullptr);
    ~OrvSlideEffect() override;

    SlideMode slideMode() const;
    void setSlideMode(SlideMode mode);
    SlideDirection slideDirection() const;
    int effectDuration() const;
    void setEffectDuration(int milliseconds);
    // Pixels of the picture that stay inside the area when hidden.
    int startOffset() const;
    void setStartOffset(int pixels);
    QWidget *slideWidget() const;
    void setSlideWidget(QWidget *widget);
    bool isActive() const;

    static void setDefaultEffectDuration(int milliseconds);
    static int defaultEffectDuration();
    static void setDefaultUpdateInterval(int milliseconds);
    static int defaultUpdateInterval();

    void startSlideEffect(SlideDirection direction);
    void toggleDirection();
    void finish();
    void setRealGeometry();

    // Slides the widget in when hidden, out when shown, from its parent's
    // nearest edge; a second start on a sliding widget reverses the slide.
    // With all four effects busy nothing happens.
    static void start(QWidget *widget);
    // A duration of 0 or less takes the default.
    static void start(QWidget *widget, SlideMode mode, int duration);

Q_SIGNALS:
    void started();
    void finished();

public Q_SLOTS:
    void onFrameChanged(int frame);
    void slideFinish();
    void finishEffect();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<OrvSlideEffectPrivate> d;
};

#endif // ORVSLIDEEFFECT_H
