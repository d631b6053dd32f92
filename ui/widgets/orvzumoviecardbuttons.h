#ifndef ORVZUMOVIECARDBUTTONS_H
#define ORVZUMOVIECARDBUTTONS_H

#include <QtCore/QString>

class OrvButton;

// What the movie card's button set-up asks of the card's presentation
// model: which buttons it shows and their texts. The model of the VOD
// screens implements it.
class OrvZuMovieCardButtons
{
public:
    virtual ~OrvZuMovieCardButtons() = default;

    virtual bool isButtonModeForPreorder() const = 0;
    virtual bool hasTrailerButton() const = 0;
    virtual bool hasPreorderButton() const = 0;
    virtual bool hasPreorderCancelButton() const = 0;
    virtual bool hasViewButton() const = 0;
    virtual bool hasView3dButton() const = 0;
    virtual bool hasFirstPurchaseButton() const = 0;
    virtual bool hasSecondPurchaseButton() const = 0;
    virtual bool hasPurchaseOptionsButton() const = 0;
    virtual bool hasPurchaseOptionsCodeButton() const = 0;
    // Ids 125 and 126; owned by the model.
    virtual OrvButton *firstPurchaseButton() const = 0;
    virtual OrvButton *secondPurchaseButton() const = 0;
    virtual QString viewButtonText() const = 0;
    virtual QString view3dButtonText() const = 0;
    virtual QString preorderButtonText() const = 0;
};

#endif // ORVZUMOVIECARDBUTTONS_H
