#ifndef ORVSDPCURRENCYMODULE_P_H
#define ORVSDPCURRENCYMODULE_P_H

#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdptaskmanager.h"

#include <QtCore/QObject>

class OrvSDPCurrencyModule;

namespace Sdp {
class PlatformClient;
}

// The private part is a Qt object: its slot loadCurrencies() is the
// periodic task, invoked by name.
class OrvSDPCurrencyModulePrivate : public QObject
{
    Q_OBJECT
public:
    explicit OrvSDPCurrencyModulePrivate(OrvSDPCurrencyModule *q);

    void initStorage();
    void initUpdateTasks();
    bool loadTickers();

public Q_SLOTS:
    bool loadCurrencies();

public:
    OrvSDPCurrencyModule *q;
    Sdp::PlatformClient *client = nullptr;
    OrvSDPTaskManager taskManager;
    OrvDataStorage tickers;
    OrvDataStorage rates;
    bool enabled = false;
    bool ready = false;

private:
    bool loadInto(OrvDataStorage *storage, const QString &request);
};

#endif // ORVSDPCURRENCYMODULE_P_H
