#ifndef ORVRADIOMODULE_H
#define ORVRADIOMODULE_H

#include "livetv/orvradiomoduleevent.h"
#include "platform/client/orvsdpservicemodule.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class OrvDataStorage;
class OrvSDP;
class OrvRadioModulePrivate;

// The internet radio stations offered at the device's location. Loaded on
// load() when enabled, again when the subscribed services change and on the
// periodic task "radioPointsRefreshInterval"; every completed load raises
// initialLoadFinished() and changeEvent(StationsLoaded). GUI thread only.
class OrvRadioModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    static OrvRadioModule *instance();

    // Null means the program's platform client, looked up when needed.
    explicit OrvRadioModule(OrvSDP *client = nullptr, QObject *parent = nullptr);
    ~OrvRadioModule() override;

    void setEnabled(bool enabled);
    bool isEnabled() const;
    // Storage set-up, then the first station load.
    void load();
    QList<OrvDataStorageItem> channels() const;
    OrvDataStorage *storage() const;

    static QVariant channelId(const OrvDataStorageItem &item);
    static QVariant channelName(const OrvDataStorageItem &item);
    static QVariant channelDescription(const OrvDataStorageItem &item);
    static QVariant channelUrl(const OrvDataStorageItem &item);
    // The configured radio image prefix followed by "logo"; invalid for an
    // empty logo name.
    static QVariant channelLogo(const OrvDataStorageItem &item);

Q_SIGNALS:
    void changeEvent(OrvRadioModuleEvent event);

private:
    friend class OrvRadioModulePrivate;
    // A child object: its slots are the module's task and service hooks.
    OrvRadioModulePrivate *d;
};

#endif // ORVRADIOMODULE_H
