#include "vodscreens/basemoviemodule.h"
#include "vodscreens/basemoviemodule_p.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/linktoaction.h"
#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/moviegroupframecontroller.h"
#include "catalogue/views/orvserialframecontroller.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "catalogue/views/vodviewfactory.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvvodlistmodel.h"
#include "models/vodmodel.h"
#include "platform/client/orvvodlink.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpserialstorage.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>

namespace Zu {

namespace {

// The instruction words and their query items.
const QLatin1String s_openGenre("OpenGenre");
const QLatin1String s_genreIdItem("vodGenreId");
const QLatin1String s_openCategory("OpenCategory");
const QLatin1String s_categoryExternalIdItem("vodCategoryEId");
const QLatin1String s_showMovie("showMovie");
const QLatin1String s_movieIdItem("movieId");
const QLatin1String s_showSeason("showSeason");
const QLatin1String s_seasonIdItem("seasonId");
const QLatin1String s_showSerial("showSerial");
const QLatin1String s_serialIdItem("serialId");

// An input no transition takes: the key is dropped.
const int s_droppedInput = -1;

// 0 for a missing, non-numeric or out-of-range value.
int decimalItem(const QUrlQuery &query, const QString &item)
{
    return query.queryItemValue(item, QUrl::FullyDecoded).toInt();
}

} // namespace

BaseMovieModulePrivate::BaseMovieModulePrivate() = default;

BaseMovieModulePrivate::~BaseMovieModulePrivate() = default;

QString BaseMovieModulePrivate::windowHeader() const
{
    if (inSerialsNow()) {
        const QString header = serialController->header();
        if (!header.isEmpty())
            return header;
    }
    return window ? window->currentCategoryName() : QString();
}

void BaseMovieModulePrivate::openMovie(int movieId)
{
    Q_UNUSED(movieId)
}

void BaseMovieModulePrivate::openSeason(int seasonId)
{
    Q_UNUSED(seasonId)
}

void BaseMovieModulePrivate::openSerial(int serialId)
{
    Q_UNUSED(serialId)
}

void BaseMovieModulePrivate::onSearch(const QString &text)
{
    Q_UNUSED(text)
}

void BaseMovieModulePrivate::init()
{
    Q_Q(BaseMovieModule);
    searchFrame = nullptr;
    detailsWindow = nullptr;
    serialController = nullptr;
    groupController = nullptr;
    actionController = nullptr;
    vodModel = new VodModel(q);
    ApplicationContext *context = appContext();
    vodModule = context ? context->vodModule() : nullptr;
    ApplicationServices *services = ApplicationServices::instance();
    vodCatalog = services ? services->vodCatalog() : nullptr;
    tracker = services ? services->promotionTracker() : nullptr;
    q->setLogTag("BASE_MOVIE_MODULE");
}

void BaseMovieModulePrivate::createSerialController()
{
    Q_Q(BaseMovieModule);
    if (serialController || !window)
        return;
    serialController = new OrvSerialFrameController(q);
    serialController->setHeaderWidget(window->headerWidget());
    QObject::connect(serialController, &OrvSerialFrameController::levelChanged, q, &BaseMovieModule::updateWindowHeader);
    QObject::connect(serialController, &OrvSerialFrameController::activateFrame, window,
                     &OrvZuCategorizedContentWindow::setActiveView);
    if (detailsWindow) {
        for (OrvVodListModel *rows : {serialController->episodeModel(), serialController->serialModel()})
            QObject::connect(rows, &OrvVodListModel::dataFieldChanged, detailsWindow,
                             &OrvZuMovieDetailsWindow::setMovieFieldData);
    }
}

void BaseMovieModulePrivate::createSerialFrames()
{
    if (!serialController || !window)
        return;
    setEpisodeFrame(createEpisodeView(window));
    setSerialSeasonFrame(createSerialSeasonView(window));
}

void BaseMovieModulePrivate::setEpisodeFrame(OrvZuContentFrame *frame)
{
    if (!frame || !window)
        return;
    window->setView(BaseMovieModule::EpisodeView, frame);
    // OK on an episode opens its card, as on a movie.
    if (detailsWindow)
        window->setDetailWidget(BaseMovieModule::EpisodeView, detailsWindow);
    if (serialController) {
        serialController->setEpisodeFrame(frame);
        window->setContentModel(BaseMovieModule::EpisodeView, serialController->episodeModel());
    }
}

void BaseMovieModulePrivate::setSerialSeasonFrame(OrvZuContentFrame *frame)
{
    if (!frame || !window)
        return;
    window->setView(BaseMovieModule::SeasonView, frame);
    // A subscription's whole content lists its movies here, before its
    // serials: OK on a movie opens its card (inputForController keeps the
    // card to movies).
    if (detailsWindow)
        window->setDetailWidget(BaseMovieModule::SeasonView, detailsWindow);
    if (serialController) {
        serialController->setSerialSeasonFrame(frame);
        window->setContentModel(BaseMovieModule::SeasonView, serialController->serialModel());
    }
}

void BaseMovieModulePrivate::setSearchFrame(OrvZuContentSearchFrame *frame)
{
    Q_Q(BaseMovieModule);
    if (!frame || !window)
        return;
    searchFrame = frame;
    window->setView(BaseMovieModule::SearchView, frame);
    QObject::connect(frame, &OrvZuContentSearchFrame::textChanged, q, &BaseMovieModule::search);
}

void BaseMovieModulePrivate::createGroupController()
{
    Q_Q(BaseMovieModule);
    if (groupController || !window)
        return;
    groupController = new MovieGroupFrameController(q);
    groupController->setFrame(window->view(BaseMovieModule::MovieView));
    groupController->setHeaderWidget(window->headerWidget());
    groupController->setVodCatalog(vodCatalog);
}

void BaseMovieModulePrivate::openCategory(const QModelIndex &index)
{
    Q_Q(BaseMovieModule);
    if (!window)
        return;
    window->setCurrentCategoryIndex(index);
    q->updateModuleAndWindowToCategory(index);
    if (q->isControllerEnabled())
        q->controller()->setCurrentState(BaseMovieModule::ContentState);
}

bool BaseMovieModulePrivate::openCategoryById(int role, const QString &id)
{
    Q_Q(BaseMovieModule);
    const QAbstractItemModel *categories = window ? window->categoryModel() : nullptr;
    // Ids compare as text: lists hold them as numbers or as texts. An empty
    // id would match every category without one.
    if (categories && !id.isEmpty()) {
        for (int row = 0; row < categories->rowCount(); ++row) {
            const QModelIndex candidate = categories->index(row, 0);
            if (candidate.data(role).toString() == id) {
                openCategory(candidate);
                return true;
            }
        }
    }
    q->info() << "Category with id" << id << "is not found.";
    return false;
}

bool BaseMovieModulePrivate::currentRowIsMovie() const
{
    if (!window)
        return false;
    const OrvDataStorageItem record = window->currentContentIndex().data(BaseMovieModule::RecordRole).value<OrvDataStorageItem>();
    if (record.isEmpty() || OrvSDPVodModule::contentType(record) != OrvSDPVodModule::MovieContent)
        return false;
    // Listed serials need not be named as such: the serial store knows them.
    const Sdp::SerialStorage *serials = vodModule ? vodModule->serialStorage() : nullptr;
    return !serials || !serials->isSerialExist(record.valueAsInt("id"));
}

bool BaseMovieModulePrivate::inSerialsNow() const
{
    if (!serialController || !window)
        return false;
    const QAbstractItemModel *visible = window->modelOfActiveView();
    return visible && (visible == serialController->episodeModel() || visible == serialController->serialModel());
}

int BaseMovieModulePrivate::lastSerialViewIndex() const
{
    if (serialController && window && serialController->lastActiveFrame()
        && serialController->lastActiveFrame() == window->view(BaseMovieModule::EpisodeView))
        return BaseMovieModule::EpisodeView;
    return BaseMovieModule::SeasonView;
}

BaseMovieModule::BaseMovieModule(BaseMovieModulePrivate &dd, QObject *parent) : OrvZuCategorizedContentModule(dd, parent)
{
    Q_D(BaseMovieModule);
    d->init();
}

BaseMovieModule::~BaseMovieModule() = default;

VodModel *BaseMovieModule::vodModel() const
{
    Q_D(const BaseMovieModule);
    return d->vodModel;
}

bool BaseMovieModule::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(BaseMovieModule);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return && d->window
        && isControllerEnabled() && controller()->currentState() == ContentState) {
        const QModelIndex current = d->window->currentContentIndex();
        if (current.data(BannerRole).toBool()) {
            const QString link = current.data(LinkRole).toString();
            // The link comes from the platform: only one that opens content
            // may reach the shell, never one of its other verbs.
            if (isLinkToAction(link))
                Q_EMIT requestAction(link);
            else if (!link.isEmpty())
                warn() << "banner link refused: not a content link";
            return true;
        }
        if (d->vodModule)
            d->vodModule->setLinkForNextPurchase(Orv::VodLink::fromUrl(current.data(LinkRole).toString()));
    }
    return OrvZuCategorizedContentModule::eventFilter(watched, event);
}

void BaseMovieModule::processControllerState(int state)
{
    Q_D(BaseMovieModule);
    if (state == DetailsState && d->window) {
        const QModelIndex current = d->window->currentContentIndex();
        // The card shows the row: its name, poster and description.
        if (d->detailsWindow)
            d->detailsWindow->setContentIndex(current);
        if (d->actionController) {
            d->actionController->setModel(d->window->modelOfActiveView());
            d->actionController->setCurrentIndex(current);
        }
        if (d->tracker)
            d->tracker->onMovieCardOpened(current.data(RowIdRole).toInt());
    }
    OrvZuCategorizedContentModule::processControllerState(state);
}

void BaseMovieModule::processControllerOutput(int output)
{
    Q_D(BaseMovieModule);
    if (output == DetailsClosedOutput && d->tracker)
        d->tracker->onMovieCardCanceled();
    OrvZuCategorizedContentModule::processControllerOutput(output);
}

void BaseMovieModulePrivate::showEmptyContentText()
{
    const QString text = emptyContentText();
    if (!window || text.isEmpty())
        return;
    const bool empty = window->activeViewIndex() != BaseMovieModule::SearchView && window->isActiveViewEmpty();
    window->setInfoText(text);
    window->setInfoTextVisible(empty);
}

void BaseMovieModule::updateWindowHeader()
{
    Q_D(BaseMovieModule);
    if (d->window)
        d->window->setContentHeader(d->windowHeader());
}

void BaseMovieModule::search(const QString &text)
{
    Q_D(BaseMovieModule);
    d->onSearch(text);
    if (!d->searchFrame)
        return;
    const QAbstractItemModel *results = d->searchFrame->model();
    const bool none = !results || results->rowCount() == 0;
    d->searchFrame->setInfoVisible(none);
    if (none && d->window)
        d->window->setContentSubHeader(QString());
}

void BaseMovieModule::onInitView(QWidget *parent)
{
    Q_D(BaseMovieModule);
    OrvZuCategorizedContentModule::onInitView(parent);
    // Named for the style: the column leaves the movie grid its room.
    d->window->setObjectName(QStringLiteral("VodWindow"));
    // A long category name wraps as the guide's do, where the style asks.
    d->window->setObjectNameToCategoryPanel(QStringLiteral("Vod_CategoryPanel"));
    d->window->setShowCategoryInHeader(false);
    d->window->setSubHeaderTextRole(CounterRole);
    // The card belongs to the movie frame: the frame comes first.
    OrvZuContentFrame *movies = createNonUniformMovieView(d->window);
    d->window->setView(MovieView, movies);
    d->window->setContentModel(MovieView, d->vodModel);
    for (auto signal :
         {&OrvZuCategorizedContentWindow::activeModelReset, &OrvZuCategorizedContentWindow::activeModelLayoutChanged})
        connect(d->window, signal, this, [d] { d->showEmptyContentText(); });
    d->window->setActiveViewIndex(MovieView);
    d->detailsWindow = createMovieDetailsWindow(d->window);
    d->actionController = createMovieActionController(d->detailsWindow, this, d->vodModel);
    d->window->setDetailWidget(d->detailsWindow);
}

void BaseMovieModule::onActivate()
{
    Q_D(BaseMovieModule);
    OrvZuCategorizedContentModule::onActivate();
    if (isControllerEnabled() && controller()->currentState() == DetailsState && d->actionController)
        d->actionController->rebuildModel();
    d->vodModel->activate();
}

void BaseMovieModule::onDeactivate()
{
    Q_D(BaseMovieModule);
    OrvZuCategorizedContentModule::onDeactivate();
    d->vodModel->deactivate();
}

bool BaseMovieModule::onInstructionReceived(const QString &instructions)
{
    Q_D(BaseMovieModule);
    const QUrl url(instructions);
    const QUrlQuery query(url);
    const QString path = url.path();
    if (path == s_openGenre) {
        d->openCategoryById(OrvZuCategorizedContentModule::CategoryIdRole,
                            query.queryItemValue(s_genreIdItem, QUrl::FullyDecoded));
    } else if (path == s_openCategory) {
        d->openCategoryById(CategoryExternalIdRole, query.queryItemValue(s_categoryExternalIdItem, QUrl::FullyDecoded));
    } else if (path == s_showMovie) {
        d->openMovie(decimalItem(query, s_movieIdItem));
        if (d->vodModule)
            d->vodModule->setLinkForNextPurchase(Orv::VodLink::fromUrl(instructions));
    } else if (path == s_showSeason) {
        d->openSeason(decimalItem(query, s_seasonIdItem));
    } else if (path == s_showSerial) {
        d->openSerial(decimalItem(query, s_serialIdItem));
    }
    return true;
}

int BaseMovieModule::inputForController(int state, int key)
{
    Q_D(BaseMovieModule);
    int input = OrvZuCategorizedContentModule::inputForController(state, key);
    if (d->window && d->window->activeViewIndex() == SearchView) {
        // An empty result keeps the user in the search; the keys that leave
        // it still do.
        if (input == ContentEmptiedInput) {
            if (key == ResetNoticeInput)
                return s_droppedInput;
            input = (key == Orv::Key_Back || key == Qt::Key_Home) ? int(BackInput) : key;
        }
        if (state == CategoryState && input == key && (key == Qt::Key_Return || key == Qt::Key_Right))
            return OpenContentInput;
    }
    // Serials and seasons among the movies have no card: OK on them is the
    // serial controller's, and a season still to come stays shut.
    if (input == OpenDetailsInput && d->window && d->window->activeViewIndex() == SeasonView && !d->currentRowIsMovie())
        return s_droppedInput;
    if (input == OpenDetailsInput && d->window && d->window->currentContentIndex().data(NextEpisodeRole).toBool()) {
        info() << "Can't open the future episode.";
        return s_droppedInput;
    }
    return input;
}

void BaseMovieModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(BaseMovieModule);
    OrvZuCategorizedContentModule::updateModuleAndWindowToCategory(index);
    if (!d->window)
        return;
    d->window->setContentHeader(d->windowHeader());
    const QString externalId = index.data(CategoryExternalIdRole).toString();
    const bool serials = d->inSerialsNow();
    if (d->window->modelOfActiveView() == d->vodModel)
        d->vodModel->setCategoryExternalId(externalId);
    else if (serials)
        d->serialController->serialModel()->setCategoryByExternalId(externalId);
    if (d->serialController)
        d->serialController->setActive(serials);
    if (d->groupController)
        d->groupController->reset();
}

} // namespace Zu

#include "moc_basemoviemodule.cpp"
