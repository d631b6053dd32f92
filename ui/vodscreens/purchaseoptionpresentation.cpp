#include "vodscreens/purchaseoptionpresentation.h"

#include "platform/typed/sdpvodassettype.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QStringList>

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {
// Parts are joined by blanks, empty ones left out, so that a missing
// duration leaves no stray blank; no part goes through arg(), so names
// holding "%1" stay as they are.
QString joinedWithBlanks(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(QLatin1Char(' '));
}
} // namespace

PurchaseOptionPresentation::PurchaseOptionPresentation(const Orv::PurchaseOption &option) : m_option(option) { }

QString PurchaseOptionPresentation::price(QLocale::FormatType format) const
{
    switch (m_option.type()) {
    case Orv::PurchaseOption::ByPriceList:
    case Orv::PurchaseOption::SubscribeToService: return priceToText(m_option.price(), format, Nominative);
    case Orv::PurchaseOption::ByBonus: return bonusPriceToText(m_option.price());
    default: return QString();
    }
}

QString PurchaseOptionPresentation::iconName() const
{
    switch (m_option.type()) {
    case Orv::PurchaseOption::SubscribeToService: return QStringLiteral("Watch");
    case Orv::PurchaseOption::MovieBySubscription: return QStringLiteral("subscribe");
    case Orv::PurchaseOption::ByFranchise: return QStringLiteral("franchise");
    default: break;
    }
    if (m_option.purchaseLevel() == Sdp::NotPurchasedLevel)
        return QString();
    return m_option.contentType() == Sdp::ContentSeason ? QStringLiteral("buy_season") : QStringLiteral("Buy");
}

QString PurchaseOptionPresentation::iconPath() const
{
    const QString icon = iconName();
    if (icon.isEmpty())
        return QString();
    return QStringLiteral(":/style/pix/standardbuttons/") + icon + QStringLiteral("_off.png");
}

QString PurchaseOptionPresentation::name(QLocale::FormatType format) const
{
    if (m_option.type() == Orv::PurchaseOption::MovieBySubscription)
        return tr("WATCH_ABONEMENT");
    if (m_option.type() == Orv::PurchaseOption::SubscribeToService)
        return tr("RENT_ABONEMENT");

    QString text;
    switch (m_option.purchaseLevel()) {
    case Sdp::RentLevel: {
        QString rent;
        switch (m_option.contentType()) {
        case Sdp::ContentMovie: rent = tr("RENT"); break;
        case Sdp::ContentSeason: rent = tr("RENT_SEASON"); break;
        case Sdp::ContentFranchise: rent = tr("RENT_FRANCHISE"); break;
        default: break;
        }
        text = joinedWithBlanks({rent, durationToText(m_option.duration(), format, Nominative)});
        break;
    }
    case Sdp::ForeverLevel:
        switch (m_option.contentType()) {
        case Sdp::ContentMovie:
            text = m_option.type() == Orv::PurchaseOption::ByFranchise ? tr("EST_PURCHASE_BY_FRANCHISE") : tr("EST_PURCHASE");
            break;
        case Sdp::ContentSeason: text = tr("EST_PURCHASE_SEASON"); break;
        case Sdp::ContentFranchise: text = tr("EST_PURCHASE_FRANCHISE"); break;
        default: break;
        }
        break;
    default: break;
    }
    if (m_option.hasAssetType())
        text = joinedWithBlanks({text, m_option.assetType()->clearName()});
    return text;
}

QString PurchaseOptionPresentation::nameAndPrice(QLocale::FormatType format) const
{
    const QString priceText = price(format);
    if (priceText.isEmpty())
        return name(format);
    return name(format) + QLatin1Char(' ') + tr("FOR") + QLatin1Char(' ') + priceText;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
