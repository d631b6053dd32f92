#include "models/sdpmessage.h"

#include <QtCore/QStringList>

namespace {

// The platform's service type words; a message naming one links to a service.
const QStringList &serviceTypes()
{
    static const QStringList types{QStringLiteral("CHANNELPACKAGE"),
                                   QStringLiteral("INTERNETRADIOCHANNELPACKAGE"),
                                   QStringLiteral("TSTVCHANNELPACKAGE"),
                                   QStringLiteral("NPVRCHANNELPACKAGE"),
                                   QStringLiteral("PAUSELIFECHANNELPACKAGE"),
                                   QStringLiteral("BUNDLEPACKAGE"),
                                   QStringLiteral("VODABONEMENT"),
                                   QStringLiteral("ZUUGCQUOTA"),
                                   QStringLiteral("PPVCHANPACKFIXPRICEFORSUBSC"),
                                   QStringLiteral("KARAOKEABONEMENT")};
    return types;
}

} // namespace

namespace Orv {

QString SDPMessage::text() const
{
    return m_item.valueAsString("text");
}

SDPMessage::LinkedObjectType SDPMessage::linkedObjectType() const
{
    const QString discriminator = m_item.valueAsString("linkedDescriminator").toUpper();
    if (discriminator.isEmpty())
        return NoLink;
    if (discriminator == QLatin1String("VIDEOMOVIE"))
        return Movie;
    if (discriminator == QLatin1String("BROADCASTCHANNEL"))
        return Channel;
    if (discriminator == QLatin1String("FORM"))
        return Form;
    if (discriminator == QLatin1String("GENREDICTIONARY"))
        return VodGenre;
    if (discriminator == QLatin1String("SERIES"))
        return Serial;
    if (discriminator == QLatin1String("KARAOKEGENREDICTIONARY"))
        return KaraokeGenre;
    if (discriminator == QLatin1String("GOTO"))
        return GoTo;
    if (serviceTypes().contains(discriminator))
        return Service;
    return NoLink;
}

bool SDPMessage::hasLinkedObject() const
{
    const LinkedObjectType type = linkedObjectType();
    if (type == GoTo)
        return !goToLink().isEmpty();
    return type != NoLink && linkedObjectId() != -1;
}

} // namespace Orv
