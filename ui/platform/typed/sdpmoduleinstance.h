#ifndef SDPMODULEINSTANCE_H
#define SDPMODULEINSTANCE_H

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Sdp {

// The process-wide module of a feature: the current one, else the one made
// here earlier while it lives, else one made now by make(). What is made here
// is deleted when the application object goes. Never null.
template<class T, class Make> T *moduleInstance(T *current, Make make)
{
    if (current)
        return current;
    static QPointer<T> created;
    if (!created) {
        created = make();
        qAddPostRoutine([] { delete created.data(); });
    }
    return created.data();
}

} // namespace Sdp

#endif // SDPMODULEINSTANCE_H
