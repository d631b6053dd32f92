#ifndef ORVCALLBACK_H
#define ORVCALLBACK_H

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>

// A receiver and a bare method name ("onEpgLoaded"), invoked by name through
// the meta-object system. The receiver is guarded: a callback whose receiver
// has been destroyed is invalid and calls nothing.
class OrvCallback
{
public:
    OrvCallback();
    OrvCallback(QObject *receiver, const QByteArray &slotName);

    bool isValid() const;
    QObject *receiver() const { return m_receiver.data(); }
    QByteArray slotName() const { return m_slotName; }

    bool invoke() const;
    bool invoke(QGenericArgument a1) const;
    bool invoke(QGenericArgument a1, QGenericArgument a2) const;
    bool invoke(QGenericReturnArgument ret) const;

private:
    QPointer<QObject> m_receiver;
    QByteArray m_slotName;
};

#endif // ORVCALLBACK_H
