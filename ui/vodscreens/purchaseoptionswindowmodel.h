#ifndef ZU_PURCHASEOPTIONSWINDOWMODEL_H
#define ZU_PURCHASEOPTIONSWINDOWMODEL_H

#include "vod/orvpurchaseoption.h"
#include "vodscreens/optionfilter.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Orv {
class SdpBonuses;
}
namespace Sdp {
namespace Vod {
class AssetType;
}
} // namespace Sdp

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionsWindowModelPrivate;

// The purchase options of the options window: their display order, the
// filter the currency, content-type, purchase-level and asset-type buttons
// set, and the current option, the one handed back when the user presses a
// button. Moving a filter runs the cascade below it (currency, content
// type, level, asset type), each step keeping its value when still
// available. An option the user picked in the shown list stays current
// while the filter still describes it. The bonus programme is not owned;
// without one the balance reads 0.
class PurchaseOptionsWindowModel : public QObject
{
    Q_OBJECT
public:
    explicit PurchaseOptionsWindowModel(Orv::SdpBonuses *bonuses, QObject *parent = nullptr);
    ~PurchaseOptionsWindowModel() override;

    void setOptions(const QList<Orv::PurchaseOption> &options);
    QList<Orv::PurchaseOption> options() const;
    Orv::PurchaseOption currentOption() const;
    // Price lists, franchises, the subscription, then bonuses, each by level
    // and picture quality; options without a button are left out.
    QList<Orv::PurchaseOption> sortedOptions() const;
    OptionFilter filter() const;

    // Makes the option at this position of sortedOptions() current and moves
    // the filter to it; false for a position outside the list.
    bool selectShownOption(int position);

    void setCurrentCurrency(Sdp::Currency currency);
    void setCurrentContentType(Sdp::ContentType contentType);
    void setCurrentPurchaseLevel(Sdp::PurchaseLevel level);
    void setCurrentAssetType(int externalId);

    void selectRubleButton();
    void selectBonusButton();
    void selectEpisodeButton();
    void selectMovieButton();
    void selectSeasonButton();
    void selectFranchiseButton();
    void selectRentButton();
    void selectEstPurchaseButton();

    QString optionButtonText() const;
    QString optionButtonPrice() const;
    QString infoAboutAssetsForBonuses() const;
    QString description() const;
    bool hasDescription() const;

    bool hasCurrencyButtons() const;
    bool hasEpisodeSeasonButtons() const;
    bool hasMovieFranchiseButtons() const;
    bool hasPurchaseLevelButtons() const;
    bool isBonusButtonSelected() const;
    bool hasAssetTypeButtons() const;
    bool needToShowInfoAboutAssetsForBonuses() const;
    bool hasOnlyOneOption() const;
    bool isBonusButtonEnabled() const;
    int currencyButtonSelectedIndex() const;
    int contentTypeButtonSelectedIndex() const;
    int purchaseLevelButtonSelectedIndex() const;
    int assetTypeButtonSelectedIndex() const;
    QVector<QSharedPointer<Sdp::Vod::AssetType>> visibleAssetTypes() const;
    bool isEpisodeButtonEnabled() const;
    bool isMovieButtonEnabled() const;
    bool isSeasonButtonEnabled() const;
    bool isFranchiseButtonEnabled() const;
    bool isRentButtonEnabled() const;
    bool isEstPurchaseButtonEnabled() const;
    bool isAssetTypeButtonEnabled(const QSharedPointer<Sdp::Vod::AssetType> &assetType) const;

Q_SIGNALS:
    void allButtonsSetup();
    void selectedCurrencyChanged();
    void currencyButtonsChanged();
    void contentTypeButtonsChanged();
    void purchaseLevelButtonsChanged();
    void assetTypesForButtonsChanged();

private:
    std::unique_ptr<PurchaseOptionsWindowModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEOPTIONSWINDOWMODEL_H
