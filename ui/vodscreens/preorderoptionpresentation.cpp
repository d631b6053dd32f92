#include "vodscreens/preorderoptionpresentation.h"

#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpvodassettype.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QLocale>

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {
QString preorderDate(const QDateTime &time)
{
    return time.isValid() ? QLocale::c().toString(time, QStringLiteral("dd.MM.yyyy")) : QString();
}
} // namespace

QString PreorderOptionPresentation::iconPath() const
{
    const bool ownedForever = m_priceList && m_priceList->isForever();
    return QStringLiteral(":/style/pix/") + (ownedForever ? QStringLiteral("usagerules/icon_buy.png") : QStringLiteral("usagerules/icon_rent.png"));
}

QString PreorderOptionPresentation::description() const
{
    if (!m_priceList)
        return QString();
    const bool season = m_priceList->contentType() == Sdp::ContentSeason;
    if (m_priceList->isForever())
        return season ? tr("EST_PURCHASE_SEASON_DESC") : tr("EST_PURCHASE_DESC");
    return season ? tr("RENT_SEASON_DESC") : tr("RENT_DESC");
}

QString PreorderOptionPresentation::price() const
{
    return m_priceList ? priceToText(m_priceList->price(), QLocale::ShortFormat, Nominative) : QString();
}

QString PreorderOptionPresentation::duration() const
{
    return m_priceList ? durationToText(m_priceList->duration(), QLocale::LongFormat, Nominative) : QString();
}

QString PreorderOptionPresentation::startTime() const
{
    return preorderDate(m_startTime);
}

QString PreorderOptionPresentation::rentEndTime() const
{
    if (!m_priceList || !m_startTime.isValid())
        return QString();
    return preorderDate(m_startTime.addSecs(m_priceList->availableDuration()));
}

QString PreorderOptionPresentation::name() const
{
    if (!m_priceList)
        return QString();
    const Sdp::ContentType content = m_priceList->contentType();
    const bool ownedForever = m_priceList->isForever();
    // Concatenated, never through arg(): names may hold "%1".
    QString text;
    if (ownedForever) {
        if (content == Sdp::ContentMovie)
            text = tr("EST_PURCHASE");
        else if (content == Sdp::ContentSeason)
            text = tr("EST_PURCHASE_SEASON");
    } else {
        if (content == Sdp::ContentMovie)
            text = tr("RENT");
        else if (content == Sdp::ContentSeason)
            text = tr("RENT_SEASON");
        const QString length = duration();
        if (!length.isEmpty())
            text += QLatin1Char(' ') + length;
    }
    const QSharedPointer<Sdp::Vod::AssetType> assetType = m_priceList->assetType();
    if (assetType && assetType->format() != Sdp::Vod::AssetType::SD)
        text += QLatin1Char(' ') + assetType->name();
    // Without a start time or a price their parts are left out, not shown empty.
    if (m_startTime.isValid()) {
        text += tr("_FROM_") + startTime();
        if (!ownedForever)
            text += tr("_TO_") + rentEndTime();
    }
    const QString priceText = price();
    if (!priceText.isEmpty())
        text += QStringLiteral(" (") + priceText + QLatin1Char(')');
    return text;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
