#ifndef ORVVARIANTANIMATION_H
#define ORVVARIANTANIMATION_H

#include <QtCore/QEasingCurve>
#include <QtCore/QObject>
#include <QtCore/QTimeLine>
#include <QtCore/QVariant>

#include <memory>

class OrvVariantAnimationPrivate;

// Emits values between a start and an end value (points, rectangles or
// doubles) as its time line runs, 1000 ms by default with a step every
// 16 ms. A slave animation takes every step of its master with its own
// start and end values and needs no timer of its own.
class OrvVariantAnimation : public QObject
{
    Q_OBJECT
public:
    enum Direction {
        Forward = QTimeLine::Forward,
        Backward = QTimeLine::Backward
    };

    explicit OrvVariantAnimation(QObject *parent = nullptr);
    ~OrvVariantAnimation() override;

    int duration() const;
    void setDuration(int milliseconds);
    int currentTime() const;
    void setCurrentTime(int milliseconds);
    QTimeLine::State state() const;
    Direction direction() const;
    void setDirection(Direction direction);
    QEasingCurve easingCurve() const;
    void setEasingCurve(const QEasingCurve &curve);

    QVariant startValue() const;
    void setStartValue(const QVariant &value);
    QVariant endValue() const;
    void setEndValue(const QVariant &value);
    // Not owned; null removes the slave.
    void setSlaveAnimation(OrvVariantAnimation *slave);
    OrvVariantAnimation *slaveAnimation() const;

    // The value between a and b at t; invalid unless both are points,
    // rectangles or doubles of the same type.
    static QVariant interpolate(const QVariant &a, const QVariant &b, qreal t);

public Q_SLOTS:
    void stop();
    void start();
    void restart();

Q_SIGNALS:
    void finished();
    void valueChanged(const QVariant &value);

private:
    void step(qreal value);

    std::unique_ptr<OrvVariantAnimationPrivate> d;
};

#endif // ORVVARIANTANIMATION_H
