#ifndef ZU_PURCHASEOPTIONPRESENTATION_H
#define ZU_PURCHASEOPTIONPRESENTATION_H

#include "vod/orvpurchaseoption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QString>

namespace Zu {
namespace Vod {
namespace Presentation {

// The words, price and icon of one way to obtain content, as the movie
// card's buttons, the purchase options window and the purchase operations
// show it. A plain value over a copy of the option; prices and durations
// read in the nominative case.
class PurchaseOptionPresentation
{
    Q_DECLARE_TR_FUNCTIONS(Zu::Vod::Presentation::PurchaseOptionPresentation)
public:
    explicit PurchaseOptionPresentation(const Orv::PurchaseOption &option);

    // Roubles for price lists and subscriptions, points for bonus options;
    // empty for every other kind and for a missing price (-1).
    QString price(QLocale::FormatType format) const;
    // Empty when the option has no icon.
    QString iconName() const;
    QString iconPath() const;
    QString name(QLocale::FormatType format) const;
    // The name alone when there is no price text.
    QString nameAndPrice(QLocale::FormatType format) const;

private:
    Orv::PurchaseOption m_option;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEOPTIONPRESENTATION_H
