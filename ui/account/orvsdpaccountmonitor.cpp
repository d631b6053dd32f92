#include "account/orvsdpaccountmonitor.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdptaskmanager.h"

#include <QtCore/QPointer>
#include <QtCore/QTime>

namespace {
const char StatusRequest[] = "ServiceAccount/get_status?serviceAccountNumber=%1";
const char VersionRequest[] = "simplecache:ProductOffer/get_version?productOfferId=%1";

enum ExpectedAnswer {
    StatusAnswer = 0,
    VersionAnswer = 1
};
} // namespace

class OrvSDPAccountMonitorPrivate
{
public:
    OrvSDPAccount *account;
    QPointer<OrvSDP> client;
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;
    int expected = StatusAnswer;
    // The registered poll; the task manager never deletes it.
    OrvSDPInvokeCommand *task = nullptr;
    QPointer<OrvSDPTaskManager> taskManager;

    void send(const char *pattern, const QString &value)
    {
        if (!client)
            return;
        loader->loadFromReply(client->execService(OrvSDPAPI::fillRequest(QString::fromLatin1(pattern), {value})));
    }

    void dropTask()
    {
        if (task && taskManager)
            taskManager->removeTask(task);
        delete task;
        task = nullptr;
    }
};

OrvSDPAccountMonitor::OrvSDPAccountMonitor(OrvSDPAccount *account, OrvSDP *client, QObject *parent)
    : OrvSdpAccountWatcher(parent)
    , d(new OrvSDPAccountMonitorPrivate)
{
    d->account = account;
    d->client = client;
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setParent(this);
    d->loader->setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvSDPAccountMonitor::readStorage);
}

OrvSDPAccountMonitor::~OrvSDPAccountMonitor()
{
    d->dropTask();
    // The loader lets go of the storage as it goes, so it goes first.
    delete d->loader;
}

void OrvSDPAccountMonitor::start(int minutes)
{
    d->dropTask();
    if (minutes < 1) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Q_FUNC_INFO << "no polling for the period" << minutes;
        return;
    }
    if (minutes > MaxIntervalMinutes) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << Q_FUNC_INFO << "period of" << minutes << "minutes cut to" << MaxIntervalMinutes;
        minutes = MaxIntervalMinutes;
    }
    d->taskManager = d->client ? d->client->taskManager() : nullptr;
    if (!d->taskManager)
        return;
    d->task = new OrvSDPInvokeCommand(this, "onRefreshedStorage", OrvSDPTaskCommand::PeriodicTask);
    d->taskManager->addTask(d->task, QTime(0, 0).addSecs(minutes * 60), QTime());
}

void OrvSDPAccountMonitor::refresh(bool)
{
    onRefreshedStorage();
}

void OrvSDPAccountMonitor::onRefreshedStorage()
{
    d->expected = StatusAnswer;
    d->send(StatusRequest, d->account->serviceAccountNumber);
}

void OrvSDPAccountMonitor::readStorage()
{
    if (d->storage.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Q_FUNC_INFO << "storage is empty";
        return;
    }
    const OrvDataStorageItem row = d->storage.findFirst();
    if (d->expected == StatusAnswer) {
        proccessStateInfo(row.valueAsString("statusExternalId"));
        d->account->reason = row.valueAsString("reason");
        d->storage.clear();
        if (row.valueAsString("po_changed").trimmed().toInt() == 1) {
            Q_EMIT productOfferChanged();
            return;
        }
        d->expected = VersionAnswer;
        d->send(VersionRequest, d->account->productOfferId);
    } else if (d->expected == VersionAnswer) {
        const int version = row.valueAsString("version").trimmed().toInt();
        d->storage.clear();
        // Without a service controller the loaded version is unknown.
        OrvSdpServiceControl *services = d->client ? d->client->serviceController() : nullptr;
        if (services && services->productOffersVersion() < version)
            Q_EMIT productOfferChanged();
    }
}

void OrvSDPAccountMonitor::proccessStateInfo(const QString &status)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "status: " << QStringLiteral("\"%1\"").arg(status);
    const OrvSDPAccount::State state = OrvSDPAccount::accountStateForExternalId(status);
    if (state == OrvSDPAccount::Unknown) {
        // An unknown state would stop playback for nothing.
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << Q_FUNC_INFO << "ignoring the unknown status" << status;
        return;
    }
    setState(state);
}

void OrvSDPAccountMonitor::setState(int state)
{
    if (state == int(d->account->state))
        return;
    const int previous = d->account->state;
    d->account->state = OrvSDPAccount::State(state);
    Q_EMIT stateChanged(state);
    Q_EMIT stateChanged(previous, state);
}

#include "moc_orvsdpaccountmonitor.cpp"
