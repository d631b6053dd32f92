#ifndef EPISODECARDBUTTONSDOUBLE_H
#define EPISODECARDBUTTONSDOUBLE_H

// The card model of an episode as a test sets it: which main buttons it
// asks for, announced by buttonsUpdated() as the program's model does.

#include "widgets/orvzumoviecardbuttons.h"

#include <QtCore/QObject>

class EpisodeCardButtonsDouble : public QObject, public OrvZuMovieCardButtons
{
    Q_OBJECT
public:
    bool preorderMode = false;
    bool trailer = false;
    bool view = false;
    bool purchaseOptions = false;

    bool isButtonModeForPreorder() const override { return preorderMode; }
    bool hasTrailerButton() const override { return trailer; }
    bool hasPreorderButton() const override { return preorderMode; }
    bool hasPreorderCancelButton() const override { return false; }
    bool hasViewButton() const override { return view; }
    bool hasView3dButton() const override { return false; }
    bool hasFirstPurchaseButton() const override { return false; }
    bool hasSecondPurchaseButton() const override { return false; }
    bool hasPurchaseOptionsButton() const override { return purchaseOptions; }
    bool hasPurchaseOptionsCodeButton() const override { return false; }
    OrvButton *firstPurchaseButton() const override { return nullptr; }
    OrvButton *secondPurchaseButton() const override { return nullptr; }
    QString viewButtonText() const override { return QStringLiteral("Смотреть серию"); }
    QString view3dButtonText() const override { return QStringLiteral("3D"); }
    QString preorderButtonText() const override { return QStringLiteral("Предзаказ за 99 ₽"); }

Q_SIGNALS:
    void buttonsUpdated();
};

// The same model without the QObject: no signal to follow.
class PlainEpisodeCardButtons : public OrvZuMovieCardButtons
{
public:
    bool view = true;
    bool isButtonModeForPreorder() const override { return false; }
    bool hasTrailerButton() const override { return false; }
    bool hasPreorderButton() const override { return false; }
    bool hasPreorderCancelButton() const override { return false; }
    bool hasViewButton() const override { return view; }
    bool hasView3dButton() const override { return false; }
    bool hasFirstPurchaseButton() const override { return false; }
    bool hasSecondPurchaseButton() const override { return false; }
    bool hasPurchaseOptionsButton() const override { return !view; }
    bool hasPurchaseOptionsCodeButton() const override { return false; }
    OrvButton *firstPurchaseButton() const override { return nullptr; }
    OrvButton *secondPurchaseButton() const override { return nullptr; }
    QString viewButtonText() const override { return QStringLiteral("Watch"); }
    QString view3dButtonText() const override { return QString(); }
    QString preorderButtonText() const override { return QString(); }
};

#endif // EPISODECARDBUTTONSDOUBLE_H
