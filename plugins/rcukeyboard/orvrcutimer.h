#ifndef ORVRCUTIMER_H
#define ORVRCUTIMER_H

#include <QtCore/QObject>

// A single-shot timer made by an OrvRcuClock.
class OrvRcuTimer : public QObject
{
    Q_OBJECT
public:
    explicit OrvRcuTimer(QObject *parent = nullptr);
    ~OrvRcuTimer() override;

    // (Re)starts the timer to fire once after msec milliseconds.
    virtual void start(int msec) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

#endif // ORVRCUTIMER_H
