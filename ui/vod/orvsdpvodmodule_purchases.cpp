// Purchases, the purchase options of a movie, preorders and the purchased
// list after the records were reloaded.

#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "infrastructure/loaders/veskdomaineventposter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"

#include <limits>

namespace {

// The platform's answer to content it already sold to the account.
const int kVodPurchasesAlreadyPurchased = 12;
const char kVodPurchasesMovieType[] = "VIDEOMOVIE";
const char kVodPurchasesSeasonType[] = "SERIES";

// A right bought for ever has no duration of its own: without this its
// record would end the moment it starts. The platform lists such rights
// with an end far away too.
Sdp::PurchaseRecord *openEndedIfForever(Sdp::PurchaseRecord *record)
{
    if (record && record->forever)
        record->stop_date = std::numeric_limits<unsigned int>::max();
    return record;
}

} // namespace

// Helpers -------------------------------------------------------------------------------

QString OrvSDPVodModulePrivate::serviceAccountNumber() const
{
    return sdp ? sdp->account().serviceAccountNumber : QString();
}

int OrvSDPVodModulePrivate::currentProfileId() const
{
    OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    return profile ? int(profile->id().value()) : -1;
}

QList<Orv::BonusOption> OrvSDPVodModulePrivate::bonusOptions(const QByteArray &priceGroup) const
{
    return bonuses ? bonuses->bonusOptions(priceGroup) : QList<Orv::BonusOption>();
}

void OrvSDPVodModulePrivate::clearLinkIfAlienSeason(const Sdp::Season &season)
{
    if (!linkForNextPurchase.isValid())
        return;
    const OrvDataStorageItem linked = movieStorage.movieById(OrvId(linkForNextPurchase.contentId()));
    const int linkedSeason = linked.isEmpty() ? -1 : OrvSdpMovieHelper::seasonId(linked);
    if (linkedSeason != season.id())
        linkForNextPurchase.clear();
}

void OrvSDPVodModule::setLinkForNextPurchase(const Orv::VodLink &link)
{
    d->linkForNextPurchase = link;
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "VOD link for next purchase was set: contentId" << link.contentId() << "source ="
                                             << link.source() << "(" << link.sourceName() << ")"
                                             << "interfaceId =" << link.interfaceId();
}

void OrvSDPVodModule::setBonuses(Orv::SdpBonuses *bonuses)
{
    d->bonuses = bonuses;
}

// Recording -----------------------------------------------------------------------------

Sdp::PurchaseRecord *OrvSDPVodModulePrivate::createPurchaseRecordFrom(int contentId, const Orv::PurchaseOption &option) const
{
    Sdp::PurchaseRecord::Builder builder;
    builder.contentId(contentId)
        .contentType(option.contentType())
        .startTimeNow()
        .duration(option.duration())
        .isForever(option.purchaseLevel() == Sdp::ForeverLevel);
    if (option.type() == Orv::PurchaseOption::ByPriceList) {
        const Sdp::PriceList priceList = q->priceListById(option.id());
        builder.usageRuleId(priceList.usageRuleId()).packageId(priceList.sourcePackageId());
        if (priceList.hasAssetType())
            builder.assetTypeSortOrder(priceList.assetType()->sortOrder());
    } else if (option.type() == Orv::PurchaseOption::ByBonus) {
        builder.paidByBonuses(true);
    }
    return openEndedIfForever(builder.build());
}

void OrvSDPVodModulePrivate::addPurchaseRecord(Sdp::PurchaseRecord *record)
{
    // The purchase module keeps its history in step; without one the
    // module's own records take it.
    Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
    if (purchases && purchases->records() == purchaseRecords)
        purchases->addRecord(record);
    else
        purchaseRecords->addRecord(record);
}

void OrvSDPVodModulePrivate::announcePurchase(const OrvSDPVodModuleEvent &event)
{
    Q_EMIT q->dataUpdated(OrvSDPVodModule::PurchasedCategoryID);
    Q_EMIT q->changeEvent(event);
    vesk::DomainEventBus::instance()->post(new OrvSDPVodModuleEvent(event));
}

void OrvSDPVodModulePrivate::addPurchasedData(int contentId, const Orv::PurchaseOption &option)
{
    Sdp::PurchaseRecord *record = createPurchaseRecordFrom(contentId, option);
    const bool forever = record->forever;
    addPurchaseRecord(record);
    announceMoviePurchased(contentId, option, forever);
}

void OrvSDPVodModulePrivate::announceMoviePurchased(int contentId, const Orv::PurchaseOption &option, bool forever)
{
    holdPurchaseData.update();
    OrvSDPVodModuleEvent event(OrvSDPVodModuleEvent::MoviePurchased);
    event.addData(QStringLiteral("id"), contentId);
    event.addData(QStringLiteral("isForever"), forever);
    event.addData(QStringLiteral("price"), option.price());
    announcePurchase(event);
}

void OrvSDPVodModulePrivate::addPurchasedSeasonData(int seasonId, const Orv::PurchaseOption &option)
{
    Sdp::PurchaseRecord *record = createPurchaseRecordFrom(seasonId, option);
    const bool forever = record->forever;
    addPurchaseRecord(record);
    announceSeasonPurchased(seasonId, option, forever);
}

void OrvSDPVodModulePrivate::announceSeasonPurchased(int seasonId, const Orv::PurchaseOption &option, bool forever)
{
    holdPurchaseData.update();
    const Sdp::Season season = seasonStorage.seasonById(seasonId);
    if (season.isValid() && season.serialId() != -1)
        newEpisodesTracker.trackSerial(season.serialId());
    OrvSDPVodModuleEvent event(OrvSDPVodModuleEvent::SeasonPurchased);
    event.addData(QStringLiteral("id"), seasonId);
    event.addData(QStringLiteral("isForever"), forever);
    event.addData(QStringLiteral("price"), option.price());
    event.setItems(q->episodes(seasonId));
    announcePurchase(event);
}

std::function<void()> OrvSDPVodModulePrivate::listedMovieAnnouncement(int movieId, const Orv::PurchaseOption &option)
{
    const QPointer<OrvSDPVodModulePrivate> self(this);
    return [self, movieId, option] {
        if (self)
            self->announceMoviePurchased(movieId, option, self->purchaseRecords->contentPurchaseLevel(movieId) == 2);
    };
}

std::function<void()> OrvSDPVodModulePrivate::listedSeasonAnnouncement(int seasonId, const Orv::PurchaseOption &option)
{
    const QPointer<OrvSDPVodModulePrivate> self(this);
    return [self, seasonId, option] {
        if (self)
            self->announceSeasonPurchased(seasonId, option, self->purchaseRecords->contentPurchaseLevel(seasonId) == 2);
    };
}

bool OrvSDPVodModulePrivate::addPurchasedAbonementData(int movieId, const Orv::SdpService &service)
{
    const OrvDataStorageItem rule = priceListByAbonementId(service.id());
    if (rule.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "addPurchasedAbonementData: no such usage abonement" << service.id();
        return false;
    }
    Sdp::PurchaseRecord::Builder builder;
    builder.contentId(movieId)
        .usageRuleId(rule.valueAsInt("cur_id", -1))
        .contentType(Sdp::ContentMovie)
        .startTimeNow()
        .duration(rule.valueAsInt("cur_duration", -1))
        .abonementId(service.id())
        .packageId(service.packageId());
    addPurchaseRecord(builder.build());
    announceMovieByAbonement(movieId, service);
    return true;
}

void OrvSDPVodModulePrivate::announceMovieByAbonement(int movieId, const Orv::SdpService &service)
{
    OrvSDPVodModuleEvent event(OrvSDPVodModuleEvent::MoviePurchased);
    event.addData(QStringLiteral("id"), movieId);
    event.addData(QStringLiteral("byUnlimitedAbonement"), service.isUnlimited());
    event.addData(QStringLiteral("price"), service.price());
    announcePurchase(event);
}

void OrvSDPVodModule::addPurchasedData(int contentId, const Orv::PurchaseOption &option)
{
    d->addPurchasedData(contentId, option);
}

void OrvSDPVodModule::addPurchasedSeasonData(int seasonId, const Orv::PurchaseOption &option)
{
    d->addPurchasedSeasonData(seasonId, option);
}

// Money ---------------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::sendPurchase(int contentId, Sdp::ContentType type, const QString &request, bool alreadyBoughtCounts,
                                          const std::function<void()> &announceListed, bool blockInput,
                                          QList<OrvDataStorageItem> *rows)
{
    if (!sdp)
        return false;
    const QPointer<OrvSDP> client(sdp);
    // Runs within the gate's call, while rows still lives.
    auto send = [client, request, blockInput, rows] {
        if (!client)
            return -1;
        const bool ok = blockInput ? client->execCommandBlockInput(request, rows) : client->execCommand(request, rows);
        return ok ? 0 : client->lastErrorCode();
    };
    Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
    if (!purchases) {
        const int code = send();
        return code == 0 || (alreadyBoughtCounts && code == kVodPurchasesAlreadyPurchased);
    }
    Sdp::GatedPurchase purchase;
    purchase.contentId = contentId;
    purchase.contentType = type;
    purchase.alreadyBoughtCounts = alreadyBoughtCounts;
    purchase.send = send;
    purchase.announceListed = announceListed;
    return purchases->passGate(purchase) == Sdp::PurchaseBought;
}

bool OrvSDPVodModulePrivate::purchaseMovie(int movieId, int priceListId)
{
    const OrvDataStorageItem movie = movieStorage.movieById(OrvId(movieId));
    if (movie.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "purchaseMovie: no such movie" << movieId;
        return false;
    }
    const Sdp::PriceList priceList = q->priceListById(priceListId);
    if (!priceList.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "No price list found for ID" << priceListId;
        return false;
    }
    const int seasonId = OrvSdpMovieHelper::seasonId(movie);
    if (seasonId != -1 && purchaseRecords->isContentPurchased(seasonId))
        return purchaseEpisodeOfPurchasedSeason(movie, priceList);

    linkForNextPurchase.clearIfAlien(movieId);
    const QString name = OrvSdpMovieHelper::name(movie);
    const QString request = OrvSDPAPI::VodPackage::purchase(
        name, name, QString::number(movieId), QString::number(priceList.sourcePackageId()),
        QString::number(priceList.usageRuleId()), serviceAccountNumber(), QString::number(currentProfileId()), linkForNextPurchase);
    linkForNextPurchase.clear();
    const Orv::PurchaseOption option(priceList);
    if (!sendPurchase(movieId, Sdp::ContentMovie, request, true, listedMovieAnnouncement(movieId, option)))
        return false;
    addPurchasedData(movieId, option);
    return true;
}

bool OrvSDPVodModule::purchaseMovie(int movieId, int priceListId)
{
    return d->purchaseMovie(movieId, priceListId);
}

bool OrvSDPVodModulePrivate::purchaseEpisodeOfPurchasedSeason(const OrvDataStorageItem &episode, const Sdp::PriceList &priceList)
{
    const int id = OrvSdpMovieHelper::id(episode);
    if (registeredFreeEpisodeIds.contains(id))
        return false;
    linkForNextPurchase.clearIfAlien(id);
    const QString request = OrvSDPAPI::VodPackage::purchaseFreeEpisode(
        OrvSdpMovieHelper::name(episode), QString::number(id), QString::number(priceList.sourcePackageId()),
        serviceAccountNumber(), QString::number(currentProfileId()), linkForNextPurchase);
    linkForNextPurchase.clear();
    // The season's right already makes the episode bought: nothing to announce.
    if (!sendPurchase(id, Sdp::ContentMovie, request, false, {}))
        return false;
    registeredFreeEpisodeIds << id;
    return true;
}

bool OrvSDPVodModulePrivate::purchaseSeason(int seasonId, int priceListId, QString *message)
{
    const Sdp::Season season = seasonStorage.seasonById(seasonId);
    if (!season.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "purchaseSeason: no such season" << seasonId;
        return false;
    }
    // Season rules first: a movie rule with the same id must not sell a
    // season.
    Sdp::PriceList priceList = seasonPriceLists ? seasonPriceLists->priceList(priceListId) : Sdp::PriceList();
    if (!priceList.isValid())
        priceList = q->priceListById(priceListId);
    if (!priceList.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "No price list found for ID" << priceListId;
        return false;
    }
    clearLinkIfAlienSeason(season);
    const QString request = OrvSDPAPI::VodPackage::purchaseSeason(
        QString::number(seasonId), QString::number(priceList.sourcePackageId()), QString::number(priceList.usageRuleId()),
        serviceAccountNumber(), QString::number(currentProfileId()), season.record().valueAsString("name"),
        linkForNextPurchase);
    linkForNextPurchase.clear();
    const Orv::PurchaseOption option(priceList);
    const bool ok = sendPurchase(seasonId, Sdp::ContentSeason, request, true, listedSeasonAnnouncement(seasonId, option), true);
    if (message)
        *message = sdp ? sdp->lastErrorMessage() : QString();
    if (!ok)
        return false;
    addPurchasedSeasonData(seasonId, option);
    return true;
}

bool OrvSDPVodModule::purchaseSeason(int seasonId, int priceListId, QString *message)
{
    return d->purchaseSeason(seasonId, priceListId, message);
}

// Bonuses -------------------------------------------------------------------------------

bool OrvSDPVodModule::purchaseMovieByBonus(const OrvDataStorageItem &movie, const Orv::BonusOption &option)
{
    const int movieId = OrvSdpMovieHelper::id(movie);
    d->linkForNextPurchase.clearIfAlien(movieId);
    const QString request = OrvSDPAPI::VodPackage::purchaseByBonus(
        QLatin1String(kVodPurchasesMovieType), movieId, OrvId(d->currentProfileId()), option, OrvSdpMovieHelper::name(movie),
        d->serviceAccountNumber(), d->linkForNextPurchase);
    d->linkForNextPurchase.clear();
    const Orv::PurchaseOption bought(option, Sdp::ContentMovie);
    if (!d->sendPurchase(movieId, Sdp::ContentMovie, request, false, d->listedMovieAnnouncement(movieId, bought)))
        return false;
    d->addPurchasedData(movieId, bought);
    return true;
}

bool OrvSDPVodModule::purchaseMovieByBonus(const OrvDataStorageItem &movie, int bonusId)
{
    const Orv::BonusOption *option = d->bonuses ? d->bonuses->bonusOptionById(bonusId) : nullptr;
    if (!option) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "Cant purchase, no bonus with ID" << bonusId;
        return false;
    }
    // A copy: the request may reload the options.
    return purchaseMovieByBonus(movie, Orv::BonusOption(*option));
}

bool OrvSDPVodModule::purchaseSeasonByBonus(const Sdp::Season &season, const Orv::BonusOption &option)
{
    d->clearLinkIfAlienSeason(season);
    const QString request = OrvSDPAPI::VodPackage::purchaseByBonus(
        QLatin1String(kVodPurchasesSeasonType), season.id(), OrvId(d->currentProfileId()), option,
        season.record().valueAsString("name"), d->serviceAccountNumber(), d->linkForNextPurchase);
    d->linkForNextPurchase.clear();
    const Orv::PurchaseOption bought(option, Sdp::ContentSeason);
    if (!d->sendPurchase(season.id(), Sdp::ContentSeason, request, false, d->listedSeasonAnnouncement(season.id(), bought)))
        return false;
    d->addPurchasedSeasonData(season.id(), bought);
    return true;
}

bool OrvSDPVodModule::purchaseSeasonByBonus(const Sdp::Season &season, int bonusId)
{
    const Orv::BonusOption *option = d->bonuses ? d->bonuses->bonusOptionById(bonusId) : nullptr;
    if (!option) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "Cant purchase, no bonus with ID" << bonusId;
        return false;
    }
    return purchaseSeasonByBonus(season, Orv::BonusOption(*option));
}

// Options -------------------------------------------------------------------------------

bool OrvSDPVodModule::purchaseMovieByOption(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option)
{
    switch (option.type()) {
    case Orv::PurchaseOption::ByPriceList: return purchaseMovie(OrvSdpMovieHelper::id(movie), option.id());
    case Orv::PurchaseOption::ByBonus: return purchaseMovieByBonus(movie, option.id());
    case Orv::PurchaseOption::ByFranchise: return purchaseMovieByFranchise(movie, option);
    case Orv::PurchaseOption::MovieBySubscription: {
        const OrvDataStorageItem service = d->serviceController ? d->serviceController->service(option.id()) : OrvDataStorageItem();
        return d->purchaseMovieByAbonement(movie, Orv::SdpService(service));
    }
    default: return false;
    }
}

bool OrvSDPVodModule::purchaseSeasonByOption(int seasonId, const Orv::PurchaseOption &option)
{
    const Sdp::Season season = d->seasonStorage.seasonById(seasonId);
    if (!season.isValid())
        return false;
    switch (option.type()) {
    case Orv::PurchaseOption::ByPriceList: return purchaseSeason(seasonId, option.id(), nullptr);
    case Orv::PurchaseOption::ByBonus: return purchaseSeasonByBonus(season, option.id());
    default: return false;
    }
}

// Franchise and subscription --------------------------------------------------------------

bool OrvSDPVodModule::purchaseMovieByFranchise(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option)
{
    const QList<Sdp::PurchaseRecordPtr> franchiseRecords = d->purchaseRecords->recordsForContent(option.franchiseId());
    if (franchiseRecords.isEmpty())
        return false;
    const int franchisePackageId = franchiseRecords.first()->packageId;
    const int sortOrder = franchiseRecords.first()->assetTypeSortOrder;
    const int movieId = OrvSdpMovieHelper::id(movie);
    d->linkForNextPurchase.clearIfAlien(movieId);
    const QString request = OrvSDPAPI::VodPackage::purchaseByFranchise(
        movieId, option.franchiseId(), franchisePackageId, option.id(), option.duration(), OrvSdpMovieHelper::name(movie),
        d->currentProfileId(), d->linkForNextPurchase);
    d->linkForNextPurchase.clear();
    const QPointer<OrvSDPVodModulePrivate> self(d);
    const int price = option.price();
    auto announceListed = [self, movieId, price] {
        if (self)
            self->announceMovieByFranchise(movieId, self->purchaseRecords->contentPurchaseLevel(movieId) == 2, price);
    };
    if (!d->sendPurchase(movieId, Sdp::ContentMovie, request, false, announceListed))
        return false;
    const bool forever = option.purchaseLevel() == Sdp::ForeverLevel;
    Sdp::PurchaseRecord::Builder builder;
    builder.contentId(movieId)
        .usageRuleId(option.id())
        .contentType(option.contentType())
        .startTimeNow()
        .duration(option.duration())
        .isForever(forever)
        .franchiseId(option.franchiseId())
        .packageId(franchisePackageId)
        .assetTypeSortOrder(sortOrder);
    d->addPurchaseRecord(openEndedIfForever(builder.build()));
    d->announceMovieByFranchise(movieId, forever, option.price());
    return true;
}

void OrvSDPVodModulePrivate::announceMovieByFranchise(int movieId, bool forever, int price)
{
    holdPurchaseData.update();
    OrvSDPVodModuleEvent event(OrvSDPVodModuleEvent::MoviePurchased);
    event.addData(QStringLiteral("id"), movieId);
    event.addData(QStringLiteral("isForever"), forever);
    event.addData(QStringLiteral("byFranchise"), true);
    event.addData(QStringLiteral("price"), price);
    announcePurchase(event);
}

bool OrvSDPVodModulePrivate::purchaseMovieByAbonement(const OrvDataStorageItem &movie, const Orv::SdpService &service)
{
    if (!service.isValid() || !sdp)
        return false;
    const int movieId = OrvSdpMovieHelper::id(movie);
    linkForNextPurchase.clearIfAlien(movieId);
    const QString request = OrvSDPAPI::VodPackage::purchaseByAbonement(
        QString::number(service.id()), QString::number(movieId), QString::number(service.packageId()),
        OrvSdpMovieHelper::name(movie), serviceAccountNumber(), currentProfileId(), linkForNextPurchase);
    linkForNextPurchase.clear();
    QList<OrvDataStorageItem> rows;
    const QPointer<OrvSDPVodModulePrivate> self(this);
    auto announceListed = [self, movieId, service] {
        if (self)
            self->announceMovieByAbonement(movieId, service);
    };
    if (!sendPurchase(movieId, Sdp::ContentMovie, request, false, announceListed, false, &rows)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "Can't purchase movie by abonement. Error: " << sdp->lastErrorMessage();
        return false;
    }
    addPurchasedAbonementData(movieId, service);
    if (!service.needsUnsubscribeWhenReachedLimit() || rows.isEmpty())
        return true;
    // The purchase is recorded and announced whatever the count says.
    const QString remaining = rows.first().embeddedText().trimmed();
    bool isNumber = false;
    const int uses = remaining.toInt(&isNumber, 10);
    if (!isNumber) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "Remaining uses of abonement" << service.id() << "are not a number:"
                                                    << remaining.left(64);
        return true;
    }
    if (uses == 0 && serviceController)
        serviceController->removeFromActiveServices(OrvId(service.id()));
    return true;
}

bool OrvSDPVodModule::purchaseByAbonement(OrvId movieId)
{
    const OrvDataStorageItem found = movie(movieId);
    return d->purchaseMovieByAbonement(found, Orv::SdpService(abonementForMovie(found, true)));
}

// The finder ----------------------------------------------------------------------------

void OrvSDPVodModule::fillPurchaseOptionsFinderFor(const OrvDataStorageItem &movie, Orv::PurchaseOptionsFinder *finder) const
{
    if (!finder)
        return;
    // The price-list queries note why offers went: bookkeeping only.
    OrvSDPVodModule *self = const_cast<OrvSDPVodModule *>(this);
    d->removingReasons.clear();
    finder->setProvider(d);
    finder->setMovie(movie);
    const bool bonusActive = d->bonuses && d->bonuses->isBonusProgramActive();
    const bool single = isAllowedPurchaseSingleMovie(movie);
    finder->setAllowedToPurchaseSingleMovie(single);
    finder->setPriceListsForMovie(self->priceListsForMovie(movie));
    if (single) {
        finder->setServiceForSubscription(serviceSubscribingMovie(movie));
        if (bonusActive)
            finder->setBonusesForMovie(d->bonusOptions(OrvSdpMovieHelper::bonusPriceGroup(movie)));
    }
    const int movieId = OrvSdpMovieHelper::id(movie);
    finder->setMoviePurchaseLevel(Sdp::PurchaseLevel(d->purchaseRecords->contentPurchaseLevel(movieId)));
    finder->setMoviePurchaseAssetSortOrder(d->purchaseRecords->contentPurchaseAssetSortOrder(movieId));
    if (!movie.contains("bundles"))
        return;
    const Sdp::Season season = seasonForMovie(movie);
    finder->setPriceListsForSeason(self->priceListsForSeason(season, movie));
    if (bonusActive)
        finder->setBonusesForSeason(d->bonusOptions(season.record().valueAsString("bpriceGroup").toUtf8()));
    finder->setSeasonPurchaseLevel(Sdp::PurchaseLevel(d->purchaseRecords->contentPurchaseLevel(season.id())));
}

QList<Orv::PurchaseOption> OrvSDPVodModule::purchaseOptions(const OrvDataStorageItem &movie) const
{
    Orv::PurchaseOptionsFinder finder;
    fillPurchaseOptionsFinderFor(movie, &finder);
    return finder.options();
}

// Preorders -----------------------------------------------------------------------------

namespace {

Sdp::VodLinkInfo vodPurchasesLinkInfo(const Orv::VodLink &link)
{
    Sdp::VodLinkInfo info;
    info.mandatorySource = link.mandatorySource();
    info.interfaceId = link.hasInterfaceId() ? link.interfaceId() : -1;
    return info;
}

} // namespace

bool OrvSDPVodModule::preorderMovie(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList)
{
    Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
    d->linkForNextPurchase.clearIfAlien(OrvSdpMovieHelper::id(movie));
    const Sdp::VodLinkInfo link = vodPurchasesLinkInfo(d->linkForNextPurchase);
    d->linkForNextPurchase.clear();
    return purchases && purchases->preorderContent(OrvSdpMovieHelper::id(movie), OrvSdpMovieHelper::name(movie), priceList, link);
}

bool OrvSDPVodModule::preorderSeason(const Sdp::Season &season, const Sdp::PriceList &priceList)
{
    Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
    d->clearLinkIfAlienSeason(season);
    const Sdp::VodLinkInfo link = vodPurchasesLinkInfo(d->linkForNextPurchase);
    d->linkForNextPurchase.clear();
    return purchases && purchases->preorderContent(season.id(), season.record().valueAsString("name"), priceList, link);
}

QList<OrvDataStorageItem> OrvSDPVodModule::preorderedMovies() const
{
    Orv::MovieFilter filter;
    filter.announced = 2;
    filter.accessLevelLimit = d->maxAccessLevelOfCurrentProfile();
    const QVector<int> ids = d->purchaseRecords->preorderedMovieIds();
    return d->movieStorage.moviesByIds(QList<int>(ids.cbegin(), ids.cend()), filter);
}

QList<OrvDataStorageItem> OrvSDPVodModule::preorderedSeasons() const
{
    const QVector<int> ids = d->purchaseRecords->preorderedSeasonIds();
    return d->seasonStorage.seasonsByIds(QList<int>(ids.cbegin(), ids.cend()));
}

bool OrvSDPVodModule::reloadPreorderedSeasons(const QVector<int> &ids)
{
    if (!d->seasonStorage.loadSeasonsByIds(ids, &d->loader))
        return false;
    d->loader.addToQueue(new vesk::DomainEventPoster(new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::PreorderedSeasonsLoaded)));
    return true;
}

Sdp::Vod::PurchaseInfoAggregator *OrvSDPVodModule::purchaseInfoAggregator() const
{
    return d->purchaseInfoAggregator.get();
}

// The purchased list --------------------------------------------------------------------

void OrvSDPVodModulePrivate::announcePurchasedListRefreshed()
{
    Q_EMIT q->dataUpdated(OrvSDPVodModule::PurchasedCategoryID);
    vesk::DomainEventBus::instance()->post(new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::PurchasedListRefreshed));
}

void OrvSDPVodModule::onPurchaseRecordsReloaded()
{
    const QVector<int> ids = d->holdPurchaseData.purchasedButAbsentMoviesIds();
    if (!ids.isEmpty() && d->loadMoviesByIds(QList<int>(ids.cbegin(), ids.cend()))) {
        d->loader.addToQueue(OrvCallback(this, "onPurchasedButAbsentMoviesLoaded"));
        return;
    }
    d->announcePurchasedListRefreshed();
}

void OrvSDPVodModule::onPurchasedButAbsentMoviesLoaded()
{
    d->announcePurchasedListRefreshed();
}
