#ifndef MOVIECARDMODELDOUBLE_H
#define MOVIECARDMODELDOUBLE_H

// The movie card's presentation model as a test sets it: which buttons the
// card shows, their texts, and the options behind them; it records what
// the card and its controller asked of it.

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdppricelist.h"
#include "toolkit/orvbutton.h"
#include "vod/orvpurchaseoption.h"
#include "widgets/moviecardmodelaccess.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class MovieCardModelDouble : public Zu::MovieCardModelAccess
{
public:
    // The buttons shown, by the set-up's questions.
    bool preorderMode = false;
    bool trailer = false;
    bool preorderButton = false;
    bool preorderCancel = false;
    bool view = false;
    bool view3d = false;
    bool firstPurchase = false;
    bool secondPurchase = false;
    bool purchaseOptionsButton = false;
    bool purchaseOptionsCode = false;
    OrvButton first{125, QStringLiteral("Купить за 199 ₽")};
    OrvButton second{126, QStringLiteral("Rent for 48 h, 99 ₽")};
    int type = 1;
    QString code = QStringLiteral("PROMO-%1&2");
    QList<Orv::PurchaseOption> options;
    QList<Sdp::PriceList> preorders;

    // What was asked.
    QPointer<QWidget> widget;
    int maxTextWidth = -1;
    QList<OrvDataStorageItem> movies;
    int rebuilds = 0;

    // Sets every flag off.
    void showNothing()
    {
        preorderMode = trailer = preorderButton = preorderCancel = view = view3d = false;
        firstPurchase = secondPurchase = purchaseOptionsButton = purchaseOptionsCode = false;
    }

    bool isButtonModeForPreorder() const override { return preorderMode; }
    bool hasTrailerButton() const override { return trailer; }
    bool hasPreorderButton() const override { return preorderButton; }
    bool hasPreorderCancelButton() const override { return preorderCancel; }
    bool hasViewButton() const override { return view; }
    bool hasView3dButton() const override { return view3d; }
    bool hasFirstPurchaseButton() const override { return firstPurchase; }
    bool hasSecondPurchaseButton() const override { return secondPurchase; }
    bool hasPurchaseOptionsButton() const override { return purchaseOptionsButton; }
    bool hasPurchaseOptionsCodeButton() const override { return purchaseOptionsCode; }
    OrvButton *firstPurchaseButton() const override { return const_cast<OrvButton *>(&first); }
    OrvButton *secondPurchaseButton() const override { return const_cast<OrvButton *>(&second); }
    QString viewButtonText() const override { return QStringLiteral("Смотреть с 00:42:10"); }
    QString view3dButtonText() const override { return QStringLiteral("Смотреть в 3D"); }
    QString preorderButtonText() const override { return QStringLiteral("Предзаказ за 149 ₽"); }

    void setWidget(QWidget *w) override { widget = w; }
    void setMaxButtonTextWidth(int width) override { maxTextWidth = width; }
    void setMovie(const OrvDataStorageItem &movie) override
    {
        movies << movie;
        Q_EMIT buttonsUpdated();
    }
    void rebuild() override
    {
        ++rebuilds;
        Q_EMIT buttonsUpdated();
    }
    int contentType() const override { return type; }
    QString lastPurchaseOptionsCode() const override { return code; }
    Orv::PurchaseOption purchaseOptionForButton(int id) const override
    {
        const int index = id - 125;
        return index >= 0 && index < options.size() ? options.at(index) : Orv::PurchaseOption();
    }
    QList<Orv::PurchaseOption> purchaseOptions() const override { return options; }
    QList<Sdp::PriceList> preorderOptions() const override { return preorders; }
};

// Hands out one model at a time; the last one made stays reachable.
class MovieCardModelFactoryDouble : public Zu::MovieCardModelFactory
{
public:
    MovieCardModelFactoryDouble() { setInstance(this); }
    ~MovieCardModelFactoryDouble() override { setInstance(nullptr); }

    QPointer<MovieCardModelDouble> last;
    Zu::MovieCardModelAccess *createMovieCardModel() override
    {
        auto *model = new MovieCardModelDouble;
        last = model;
        return model;
    }
};

#endif // MOVIECARDMODELDOUBLE_H
