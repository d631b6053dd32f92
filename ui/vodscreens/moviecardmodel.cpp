#include "vodscreens/moviecardmodel.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/detachablerequest_p.h"
#include "platform/client/orvsdpmoduleevent.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdpfranchisepurchased.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchaseoptionpresentation.h"
#include "vodscreens/purchaseservice.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {

const char MovieCardModelTag[] = "MOVIE_CARD_MODEL:";
const int FirstPurchaseButtonId = 125;
const int SecondPurchaseButtonId = 126;

QString viewText()
{
    return QCoreApplication::translate("QObject", "VIEW");
}

int formatOf(const Sdp::Vod::Asset &asset)
{
    return asset.isValid() && asset.type() ? int(asset.type()->format()) : int(Sdp::Vod::AssetType::UnknownFormat);
}

} // namespace

class MovieCardModelPrivate : public Orv::AsyncTaskResult::Listener, public vesk::IDomainEventSubscriber
{
public:
    MovieCardModelPrivate(MovieCardModel *model, OrvSDPVodModule *module, Sdp::PurchaseRecords *records,
                          PurchaseService *purchases, PlaybackService *playback)
        : q(model)
        , vodModule(module)
        , purchaseRecords(records)
        , purchaseService(purchases)
        , playbackService(playback)
        , bus(vesk::DomainEventBus::instance())
    {
        if (bus) {
            bus->subscribe(OrvSDPModuleEvent::VodModuleEvent, this);
            bus->subscribe(Sdp::FranchisePurchased::ClassId, this);
        }
    }

    ~MovieCardModelPrivate() override
    {
        if (bus)
            bus->unsubscribe(this);
        detachBundleLoad();
    }

    void onReady(Orv::AsyncTaskResult *result) override;
    void handleDomainEvent(vesk::DomainEvent *event) override;

    int movieId() const { return OrvSdpMovieHelper::id(movie); }
    bool isSeasonCard() const { return OrvSDPVodModule::contentType(movie) == OrvSDPVodModule::SeasonContent; }
    // The season an episode belongs to; -1 when its "bundles" are empty.
    int seasonId() const
    {
        const QList<int> bundles = movie.valueAsIntVector("bundles");
        return bundles.isEmpty() ? -1 : bundles.first();
    }
    bool isPreordered() const { return purchaseRecords && purchaseRecords->isContentPreordered(movieId()); }
    Sdp::Vod::Asset defaultPurchasedAsset() const
    {
        return playbackService ? playbackService->defaultPurchasedAsset(movie) : Sdp::Vod::Asset();
    }
    Sdp::Vod::Asset assetFor3d() const
    {
        return playbackService ? playbackService->assetFor3d(movie) : Sdp::Vod::Asset();
    }

    void loadBundleOrRebuild();
    void detachBundleLoad();
    void rebuildPreorderOptions();
    void rebuildPurchaseOptions();
    void setUpPurchaseButtons();
    // Gives the button the option's icon and text; true when the text fits.
    bool prepareButton(OrvButton *button, const Orv::PurchaseOption &option) const;
    bool fits(const QString &text) const;
    void warnNoDefaultAsset() const
    {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << MovieCardModelTag << "Couldn't find default asset for movie with ID ="
                                                    << movieId();
    }

    MovieCardModel *q;
    OrvSDPVodModule *vodModule;
    Sdp::PurchaseRecords *purchaseRecords;
    PurchaseService *purchaseService;
    PlaybackService *playbackService;
    vesk::DomainEventBus *bus;

    QPointer<QWidget> widget;
    OrvDataStorageItem movie;
    QList<Sdp::PriceList> preorderOptions;
    QList<Orv::PurchaseOption> purchaseOptions;
    int maxButtonTextWidth = 0;
    OrvButton firstPurchaseButton{FirstPurchaseButtonId, QString()};
    OrvButton secondPurchaseButton{SecondPurchaseButtonId, QString()};
    Orv::PurchaseOption firstOption;
    Orv::PurchaseOption secondOption;
    bool hasFirstPurchaseButton = false;
    bool hasSecondPurchaseButton = false;
    bool hasPurchaseOptionsButton = false;
    bool hasPurchaseOptionsCodeButton = false;
    QString lastPurchaseOptionsCode;
    // The bundle load of the current movie while it waits; its result owns
    // it, so a model that goes first is never called back.
    DetachableRequest<int> *bundleLoad = nullptr;
};

void MovieCardModelPrivate::detachBundleLoad()
{
    if (bundleLoad) {
        bundleLoad->detach();
        bundleLoad = nullptr;
    }
}

void MovieCardModelPrivate::loadBundleOrRebuild()
{
    // Only the movie now on the card may rebuild it.
    detachBundleLoad();
    Sdp::Vod::AssetCache *cache = vodModule ? vodModule->assetCache() : nullptr;
    const int id = movieId();
    // A record without an id names nothing to load.
    if (isSeasonCard() || !cache || id <= 0 || cache->hasAssets(id)) {
        q->rebuild();
        return;
    }
    Orv::AsyncTaskResult *load = cache->load(id);
    if (!load) {
        q->rebuild();
        return;
    }
    load->ownListener(new DetachableRequest<int>(&bundleLoad, [this](Orv::AsyncTaskResult *result, int &) {
        onReady(result);
    }));
}

void MovieCardModelPrivate::onReady(Orv::AsyncTaskResult *result)
{
    // A failed load leaves the buttons as they are until the next change.
    if (!result || result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Vod)
            << MovieCardModelTag << "asset bundle of movie" << movieId() << "did not load; buttons kept";
        return;
    }
    q->rebuild();
}

void MovieCardModelPrivate::handleDomainEvent(vesk::DomainEvent *event)
{
    if (!event || movie.isEmpty())
        return;
    if (event->classId() == OrvSDPModuleEvent::VodModuleEvent) {
        const auto *change = dynamic_cast<const OrvSDPModuleEvent *>(event);
        if (!change)
            return;
        bool ok = false;
        const int id = change->dataValue(QStringLiteral("id")).toInt(&ok);
        if (!ok)
            return;
        if (event->type() == OrvSDPVodModuleEvent::MoviePurchased && id == movieId())
            q->rebuild();
        else if (event->type() == OrvSDPVodModuleEvent::SeasonPurchased && movie.contains("bundles") && id == seasonId())
            q->rebuild();
        return;
    }
    if (event->classId() == Sdp::FranchisePurchased::ClassId) {
        const auto *purchased = dynamic_cast<const Sdp::FranchisePurchased *>(event);
        if (purchased && purchased->franchise() && purchased->franchise()->containsMovie(movieId()))
            q->rebuild();
    }
}

void MovieCardModelPrivate::rebuildPreorderOptions()
{
    QList<Sdp::PriceList> priceLists;
    if (vodModule)
        priceLists = isSeasonCard() ? vodModule->priceListsForSeason(Sdp::Season(movie)) : vodModule->priceListsForMovie(movie);
    std::stable_sort(priceLists.begin(), priceLists.end(), &Sdp::PriceList::priceLess);
    preorderOptions = priceLists;
}

void MovieCardModelPrivate::rebuildPurchaseOptions()
{
    const QList<Orv::PurchaseOption> all =
        purchaseService ? purchaseService->purchaseOptionsFor(movie) : QList<Orv::PurchaseOption>();
    firstOption = Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(all);
    purchaseOptions = Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(all);
    secondOption = purchaseOptions.size() == 1 && purchaseOptions.first().id() != firstOption.id()
                       ? purchaseOptions.first()
                       : Orv::PurchaseOption();
    setUpPurchaseButtons();
    hasPurchaseOptionsCodeButton = all.isEmpty() && !q->hasViewButton();
    if (hasPurchaseOptionsCodeButton)
        lastPurchaseOptionsCode = vodModule ? vodModule->lastPurchaseOptionsCode() : QString();
}

void MovieCardModelPrivate::setUpPurchaseButtons()
{
    hasFirstPurchaseButton = false;
    hasSecondPurchaseButton = false;
    hasPurchaseOptionsButton = purchaseOptions.size() >= 2;
    const bool viewable = q->hasViewButton();
    if (firstOption.isValid()) {
        if (prepareButton(&firstPurchaseButton, firstOption))
            hasFirstPurchaseButton = !viewable || purchaseOptions.size() == 1;
        else
            hasPurchaseOptionsButton = true;
    }
    if (hasPurchaseOptionsButton)
        return;
    if (secondOption.isValid()) {
        if (prepareButton(&secondPurchaseButton, secondOption))
            hasSecondPurchaseButton = !viewable;
        else
            hasPurchaseOptionsButton = true;
    }
}

bool MovieCardModelPrivate::prepareButton(OrvButton *button, const Orv::PurchaseOption &option) const
{
    const PurchaseOptionPresentation presentation(option);
    button->setOneForAllImageUrls(presentation.iconPath());
    button->setText(presentation.nameAndPrice(QLocale::ShortFormat));
    return fits(button->text());
}

bool MovieCardModelPrivate::fits(const QString &text) const
{
    // Without a widget or a width nothing fits, whatever the text.
    if (!widget || maxButtonTextWidth <= 0)
        return false;
    return QFontMetrics(widget->font()).horizontalAdvance(text) <= maxButtonTextWidth;
}

MovieCardModel::MovieCardModel(OrvSDPVodModule *vodModule, Sdp::PurchaseRecords *purchaseRecords,
                               PurchaseService *purchaseService, PlaybackService *playbackService, QObject *parent)
    : MovieCardModelAccess(parent)
    , d(new MovieCardModelPrivate(this, vodModule, purchaseRecords, purchaseService, playbackService))
{ }

MovieCardModel::~MovieCardModel() = default;

void MovieCardModel::setMovie(const OrvDataStorageItem &movie)
{
    d->movie = movie;
    d->loadBundleOrRebuild();
}

void MovieCardModel::rebuild()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << MovieCardModelTag << "Rebuild the model...";
    // Each branch keeps what the other computed: a coming-soon card shows
    // only its preorder buttons, any other card never reads them.
    if (d->movie.valueAsBool("skoro"))
        d->rebuildPreorderOptions();
    else
        d->rebuildPurchaseOptions();
    Q_EMIT buttonsUpdated();
}

void MovieCardModel::setWidget(QWidget *widget)
{
    d->widget = widget;
}

int MovieCardModel::contentType() const
{
    return d->isSeasonCard() ? int(Sdp::ContentSeason) : int(Sdp::ContentMovie);
}

int MovieCardModel::maxButtonTextWidth() const
{
    return d->maxButtonTextWidth;
}

void MovieCardModel::setMaxButtonTextWidth(int width)
{
    d->maxButtonTextWidth = width;
}

bool MovieCardModel::isButtonModeForPreorder() const
{
    return d->movie.valueAsBool("skoro") || d->isPreordered();
}

bool MovieCardModel::hasTrailerButton() const
{
    if (d->isSeasonCard())
        return true;
    return d->vodModule && d->vodModule->hasMovieTrailerUrl(d->movie);
}

bool MovieCardModel::hasPreorderButton() const
{
    return !d->preorderOptions.isEmpty() && !d->isPreordered();
}

bool MovieCardModel::hasPreorderCancelButton() const
{
    return d->isPreordered();
}

bool MovieCardModel::hasViewButton() const
{
    // Bought for ever through a franchise: the franchise option stands in
    // for the view button.
    if (d->firstOption.isValid() && d->firstOption.type() == Orv::PurchaseOption::ByFranchise
        && d->firstOption.purchaseLevel() == Sdp::ForeverLevel)
        return false;
    return d->vodModule && d->vodModule->isMoviePurchased(d->movie);
}

bool MovieCardModel::hasView3dButton() const
{
    const int format = formatOf(d->defaultPurchasedAsset());
    if (format == Sdp::Vod::AssetType::Stereo3D || format == Sdp::Vod::AssetType::OTT_3D)
        return false;
    return d->assetFor3d().isValid();
}

bool MovieCardModel::hasFirstPurchaseButton() const
{
    return d->hasFirstPurchaseButton;
}

bool MovieCardModel::hasSecondPurchaseButton() const
{
    return d->hasSecondPurchaseButton;
}

bool MovieCardModel::hasPurchaseOptionsButton() const
{
    return d->hasPurchaseOptionsButton;
}

bool MovieCardModel::hasPurchaseOptionsCodeButton() const
{
    return d->hasPurchaseOptionsCodeButton;
}

OrvButton *MovieCardModel::firstPurchaseButton() const
{
    return &d->firstPurchaseButton;
}

OrvButton *MovieCardModel::secondPurchaseButton() const
{
    return &d->secondPurchaseButton;
}

QString MovieCardModel::viewButtonText() const
{
    const Sdp::Vod::Asset asset = d->defaultPurchasedAsset();
    if (!asset.isValid()) {
        d->warnNoDefaultAsset();
        return viewText();
    }
    // A copy of no known type has no name to show.
    const QString name = asset.type() ? asset.type()->clearName() : QString();
    if (formatOf(asset) == Sdp::Vod::AssetType::SD || name.isEmpty())
        return viewText();
    return viewText() + QLatin1Char(' ') + name;
}

QString MovieCardModel::view3dButtonText() const
{
    const Sdp::Vod::Asset asset = d->assetFor3d();
    if (!asset.isValid()) {
        d->warnNoDefaultAsset();
        return viewText();
    }
    const QString name = asset.type() ? asset.type()->name() : QString();
    return name.isEmpty() ? viewText() : viewText() + QLatin1Char(' ') + name;
}

QString MovieCardModel::preorderButtonText() const
{
    if (d->preorderOptions.isEmpty())
        return QString();
    QString text = QCoreApplication::translate("OrvZuStandardButtons", "PREORDER");
    if (d->preorderOptions.size() >= 2)
        text += QLatin1Char(' ') + QCoreApplication::translate("QObject", "FROM");
    return text + QLatin1Char(' ')
           + priceToText(d->preorderOptions.first().price(), QLocale::ShortFormat, Nominative);
}

Orv::PurchaseOption MovieCardModel::purchaseOptionForButton(int id) const
{
    switch (id) {
    case FirstPurchaseButtonId: return d->firstOption;
    case SecondPurchaseButtonId: return d->secondOption;
    default: return Orv::PurchaseOption();
    }
}

QString MovieCardModel::lastPurchaseOptionsCode() const
{
    return d->lastPurchaseOptionsCode;
}

QList<Sdp::PriceList> MovieCardModel::preorderOptions() const
{
    return d->preorderOptions;
}

QList<Orv::PurchaseOption> MovieCardModel::purchaseOptions() const
{
    return d->purchaseOptions;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_moviecardmodel.cpp"
