#ifndef ZU_MOVIECARDMODELACCESS_H
#define ZU_MOVIECARDMODELACCESS_H

#include "widgets/orvzumoviecardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvDataStorageItem;
class QWidget;

namespace Orv {
class PurchaseOption;
}
namespace Sdp {
class PriceList;
}

namespace Zu {

// The movie card's presentation model as the card window and its action
// controller use it: which buttons the card shows and what they say (the
// button set-up's questions), the movie it is about, and the purchase and
// preorder options behind its buttons. The VOD screens' model implements it.
class MovieCardModelAccess : public QObject, public OrvZuMovieCardButtons
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MovieCardModelAccess() override;

    // The window whose fonts measure the button texts; not owned.
    virtual void setWidget(QWidget *widget) = 0;
    // Texts wider than this are shortened.
    virtual void setMaxButtonTextWidth(int width) = 0;
    // The movie, season or episode on the card; the buttons follow.
    virtual void setMovie(const OrvDataStorageItem &movie) = 0;
    // Works the buttons out again for the same movie.
    virtual void rebuild() = 0;
    // 2 for a season, 1 for everything else.
    virtual int contentType() const = 0;
    // The code of the last purchase-options request that found none.
    virtual QString lastPurchaseOptionsCode() const = 0;
    // The option of purchase button 125 or 126; invalid for other ids.
    virtual Orv::PurchaseOption purchaseOptionForButton(int id) const = 0;
    virtual QList<Orv::PurchaseOption> purchaseOptions() const = 0;
    virtual QList<Sdp::PriceList> preorderOptions() const = 0;

Q_SIGNALS:
    // The buttons or their texts changed.
    void buttonsUpdated();
};

// Makes the card models; the VOD screens install theirs. Without one the
// card shows no buttons of its own.
class MovieCardModelFactory
{
public:
    virtual ~MovieCardModelFactory() = default;

    // A new model without a parent, owned by the caller.
    virtual MovieCardModelAccess *createMovieCardModel() = 0;

    // Not owned; null until installed.
    static MovieCardModelFactory *instance();
    static void setInstance(MovieCardModelFactory *factory);
};

} // namespace Zu

#endif // ZU_MOVIECARDMODELACCESS_H
