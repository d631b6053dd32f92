#ifndef ZU_VOD_PRESENTATION_MOVIECARDMODEL_H
#define ZU_VOD_PRESENTATION_MOVIECARDMODEL_H

#include "widgets/moviecardmodelaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvDataStorageItem;
class OrvSDPVodModule;
class QWidget;

namespace Sdp {
class PurchaseRecords;
}

namespace Zu {
namespace Vod {
namespace Presentation {

class MovieCardModelPrivate;
class PlaybackService;
class PurchaseService;

// The buttons of one movie's or season's card: which of them the card
// shows, the two direct purchase buttons (ids 125 and 126) with their
// icons and texts, the texts of the view and preorder buttons, and the
// options behind them. Rebuilt when the movie changes, when its asset
// bundle arrives, and when the movie, its season or a franchise holding it
// is bought (domain events 3 and 6).
//
// A purchase button is offered only when its text fits: the text's width
// in the measuring widget's font is at most maxButtonTextWidth(); with no
// widget nothing fits and the purchase options button stands in for it.
//
// The module, the records and the services are not owned and may be null
// (nothing is then bought, offered or playable). GUI thread only.
class MovieCardModel : public MovieCardModelAccess
{
    Q_OBJECT
    Q_PROPERTY(int maxButtonTextWidth READ maxButtonTextWidth WRITE setMaxButtonTextWidth)
public:
    MovieCardModel(OrvSDPVodModule *vodModule, Sdp::PurchaseRecords *purchaseRecords, PurchaseService *purchaseService,
                   PlaybackService *playbackService, QObject *parent = nullptr);
    ~MovieCardModel() override;

    void setMovie(const OrvDataStorageItem &movie) override;
    void rebuild() override;
    // Not owned; the texts are measured in its font.
    void setWidget(QWidget *widget) override;
    int contentType() const override;

    int maxButtonTextWidth() const;
    void setMaxButtonTextWidth(int width) override;

    bool isButtonModeForPreorder() const override;
    bool hasTrailerButton() const override;
    bool hasPreorderButton() const override;
    bool hasPreorderCancelButton() const override;
    bool hasViewButton() const override;
    bool hasView3dButton() const override;
    bool hasFirstPurchaseButton() const override;
    bool hasSecondPurchaseButton() const override;
    bool hasPurchaseOptionsButton() const override;
    bool hasPurchaseOptionsCodeButton() const override;
    OrvButton *firstPurchaseButton() const override;
    OrvButton *secondPurchaseButton() const override;
    QString viewButtonText() const override;
    QString view3dButtonText() const override;
    QString preorderButtonText() const override;

    Orv::PurchaseOption purchaseOptionForButton(int id) const override;
    QString lastPurchaseOptionsCode() const override;
    // Cheapest first.
    QList<Sdp::PriceList> preorderOptions() const override;
    // Price-list and bonus options only.
    QList<Orv::PurchaseOption> purchaseOptions() const override;

private:
    friend class MovieCardModelPrivate;
    std::unique_ptr<MovieCardModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_MOVIECARDMODEL_H
