#include "storage/orvdidlhandler.h"

#include "storage/orvupnpaudioobject.h"
#include "storage/orvupnpcontainerobject.h"
#include "storage/orvupnpimageobject.h"
#include "storage/orvupnpvideoobject.h"
#include "storage/orvupnpobject.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>

void CurrentUpnpObjectData::clear()
{
    objectKind = 3;
    id.clear();
    title.clear();
    artists.clear();
    album.clear();
    genres.clear();
    creator.clear();
    resources.clear();
    res.clear();
    albumArtURIs.clear();
    icon.clear();
    seriesTitle.clear();
    episodeNumber.clear();
    longDescription.clear();
    date = QDate();
}

QSize rezToQSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+)(\\D)(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QSize(-1, -1);
    return QSize(match.capturedView(1).toInt(), match.capturedView(3).toInt());
}

float durationToMSec(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+):(\\d{1,2}):(\\d{1,2})(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    float seconds = float(match.capturedView(1).toLongLong()) * 3600.0f + float(match.capturedView(2).toInt()) * 60.0f
                    + float(match.capturedView(3).toInt());
    if (match.hasCaptured(4))
        seconds += float((QStringLiteral("0.") + match.captured(4)).toDouble());
    return seconds;
}

bool isValidValue(const QString &text)
{
    return !text.isEmpty() && text != QLatin1String("Unknown");
}

QDate didlDate(const QString &text)
{
    // Servers write plain dates and date-times ("2026-12-13T15:44:33").
    if (text.size() < 10 || (text.size() > 10 && text.at(10) != QLatin1Char('T')))
        return QDate();
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

OrvDidlHandler::OrvDidlHandler(OrvUpnpObject *target) : m_target(target)
{ }

bool OrvDidlHandler::parse(const QString &didl)
{
    if (didl.size() > MaxListingSize) {
        m_error = QStringLiteral("listing of %1 characters is too large").arg(didl.size());
        return false;
    }
    QXmlStreamReader reader(didl);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.qualifiedName();
            // A known object makes nothing: its content need not be read.
            if (m_didlSeen && (name == QLatin1String("item") || name == QLatin1String("container"))
                && m_target->hasUpnpObject(reader.attributes().value(QLatin1String("id")).toString())) {
                // As if it had been read: the object being built is this one.
                m_current.clear();
                m_current.id = reader.attributes().value(QLatin1String("id")).toString();
                m_text.clear();
                reader.skipCurrentElement();
                break;
            }
            if (!startElement(name, reader.attributes())) {
                m_error = QStringLiteral("not a DIDL-Lite listing");
                return false;
            }
            break;
        }
        case QXmlStreamReader::EndElement: endElement(reader.qualifiedName()); break;
        case QXmlStreamReader::Characters: characters(reader.text()); break;
        default: break;
        }
    }
    if (reader.hasError()) {
        m_error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
        return false;
    }
    return true;
}

bool OrvDidlHandler::startElement(QStringView qName, const QXmlStreamAttributes &attributes)
{
    if (!m_didlSeen) {
        if (qName != QLatin1String("DIDL-Lite"))
            return false;
        m_didlSeen = true;
    }
    if (qName == QLatin1String("item") || qName == QLatin1String("container")) {
        m_current.clear();
        m_current.id = attributes.value(QLatin1String("id")).toString();
    } else if (qName == QLatin1String("res")) {
        m_current.res.clear();
        bool ok = false;
        const qint64 size = attributes.value(QLatin1String("size")).toLongLong(&ok);
        m_current.res.size = ok ? size : 0;
        m_current.res.resolution = rezToQSize(attributes.value(QLatin1String("resolution")).toString());
        m_current.res.duration = durationToMSec(attributes.value(QLatin1String("duration")).toString());
        parseProtocolInfo(attributes.value(QLatin1String("protocolInfo")).toString());
    } else if (qName == QLatin1String("upnp:albumArtURI")) {
        const QStringView profile = attributes.value(QLatin1String("dlna:profileID"));
        m_albumArtProfile = profile == QLatin1String("JPEG_TN")    ? DLNA_PROFILE_JPEG_TN
                            : profile == QLatin1String("JPEG_SM")  ? DLNA_PROFILE_JPEG_SM
                            : profile == QLatin1String("JPEG_MED") ? DLNA_PROFILE_JPEG_MED
                                                                   : DLNA_PROFILE_UNKNOWN;
    }
    m_text.clear();
    return true;
}

bool OrvDidlHandler::characters(QStringView text)
{
    m_text.append(text);
    return true;
}

void OrvDidlHandler::parseProtocolInfo(const QString &protocolInfo)
{
    static const QRegularExpression pattern(QStringLiteral("(.+):\\*:(.+):"));
    const QRegularExpressionMatch match = pattern.match(protocolInfo);
    if (!match.hasMatch())
        return;
    m_current.res.protocol = match.captured(1);
    m_current.res.mimeType = match.captured(2);
}

void OrvDidlHandler::finishNode(OrvUpnpObject *node)
{
    node->setAlbumArtURIs(m_current.albumArtURIs);
    node->setIcon(m_current.icon);
    m_target->addUpnpChild(node);
}

bool OrvDidlHandler::endElement(QStringView qName)
{
    CurrentUpnpObjectData &c = m_current;
    OrvDlnaClientData *clientData = m_target->dlnaClientData();
    if (qName == QLatin1String("container")) {
        if (!m_target->hasUpnpObject(c.id))
            finishNode(new OrvUpnpContainerObject(clientData, c.id, c.title, c.resources, c.artists, c.genres, c.creator, c.date,
                                                  c.longDescription));
    } else if (qName == QLatin1String("item")) {
        if (m_target->hasUpnpObject(c.id))
            return true;
        if (c.objectKind == 0) {
            auto *video = new OrvUpnpVideoObject(clientData, c.id, c.title, c.resources, c.artists, c.genres, c.creator, c.date,
                                                 c.longDescription);
            video->setSeriesTitle(c.seriesTitle);
            video->setEpisodeNumber(c.episodeNumber);
            finishNode(video);
        } else if (c.objectKind == 1) {
            finishNode(new OrvUpnpImageObject(clientData, c.id, c.title, c.resources, {}, {}, {}, {}, {}));
        } else if (c.objectKind == 2) {
            auto *audio = new OrvUpnpAudioObject(clientData, c.id, c.title, c.resources, c.artists, c.genres, {}, {}, {});
            audio->setAlbum(c.album);
            finishNode(audio);
        }
    } else if (qName == QLatin1String("dc:title")) {
        c.title = m_text;
    } else if (qName == QLatin1String("upnp:artist") || qName == QLatin1String("upnp:actor")) {
        if (isValidValue(m_text))
            c.artists.append(m_text);
    } else if (qName == QLatin1String("upnp:album")) {
        if (isValidValue(m_text))
            c.album = m_text;
    } else if (qName == QLatin1String("upnp:genre")) {
        if (isValidValue(m_text))
            c.genres.append(m_text);
    } else if (qName == QLatin1String("res")) {
        c.res.url = m_text;
        c.resources.append(c.res);
    } else if (qName == QLatin1String("upnp:class")) {
        c.objectKind = m_text.contains(QLatin1String("videoItem"))   ? 0
                       : m_text.contains(QLatin1String("imageItem")) ? 1
                       : m_text.contains(QLatin1String("audioItem")) ? 2
                                                                     : 3;
    } else if (qName == QLatin1String("upnp:albumArtURI")) {
        c.albumArtURIs.append(OrvUpnpAlbumArtURI{m_albumArtProfile, m_text});
    } else if (qName == QLatin1String("upnp:icon")) {
        c.icon = m_text;
    } else if (qName == QLatin1String("dc:creator")) {
        c.creator = m_text;
    } else if (qName == QLatin1String("upnp:longDescription")) {
        c.longDescription = m_text;
    } else if (qName == QLatin1String("upnp:seriesTitle")) {
        c.seriesTitle = m_text;
    } else if (qName == QLatin1String("upnp:episodeNumber")) {
        c.episodeNumber = m_text;
    } else if (qName == QLatin1String("dc:date")) {
        c.date = didlDate(m_text);
    }
    return true;
}
