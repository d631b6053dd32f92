#include "vodscreens/serialmodule.h"

#include "catalogue/views/orvserialframecontroller.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvfixedcategory.h"
#include "models/orvmoviefilter.h"
#include "models/orvserialcategorymodel.h"
#include "models/orvvodlistmodel.h"
#include "models/vodmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpseason.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodsortorder.h"
#include "vodscreens/basemoviemodule_p.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>

namespace Zu {

namespace {

const QLatin1String s_serialsBannerPrefix("SerialsTOPBaner.");

} // namespace

class SerialModulePrivate : public BaseMovieModulePrivate
{
public:
    void initView();
    void setupCategoryModel();
    void updateSerialModel(const QString &categoryId);
    void updateEpisodeModel(bool newEpisodes);
    void updateModelAndWindowToCategory(const QString &categoryId);
    QString categoryForSerial(int serialId) const;
    void openSerial(int serialId) override;
    void openSeason(int seasonId) override;
    void openMovie(int movieId) override;
    QString emptyContentText() const override { return tr("NO_SERIALS_IN_CATEGORY"); }
    static QString tr(const char *text)
    {
        return QCoreApplication::translate("OrvSerialCategoryModel", text);
    }

    OrvSerialCategoryModel categoryModel;
    // The serial controller's; set with the view.
    OrvVodListModel *serialModel = nullptr;
    OrvVodListModel *episodeModel = nullptr;
    OrvSDP *sdp = nullptr;

private:
    Q_DECLARE_PUBLIC(SerialModule)
};

void SerialModulePrivate::initView()
{
    createSerialController();
    createSerialFrames();
    if (!serialController)
        return;
    serialModel = serialController->serialModel();
    episodeModel = serialController->episodeModel();
    episodeModel->setCategory(OrvSDPVodModule::NewEpisodesCategoryID);
    if (auto *episodes = qobject_cast<VodModel *>(episodeModel)) {
        episodes->setCategoryExternalId(QStringLiteral("NEW_EPISODES"));
        episodes->setBannerInterfaceIdPrefix(s_serialsBannerPrefix);
        episodes->enableBanners();
    }
    if (auto *serials = qobject_cast<VodModel *>(serialModel)) {
        serials->setBannerInterfaceIdPrefix(s_serialsBannerPrefix);
        serials->enableBanners();
    }
    setupCategoryModel();
    window->setCategoryModel(&categoryModel);
    window->setContentModel(BaseMovieModule::MovieView, episodeModel);
}

void SerialModulePrivate::setupCategoryModel()
{
    // Names stay translation ids: the category model translates them.
    using Builder = OrvFixedCategory::Builder;
    QList<OrvFixedCategory> categories;
    categories << Builder().name(QStringLiteral("ALL")).id(OrvSDPVodModule::SerialCategoryID).externalId(QStringLiteral("SERIALS")).build();
    if (!(sdp && sdp->account().isHotel()))
        categories << Builder()
                          .name(QStringLiteral("NEWS_OF_WEEK"))
                          .id(OrvSDPVodModule::NewSeasonsCategoryID)
                          .externalId(QStringLiteral("NEW_SEASONS"))
                          .hideIfEmpty()
                          .build();
    categories << Builder()
                      .name(QStringLiteral("NEW_EPISODES"))
                      .id(OrvSDPVodModule::NewEpisodesCategoryID)
                      .externalId(QStringLiteral("NEW_EPISODES"))
                      .hideIfEmpty()
                      .build();
    categories << Builder()
                      .name(QStringLiteral("EXPECTED_SEASONS"))
                      .id(QLatin1String(OrvSerialCategoryModel::ExpectedSeasonsCategoryId))
                      .externalId(QStringLiteral("EXPECTED_SEASONS"))
                      .hideIfEmpty()
                      .build();
    categoryModel.setFixedCategories(categories);
}

void SerialModulePrivate::updateSerialModel(const QString &categoryId)
{
    if (!serialModel)
        return;
    Orv::MovieFilter filter = serialModel->filter();
    serialModel->clearContentItems();
    serialModel->setContentIds({});
    // The category id picks the serials, not a genre of the external id.
    serialModel->setCategoryByExternalId(QString());
    if (categoryId == QLatin1String(OrvSerialCategoryModel::ExpectedSeasonsCategoryId)) {
        serialModel->setContentItems(categoryModel.contentForFixedCategory(categoryId));
    } else if (categoryModel.containsFixedCategory(categoryId)) {
        filter.categoryId = categoryId;
    } else {
        bool numeric = false;
        const int genre = categoryId.toInt(&numeric);
        serialModel->setContentIds(numeric ? categoryModel.serialIdsOfGenre(genre) : QList<int>());
    }
    serialModel->setFilter(filter);
    serialModel->updateData();
}

void SerialModulePrivate::updateEpisodeModel(bool newEpisodes)
{
    if (!episodeModel)
        return;
    episodeModel->setManualReload(true);
    if (newEpisodes) {
        episodeModel->setFilterType(0);
        const bool byName = vodModule && vodModule->sortOrder() == Sdp::Vod::SortByName;
        episodeModel->setSortOrder(byName ? Sdp::Vod::SortByEpisodeNames : Sdp::Vod::SortByModuleOrder);
    } else {
        episodeModel->setFilterType(4);
        episodeModel->setSortOrder(Sdp::Vod::SortByModuleOrder);
    }
    episodeModel->reloadIfDirty();
    episodeModel->setManualReload(false);
}

void SerialModulePrivate::updateModelAndWindowToCategory(const QString &categoryId)
{
    if (!serialController)
        return;
    const bool newSeasons = categoryId == OrvSDPVodModule::NewSeasonsCategoryID;
    const bool newEpisodes = categoryId == OrvSDPVodModule::NewEpisodesCategoryID;
    const bool expected = categoryId == QLatin1String(OrvSerialCategoryModel::ExpectedSeasonsCategoryId);
    updateEpisodeModel(newEpisodes);
    serialController->setSeasonLevelAsTopEnabled(newSeasons || expected);
    serialController->setActive(!newEpisodes);
    if (!newEpisodes)
        updateSerialModel(categoryId);
    if (categoryModel.containsFixedCategory(categoryId))
        categoryModel.setCounter(categoryId, newEpisodes ? episodeModel->rowCount() : serialModel->rowCount());
}

QString SerialModulePrivate::categoryForSerial(int serialId) const
{
    const int genre = vodModule ? vodModule->firstSerialGenreId(serialId) : 0;
    return genre == 0 ? OrvSDPVodModule::SerialCategoryID : QString::number(genre);
}

void SerialModulePrivate::openSerial(int serialId)
{
    if (serialController && openCategoryById(OrvZuCategorizedContentModule::CategoryIdRole, categoryForSerial(serialId)))
        serialController->openSerial(OrvId(serialId));
}

void SerialModulePrivate::openSeason(int seasonId)
{
    if (!vodModule || !serialController)
        return;
    const Sdp::Season season = vodModule->seasonStorage()->seasonById(seasonId);
    if (openCategoryById(OrvZuCategorizedContentModule::CategoryIdRole, categoryForSerial(season.serialId())))
        serialController->openSeason(season);
}

void SerialModulePrivate::openMovie(int movieId)
{
    Q_Q(SerialModule);
    if (!vodModule || !serialController || !window)
        return;
    const int serialId = vodModule->serialIdForEpisode(movieId);
    if (!openCategoryById(OrvZuCategorizedContentModule::CategoryIdRole, categoryForSerial(serialId)))
        return;
    const QModelIndex episode = serialController->openEpisode(OrvId(movieId));
    // An episode the browser does not list gets no card: the card of
    // whichever row is current would show another one.
    if (!episode.isValid())
        return;
    window->setCurrentContentIndex(episode);
    q->controller()->setCurrentState(OrvZuCategorizedContentModule::DetailsState);
}

SerialModule::SerialModule(QObject *parent) : BaseMovieModule(*new SerialModulePrivate, parent)
{
    Q_D(SerialModule);
    d->sdp = OrvSDP::instance();
    setLogTag("SERIAL_MODULE");
}

SerialModule::~SerialModule() = default;

OrvSerialCategoryModel *SerialModule::categoryModel() const
{
    Q_D(const SerialModule);
    return const_cast<OrvSerialCategoryModel *>(&d->categoryModel);
}

void SerialModule::onInitView(QWidget *parent)
{
    Q_D(SerialModule);
    BaseMovieModule::onInitView(parent);
    d->initView();
}

void SerialModule::onActivate()
{
    Q_D(SerialModule);
    BaseMovieModule::onActivate();
    if (d->serialController)
        d->serialController->activate();
}

void SerialModule::updateTranslatedText()
{
    Q_D(SerialModule);
    if (d->window)
        d->window->setCategoryHeader(QCoreApplication::translate("OrvSerialFrameController", "SERIALS"),
                                     QCoreApplication::translate("QObject", "CATEGORIES"));
    // The screen's header names the category or level in the new language too.
    updateWindowHeader();
}

int SerialModule::viewIndexForCategory(const QModelIndex &index) const
{
    Q_D(const SerialModule);
    if (index.data(CategoryIdRole).toString() == OrvSDPVodModule::NewEpisodesCategoryID)
        return MovieView;
    return d->lastSerialViewIndex();
}

void SerialModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(SerialModule);
    BaseMovieModule::updateModuleAndWindowToCategory(index);
    d->updateModelAndWindowToCategory(d->currentCategoryId.toString());
    d->showEmptyContentText();
}

} // namespace Zu

#include "moc_serialmodule.cpp"
