#include "vodscreens/purchaseoptionswindowmodel.h"

#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vodscreens/purchaseoptionpresentation.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {
constexpr int kDisplayGroups = 19;
constexpr int kSubscriptionGroup = 12;

// The display group of an option (0 to 18), -1 for one without a button:
// price lists, franchises, the subscription, bonuses; inside each, rent
// before forever and standard before HD before 3D.
int displayGroupOf(const Orv::PurchaseOption &option)
{
    int kindBase = -1;
    switch (option.type()) {
    case Orv::PurchaseOption::ByPriceList: kindBase = 0; break;
    case Orv::PurchaseOption::ByFranchise: kindBase = 6; break;
    case Orv::PurchaseOption::SubscribeToService: return kSubscriptionGroup;
    case Orv::PurchaseOption::ByBonus: kindBase = 13; break;
    default: return -1;
    }
    int levelBase = 0;
    switch (option.purchaseLevel()) {
    case Sdp::RentLevel: levelBase = 0; break;
    case Sdp::ForeverLevel: levelBase = 3; break;
    default: return -1;
    }
    int formatGroup = 0;
    if (option.hasAssetType()) {
        switch (option.assetType()->format()) {
        case Sdp::Vod::AssetType::HD:
        case Sdp::Vod::AssetType::OTT_HD: formatGroup = 1; break;
        case Sdp::Vod::AssetType::Stereo3D:
        case Sdp::Vod::AssetType::OTT_3D: formatGroup = 2; break;
        default: break;
        }
    }
    return kindBase + levelBase + formatGroup;
}

// Only the first available of the candidates counts.
template <typename T>
T firstAvailable(const QSet<T> &available, std::initializer_list<T> candidates, T none)
{
    for (T candidate : candidates) {
        if (available.contains(candidate))
            return candidate;
    }
    return none;
}
} // namespace

class PurchaseOptionsWindowModelPrivate
{
public:
    PurchaseOptionsWindowModelPrivate(PurchaseOptionsWindowModel *q, Orv::SdpBonuses *bonuses) : q(q), bonuses(bonuses) { }

    // Positions in options, in display order.
    QList<int> displayOrder() const;
    void setUpButtons();
    void updateContentType();
    void updatePurchaseLevel();
    void updateAssetType();
    void updateCurrentOption();
    QList<Orv::PurchaseOption> matching(const OptionFilter &filter) const;
    int balance() const { return bonuses ? bonuses->balance() : 0; }

    PurchaseOptionsWindowModel *q;
    QPointer<Orv::SdpBonuses> bonuses;
    QList<Orv::PurchaseOption> options;
    QString description;
    Orv::PurchaseOption currentOption;
    bool bonusButtonEnabled = false;
    OptionFilter filter;
    bool hasCurrencyButtons = false;
    bool hasEpisodeSeasonButtons = false;
    bool hasMovieFranchiseButtons = false;
    bool hasPurchaseLevelButtons = false;
    QVector<Sdp::Vod::AssetTypePtr> visibleAssetTypes;
    QSet<Sdp::ContentType> availableContentTypes;
    QSet<Sdp::PurchaseLevel> availablePurchaseLevels;
    // Compared by identity of the shared object.
    QSet<const Sdp::Vod::AssetType *> availableAssetTypes;
    // The option picked in the shown list (a position in options), -1 when
    // none: it stays current while the filter still describes it.
    int chosen = -1;
};

QList<int> PurchaseOptionsWindowModelPrivate::displayOrder() const
{
    QList<int> groups[kDisplayGroups];
    for (int i = 0; i < options.size(); ++i) {
        const int group = displayGroupOf(options.at(i));
        if (group >= 0)
            groups[group] << i;
    }
    QList<int> order;
    for (const QList<int> &group : groups)
        order += group;
    return order;
}

QList<Orv::PurchaseOption> PurchaseOptionsWindowModelPrivate::matching(const OptionFilter &by) const
{
    QList<Orv::PurchaseOption> result;
    for (const Orv::PurchaseOption &option : options) {
        if (by.matches(option))
            result << option;
    }
    return result;
}

void PurchaseOptionsWindowModelPrivate::setUpButtons()
{
    visibleAssetTypes.clear();
    bonusButtonEnabled = false;
    QSet<Sdp::Currency> currencies;
    QSet<Sdp::ContentType> contentTypes;
    QSet<Sdp::PurchaseLevel> levels;
    for (const Orv::PurchaseOption &option : qAsConst(options)) {
        currencies << option.currency();
        contentTypes << option.contentType();
        levels << option.purchaseLevel();
        if (option.hasAssetType() && !visibleAssetTypes.contains(option.assetType()))
            visibleAssetTypes << option.assetType();
        // A missing price (-1) is no price the balance covers.
        if (option.currency() == Sdp::BonusPoints && option.price() >= 0 && balance() >= option.price())
            bonusButtonEnabled = true;
    }
    Sdp::Vod::sortByOrder(&visibleAssetTypes);
    hasCurrencyButtons = currencies.size() >= 2;
    hasEpisodeSeasonButtons = contentTypes.size() >= 2 && contentTypes.contains(Sdp::ContentSeason);
    hasMovieFranchiseButtons = contentTypes.size() >= 2 && contentTypes.contains(Sdp::ContentFranchise);
    hasPurchaseLevelButtons = levels.size() >= 2;
    Q_EMIT q->allButtonsSetup();

    const Sdp::Currency currency = firstAvailable(currencies, {Sdp::Money, Sdp::BonusPoints}, Sdp::NoCurrency);
    q->setCurrentCurrency(currency);
    Q_EMIT q->currencyButtonsChanged();
}

void PurchaseOptionsWindowModelPrivate::updateContentType()
{
    OptionFilter byCurrency;
    byCurrency.setCurrency(filter.currency());
    availableContentTypes.clear();
    for (const Orv::PurchaseOption &option : matching(byCurrency))
        availableContentTypes << option.contentType();
    if (!availableContentTypes.contains(filter.contentType())) {
        filter.setContentType(firstAvailable(availableContentTypes,
                                             {Sdp::ContentMovie, Sdp::ContentSeason, Sdp::ContentFranchise},
                                             Sdp::ContentUnknown));
    }
    updatePurchaseLevel();
    Q_EMIT q->contentTypeButtonsChanged();
}

void PurchaseOptionsWindowModelPrivate::updatePurchaseLevel()
{
    OptionFilter upper;
    upper.setCurrency(filter.currency());
    upper.setContentType(filter.contentType());
    availablePurchaseLevels.clear();
    for (const Orv::PurchaseOption &option : matching(upper))
        availablePurchaseLevels << option.purchaseLevel();
    if (!availablePurchaseLevels.contains(filter.purchaseLevel()))
        filter.setPurchaseLevel(firstAvailable(availablePurchaseLevels, {Sdp::RentLevel, Sdp::ForeverLevel}, Sdp::NotPurchasedLevel));
    updateAssetType();
    Q_EMIT q->purchaseLevelButtonsChanged();
}

void PurchaseOptionsWindowModelPrivate::updateAssetType()
{
    OptionFilter upper = filter;
    upper.setAssetTypeExternalId(-1);
    availableAssetTypes.clear();
    bool keep = false;
    for (const Orv::PurchaseOption &option : matching(upper)) {
        if (!option.hasAssetType())
            continue;
        availableAssetTypes << option.assetType().data();
        keep = keep || option.assetType()->externalId() == filter.assetTypeExternalId();
    }
    if (!keep) {
        int id = -1;
        for (const Sdp::Vod::AssetTypePtr &type : qAsConst(visibleAssetTypes)) {
            if (availableAssetTypes.contains(type.data())) {
                id = type->externalId();
                break;
            }
        }
        filter.setAssetTypeExternalId(id);
    }
    updateCurrentOption();
    Q_EMIT q->assetTypesForButtonsChanged();
}

void PurchaseOptionsWindowModelPrivate::updateCurrentOption()
{
    if (chosen >= 0 && chosen < options.size()) {
        const Orv::PurchaseOption &option = options.at(chosen);
        // An option without an asset type has no asset-type button to agree with.
        OptionFilter check = filter;
        if (!option.hasAssetType())
            check.setAssetTypeExternalId(-1);
        if (check.matches(option)) {
            currentOption = option;
            return;
        }
    }
    chosen = -1;
    const QList<Orv::PurchaseOption> found = matching(filter);
    currentOption = found.isEmpty() ? Orv::PurchaseOption() : found.first();
}

PurchaseOptionsWindowModel::PurchaseOptionsWindowModel(Orv::SdpBonuses *bonuses, QObject *parent)
    : QObject(parent), d(new PurchaseOptionsWindowModelPrivate(this, bonuses))
{ }

PurchaseOptionsWindowModel::~PurchaseOptionsWindowModel() = default;

void PurchaseOptionsWindowModel::setOptions(const QList<Orv::PurchaseOption> &options)
{
    d->options = options;
    const Orv::PurchaseOption defaultOption = Orv::PurchaseOptionsFinder::selectDefaultOptionFrom(options);
    d->currentOption = defaultOption;
    d->filter = defaultOption.isValid() ? OptionFilter::createFrom(defaultOption) : OptionFilter();
    d->chosen = -1;
    d->setUpButtons();
}

QList<Orv::PurchaseOption> PurchaseOptionsWindowModel::options() const
{
    return d->options;
}

Orv::PurchaseOption PurchaseOptionsWindowModel::currentOption() const
{
    return d->currentOption;
}

QList<Orv::PurchaseOption> PurchaseOptionsWindowModel::sortedOptions() const
{
    QList<Orv::PurchaseOption> sorted;
    for (int i : d->displayOrder())
        sorted << d->options.at(i);
    return sorted;
}

OptionFilter PurchaseOptionsWindowModel::filter() const
{
    return d->filter;
}

bool PurchaseOptionsWindowModel::selectShownOption(int position)
{
    const QList<int> order = d->displayOrder();
    if (position < 0 || position >= order.size())
        return false;
    const int index = order.at(position);
    const Orv::PurchaseOption option = d->options.at(index);
    // The filter follows the option; the option itself is what becomes
    // current, even where an equal one comes first in the given list.
    d->chosen = -1;
    setCurrentCurrency(option.currency());
    setCurrentPurchaseLevel(option.purchaseLevel());
    setCurrentContentType(option.contentType());
    if (option.hasAssetType())
        setCurrentAssetType(option.assetType()->externalId());
    d->chosen = index;
    d->currentOption = option;
    return true;
}

void PurchaseOptionsWindowModel::setCurrentCurrency(Sdp::Currency currency)
{
    d->filter.setCurrency(currency);
    Q_EMIT selectedCurrencyChanged();
    d->updateContentType();
}

void PurchaseOptionsWindowModel::setCurrentContentType(Sdp::ContentType contentType)
{
    d->filter.setContentType(contentType);
    d->updatePurchaseLevel();
}

void PurchaseOptionsWindowModel::setCurrentPurchaseLevel(Sdp::PurchaseLevel level)
{
    d->filter.setPurchaseLevel(level);
    d->updateAssetType();
}

void PurchaseOptionsWindowModel::setCurrentAssetType(int externalId)
{
    d->filter.setAssetTypeExternalId(externalId);
    d->updateCurrentOption();
}

void PurchaseOptionsWindowModel::selectRubleButton()
{
    setCurrentCurrency(Sdp::Money);
}

void PurchaseOptionsWindowModel::selectBonusButton()
{
    setCurrentCurrency(Sdp::BonusPoints);
}

void PurchaseOptionsWindowModel::selectEpisodeButton()
{
    setCurrentContentType(Sdp::ContentMovie);
}

void PurchaseOptionsWindowModel::selectMovieButton()
{
    setCurrentContentType(Sdp::ContentMovie);
}

void PurchaseOptionsWindowModel::selectSeasonButton()
{
    setCurrentContentType(Sdp::ContentSeason);
}

void PurchaseOptionsWindowModel::selectFranchiseButton()
{
    setCurrentContentType(Sdp::ContentFranchise);
}

void PurchaseOptionsWindowModel::selectRentButton()
{
    setCurrentPurchaseLevel(Sdp::RentLevel);
}

void PurchaseOptionsWindowModel::selectEstPurchaseButton()
{
    setCurrentPurchaseLevel(Sdp::ForeverLevel);
}

QString PurchaseOptionsWindowModel::optionButtonText() const
{
    // Nothing to choose from: say so rather than how to choose.
    return d->options.isEmpty() ? tr("NO_PURCHASE_OPTIONS") : tr("CHOOSE_OPTION");
}

QString PurchaseOptionsWindowModel::optionButtonPrice() const
{
    return PurchaseOptionPresentation(d->currentOption).price(QLocale::LongFormat);
}

QString PurchaseOptionsWindowModel::infoAboutAssetsForBonuses() const
{
    QStringList names;
    for (const Sdp::Vod::AssetTypePtr &type : qAsConst(d->visibleAssetTypes))
        names << type->clearName();
    return tr("BONUS_ASSET_TYPES_%1").arg(names.join(QStringLiteral(", ")));
}

QString PurchaseOptionsWindowModel::description() const
{
    return d->description;
}

bool PurchaseOptionsWindowModel::hasDescription() const
{
    return !d->description.isEmpty();
}

bool PurchaseOptionsWindowModel::hasCurrencyButtons() const
{
    return d->hasCurrencyButtons;
}

bool PurchaseOptionsWindowModel::hasEpisodeSeasonButtons() const
{
    return d->hasEpisodeSeasonButtons;
}

bool PurchaseOptionsWindowModel::hasMovieFranchiseButtons() const
{
    return d->hasMovieFranchiseButtons;
}

bool PurchaseOptionsWindowModel::hasPurchaseLevelButtons() const
{
    return d->hasPurchaseLevelButtons;
}

bool PurchaseOptionsWindowModel::isBonusButtonSelected() const
{
    return d->filter.currency() == Sdp::BonusPoints;
}

bool PurchaseOptionsWindowModel::hasAssetTypeButtons() const
{
    return !isBonusButtonSelected() && d->visibleAssetTypes.size() > 1;
}

bool PurchaseOptionsWindowModel::needToShowInfoAboutAssetsForBonuses() const
{
    return isBonusButtonSelected() && d->visibleAssetTypes.size() > 1;
}

bool PurchaseOptionsWindowModel::hasOnlyOneOption() const
{
    return !hasCurrencyButtons() && !hasEpisodeSeasonButtons() && !hasMovieFranchiseButtons() && !hasPurchaseLevelButtons()
           && !hasAssetTypeButtons();
}

bool PurchaseOptionsWindowModel::isBonusButtonEnabled() const
{
    return d->bonusButtonEnabled;
}

int PurchaseOptionsWindowModel::currencyButtonSelectedIndex() const
{
    if (!hasCurrencyButtons())
        return -1;
    return d->filter.currency() == Sdp::Money ? 0 : 1;
}

int PurchaseOptionsWindowModel::contentTypeButtonSelectedIndex() const
{
    if (!hasEpisodeSeasonButtons() && !hasMovieFranchiseButtons())
        return -1;
    return d->filter.contentType() == Sdp::ContentMovie ? 0 : 1;
}

int PurchaseOptionsWindowModel::purchaseLevelButtonSelectedIndex() const
{
    if (!hasPurchaseLevelButtons())
        return -1;
    return d->filter.purchaseLevel() == Sdp::RentLevel ? 0 : 1;
}

int PurchaseOptionsWindowModel::assetTypeButtonSelectedIndex() const
{
    if (!hasAssetTypeButtons())
        return -1;
    for (int i = 0; i < d->visibleAssetTypes.size(); ++i) {
        if (d->visibleAssetTypes.at(i)->externalId() == d->filter.assetTypeExternalId())
            return i;
    }
    return -1;
}

QVector<QSharedPointer<Sdp::Vod::AssetType>> PurchaseOptionsWindowModel::visibleAssetTypes() const
{
    return d->visibleAssetTypes;
}

bool PurchaseOptionsWindowModel::isEpisodeButtonEnabled() const
{
    return d->availableContentTypes.contains(Sdp::ContentMovie);
}

bool PurchaseOptionsWindowModel::isMovieButtonEnabled() const
{
    return d->availableContentTypes.contains(Sdp::ContentMovie);
}

bool PurchaseOptionsWindowModel::isSeasonButtonEnabled() const
{
    return d->availableContentTypes.contains(Sdp::ContentSeason);
}

bool PurchaseOptionsWindowModel::isFranchiseButtonEnabled() const
{
    return d->availableContentTypes.contains(Sdp::ContentFranchise);
}

bool PurchaseOptionsWindowModel::isRentButtonEnabled() const
{
    return d->availablePurchaseLevels.contains(Sdp::RentLevel);
}

bool PurchaseOptionsWindowModel::isEstPurchaseButtonEnabled() const
{
    return d->availablePurchaseLevels.contains(Sdp::ForeverLevel);
}

bool PurchaseOptionsWindowModel::isAssetTypeButtonEnabled(const QSharedPointer<Sdp::Vod::AssetType> &assetType) const
{
    return d->availableAssetTypes.contains(assetType.data());
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchaseoptionswindowmodel.cpp"
