#ifndef ORVFADEEFFECT_H
#define ORVFADEEFFECT_H

#include "toolkit/orvabstractwidgetanimationeffect.h"

#include <memory>

class OrvFadeEffectPrivate;

// Fades a widget in or out by drawing one picture of it with a changing
// opacity; the widget itself stays hidden meanwhile and the remote control
// is held back. A slave widget can be faded together with it. A fade
// started while another runs finishes the running one first.
class OrvFadeEffect : public OrvAbstractWidgetAnimationEffect
{
    Q_OBJECT
public:
    enum Mode {
        FadeIn = 0,
        FadeOut = 1
    };

    explicit OrvFadeEffect(QWidget *parent = nullptr);
    ~OrvFadeEffect() override;

    Mode mode() const;
    void setMode(Mode mode);
    int duration() const;
    void setDuration(int milliseconds);
    QWidget *widget() const override;
    void setWidget(QWidget *widget);
    // Cleared after each run.
    void setSlaveWidget(QWidget *widget);
    bool isRunning() const override;
    qreal opacity() const;

    using OrvAbstractWidgetAnimationEffect::finished;

    // Applies to effects made afterwards.
    static void setDefaultUpdateInterval(int milliseconds);
    static int defaultUpdateInterval();

public Q_SLOTS:
    void start();
    // Fades out a visible widget, in a hidden one.
    void start(QWidget *widget) override;
    void start(QWidget *widget, int duration);
    void finish() override;

Q_SIGNALS:
    void finished(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onValueChanged(qreal value);
    void onFinished();

    std::unique_ptr<OrvFadeEffectPrivate> d;
};

#endif // ORVFADEEFFECT_H
