#include "catalogue/views/orvzuprogramactioncontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpprogram.h"
#include "playback/orvplayermanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QUrlQuery>

namespace {

using SB = OrvZuStandardButtons;

// The roles of a programme row that the controller reads or writes.
enum ProgramActionRole {
    PaProgramIdRole = 32,
    PaReminderRole = 45,
    PaEndedRole = 46,
    PaFeedbackRole = 48,
    PaNpvrRecordedRole = 55,
    PaLpvrRecordedRole = 56,
    PaSeriesScheduledRole = 61,
    PaCanRecordByNpvrRole = 65,
    PaCanRecordByLpvrRole = 66,
    PaArchiveRole = 69,
    PaProgramItemRole = 89,
    PaChannelIdRole = 10005
};

// The section whose playbacks the analytics count.
const char OlympicsModule[] = "Olympics";

QString programActionTr(const char *id)
{
    return OrvZuProgramActionController::tr(id);
}

// "linkTo?<key>=<value>", the value encoded so that it stays one item.
QString linkTo(const QString &key, const QVariant &value)
{
    QUrlQuery query;
    query.addQueryItem(key, value.toString());
    return QStringLiteral("linkTo?") + query.toString(QUrl::FullyEncoded);
}

} // namespace

class OrvZuProgramActionControllerPrivate
{
public:
    explicit OrvZuProgramActionControllerPrivate(OrvZuProgramActionController *q) : q(q) { }

    bool write(int role, const QVariant &value)
    {
        return model && currentIndex.isValid() && model->setData(currentIndex, value, role);
    }
    QVariant read(int role) const { return currentIndex.isValid() ? currentIndex.data(role) : QVariant(); }
    OrvSdpProgram program() const { return OrvSdpProgram(read(PaProgramItemRole).value<OrvDataStorageItem>()); }
    bool isOlympics() const { return rootModule == QLatin1String(OlympicsModule); }
    // Looked up at each use: the main window sets it on the context after
    // the screens are made.
    Zu::ApplicationControllerInterface *controller() const
    {
        Zu::ApplicationContext *context = appContext();
        return context ? context->appController() : nullptr;
    }

    QString sourceForAnalytics() const
    {
        if (rootModule.isEmpty())
            return QString();
        return QStringLiteral("sourceType=Program&sourceId=%1&location=%2").arg(program().id()).arg(rootModule);
    }

    void openLinkToProgram();
    void openLink();
    void recordProgram();
    void showPvrChoice();
    bool isPlaying() const;
    void eraseNpvrRecord();
    void recordBundle();
    void remind();
    void playTstvOrOfferToSubscribe(Zu::Tv::PastProgramPlayMode mode);
    void playPLOrOfferToSubscribe();
    void playChannel();
    void offerToSubscribePlaybackManagement();
    void offerToSubscribeChannel();

    OrvZuProgramActionController *q;
    QPointer<QAbstractItemModel> model;
    QPersistentModelIndex currentIndex;
    QString rootModule;
};

void OrvZuProgramActionControllerPrivate::openLinkToProgram()
{
    const QString key = read(PaNpvrRecordedRole).toBool() ? QStringLiteral("recordedProgramId") : QStringLiteral("programId");
    Q_EMIT q->requestAction(linkTo(key, read(PaProgramIdRole)));
}

void OrvZuProgramActionControllerPrivate::openLink()
{
    Q_EMIT q->requestAction(linkTo(QStringLiteral("epgForChannelId"), read(PaChannelIdRole)));
}

void OrvZuProgramActionControllerPrivate::recordProgram()
{
    const bool network = read(PaCanRecordByNpvrRole).toBool();
    const bool local = read(PaCanRecordByLpvrRole).toBool();
    if (network && local)
        showPvrChoice();
    else if (network)
        q->recordProgramToNPVR();
    else if (local)
        q->recordProgramToLPVR();
}

void OrvZuProgramActionControllerPrivate::showPvrChoice()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notification = new OrvNotification(programActionTr("RECORD_DESTINATION_HEADER"),
                                             programActionTr("RECORD_DESTINATION_TEXT"), OrvNotification::Highest);
    notification->addAction(programActionTr("RECORD_NPVR"), q, "recordProgramToNPVR", true);
    notification->addAction(programActionTr("RECORD_LPVR"), q, "recordProgramToLPVR");
    engine->addNotification(notification);
}

bool OrvZuProgramActionControllerPrivate::isPlaying() const
{
    const OrvPlayerManager *player = OrvPlayerManager::instance();
    if (!player)
        return false;
    const QVariant playing = player->currentItem().value("id");
    return playing.isValid() && playing.toString() == read(PaProgramIdRole).toString();
}

void OrvZuProgramActionControllerPrivate::eraseNpvrRecord()
{
    if (isPlaying()) {
        addHighestNotification(programActionTr("REC_PROGRAM_ERASE_HEADER"), programActionTr("REC_PROGRAM_NOT_ERASE"));
        return;
    }
    write(PaNpvrRecordedRole, false);
}

void OrvZuProgramActionControllerPrivate::recordBundle()
{
    if (read(PaEndedRole).toBool())
        addHighestNotification(programActionTr("RECORD_BUNDLE_HEADER"), programActionTr("RECORD_BUNDLE_MESSAGE"));
    else
        write(PaNpvrRecordedRole, true);
    write(PaSeriesScheduledRole, true);
}

void OrvZuProgramActionControllerPrivate::remind()
{
    if (write(PaReminderRole, true))
        addNotification(programActionTr("NEW_REMINDER"), programActionTr("NEW_REMINDER_TEXT"));
}

void OrvZuProgramActionControllerPrivate::playTstvOrOfferToSubscribe(Zu::Tv::PastProgramPlayMode mode)
{
    const OrvSdpProgram past = program();
    if (past.isRecorded()) {
        if (Zu::ApplicationControllerInterface *shell = controller())
            shell->playTimeShiftProgram(past, mode);
        if (isOlympics())
            Zu::Analytics::Logger::logTstvProgramStarted(rootModule, past.id());
    } else if (past.isRecordedButTstvUnsubscribed()) {
        offerToSubscribePlaybackManagement();
    }
}

void OrvZuProgramActionControllerPrivate::playPLOrOfferToSubscribe()
{
    const OrvSdpProgram current = program();
    if (!current.isTSTVSupportedForChannel()) {
        offerToSubscribePlaybackManagement();
        return;
    }
    if (Zu::ApplicationControllerInterface *shell = controller())
        shell->playPauseLiveProgramFromStart(current.id());
}

void OrvZuProgramActionControllerPrivate::playChannel()
{
    const QVariant channelId = read(PaChannelIdRole);
    const QString action = QStringLiteral("playChannel?id=%1").arg(channelId.toString());
    if (isOlympics())
        Zu::Analytics::Logger::logChannelFromProgramStarted(rootModule, program().id(), channelId.toInt());
    Q_EMIT q->requestAction(action);
}

void OrvZuProgramActionControllerPrivate::offerToSubscribePlaybackManagement()
{
    if (Zu::ApplicationControllerInterface *shell = controller())
        shell->offerToSubscribePlaybackManagement(sourceForAnalytics(), OrvSDPServiceController::TimeDefault);
}

void OrvZuProgramActionControllerPrivate::offerToSubscribeChannel()
{
    if (Zu::ApplicationControllerInterface *shell = controller())
        shell->offerToSubscribeChannel(QVariant(read(PaChannelIdRole).toInt()), QString(), sourceForAnalytics());
}

OrvZuProgramActionController::OrvZuProgramActionController(QObject *parent)
    : QObject(parent)
    , d(new OrvZuProgramActionControllerPrivate(this))
{ }

OrvZuProgramActionController::~OrvZuProgramActionController() = default;

void OrvZuProgramActionController::setModel(QAbstractItemModel *model)
{
    d->model = model;
}

QAbstractItemModel *OrvZuProgramActionController::model() const
{
    return d->model;
}

void OrvZuProgramActionController::setRootModule(const QString &name)
{
    d->rootModule = name;
}

QString OrvZuProgramActionController::rootModule() const
{
    return d->rootModule;
}

QModelIndex OrvZuProgramActionController::currentIndex() const
{
    return d->currentIndex;
}

void OrvZuProgramActionController::setCurrentIndex(const QModelIndex &index)
{
    d->currentIndex = index;
}

void OrvZuProgramActionController::processAction(int id)
{
    switch (id) {
    case SB::LIKE: d->write(PaFeedbackRole, 1); break;
    case SB::DISLIKE: d->write(PaFeedbackRole, -1); break;
    case SB::UNMARKLIKE: d->write(PaFeedbackRole, 0); break;
    case SB::ABOUT_PROGRAM: d->openLinkToProgram(); break;
    case SB::RECORD_PROGRAM: d->recordProgram(); break;
    case SB::RECORD_LOCAL_PROGRAM: recordProgramToLPVR(); break;
    case SB::ERISE_RECORDED_PROGRAM: d->eraseNpvrRecord(); break;
    case SB::ERISE_RECORDED_LOCAL_PROGRAM: d->write(PaLpvrRecordedRole, false); break;
    case SB::RECORD_PROGRAM_BUNDLE: d->recordBundle(); break;
    case SB::CANCEL_RECORDED_BUNDLE: d->write(PaSeriesScheduledRole, false); break;
    case SB::REMIND_ABOUT_PROGRAM: d->remind(); break;
    case SB::ADD_PROGRAM_TO_ARCHIVE: d->write(PaArchiveRole, true); break;
    case SB::REMOVE_PROGRAM_FROM_ARCHIVE: d->write(PaArchiveRole, false); break;
    case SB::NO_REMIND_ABOUT_PROGRAM: d->write(PaReminderRole, false); break;
    case SB::VIEW_PROGRAM: d->playTstvOrOfferToSubscribe(Zu::Tv::PastProgramFromStart); break;
    case SB::VIEW_PROGRAM_FROM_START: d->playPLOrOfferToSubscribe(); break;
    case SB::VIEW_PROGRAM_OFFSET: d->playTstvOrOfferToSubscribe(Zu::Tv::PastProgramFromSavedPosition); break;
    case SB::SWITCH_ON_CHANNEL: d->playChannel(); break;
    case SB::SUBSCRIBE_OFFER: d->offerToSubscribeChannel(); break;
    case SB::TV_PROGRAM: d->openLink(); break;
    default: break;
    }
}

void OrvZuProgramActionController::recordProgramToNPVR()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvZuProgramActionController::recordProgramToNPVR()";
    d->write(PaNpvrRecordedRole, true);
}

void OrvZuProgramActionController::recordProgramToLPVR()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvZuProgramActionController::recordProgramToLPVR()";
    d->write(PaLpvrRecordedRole, true);
}

#include "moc_orvzuprogramactioncontroller.cpp"
