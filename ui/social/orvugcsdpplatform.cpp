#include "social/orvugcsdpplatform.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/client/orvsdptaskcommand.h"
#include "platform/client/orvsdptaskmanager.h"

#include <QtNetwork/QNetworkReply>

OrvUgcSdpPlatform::OrvUgcSdpPlatform(OrvSDP *sdp, QObject *parent) : OrvUgcPlatform(parent), m_sdp(sdp)
{
    connect(sdp, &OrvSDP::profileLoaded, this, &OrvUgcPlatform::profileLoaded);
    connect(sdp, &OrvSDP::sdpNotification, this, &OrvUgcPlatform::sdpNotification, Qt::QueuedConnection);
    if (OrvSdpServiceControl *services = sdp->serviceController())
        connect(services, &OrvSdpServiceControl::changeEvent, this, &OrvUgcSdpPlatform::onServiceChangeEvent);
}

void OrvUgcSdpPlatform::onServiceChangeEvent(OrvSDPServiceControllerEvent event)
{
    if (event.type() == OrvSDPServiceControllerEvent::Quota)
        Q_EMIT quotaChanged();
}

bool OrvUgcSdpPlatform::execCommand(const QString &request, QList<OrvDataStorageItem> *rows, bool blockInput)
{
    return blockInput ? m_sdp->execCommandBlockInput(request, rows) : m_sdp->execCommand(request, rows);
}

int OrvUgcSdpPlatform::lastErrorCode() const
{
    return m_sdp->lastErrorCode();
}

QString OrvUgcSdpPlatform::lastErrorMessage() const
{
    return m_sdp->lastErrorMessage();
}

QNetworkReply *OrvUgcSdpPlatform::execService(const QString &request)
{
    return m_sdp->execService(request);
}

void OrvUgcSdpPlatform::reloadQuota()
{
    m_sdp->reloadQuota();
}

void OrvUgcSdpPlatform::updateQuota(const OrvDataStorageItem &row)
{
    m_sdp->updateQuota(row);
}

QString OrvUgcSdpPlatform::locationId() const
{
    return m_sdp->account().locationId;
}

QString OrvUgcSdpPlatform::accountNumber() const
{
    return m_sdp->account().serviceAccountNumber;
}

QString OrvUgcSdpPlatform::deviceUid() const
{
    return OrvSDPAPI::myDeviceUID();
}

void OrvUgcSdpPlatform::addTask(OrvSDPTaskCommand *command, const QString &settingName)
{
    OrvSDPTaskManager *tasks = m_sdp->taskManager();
    tasks->addTask(command, settingName);
    if (!tasks->hasTask(command))
        delete command; // the refresh is switched off
}

#include "moc_orvugcsdpplatform.cpp"
