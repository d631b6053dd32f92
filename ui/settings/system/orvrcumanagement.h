#ifndef ORVRCUMANAGEMENT_H
#define ORVRCUMANAGEMENT_H

#include <QtCore/QString>
#include <QtCore/QVector>

class QObject;

namespace Zu {

// The exclusive remote-control mode: the box obeys only one kind of remote.
// Prefers the keyboard plug-in's handler, reached by method names only (the
// QObject the plug-in publishes as the application property
// "rcuKeyboardHandler"); without one it falls back on the device
// (OrvStb::instance()). Keeps no state: the mode lives in the driver or the
// device. Every failure is logged and leaves the mode as it was.
class OrvRCUManagement
{
public:
    // A remote's name as the keyboard driver knows it; empty: every remote.
    typedef QString ID;

    struct RCU
    {
        ID name;
        unsigned int code; // code-set number shown to the user
    };

    static QVector<RCU> knownRCUs();
    // The keyboard plug-in's handler, or null when none is published or the
    // property holds no QObject.
    static QObject *rcuHandlerObject();
    static bool isManagementSupported();
    // An empty id clears the mode; an id that is not a known name (letter
    // case counts) is refused.
    static void setExclusiveMode(const ID &id);
    static ID currentExclusiveMode();

    OrvRCUManagement() = delete;
};

} // namespace Zu

#endif // ORVRCUMANAGEMENT_H
