#include "platform/typed/orvsdpbanner.h"

#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppromolinkedcontent.h"

#include <QtCore/QModelIndex>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

bool sameDiscriminator(const QString &text, const char *name, Qt::CaseSensitivity sensitivity)
{
    return text.compare(QLatin1String(name), sensitivity) == 0;
}

} // namespace

OrvSdpBanner::ContentType OrvSdpBanner::contentType() const
{
    const QString discr = discriminator();
    if (sameDiscriminator(discr, OrvSdpServiceControl::MovieDiscriminator, Qt::CaseSensitive))
        return MovieContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::TvChannelDiscriminator, Qt::CaseSensitive))
        return ChannelContent;
    if (OrvSdpServiceControl::isServiceDiscriminator(discr))
        return ServiceContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::GenreDiscriminator, Qt::CaseSensitive))
        return GenreContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::FormDiscriminator, Qt::CaseSensitive))
        return FormContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::GoToUIMenuLink, Qt::CaseSensitive))
        return MenuContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::SerialDiscriminator, Qt::CaseSensitive))
        return SerialContent;
    if (sameDiscriminator(discr, OrvSdpServiceControl::KaraokeGenreDiscriminator, Qt::CaseSensitive))
        return KaraokeGenreContent;
    return NoContent;
}

Sdp::LinkableObjectType OrvSdpBanner::linkedObjectType() const
{
    const QString discr = discriminator();
    if (sameDiscriminator(discr, OrvSdpServiceControl::MovieDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedMovie;
    if (sameDiscriminator(discr, OrvSdpServiceControl::TvChannelDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedChannel;
    if (OrvSdpServiceControl::isServiceDiscriminator(discr))
        return Sdp::LinkedService;
    if (sameDiscriminator(discr, OrvSdpServiceControl::GenreDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedVodGenre;
    if (sameDiscriminator(discr, OrvSdpServiceControl::FormDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedForm;
    if (sameDiscriminator(discr, OrvSdpServiceControl::SerialDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedSerial;
    if (sameDiscriminator(discr, OrvSdpServiceControl::KaraokeGenreDiscriminator, Qt::CaseInsensitive))
        return Sdp::LinkedKaraokeGenre;
    return Sdp::NoLinkableObject;
}

QString OrvSdpBanner::contentTypeAndIdForLink(int contentType)
{
    switch (contentType) {
    case MovieContent: return QStringLiteral("movieId");
    case ServiceContent: return QStringLiteral("serviceId");
    case GenreContent: return QStringLiteral("vodGenreId");
    case FormContent: return QStringLiteral("formId");
    case MenuContent: return QStringLiteral("menuId");
    case SerialContent: return QStringLiteral("serialId");
    case KaraokeGenreContent: return QStringLiteral("karaokeGenreId");
    default: return QString();
    }
}

bool OrvSdpBanner::isReferedToExistingMovie() const
{
    const Sdp::Promo::LinkedContent *content = Sdp::Promo::LinkedContent::instance();
    return content && content->isMovieExists(linkedObjectId());
}

QString OrvSdpBanner::analyticLink() const
{
    return QStringLiteral("promotionType=2&promotionId=%1&%2&contentType=%3&contentId=%4&location=banner")
        .arg(QString::number(id()), m_interfaceText, QString::number(int(linkedObjectType())),
             QString::number(linkedObjectId()));
}

QString OrvSdpBanner::linkToContent() const
{
    const ContentType type = contentType();
    if (type == MovieContent && !isReferedToExistingMovie())
        return QString();
    QUrl url;
    QUrlQuery query;
    if (type == ChannelContent) {
        url.setPath(QStringLiteral("/playChannel"));
        query.addQueryItem(QStringLiteral("id"), QString::number(linkedObjectId()));
        if (hasContentTime())
            query.addQueryItem(QStringLiteral("time"), QString::number(contentTime()));
    } else {
        const QString key = contentTypeAndIdForLink(type);
        if (key.isEmpty())
            return QString();
        url.setPath(QStringLiteral("/linkTo"));
        QString value = QString::number(linkedObjectId());
        if (type == ServiceContent) {
            query.addQueryItem(QStringLiteral("discr"), discriminator());
        } else if (type == MenuContent) {
            const QUrl link(m_item.valueAsString("link"));
            for (const auto &item : QUrlQuery(link).queryItems(QUrl::FullyDecoded))
                query.addQueryItem(item.first, item.second);
            value = link.path();
        } else if (type == MovieContent) {
            query.addQueryItem(QStringLiteral("linkSource"), QStringLiteral("4"));
        }
        query.addQueryItem(key, value);
    }
    // Encoded here and decoded once by the receiver: the text's own "&" and
    // "=" stay inside the one item.
    query.addQueryItem(QStringLiteral("analyticLink"), QString::fromLatin1(QUrl::toPercentEncoding(analyticLink())));
    url.setQuery(query);
    return url.toString();
}

QString OrvSdpBanner::descriptionOfLinkedMovie(const QModelIndex &index) const
{
    const Sdp::Promo::LinkedContent *content = Sdp::Promo::LinkedContent::instance();
    return content ? content->movieDescription(linkedObjectId(), index) : QString();
}

QString OrvSdpBanner::bannerOrContentDescription(const QModelIndex &index) const
{
    const QString own = description();
    if (!own.isEmpty())
        return own;
    if (discriminator() == QLatin1String(OrvSdpServiceControl::MovieDiscriminator))
        return descriptionOfLinkedMovie(index);
    return QString();
}
