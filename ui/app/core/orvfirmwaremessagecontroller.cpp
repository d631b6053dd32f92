#include "app/core/orvfirmwaremessagecontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvscheduledslots.h"
#include "infrastructure/helpers/orvscheduletask.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/helpers/orvversionhelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdpmessage.h"

#include <limits>

namespace {

const char s_firmwareMessageTag[] = "FirmwareMessageController:";

} // namespace

// The runnable of a message's periodic check: runs the check and, when the
// task's repeat count is used up, hands the message id to the completion
// slot.
class OrvFrmMessageSlots : public OrvScheduledSlots
{
public:
    explicit OrvFrmMessageSlots(const OrvCallback &run) : OrvScheduledSlots(run) { }

    void setPeriodicCompleteCallback(const OrvCallback &callback) { m_complete = callback; }
    void setScheduledMessageId(const OrvId &id) { m_scheduledMessageId = id; }

    void onPeriodicTaskComplete() override { m_complete.invoke(Q_ARG(OrvId, m_scheduledMessageId)); }

private:
    OrvCallback m_complete;
    OrvId m_scheduledMessageId;
};

bool compareFirmwareVersions(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return Helpers::compareVersions(Orv::SDPMessage(a).firmwareVersion(), Orv::SDPMessage(b).firmwareVersion()) < 0;
}

OrvFirmwareMessageController::OrvFirmwareMessageController(Zu::ApplicationContext *context) : QObject(context), m_context(context)
{ }

OrvFirmwareMessageController::~OrvFirmwareMessageController() = default;

void OrvFirmwareMessageController::setMessagesModule(OrvSDPMessagesModule *messages)
{
    if (m_messages == messages)
        return;
    if (m_messages)
        disconnect(m_messages.data(), nullptr, this, nullptr);
    m_messages = messages;
    if (m_messages)
        connect(m_messages.data(), &OrvSDPMessagesModule::firmwareMessagesLoaded, this,
                &OrvFirmwareMessageController::processFirmwareMessages);
}

int OrvFirmwareMessageController::processingMessageId() const
{
    return m_processingMessageId;
}

void OrvFirmwareMessageController::processFirmwareMessages()
{
    if (!m_messages)
        return;
    const QList<OrvDataStorageItem> messages = m_messages->firmwareMessages();
    if (messages.isEmpty())
        return;
    OrvDataStorageItem newest = messages.first();
    for (int i = 1; i < messages.size(); ++i) {
        if (compareFirmwareVersions(newest, messages.at(i)))
            newest = messages.at(i);
    }
    // Withdrawing the others changes the store under the shared records.
    newest.detach();
    removeAllMessagesExclude(messages, newest);
    proccessFirmwareUpdateMessage(newest);
}

void OrvFirmwareMessageController::removeAllMessagesExclude(const QList<OrvDataStorageItem> &messages,
                                                            const OrvDataStorageItem &kept)
{
    const OrvId keptId = Orv::SDPMessage(kept).id();
    QList<QPair<OrvId, QString>> withdrawn;
    for (const OrvDataStorageItem &item : messages) {
        const Orv::SDPMessage message(item);
        if (message.id() != keptId)
            withdrawn.append({message.id(), message.firmwareVersion()});
    }
    for (const auto &entry : withdrawn) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "remove firmware message, version" << entry.second;
        if (m_messages)
            m_messages->setStatus(entry.first, OrvSDPMessagesModule::StatusDeleted);
    }
}

void OrvFirmwareMessageController::proccessFirmwareUpdateMessage(const OrvDataStorageItem &item)
{
    const Orv::SDPMessage message(item);
    const QString version = message.firmwareVersion();
    const int id = message.id().toInt();
    OrvLogMessage(OrvLog::Info, OrvLog::Common)
        << s_firmwareMessageTag << "proccessFirmwareUpdateMessage with firmware message version" << version;
    if (id == m_processingMessageId) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "message already processing - return";
        return;
    }
    OrvZuSettingsFacade *settings = m_context ? m_context->settingsFacade() : nullptr;
    if (settings && settings->isFirmwareLaterThenCurrent(version)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "firmware later then current";
        if (!settings->isNewFirmwareNotification())
            return;
        OrvLogMessage(OrvLog::Info, OrvLog::Common)
            << s_firmwareMessageTag << "notifications on - hide message and checkForNewFirmware";
        if (m_messages)
            m_messages->setMessageHidden(OrvId(qint64(id)), true);
        if (OrvTaskScheduler *scheduler = m_context->scheduler())
            scheduler->removeTask(QString::number(m_processingMessageId));
        checkForNewFirmwareSavingMsgId(id);
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "firmware older then current";
    if (m_messages)
        m_messages->setStatus(OrvId(qint64(id)), OrvSDPMessagesModule::StatusDeleted);
}

void OrvFirmwareMessageController::checkForNewFirmwareSavingMsgId(int messageId)
{
    m_processingMessageId = messageId;
    checkForNewFirmware();
}

void OrvFirmwareMessageController::checkForNewFirmware()
{
    if (OrvZuSettingsFacade *settings = m_context ? m_context->settingsFacade() : nullptr)
        settings->checkForNewFirmware(OrvCallback(this, "onFirmwareChecked"));
}

void OrvFirmwareMessageController::onFirmwareChecked(bool newAvailable)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common)
        << s_firmwareMessageTag << "New firmware checked, newAvailable" << (newAvailable ? "true" : "false");
    const QString name = QString::number(m_processingMessageId);
    OrvDataStorageItem item = m_messages ? m_messages->messageById(name) : OrvDataStorageItem();
    // The withdrawal of a message whose schedule ran out waits on the
    // platform, and the last check's answer can come meanwhile: the
    // message counts as gone, or its answer would schedule it again.
    if (item.isEmpty() || m_withdrawnIds.contains(m_processingMessageId)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_firmwareMessageTag << "we somehow loose firmware update message";
        if (newAvailable)
            showFirmwareRebootOffer();
        return;
    }
    item.detach();
    if (newAvailable) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common)
            << s_firmwareMessageTag << "new frm found - unhide message and show notification";
        if (OrvTaskScheduler *scheduler = m_context ? m_context->scheduler() : nullptr)
            scheduler->removeTask(name);
        m_messages->setMessageHidden(OrvId(qint64(m_processingMessageId)), false);
        showFirmwareUpdateNotification(item);
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "new frm not found - schedule new check";
    scheduleFirmwareCheck(item);
}

void OrvFirmwareMessageController::scheduleFirmwareCheck(const OrvDataStorageItem &item)
{
    OrvTaskScheduler *scheduler = m_context ? m_context->scheduler() : nullptr;
    if (!scheduler)
        return;
    const Orv::SDPMessage message(item);
    const QString name = message.id().toString();
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "schedule firmware check, message id:" << name;
    if (scheduler->taskByName(name)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_firmwareMessageTag << "already scheduled, return";
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Common)
        << s_firmwareMessageTag << "add new task - periodic checkForNewFirmware" << message.repeatCount() << "times";
    auto *runnable = new OrvFrmMessageSlots(OrvCallback(this, "checkForNewFirmware"));
    runnable->setPeriodicCompleteCallback(OrvCallback(this, "invalidateFirmwareMessage"));
    runnable->setScheduledMessageId(OrvId(qint64(name.toLongLong())));

    const qint64 now = qMax<qint64>(0, orv_currentSecsSinceEpoch());
    const uint period = message.repeatTimeout();
    // A periodic task checks at once and then every period. A one-shot task
    // is dropped after its run, so each negative answer makes the next one:
    // that one waits instead of asking again straight away.
    const qint64 due = period == 0 ? now + ChainedCheckDelaySeconds : now;
    auto *task = new OrvScheduleTask(runnable, uint(qMin<qint64>(due, std::numeric_limits<uint>::max())), period);
    task->setName(name);
    task->setRepeatCount(message.repeatCount());
    if (!scheduler->addTask(task))
        delete task;
}

void OrvFirmwareMessageController::invalidateFirmwareMessage(OrvId msgId)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common)
        << s_firmwareMessageTag << "check schedule ended, withdraw message" << msgId.toString();
    m_withdrawnIds.insert(msgId.toInt());
    if (m_messages)
        m_messages->setStatus(msgId, OrvSDPMessagesModule::StatusDeleted);
}

void OrvFirmwareMessageController::showFirmwareUpdateNotification(const OrvDataStorageItem &item)
{
    OrvNotificationEngine *engine = m_context ? m_context->notificationEngine() : OrvNotificationEngine::instance();
    if (!engine)
        return;
    const Orv::SDPMessage message(item);
    const qint64 id = message.id().toInt();
    auto *notification = new OrvNotification;
    notification->setStartTime(orv_currentDateTime().addSecs(1));
    notification->setHeader(tr("NEW_MESSAGE_HEADER"));
    if (Zu::NotificationsCollectionAccess *collection = Zu::NotificationsCollectionAccess::instance())
        collection->prepareMessageNotification(notification, message.isEmergencyMessage(),
                                               QStringLiteral("showMessages?id=") + QString::number(id), id, true);
    if (isFeatureEnabled(QStringLiteral("forcedMessageDisplay")))
        notification->setPriority(OrvNotification::Highest);
    engine->addNotification(notification);
}

void OrvFirmwareMessageController::showFirmwareRebootOffer() const
{
    OrvNotificationEngine *engine = m_context ? m_context->notificationEngine() : OrvNotificationEngine::instance();
    if (!engine)
        return;
    QObject *controller = m_context ? dynamic_cast<QObject *>(m_context->appController()) : nullptr;
    engine->addConfirmNotification(tr("UPGRADE_FIRMWARE_REBOOT_HEADER"), tr("UPGRADE_FIRMWARE_REBOOT_TEXT"), QString(),
                                   controller, controller ? QByteArray("rebootSTB") : QByteArray(), true);
}

#include "moc_orvfirmwaremessagecontroller.cpp"
