#ifndef INTERACTIVEPROTOCOLSETTINGS_H
#define INTERACTIVEPROTOCOLSETTINGS_H

#include <QtCore/QString>

class OrvDataStorageItem;

// How one channel is reached over one protocol on an operator's video
// server, read from one record of a capability list. An empty record gives
// empty texts and zero numbers.
class InteractiveProtocolSettings
{
public:
    InteractiveProtocolSettings() = default;
    explicit InteractiveProtocolSettings(const OrvDataStorageItem &item);

    QString protocol;
    QString schema;
    QString prefix;
    QString postfix;
};

#endif // INTERACTIVEPROTOCOLSETTINGS_H
