#ifndef ORVSCHEDULEDSLOTS_H
#define ORVSCHEDULEDSLOTS_H

#include "infrastructure/helpers/orvscheduledrunnable.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>

class QObject;

// A scheduled runnable that invokes a receiver's method by its bare name
// ("checkForNewFirmware"), and optionally another one when a periodic task
// with a repeat limit completes. A destroyed receiver is not called.
class OrvScheduledSlots : public OrvScheduledRunnable
{
public:
    OrvScheduledSlots(QObject *receiver, const QByteArray &slot);
    // From a callback object (receiver() and slotName(), as OrvCallback has).
    template<typename Callback>
    explicit OrvScheduledSlots(const Callback &callback) : OrvScheduledSlots(callback.receiver(), callback.slotName())
    { }

    void setSlotOnPeriodicTaskComplete(QObject *receiver, const QByteArray &slot);
    template<typename Callback> void setSlotOnPeriodicTaskComplete(const Callback &callback)
    {
        setSlotOnPeriodicTaskComplete(callback.receiver(), callback.slotName());
    }

    void run() override;
    void onPeriodicTaskComplete() override;

private:
    QPointer<QObject> m_receiver;
    QByteArray m_slot;
    QPointer<QObject> m_completeReceiver;
    QByteArray m_completeSlot;
};

#endif // ORVSCHEDULEDSLOTS_H
