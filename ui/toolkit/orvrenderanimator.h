#ifndef ORVRENDERANIMATOR_H
#define ORVRENDERANIMATOR_H

#include <QtCore/QBasicTimer>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>

class OrvRender;
class OrvRenderOption;
class QModelIndex;
class QWidget;

// Animates the current item of a view or render widget: every 40 ms it
// counts a frame and has the render's animated region repainted.
class OrvRenderAnimator : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 40;

    explicit OrvRenderAnimator(QObject *parent = nullptr);
    ~OrvRenderAnimator() override;

    void setRender(OrvRender *render);
    void setWidget(QWidget *widget);
    // False when there is no render or the item does not animate.
    bool start(const OrvRenderOption &option, const QModelIndex &index);
    void stop();
    int currentFrame() const { return m_frame; }
    bool inProgress() const { return m_timer.isActive(); }
    void doItemAnimationStep();

Q_SIGNALS:
    void update(const QRect &rect);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    int m_frame = 0;
    QRect m_region;
    QPointer<OrvRender> m_render;
    QPointer<QWidget> m_widget;
};

#endif // ORVRENDERANIMATOR_H
