#include "platform/typed/sdpmessage.h"

#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpmessagesmodule.h"

namespace Orv {

namespace {
struct Kind
{
    const char *discriminator;
    SDPMessage::LinkedObjectType type;
};
// Before and after the service kinds, in the order they are tried.
const Kind KindsBeforeServices[] = {{OrvSdpServiceControl::MovieDiscriminator, SDPMessage::Movie},
                                    {OrvSdpServiceControl::TvChannelDiscriminator, SDPMessage::Channel},
                                    {OrvSdpServiceControl::FormDiscriminator, SDPMessage::Form}};
const Kind KindsAfterServices[] = {{OrvSdpServiceControl::GenreDiscriminator, SDPMessage::VodGenre},
                                   {OrvSdpServiceControl::SerialDiscriminator, SDPMessage::Serial},
                                   {OrvSdpServiceControl::KaraokeGenreDiscriminator, SDPMessage::KaraokeGenre},
                                   {OrvSdpServiceControl::GoToUIMenuLink, SDPMessage::GoTo}};

bool sameWord(const QString &text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
} // namespace

OrvId SDPMessage::id() const
{
    return OrvId(qint64(m_item.valueAsInt("id")));
}

QString SDPMessage::text() const
{
    return m_item.valueAsString(OrvSDPMessagesModule::s_textField);
}

QDateTime SDPMessage::endTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(m_item.valueAsUInt("endDate")), Qt::UTC);
}

OrvId SDPMessage::accessLevelId() const
{
    bool ok = false;
    const qint64 level = m_item.valueAsString("accessLevel_ID").trimmed().toLongLong(&ok);
    return OrvId(ok ? level : 0);
}

int SDPMessage::linkedObjectType() const
{
    const QString discriminator = m_item.valueAsString("linkedDescriminator").toUpper();
    for (const Kind &kind : KindsBeforeServices) {
        if (sameWord(discriminator, kind.discriminator))
            return kind.type;
    }
    OrvSdpServiceControl *services = OrvSDP::instance()->serviceController();
    if (!discriminator.isEmpty() && services && services->isServiceType(discriminator))
        return Service;
    for (const Kind &kind : KindsAfterServices) {
        if (sameWord(discriminator, kind.discriminator))
            return kind.type;
    }
    return NoLink;
}

SDPMessage::Link SDPMessage::link() const
{
    if (!m_item.value("linkedId").isValid())
        return Link();
    return Link(m_item.valueAsInt("linkedId", 0), m_item.valueAsString("linkedDescriminator"));
}

QList<SDPMessage::Link> SDPMessage::links() const
{
    QList<Link> result;
    for (const OrvDataStorageItem &entry : m_item.valueAsItemsList("links")) {
        const OrvDataStorageItem link = entry.valueAsItem("link");
        if (!link.isEmpty())
            result << Link(link.valueAsInt("linkedId", 0), link.valueAsString("linkedDiscriminator"));
    }
    if (result.isEmpty()) {
        const Link single = link();
        if (single.objectId != -1 && !single.discriminator.isEmpty())
            result << single;
    }
    return result;
}

bool SDPMessage::hasLinkedObject() const
{
    switch (linkedObjectType()) {
    case GoTo: return !goToLink().isEmpty();
    case NoLink: return false;
    default: return linkedObjectId() != -1;
    }
}

bool SDPMessage::isExpired() const
{
    return hasEndTime() && endTime() < orv_currentDateTime();
}

bool SDPMessage::isAccesslLevelAvailable() const
{
    OrvSdpProfileSource *profiles = OrvSDP::instance()->profiles();
    return profiles && profiles->accessLevelsId(true, false).contains(accessLevelId());
}

} // namespace Orv
