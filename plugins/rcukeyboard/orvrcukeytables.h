#ifndef ORVRCUKEYTABLES_H
#define ORVRCUKEYTABLES_H

#include <QtCore/QStringList>

// The fixed tables of the remote-control plug-in: LIRC button names to key codes
// and known remote names to remote-type codes.
class OrvRcuKeyTables
{
public:
    enum RemoteType {
        FirstRemoteType = 0x01011000,
        DefaultRemoteType = 0x01011002,    // a remote not in the known-remote table
        PlainOrderRemoteType = 0x01011008, // codes of this type keep their bit order
        LastRemoteType = 0x01011008
    };

    // Remote-type code of a remote name (exact, case-sensitive).
    static int parseRCU(const QString &name);
    // Key code of a lower-case LIRC button name; Qt::Key_unknown when not listed.
    static int parseKey(const QString &name);
    // The known remote names, in table order.
    static QStringList supportedRCUs();
};

#endif // ORVRCUKEYTABLES_H
