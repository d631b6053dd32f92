#include "vodscreens/orvzumoviemenumodule.h"

#include "account/orvuserprofile.h"
#include "app/core/linktoaction.h"
#include "catalogue/menulayouts.h"
#include "commerce/orvpromobundleobject.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpvodmodule.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/moviemodule.h"
#include "vodscreens/vodcatalog.h"
#include "widgets/orvzumenuwindow.h"

#include <QtCore/QUrlQuery>

#include <limits>

const char OrvZuMovieMenuModule::BannerLink[] = "Banner";
const char OrvZuMovieMenuModule::PromoInterfaceId[] = "VodMenu";

namespace {

const char s_kidsClubLabel[] = "ABON_CHILDRENS_CLUB";
const char s_adultLink[] = "Adult";
const char s_kidsClubLink[] = "KidsClub";

OrvUserProfile *currentUserProfile(OrvSdpProfileSource *profiles)
{
    return profiles ? dynamic_cast<OrvUserProfile *>(profiles->currentProfile()) : nullptr;
}

} // namespace

OrvZuMovieMenuModule::OrvZuMovieMenuModule(Zu::MovieModule *adultModule, Zu::Vod::VodCatalog *catalog, QObject *parent)
    : OrvZuMenuModule(parent)
    , m_sdp(OrvSDP::instance())
    , m_catalog(catalog)
    , m_adultModule(adultModule)
    , m_promoBundle(new OrvPromoBundleObject(this))
{
    setLogTag("MOVIE_MENU_MODULE:");
    setIconPrefix(QStringLiteral(":/style/pix/movies/"));
    m_promoBundle->setInterfaceId(QLatin1String(PromoInterfaceId));
    connect(m_promoBundle, &OrvPromoBundleObject::currentPromoChanged, this, &OrvZuMovieMenuModule::updateBanner);
}

OrvZuMovieMenuModule::~OrvZuMovieMenuModule() = default;

OrvPromoBundleObject *OrvZuMovieMenuModule::promoBundle() const
{
    return m_promoBundle;
}

bool OrvZuMovieMenuModule::hasAdultRow() const
{
    return m_adultRow;
}

// The banner row shows the promotion's wide picture, not an icon.
void OrvZuMovieMenuModule::initMenuRender()
{
    if (OrvZuMenuWindow *window = menuWindow())
        window->setItemRender(createMenuWithBannerRender(window));
}

void OrvZuMovieMenuModule::initMenuModel()
{
    addModelItem(QStringLiteral("MOVIES"), QStringLiteral("Video"), QStringLiteral("films"));
    addModelItem(QStringLiteral("KIDSCLUB"), QLatin1String(s_kidsClubLink), QStringLiteral("kidsclub"));
    if (m_catalog && m_catalog->isSubscriptionsAvailable())
        addModelItem(QStringLiteral("SUBSCRIBE"), QStringLiteral("MovieSubscription"), QStringLiteral("subscribe"));
    if (m_adultRow)
        addModelItem(QStringLiteral("ADULT"), QLatin1String(s_adultLink), QStringLiteral("adult"));
    addModelItem(QStringLiteral("ROULETTE"), QStringLiteral("MovieRouletteMenu"), QStringLiteral("roulette"));
    addModelItem(QStringLiteral("PURCHASE"), QStringLiteral("PurchasedMovies"), QStringLiteral("purchase"));
    addModelItem(QStringLiteral("SEARCH"), QStringLiteral("MovieSearch"), QStringLiteral("search"));
    if (m_promoBundle->containsPromos())
        menuModel()->addItem(currentBannerItem());
}

void OrvZuMovieMenuModule::updateMenuModel()
{
    OrvStandardItemModel *model = menuModel();
    model->clear();
    initMenuModel();
    // The rows are added silently: hand them over again so that the list
    // hears of them.
    QList<OrvStandardItem> rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << *model->itemFromIndex(model->index(row, 0));
    model->setItems(rows);
}

bool OrvZuMovieMenuModule::adultRowWanted() const
{
    OrvSdpProfileSource *profiles = m_sdp ? m_sdp->profiles() : nullptr;
    const OrvUserProfile *profile = currentUserProfile(profiles);
    if (!profile)
        return false;
    return profiles->maxAccessLevelId() == profile->maxAccessLevel().toString();
}

void OrvZuMovieMenuModule::updateMenuModelIfNeed()
{
    if (!m_adultModule || m_adultModule->isEmpty()) {
        if (m_adultRow) {
            m_adultRow = false;
            updateMenuModel();
        }
        return;
    }
    const bool wanted = adultRowWanted();
    if (wanted == m_adultRow)
        return;
    m_adultRow = wanted;
    updateMenuModel();
}

OrvStandardItem OrvZuMovieMenuModule::currentBannerItem() const
{
    const OrvSdpBanner banner = m_promoBundle->currentBanner();
    const QString image = bannerImagePrefix() + banner.imageUrl();
    OrvStandardItem item(banner.name(), QLatin1String(BannerLink));
    item.insert(Qt::DecorationRole, image);
    item.insert(BannerImageRole, image);
    item.insert(BannerLinkRole, banner.linkToContent());
    item.insert(PlaceholderRole, QStringLiteral(":/style/pix/placeHolders/menu_item_placeholder.png"));
    return item;
}

void OrvZuMovieMenuModule::updateBanner()
{
    const QModelIndex row = firstEnabledIndex(menuModel(), OrvStandardItem::IdRole, QString::fromLatin1(BannerLink));
    if (!row.isValid())
        return;
    if (!m_promoBundle->currentBanner().isValid())
        return;
    menuModel()->updateItemWithSignal(row.row(), currentBannerItem());
}

void OrvZuMovieMenuModule::onActivate()
{
    m_promoBundle->start();
    updateMenuModelIfNeed();
    OrvZuMenuModule::onActivate();
}

void OrvZuMovieMenuModule::onDeactivate()
{
    m_promoBundle->stop();
    OrvApplicationModule::onDeactivate();
}

void OrvZuMovieMenuModule::updateTranslatedText()
{
    if (OrvZuMenuWindow *window = menuWindow())
        window->setHeaderText(tr("MOVIE_MODULE_HEADER"));
}

bool OrvZuMovieMenuModule::confirmAdultAccess() const
{
    OrvSdpProfileSource *profiles = m_sdp ? m_sdp->profiles() : nullptr;
    const OrvUserProfile *profile = currentUserProfile(profiles);
    if (profile && profiles->maxAccessLevelId() == profile->lastAccessLevelId().toString())
        return true;
    return Zu::Vod::Domain::confirmCurrentProfilePin();
}

int OrvZuMovieMenuModule::kidsClubServiceId() const
{
    const OrvSdpServiceControl *services = m_sdp ? m_sdp->serviceController() : nullptr;
    if (!services)
        return -1;
    int chosen = -1;
    int lowestPrice = std::numeric_limits<int>::max();
    for (const OrvDataStorageItem &record : services->vodAbonementsByLabel(QLatin1String(s_kidsClubLabel))) {
        const Orv::SdpService service(record);
        if (service.isActive())
            return service.id();
        const int price = service.price();
        if (service.isVisible() && price >= 0 && price < lowestPrice) {
            lowestPrice = price;
            chosen = service.id();
        }
    }
    return chosen;
}

void OrvZuMovieMenuModule::openCurrentItem()
{
    OrvZuMenuWindow *window = menuWindow();
    const QModelIndex current = window ? window->currentIndex() : QModelIndex();
    if (!current.isValid())
        return;
    const QString link = current.data(OrvStandardItem::IdRole).toString();
    if (link == QLatin1String(s_adultLink) && !confirmAdultAccess())
        return;
    if (link == QLatin1String(BannerLink)) {
        const QString action = current.data(BannerLinkRole).toString();
        if (Zu::isLinkToAction(action))
            Q_EMIT requestAction(action);
        else
            warn() << "banner link dropped: not a content link";
        return;
    }
    if (link == QLatin1String(s_kidsClubLink)) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("dst"), QStringLiteral("MovieSubscription"));
        query.addQueryItem(QStringLiteral("genreId"), OrvSDPVodModule::AllCategoryID + QString::number(kidsClubServiceId()));
        Q_EMIT requestAction(QStringLiteral("linkTo?") + query.toString(QUrl::FullyEncoded));
        return;
    }
    openModule(link);
}

#include "moc_orvzumoviemenumodule.cpp"
