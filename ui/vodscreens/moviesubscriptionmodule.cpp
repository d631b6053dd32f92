#include "vodscreens/moviesubscriptionmodule.h"

#include "catalogue/views/moviegroupframecontroller.h"
#include "catalogue/views/orvserialframecontroller.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvvodlistmodel.h"
#include "models/vodmodel.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodabonementselector.h"
#include "vodscreens/basemoviemodule_p.h"
#include "vodscreens/moviesubscriptionmodel.h"
#include "vodscreens/vodcatalog.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <utility>

namespace Zu {

namespace {

const QLatin1String s_openCategoryForContent("OpenCategoryForContent");
const QLatin1String s_contentIdItem("contentId");
const QLatin1String s_subscriptionBannerPrefix("SubscriptionTOPBaner.");

} // namespace

class MovieSubscriptionModulePrivate : public BaseMovieModulePrivate
{
public:
    void init();
    void initView();
    void showContent(const MovieSubscriptionModel::ItemData &data, bool keepRows);
    bool openCategoryForContent(int contentId);
    void showEmptyState();
    void openMovie(int movieId) override;
    void openSeason(int seasonId) override;
    void openSerial(int serialId) override;
    void keepPlaceAcrossResets(QAbstractItemModel *model);
    void returnToKeptPlace();

    MovieSubscriptionModel *categories = nullptr;
    // The item the viewer was on when its list was reset from outside (a
    // purchase reloads the catalogue), to be made current again.
    QPointer<QAbstractItemModel> keptModel;
    QVariant keptId;
    bool choosingCategory = false;

private:
    Q_DECLARE_PUBLIC(MovieSubscriptionModule)
};

void MovieSubscriptionModulePrivate::init()
{
    Q_Q(MovieSubscriptionModule);
    q->setLogTag("MOVIE_SUBSCRIPTION_MODULE");
    categories = new MovieSubscriptionModel(q, vodModule);
    QObject::connect(categories, &MovieSubscriptionModel::layoutChanged, q,
                     &MovieSubscriptionModule::requeryItemsFromCurrentCategory);
}

void MovieSubscriptionModulePrivate::initView()
{
    window->setCategoryModel(categories);
    createGroupController();
    createSerialController();
    createSerialFrames();
    vodModel->setBannerInterfaceIdPrefix(s_subscriptionBannerPrefix);
    vodModel->enableBanners();
    if (auto *serials = serialController ? qobject_cast<VodModel *>(serialController->serialModel()) : nullptr)
        serials->setBannerInterfaceIdPrefix(s_subscriptionBannerPrefix);
    if (serialController)
        serialController->enableBannerInSerials();
    keepPlaceAcrossResets(vodModel);
    if (serialController)
        keepPlaceAcrossResets(serialController->serialModel());
}

void MovieSubscriptionModulePrivate::keepPlaceAcrossResets(QAbstractItemModel *model)
{
    Q_Q(MovieSubscriptionModule);
    if (!model)
        return;
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, q, [this, model] {
        // A category chosen starts at its own first row.
        if (choosingCategory || !window)
            return;
        const QModelIndex current = window->currentContentIndex();
        if (current.model() != model)
            return;
        keptModel = model;
        keptId = current.data(BaseMovieModule::RowIdRole);
    });
}

void MovieSubscriptionModulePrivate::returnToKeptPlace()
{
    QAbstractItemModel *model = keptModel.data();
    const QVariant id = std::exchange(keptId, QVariant());
    keptModel.clear();
    if (!model || !id.isValid() || !window)
        return;
    const QModelIndexList found = model->match(model->index(0, 0), BaseMovieModule::RowIdRole, id, 1, Qt::MatchExactly);
    if (!found.isEmpty())
        window->setCurrentContentIndex(found.first());
}

void MovieSubscriptionModulePrivate::showContent(const MovieSubscriptionModel::ItemData &data, bool keepRows)
{
    switch (data.contentType()) {
    case MovieSubscriptionModel::ItemData::Serials:
        if (!serialController)
            return;
        serialController->setSerialFilterType(1);
        serialController->setSerialIds(data.serialIds());
        serialController->serialModel()->updateData();
        break;
    case MovieSubscriptionModel::ItemData::All:
        if (!serialController)
            return;
        serialController->setSerialFilterType(2);
        serialController->setSerialIdsAndCorrentPersistentIndexes(data.serialIds());
        serialController->serialModel()->setContentItems(data.movies());
        serialController->serialModel()->updateData();
        break;
    case MovieSubscriptionModel::ItemData::Movies:
        vodModel->setContentItems(data.movies());
        if (!keepRows) {
            vodModel->updateData();
            break;
        }
        if (auto *catalog = dynamic_cast<Vod::VodCatalog *>(vodCatalog))
            catalog->updateOpenedFolderIfNeeded(data.movies());
        vodModel->requeryDataAndCorrectPersistentIndexes();
        break;
    default: break;
    }
}

// An account without movie subscriptions is told so over the empty screen.
void MovieSubscriptionModulePrivate::showEmptyState()
{
    if (!window)
        return;
    const bool empty = categories->rowCount() == 0;
    if (empty)
        window->setInfoText(
            QCoreApplication::translate("Zu::Vod::Presentation::PurchasedCategorizedMoviesModel", "NO_SUBSCRIPTIONS_TEXT"));
    window->setInfoTextVisible(empty);
}

bool MovieSubscriptionModulePrivate::openCategoryForContent(int contentId)
{
    const QModelIndex category = contentId > 0 ? categories->firstCategoryContainingContentId(contentId) : QModelIndex();
    if (!category.isValid())
        return false;
    openCategory(category);
    return true;
}

void MovieSubscriptionModulePrivate::openSerial(int serialId)
{
    if (serialController && openCategoryForContent(serialId))
        serialController->openSerial(OrvId(serialId));
}

void MovieSubscriptionModulePrivate::openSeason(int seasonId)
{
    if (!vodModule || !serialController)
        return;
    const Sdp::Season season = vodModule->seasonStorage()->seasonById(seasonId);
    if (openCategoryForContent(season.serialId()))
        serialController->openSeason(season);
}

void MovieSubscriptionModulePrivate::openMovie(int movieId)
{
    Q_Q(MovieSubscriptionModule);
    if (!vodModule || !window)
        return;
    const OrvDataStorageItem movie = vodModule->movie(OrvId(movieId));
    if (movie.isEmpty())
        return;
    const bool episode = movie.contains("bundles");
    const Orv::SdpService subscription = vodModule->abonementSelector()->availableSubscription(movie);
    const QString externalId =
        subscription.label() + QLatin1Char('.') + (episode ? QStringLiteral("SERIALS") : QStringLiteral("ALL_MOVIES"));
    if (!openCategoryById(BaseMovieModule::CategoryExternalIdRole, externalId))
        return;
    QModelIndex current;
    if (episode && serialController) {
        current = serialController->openEpisode(OrvId(movieId));
    } else if (serialController) {
        // The all-content category lists its movies in the serial frame.
        if (groupController)
            groupController->openMovieGroupIfNeed(movie);
        const OrvVodListModel *rows = serialController->serialModel();
        for (int row = 0; row < rows->rowCount() && !current.isValid(); ++row) {
            const QModelIndex candidate = rows->index(row, 0);
            if (candidate.data(BaseMovieModule::RowIdRole).toInt() == movieId)
                current = candidate;
        }
    }
    // A movie the category does not list gets no card: the card of
    // whichever row is current would show another one.
    if (!current.isValid())
        return;
    window->setCurrentContentIndex(current);
    q->controller()->setCurrentState(OrvZuCategorizedContentModule::DetailsState);
}

MovieSubscriptionModule::MovieSubscriptionModule(QObject *parent) : BaseMovieModule(*new MovieSubscriptionModulePrivate, parent)
{
    Q_D(MovieSubscriptionModule);
    d->init();
}

MovieSubscriptionModule::~MovieSubscriptionModule() = default;

MovieSubscriptionModel *MovieSubscriptionModule::subscriptionModel() const
{
    Q_D(const MovieSubscriptionModule);
    return d->categories;
}

void MovieSubscriptionModule::requeryItemsFromCurrentCategory()
{
    Q_D(MovieSubscriptionModule);
    d->showEmptyState();
    const QModelIndex current = d->window ? d->window->currentCategoryIndex() : QModelIndex();
    // Before a category is chosen nothing is shown that could be requeried.
    if (!current.isValid())
        return;
    const std::optional<MovieSubscriptionModel::ItemData> data = d->categories->dataForCategory(current);
    if (!data) {
        warn() << "Cant requery items, no data for the category";
        return;
    }
    info() << "Requery" << data->itemsCount() << data->contentTypeString() << "saved in current category to VOD list model";
    d->showContent(*data, true);
}

void MovieSubscriptionModule::onInitView(QWidget *parent)
{
    Q_D(MovieSubscriptionModule);
    BaseMovieModule::onInitView(parent);
    // Named for the style: a subscription's long name takes a second line
    // rather than the grid's room.
    d->window->setObjectNameToCategoryPanel(QStringLiteral("VodSubscription_CategoryPanel"));
    d->initView();
}

void MovieSubscriptionModule::onActivate()
{
    Q_D(MovieSubscriptionModule);
    d->categories->activate();
    BaseMovieModule::onActivate();
    d->showEmptyState();
}

void MovieSubscriptionModule::onDeactivate()
{
    Q_D(MovieSubscriptionModule);
    BaseMovieModule::onDeactivate();
    d->categories->deactivate();
}

void MovieSubscriptionModule::updateTranslatedText()
{
    Q_D(MovieSubscriptionModule);
    if (d->window)
        d->window->setCategoryHeader(QCoreApplication::translate("Zu::MovieSubscriptionModule", "MOVIE_SUBSCRIPTION"),
                                     QCoreApplication::translate("QObject", "CATEGORIES"));
}

bool MovieSubscriptionModule::onInstructionReceived(const QString &instructions)
{
    Q_D(MovieSubscriptionModule);
    const QUrl url(instructions);
    if (url.path() != s_openCategoryForContent)
        return BaseMovieModule::onInstructionReceived(instructions);
    bool numeric = false;
    const int id = QUrlQuery(url).queryItemValue(s_contentIdItem, QUrl::FullyDecoded).toInt(&numeric);
    if (!numeric || !d->openCategoryForContent(id))
        info() << "No subscription category holds the content" << id;
    return true;
}

int MovieSubscriptionModule::viewIndexForCategory(const QModelIndex &index) const
{
    Q_D(const MovieSubscriptionModule);
    const QString kind = index.data(MovieSubscriptionModel::CategoryKindRole).toString();
    if (kind == OrvSDPVodModule::AllCategoryID)
        return SeasonView;
    if (kind == OrvSDPVodModule::SerialCategoryID)
        return d->lastSerialViewIndex();
    return MovieView;
}

void MovieSubscriptionModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(MovieSubscriptionModule);
    d->choosingCategory = true;
    BaseMovieModule::updateModuleAndWindowToCategory(index);
    if (const std::optional<MovieSubscriptionModel::ItemData> data = d->categories->dataForCategory(index))
        d->showContent(*data, false);
    d->choosingCategory = false;
}

void MovieSubscriptionModule::onCurrentModelReset()
{
    Q_D(MovieSubscriptionModule);
    BaseMovieModule::onCurrentModelReset();
    d->returnToKeptPlace();
}

} // namespace Zu

#include "moc_moviesubscriptionmodule.cpp"
