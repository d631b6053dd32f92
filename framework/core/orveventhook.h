#ifndef ORVEVENTHOOK_H
#define ORVEVENTHOOK_H

class QEvent;
class QObject;

namespace Orv {

// Sees events before OrvApplication delivers them; the program owns it.
class EventHook
{
public:
    virtual ~EventHook() = default;
    virtual bool eventHook(QObject *receiver, QEvent *event) = 0;
};

} // namespace Orv

#endif // ORVEVENTHOOK_H
