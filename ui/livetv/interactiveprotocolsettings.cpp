#include "livetv/interactiveprotocolsettings.h"

#include "livetv/npvrinfo.h"
#include "livetv/plinfo.h"
#include "livetv/tstvinfo.h"
#include "infrastructure/storage/orvdatastorageitem.h"

namespace {

// Missing or non-numeric values read as 0.
int number(const OrvDataStorageItem &item, const char *field)
{
    bool ok = false;
    const int value = item.value(field).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

InteractiveProtocolSettings::InteractiveProtocolSettings(const OrvDataStorageItem &item)
    : protocol(item.valueAsString("protocol"))
    , schema(item.valueAsString("schema"))
    , prefix(item.valueAsString("prefix"))
    , postfix(item.valueAsString("postfix"))
{ }

TSTVInfo::TSTVInfo(const OrvDataStorageItem &item)
    : InteractiveProtocolSettings(item)
    , depth(number(item, "tstvd"))
    , serverAddress(item.valueAsString("tstvsa"))
    , serverPort(number(item, "tstvsp"))
{
    const QString kind = item.valueAsString("tstvt");
    type = kind == QLatin1String("buffer") ? 1 : (kind == QLatin1String("program") ? 2 : 0);
}

PLInfo::PLInfo(const OrvDataStorageItem &item)
    : InteractiveProtocolSettings(item)
    , asset(item.valueAsString("plasset"))
    , serverAddress(item.valueAsString("plsa"))
    , serverPort(number(item, "plsp"))
{ }

NPVRInfo::NPVRInfo(const OrvDataStorageItem &item)
    : InteractiveProtocolSettings(item)
    , serverAddress(item.valueAsString("vsa"))
    , serverPort(number(item, "vsp"))
{ }
