// Links to content ("linkTo?..." action strings from banners, messages and
// notices): which query item picks which screen with which instructions,
// the target module of a movie or a serial, the popup banners after a
// switch from the menu and the movies that belong with a movie.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/genreguideaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/tutorialbanneraccess.h"
#include "app/core/vodcatalogaccess.h"
#include "commerce/analyticslogger.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvlogmessage.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdppromotionlink.h"
#include "platform/typed/sdpseason.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodabonementselector.h"
#include "vod/sdpvodmoviesorting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char s_linksEducationExternalId[] = "EDUCATION";

// The raw value of the item; a link holds each item at most once that counts.
QString linksItem(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QLatin1String(key));
}

// Decimal; anything else reads 0.
int linksNumber(const QString &value)
{
    return value.toInt();
}

OrvSDPVodModule *linksVod()
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    if (!vod)
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no VOD module: VOD content not found";
    return vod;
}

// The common reaction to a link whose content does not exist.
bool linksContentNotFound()
{
    addNotification(QCoreApplication::translate("QObject", "COMMON_ERROR_CAPTION"),
                    Zu::ApplicationController::tr("CONTENT_NOT_FOUND"));
    return false;
}

} // namespace

namespace Zu {

bool ApplicationControllerPrivate::openModuleModal(const QString &name, const QString &instructions)
{
    if (!moduleController->module(name)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "link to" << name << "not opened: the module is not built";
        return false;
    }
    bool accepted = false;
    moduleController->activateModuleModal(name, instructions, &accepted);
    return accepted;
}

bool ApplicationControllerPrivate::proccessLinkToCommand(const QString &, QUrl link)
{
    const QUrlQuery query(link);
    const auto has = [&query](const char *key) { return query.hasQueryItem(QLatin1String(key)); };
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "link" << link.toString();

    if (has("menuId")) {
        openMenuLinkActivated(link);
        return true;
    }
    if (has("movieId")) {
        link.setPath(QStringLiteral("showMovie"));
        return openVODLinkActivated(OrvId(qint64(linksNumber(linksItem(query, "movieId")))), link.toString());
    }
    if (has("programId")) {
        openEPGLinkActivated(linksNumber(linksItem(query, "programId")));
        return true;
    }
    if (has("recordedProgramId")) {
        openModuleModal(QStringLiteral("Favourite"), QStringLiteral("showRecord?id=") + linksItem(query, "recordedProgramId"));
        return true;
    }
    if (has("serviceId"))
        return openSubscriptionOfferLinkActivated(link);
    if (has("vodGenreId"))
        return openMovieGenreLinkActivated(linksNumber(linksItem(query, "vodGenreId")));
    if (has("dst")) {
        const QString destination = linksItem(query, "dst");
        if (destination == QLatin1String("MovieSubscription") && has("contentId"))
            return openModuleModal(destination, QStringLiteral("OpenCategoryForContent?contentId=") + linksItem(query, "contentId"));
        if (has("genreId"))
            return openModuleModal(destination, QStringLiteral("OpenGenre?vodGenreId=") + linksItem(query, "genreId"));
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "link to" << destination << "names no content: nothing opened";
        return false;
    }
    if (has("epgForChannelId")) {
        openModuleModal(QStringLiteral("EPG"), QStringLiteral("showEpg?channelId=") + linksItem(query, "epgForChannelId"));
        return true;
    }
    if (has("formId"))
        return openFormLinkActivated(OrvId(qint64(linksNumber(linksItem(query, "formId")))));
    if (has("seasonId"))
        return openSeasonLinkActivated(linksNumber(linksItem(query, "seasonId")));
    if (has("serialId"))
        return openSerialLinkActivated(linksNumber(linksItem(query, "serialId")));
    if (has("karaokeGenreId"))
        return openKaraokeGenreLinkActivated(linksItem(query, "karaokeGenreId"));
    return true;
}

void ApplicationControllerPrivate::openMenuLinkActivated(QUrl link)
{
    QUrlQuery query(link);
    const QString name = linksItem(query, "menuId");
    const QString action = linksItem(query, "action");
    query.removeAllQueryItems(QStringLiteral("menuId"));
    query.removeAllQueryItems(QStringLiteral("action"));
    link.setQuery(query);
    link.setPath(action);
    openModuleModal(name, link.toString());
}

bool ApplicationControllerPrivate::openVODLinkActivated(OrvId movieId, const QString &instructions)
{
    OrvSDPVodModule *vod = linksVod();
    if (!vod || !vod->isMovieExists(movieId.toInt()))
        return linksContentNotFound();
    return openModuleModal(targetModuleForMovie(movieId), instructions);
}

QString ApplicationControllerPrivate::targetModuleForMovie(OrvId movieId) const
{
    OrvSDPVodModule *vod = linksVod();
    if (!vod)
        return QStringLiteral("Video");
    const OrvDataStorageItem movie = vod->movie(movieId);
    if (movie.valueAsBool("isErotic"))
        return QStringLiteral("Adult");
    if (movie.contains("bundles")) {
        const Sdp::Serial serial = vod->serialForSeason(vod->seasonForMovie(movie));
        if (serial.isValid() && !serial.isHiddenFromMain())
            return QStringLiteral("Serials");
    }
    const Sdp::VodAbonementSelector *selector = vod->abonementSelector();
    if (selector && selector->availableSubscription(movie).isValid())
        return QStringLiteral("MovieSubscription");
    return QStringLiteral("Video");
}

QString ApplicationControllerPrivate::targetModuleForSerial(int serialId) const
{
    OrvSDPVodModule *vod = linksVod();
    const Sdp::SerialStorage *serials = vod ? vod->serialStorage() : nullptr;
    if (serials && serials->serialById(serialId).isHiddenFromMain())
        return QStringLiteral("MovieSubscription");
    return QStringLiteral("Serials");
}

bool ApplicationControllerPrivate::openSerialLinkActivated(int serialId)
{
    OrvSDPVodModule *vod = linksVod();
    const Sdp::SerialStorage *serials = vod ? vod->serialStorage() : nullptr;
    if (!serials || !serials->isSerialExist(serialId))
        return linksContentNotFound();
    openModuleModal(targetModuleForSerial(serialId), QStringLiteral("showSerial?serialId=") + QString::number(serialId));
    return true;
}

bool ApplicationControllerPrivate::openSeasonLinkActivated(int seasonId)
{
    OrvSDPVodModule *vod = linksVod();
    const Sdp::SeasonStorage *seasons = vod ? vod->seasonStorage() : nullptr;
    if (!seasons || !seasons->isSeasonExist(seasonId))
        return linksContentNotFound();
    const Sdp::Season season = seasons->seasonById(seasonId);
    const QList<int> series = season.record().valueAsIntVector("series");
    const int serialId = series.isEmpty() ? -1 : series.first();
    openModuleModal(targetModuleForSerial(serialId), QStringLiteral("showSeason?seasonId=%1").arg(season.id()));
    return true;
}

bool ApplicationControllerPrivate::openSubscriptionOfferLinkActivated(const QUrl &link)
{
    return openModuleModal(QStringLiteral("Service"), link.toString());
}

bool ApplicationControllerPrivate::openMovieGenreLinkActivated(int genreId)
{
    OrvSDPVodModule *vod = linksVod();
    if (!vod || !vod->containsGenre(genreId))
        return linksContentNotFound();
    openModuleModal(QStringLiteral("Video"), QStringLiteral("OpenGenre?vodGenreId=") + QString::number(genreId));
    return true;
}

bool ApplicationControllerPrivate::openSerialGenreLinkActivated(int genreId)
{
    openModuleModal(QStringLiteral("Serials"), QStringLiteral("OpenGenre?vodGenreId=") + QString::number(genreId));
    return true;
}

bool ApplicationControllerPrivate::openKaraokeGenreLinkActivated(const QString &genreId)
{
    const Orv::SdpKaraokeModule *karaoke = dataModules.karaoke();
    if (!karaoke) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no karaoke catalogue: karaoke genre not found";
        return linksContentNotFound();
    }
    if (!karaoke->isGenreAvailable(linksNumber(genreId)))
        return linksContentNotFound();
    openModuleModal(QStringLiteral("Karaoke"), QStringLiteral("openGenre?id=") + genreId);
    return true;
}

bool ApplicationControllerPrivate::openFormLinkActivated(OrvId formId)
{
    const OrvQuestioningEngine *forms = context ? context->questioningEngine() : nullptr;
    if (!forms || !forms->hasFormWithId(formId.toInt()))
        return linksContentNotFound();
    openModuleModal(QStringLiteral("Favourite"), QStringLiteral("showQuestionary?id=") + formId.toString());
    return true;
}

void ApplicationControllerPrivate::openEPGLinkActivated(int programId)
{
    const ApplicationServices *services = ApplicationServices::instance();
    if (services && openIfLinkToSportProgram(services->footballGuide(), QStringLiteral("FootballCup"), programId))
        return;
    if (services && openIfLinkToSportProgram(services->olympicGuide(), QStringLiteral("Olympics"), programId))
        return;
    openModuleModal(QStringLiteral("EPG"), QStringLiteral("showProgram?programId=") + QString::number(programId));
}

bool ApplicationControllerPrivate::openIfLinkToSportProgram(GenreGuideAccess *guide, const QString &moduleName, int programId)
{
    if (!guide || !guide->isEnabled())
        return false;
    const OrvDataStorageItem program = guide->visibleProgram(programId);
    if (program.isEmpty())
        return false;
    if (!openModuleModal(moduleName, QStringLiteral("selectProgram?programId=") + QString::number(programId)))
        return false;
    q_ptr->openProgramCard(program, moduleName);
    return true;
}

void ApplicationControllerPrivate::handleAnalyticLink(const QString &analyticLink, bool opened)
{
    const Sdp::Analytics::PromotionLink link(analyticLink);
    Analytics::Logger::logClickedLinkFromPromotion(link, opened);
    if (!opened)
        return;
    const ApplicationServices *services = ApplicationServices::instance();
    if (Analytics::PromotionUsageTracker *tracker = services ? services->promotionTracker() : nullptr)
        tracker->onPromotionLinkOpened(link);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no promotion tracker: opened link not counted";
}

bool ApplicationControllerPrivate::openEducation()
{
    OrvSDPVodModule *vod = linksVod();
    if (!vod)
        return false;
    int genreId = 0;
    bool found = false;
    for (const OrvDataStorageItem &genre : vod->serialsGenres()) {
        if (genre.valueAsString("ContentBundleGenre_externalId") == QLatin1String(s_linksEducationExternalId)) {
            genreId = genre.valueAsInt("ContentBundleGenre_ID");
            found = true;
            break;
        }
    }
    if (!found || genreId <= 0) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no education genre: nothing opened";
        return false;
    }
    return openSerialGenreLinkActivated(genreId);
}

void ApplicationControllerPrivate::activateTutorialModuleIfNeeded()
{
    const ApplicationServices *services = ApplicationServices::instance();
    TutorialBannerAccess *tutorial = services ? services->tutorialBanner() : nullptr;
    if (!tutorial) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no tutorial banner screen: no tutorial offered";
        return;
    }
    if (!tutorial->tutorialOfferRequired())
        return;
    OrvSDPPromoModule *promo = OrvSDPPromoModule::instance();
    const OrvSdpBanner banner = promo ? promo->bannerToTutorialMovie() : OrvSdpBanner();
    if (!banner.hasValidLink())
        return;
    tutorial->setBanner(banner);
    q_ptr->activateModule(QStringLiteral("TutorialBanner"), QString());
}

void ApplicationControllerPrivate::setupPopupBanners()
{
    popupBanners = {
        {QStringLiteral("Video"), QStringLiteral("VodStart")},
        {QStringLiteral("Adult"), QStringLiteral("AdultVodStart")},
        {QStringLiteral("PurchasedMovies"), QStringLiteral("PurchasedVodStart")},
        {QStringLiteral("MovieSubscription"), QStringLiteral("SubscriptionVodStart")},
        {QStringLiteral("Serials"), QStringLiteral("SerialsStart")},
        {QStringLiteral("EPG"), QStringLiteral("TvPopupBaner")},
    };
}

void ApplicationControllerPrivate::showPopupAfterTrasactionIfNeeded(const QString &sender, const QString &opened)
{
    if (sender != QLatin1String("VideoMenu") && sender != QLatin1String("MainWindow"))
        return;
    const auto row = popupBanners.constFind(opened);
    if (row == popupBanners.constEnd())
        return;
    OrvSDPPromoModule *promo = OrvSDPPromoModule::instance();
    if (promo && promo->hasUnreadPopupBanner(row.value()))
        activateModuleInQueue(QStringLiteral("PopupBanner"), QStringLiteral("instructions?interfaceId=%1").arg(row.value()));
}

QList<OrvDataStorageItem> ApplicationControllerPrivate::moviesFromFolderOf(const OrvDataStorageItem &movie) const
{
    const ApplicationServices *services = ApplicationServices::instance();
    const VodCatalogAccess *catalog = services ? services->vodCatalog() : nullptr;
    OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    if (!catalog) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD catalogue: no folder for the movie";
        return QList<OrvDataStorageItem>();
    }
    if (catalog->inOpenedFolder() && catalog->openedFolderContains(movie.valueAsInt("id")))
        return catalog->moviesFromOpenedFolder();
    if (!vod)
        return QList<OrvDataStorageItem>();
    const Sdp::MovieFolders *folders = catalog->movieFolders();
    const Sdp::MovieFolder *folder = folders ? folders->folderForMovie(movie) : nullptr;
    if (!folder)
        return QList<OrvDataStorageItem>();

    Orv::MovieFilter filter;
    filter.sortOrder = vod->sortOrder();
    filter.bundleSwitch = 0; // episodes only when shown as VOD
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvSdpProfileSource *profiles = sdp ? sdp->profiles() : nullptr;
    filter.accessLevelLimit = profiles ? profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
    QList<OrvDataStorageItem> movies =
        vod->movieStorage() ? vod->movieStorage()->moviesByIds(folder->childIds, filter) : QList<OrvDataStorageItem>();
    Sdp::Vod::MovieSorting::sortMovies(&movies, Sdp::Vod::SortByOrderNumberStable);
    return movies;
}

} // namespace Zu
