#ifndef VESKSLOTINVOKER_H
#define VESKSLOTINVOKER_H

#include <QtCore/QByteArray>
#include <QtCore/QMetaMethod>
#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace vesk {

// A receiver and a normalized slot signature, looked up among the
// receiver's slots. The receiver is guarded: once it is destroyed the
// invoker is invalid and calls nothing.
class SlotInvoker
{
public:
    SlotInvoker();
    // `slot` as Qt's SLOT macro makes it; a leading code "1" is dropped.
    SlotInvoker(QObject *receiver, const char *slot);

    bool isValid() const;
    QObject *receiver() const { return m_receiver.data(); }
    QByteArray signature() const { return m_signature; }
    QMetaMethod metaMethod() const;

    bool invoke() const;
    bool invoke(QGenericArgument a1, QGenericArgument a2) const;

private:
    QPointer<QObject> m_receiver;
    QByteArray m_signature;
};

} // namespace vesk

#endif // VESKSLOTINVOKER_H
