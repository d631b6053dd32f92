#ifndef ORVRADIOMODULE_P_H
#define ORVRADIOMODULE_P_H

#include "platform/client/orvsdpservicecontrollerevent.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvRadioModule;
class OrvSDP;
class OrvSDPTaskManager;

class OrvRadioModulePrivate : public QObject
{
    Q_OBJECT
public:
    explicit OrvRadioModulePrivate(OrvRadioModule *q, OrvSDP *client);
    ~OrvRadioModulePrivate() override;

    OrvSDP *client() const;
    void initStorage();
    void loadChannels();

    OrvRadioModule *q;
    QPointer<OrvSDP> fixedClient;
    bool hasFixedClient = false;
    bool enabled = false;
    bool storageReady = false;
    std::unique_ptr<OrvDataStorage> storage;
    std::unique_ptr<OrvDataStorageQueuedLoader> loader;
    std::unique_ptr<OrvSDPTaskManager> taskManager;

public Q_SLOTS:
    void onServicesChanged();
    void onServiceChangeEvent(OrvSDPServiceControllerEvent event);
    void channelsLoaded();
    void reloadChannels();
};

#endif // ORVRADIOMODULE_P_H
