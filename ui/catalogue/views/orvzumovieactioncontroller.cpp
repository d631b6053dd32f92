#include "catalogue/views/orvzumovieactioncontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/vodplaybackaccess.h"
#include "app/core/vodpurchaseaccess.h"
#include "commerce/analyticslogger.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdpseason.h"
#include "player/orvplayer.h"
#include "statistics/orvstatisticscollector.h"
#include "vod/orvsdpmoviehelper.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

namespace {

using SB = OrvZuStandardButtons;

enum MovieActionRole {
    MovieActionIdRole = 32,
    MovieActionRecordRole = 81,
    MovieActionWillWatchRole = 90
};

// The model's own purchase buttons: the first and the second option.
const int FirstPurchaseButton = 125;
const int SecondPurchaseButton = 126;
// The widest button text on the two screen sizes.
const int HdButtonTextWidth = 700;
const int SdButtonTextWidth = 275;

const char MovieActionTag[] = "MOVIE_CARD:";

} // namespace

class OrvZuMovieActionControllerPrivate
{
public:
    explicit OrvZuMovieActionControllerPrivate(OrvZuMovieActionController *q) : controller(q) { }

    Zu::ApplicationControllerInterface *appController() const
    {
        Zu::ApplicationContext *context = appContext();
        return context ? context->appController() : nullptr;
    }
    OrvDataStorageItem currentMovie() const
    {
        return currentIndex.isValid() ? currentIndex.data(MovieActionRecordRole).value<OrvDataStorageItem>()
                                      : OrvDataStorageItem();
    }
    QString currentId() const { return currentIndex.data(MovieActionIdRole).toString(); }
    int contentType() const { return presentationModel ? presentationModel->contentType() : int(Sdp::ContentMovie); }
    Zu::VodPlaybackAccess *playback() const;
    Zu::VodPurchaseAccess *purchase() const;

    void activateModule(const QString &name, const QString &instructions);
    void play(bool asset3d);
    void playTrailer();
    void setWillWatch(bool willWatch);
    void notifyNoPurchaseOptions();
    void showPurchaseOptions();
    void showPreorderOptions();
    void cancelPreorder();
    void refreshButtonsAndSetCurrent(int id);

    OrvZuMovieActionController *controller;
    QPointer<QAbstractItemModel> model;
    QPersistentModelIndex currentIndex;
    QPointer<OrvZuMovieDetailsWindow> view;
    std::unique_ptr<Zu::MovieCardModelAccess> presentationModel;
};

Zu::VodPlaybackAccess *OrvZuMovieActionControllerPrivate::playback() const
{
    Zu::VodPlaybackAccess *access = Zu::VodPlaybackAccess::instance();
    if (!access)
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MovieActionTag << "no VOD playback service";
    return access;
}

Zu::VodPurchaseAccess *OrvZuMovieActionControllerPrivate::purchase() const
{
    Zu::VodPurchaseAccess *access = Zu::VodPurchaseAccess::instance();
    if (!access)
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MovieActionTag << "no VOD purchase service";
    return access;
}

void OrvZuMovieActionControllerPrivate::activateModule(const QString &name, const QString &instructions)
{
    if (Zu::ApplicationControllerInterface *shell = appController())
        shell->activateModule(name, instructions);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MovieActionTag << "no application controller to open" << name;
}

void OrvZuMovieActionControllerPrivate::play(bool asset3d)
{
    if (Zu::VodPlaybackAccess *access = playback())
        access->offerSavedPositionIfAnyAndPlay(currentMovie(), asset3d);
}

void OrvZuMovieActionControllerPrivate::playTrailer()
{
    Zu::VodPlaybackAccess *access = playback();
    if (!access)
        return;
    if (contentType() == Sdp::ContentSeason)
        access->playTrailerOf(Sdp::Season(currentMovie()));
    else
        access->playTrailerOf(currentMovie());
}

void OrvZuMovieActionControllerPrivate::setWillWatch(bool willWatch)
{
    if (!model || !currentIndex.isValid() || currentIndex.model() != model) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MovieActionTag << "no list row to bookmark";
        return;
    }
    const bool accepted = model->setData(currentIndex, willWatch, MovieActionWillWatchRole);
    if (accepted && willWatch) {
        const OrvDataStorageItem movie = currentMovie();
        if (movie.valueAsBool("skoro"))
            Zu::Analytics::Logger::logExpectedMovieBookmarked(OrvSdpMovieHelper::id(movie));
    }
}

void OrvZuMovieActionControllerPrivate::notifyNoPurchaseOptions()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    const QString code = presentationModel ? presentationModel->lastPurchaseOptionsCode() : QString();
    engine->addNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                            OrvZuMovieActionController::tr("PURCHASE_OPTIONS_NOT_FOUND_%1").arg(code));
}

void OrvZuMovieActionControllerPrivate::showPurchaseOptions()
{
    Zu::ApplicationControllerInterface *shell = appController();
    if (!shell || !presentationModel)
        return;
    shell->showPurchaseOptions(presentationModel->purchaseOptions(), OrvCallback(controller, "processPurchaseOption"));
}

void OrvZuMovieActionControllerPrivate::showPreorderOptions()
{
    Zu::ApplicationControllerInterface *shell = appController();
    if (!shell || !presentationModel)
        return;
    shell->showPreorderOptions(presentationModel->preorderOptions(), OrvSdpMovieHelper::startTime(currentMovie()),
                               OrvCallback(controller, "processPreorderOption"));
}

void OrvZuMovieActionControllerPrivate::cancelPreorder()
{
    Zu::VodPurchaseAccess *access = purchase();
    if (!access)
        return;
    QObject *operation = access->cancelPreorder(OrvSdpMovieHelper::id(currentMovie()), contentType());
    if (operation)
        QObject::connect(operation, SIGNAL(success()), controller, SLOT(refreshViewButtonsAndSetPreorderCurrent()));
}

void OrvZuMovieActionControllerPrivate::refreshButtonsAndSetCurrent(int id)
{
    if (!view)
        return;
    view->refreshButtons(currentIndex);
    view->setCurrentButton(id);
}

OrvZuMovieActionController::OrvZuMovieActionController(QObject *parent)
    : QObject(parent)
    , d(new OrvZuMovieActionControllerPrivate(this))
{
    if (Zu::MovieCardModelFactory *factory = Zu::MovieCardModelFactory::instance())
        d->presentationModel.reset(factory->createMovieCardModel());
    if (d->presentationModel)
        d->presentationModel->setMaxButtonTextWidth(isHD() ? HdButtonTextWidth : SdButtonTextWidth);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << MovieActionTag << "no card model: the card shows no buttons";
    connect(this, &OrvZuMovieActionController::requestForStartPlay, this,
            &OrvZuMovieActionController::logRequestForStartPlay);
}

OrvZuMovieActionController::~OrvZuMovieActionController()
{
    disconnect(this, &OrvZuMovieActionController::requestForStartPlay, this,
               &OrvZuMovieActionController::logRequestForStartPlay);
    // The window may be going already (the controller can be its child): it
    // forgets the model by itself when the model goes.
}

void OrvZuMovieActionController::setModel(QAbstractItemModel *model)
{
    d->model = model;
}

void OrvZuMovieActionController::setView(OrvZuMovieDetailsWindow *view)
{
    d->view = view;
    if (view)
        view->setPresentationModel(d->presentationModel.get());
}

OrvZuMovieDetailsWindow *OrvZuMovieActionController::view() const
{
    return d->view;
}

QModelIndex OrvZuMovieActionController::currentIndex() const
{
    return d->currentIndex;
}

Zu::MovieCardModelAccess *OrvZuMovieActionController::presentationModel() const
{
    return d->presentationModel.get();
}

void OrvZuMovieActionController::rebuildModel()
{
    if (d->presentationModel)
        d->presentationModel->rebuild();
}

void OrvZuMovieActionController::setCurrentIndex(const QModelIndex &index)
{
    d->currentIndex = index;
    if (d->presentationModel)
        d->presentationModel->setMovie(d->currentMovie());
}

void OrvZuMovieActionController::processAction(int id, const QVariant &userData)
{
    Q_UNUSED(userData)
    switch (id) {
    case SB::LIKE:
        d->activateModule(QStringLiteral("MovieRatingEditor"), QStringLiteral("?id=") + d->currentId());
        break;
    case SB::RATE_QUALITY:
        d->activateModule(QStringLiteral("AssetQuality"), QStringLiteral("?movieId=") + d->currentId());
        break;
    case SB::VIEW: d->play(false); break;
    case SB::VIEW_TRAILER: d->playTrailer(); break;
    case SB::WANT_TO_WATCH: d->setWillWatch(true); break;
    case SB::WILL_NOT_WATCH:
    case SB::ALREADY_WATCH: d->setWillWatch(false); break;
    case SB::ABOUT_BONUS_PROGRAM: OrvZuUIDialogs::offerBonusProgram(); break;
    case SB::PURCHASE_OPTIONS_CODE: d->notifyNoPurchaseOptions(); break;
    case SB::SELECT_PURCHASE_METHOD: d->showPurchaseOptions(); break;
    case SB::PREORDER: d->showPreorderOptions(); break;
    case SB::CANCEL_PREORDER: d->cancelPreorder(); break;
    case SB::ASSET_TYPE_3D:
        d->play(true);
        Q_EMIT requestForStartPlay();
        break;
    case FirstPurchaseButton:
    case SecondPurchaseButton:
        if (d->presentationModel)
            processPurchaseOption(d->presentationModel->purchaseOptionForButton(id));
        break;
    default: break;
    }
}

void OrvZuMovieActionController::processPurchaseOption(const Orv::PurchaseOption &option)
{
    Zu::VodPurchaseAccess *access = d->purchase();
    if (!access)
        return;
    if (QObject *operation = access->startPurchaseOrAbonementSubscriptionFor(d->currentMovie(), option))
        connect(operation, SIGNAL(success()), this, SLOT(refreshViewButtons()));
    Q_EMIT requestForStartPlay();
}

void OrvZuMovieActionController::processPreorderOption(const Sdp::PriceList &priceList)
{
    Zu::VodPurchaseAccess *access = d->purchase();
    if (!access)
        return;
    bool preordered = false;
    switch (priceList.contentType()) {
    case Sdp::ContentMovie: preordered = access->preorder(d->currentMovie(), priceList); break;
    case Sdp::ContentSeason: preordered = access->preorder(Sdp::Season(d->currentMovie()), priceList); break;
    default: break;
    }
    if (preordered)
        d->refreshButtonsAndSetCurrent(SB::CANCEL_PREORDER);
}

void OrvZuMovieActionController::refreshViewButtons()
{
    if (d->view)
        d->view->refreshButtons(d->currentIndex);
}

void OrvZuMovieActionController::refreshViewButtonsAndSetPreorderCurrent()
{
    d->refreshButtonsAndSetCurrent(SB::PREORDER);
}

void OrvZuMovieActionController::logRequestForStartPlay()
{
    OrvStatisticsCollector *collector = OrvStatisticsCollector::instance();
    OrvPlayer *player = OrvPlayer::player();
    if (!collector || !player)
        return;
    const OrvDataStorageItem movie = d->currentMovie();
    collector->logVodTitleSelected(player->peekNextPlaySessionId(), OrvSdpMovieHelper::id(movie), 0,
                                   quint32(qMax(0, OrvSdpMovieHelper::duration(movie))),
                                   OrvStatisticsCollector::StreamType_Vod, orv_currentDateTime());
}

#include "moc_orvzumovieactioncontroller.cpp"
