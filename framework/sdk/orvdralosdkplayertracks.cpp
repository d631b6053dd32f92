#include "sdk/orvdralosdkplayer.h"
#include "sdk/orvdralosdkplayer_p.h"
#include "sdk/orvdralosdkstb_p.h"
#include "sdk/orvdralosdkteletextrenderer.h"

#include "core/orvsubtitles.h"
#include "player/orvlanguages.h"

#include <dralosdk/player.h>
#include <dralosdk/settings.h>

#include <QtCore/QDebug>
#include <QtCore5Compat/QTextCodec>
#include <QtGui/QFont>

const int g_teletext_search_page_header[2][40] = {
    {' ', -1,  -1,  -1,  '.', '0', '0', ' ', 'S', 'E', 'A', 'R', 'C', 'H', 'I', 'N', 'G', ' ', '.', '.',
     '.', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
    {' ', -1,  -1,  -1,  '.', '0', '0', ' ', 0x041F, 0x041E, 0x0418, 0x0421, 0x041A, ' ', '.', '.', '.', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',    ' ',    ' ',    ' ',    ' ',    ' ', ' ', ' ', ' ', ' ', ' ', ' '},
};

namespace {

const int s_teletextSubtitleIdLimit = 0x10000;

OrvTrackInfo fromSdkTrack(const DraloSdk::TrackInfo &track)
{
    OrvTrackInfo info(track.pid, track.language, track.name, track.description);
    info.codec = OrvDraloSdkPlayer::fromSdkCodecType(track.refinedCodecType ? track.refinedCodecType : track.codecType);
    return info;
}

int packTeletextSubtitleId(const DraloSdk::TrackInfo::TeletextPOI &poi, quint16 pid)
{
    return int((quint32(poi.magazine) << 24) | (quint32(poi.page) << 16) | pid);
}

uchar idMagazine(int id)
{
    return uchar((quint32(id) >> 24) & 0xF);
}

uchar idPage(int id)
{
    return uchar((quint32(id) >> 16) & 0xFF);
}

} // namespace

OrvTrackInfo::CodecType OrvDraloSdkPlayer::fromSdkCodecType(int sdkCodec)
{
    for (const OrvDraloSdkCodecType *row = g_dralosdkCodecTypeMap; row->sdkCodec; ++row) {
        if (row->sdkCodec == sdkCodec)
            return OrvTrackInfo::CodecType(row->codec);
    }
    return OrvTrackInfo::Codec_Unknown;
}

QList<OrvTrackInfo> OrvDraloSdkPlayer::audioTracks(bool *ok) const
{
    QList<OrvTrackInfo> tracks;
    const DraloSdk::TracksInfoMap sdkTracks = d_ptr->sdkPlayer->audioTracks(ok);
    for (const DraloSdk::TrackInfo &track : sdkTracks) {
        if (!track.isAudio())
            continue;
        OrvTrackInfo info = fromSdkTrack(track);
        info.channels = track.channels;
        info.bitrate = track.bitrate;
        info.sampleRate = track.sampleRate;
        info.channelsLayout = (track.channelLayout >= 1 && track.channelLayout <= 15)
                                  ? OrvTrackInfo::AudioChannelsLayout(track.channelLayout)
                                  : OrvTrackInfo::Layout_None;
        tracks << info;
    }
    return tracks;
}

OrvTrackInfo OrvDraloSdkPlayer::currentAudioTrack(bool *ok) const
{
    const int id = d_ptr->sdkPlayer->audioTrackID();
    const QList<OrvTrackInfo> tracks = audioTracks(ok);
    if (ok && !*ok)
        return OrvTrackInfo();
    for (const OrvTrackInfo &track : tracks) {
        if (track.pid == id) {
            if (ok)
                *ok = true;
            return track;
        }
    }
    if (ok)
        *ok = false;
    return OrvTrackInfo();
}

void OrvDraloSdkPlayer::setAudioTrack(int id)
{
    d_ptr->sdkPlayer->setAudioTrack(id);
}

bool OrvDraloSdkPlayer::loadExternalAudio(const QUrl &url)
{
    return d_ptr->sdkPlayer->loadExternalAudio(url);
}

QString OrvDraloSdkPlayer::preferredAudioLanguage() const
{
    return DraloSdk::Settings::instance()->preferredAudioLanguage();
}

QString OrvDraloSdkPlayer::preferredSubtitlesLanguage() const
{
    return DraloSdk::Settings::instance()->preferredSubtitlesLanguage();
}

QStringList OrvDraloSdkPlayer::listOfSupportedPreferedAudioLanguages() const
{
    QStringList codes;
    for (const OrvLanguageCodes *row = languagesMap; row->iso639_2T; ++row) {
        codes << QString::fromLatin1(row->iso639_2T);
        if (row->iso639_2B)
            codes << QString::fromLatin1(row->iso639_2B);
    }
    return codes;
}

namespace {

bool checkLanguage(const char *signature, const QString &language, const QStringList &supported)
{
    if (supported.contains(language, Qt::CaseSensitive))
        return true;
    qWarning() << signature << "lang" << language
               << "is not supported. Use one of following:" << QStringLiteral("(%1)").arg(supported.join(QStringLiteral(", ")));
    return false;
}

} // namespace

bool OrvDraloSdkPlayer::setPreferredAudioLanguage(const QString &language)
{
    if (!checkLanguage("virtual bool OrvDraloSdkPlayer::setPreferredAudioLanguage(const QString&)", language,
                       listOfSupportedPreferedAudioLanguages()))
        return false;
    return DraloSdk::Settings::instance()->setPreferredAudioLanguage(language);
}

bool OrvDraloSdkPlayer::setPreferredSubtitlesLanguage(const QString &language)
{
    if (!checkLanguage("virtual bool OrvDraloSdkPlayer::setPreferredSubtitlesLanguage(const QString&)", language,
                       listOfSupportedPreferedAudioLanguages()))
        return false;
    return DraloSdk::Settings::instance()->setPreferredSubtitlesLanguage(language);
}

bool OrvDraloSdkPlayer::videoTrackInfo(OrvTrackInfo &info) const
{
    info = OrvTrackInfo();
    DraloSdk::TrackInfo track;
    const bool found = d_ptr->sdkPlayer->videoTrackInfo(track);
    if (found) {
        info.codec = fromSdkCodecType(track.refinedCodecType ? track.refinedCodecType : track.codecType);
        info.videoValue1 = track.width;
        info.videoValue2 = track.height;
    }
    return found;
}

QList<OrvTrackInfo> OrvDraloSdkPlayer::subtitlesTracks(bool *ok) const
{
    QList<OrvTrackInfo> tracks;
    const DraloSdk::TracksInfoMap sdkTracks = d_ptr->sdkPlayer->subtitlesTracks(ok);
    for (const DraloSdk::TrackInfo &track : sdkTracks) {
        if (track.isSubtitles())
            tracks << fromSdkTrack(track);
    }
    if (d_ptr->detectSubtitlesMode != 0) {
        const DraloSdk::TracksInfoMap teletext = d_ptr->sdkPlayer->teletextTracks(ok);
        for (const DraloSdk::TrackInfo &track : teletext) {
            for (const DraloSdk::TrackInfo::TeletextPOI &poi : track.teletextPOIs) {
                if (poi.type != 2 && poi.type != 5)
                    continue;
                OrvTrackInfo info(packTeletextSubtitleId(poi, track.pid), poi.text, QString(), QString());
                const bool hearingImpaired = poi.type == 5;
                info.codec = hearingImpaired ? OrvTrackInfo::Codec_Subtitles_TeletextHearingImpaired
                                             : OrvTrackInfo::Codec_Subtitles_Teletext;
                info.extraValue2 = hearingImpaired ? 1 : 0;
                tracks << info;
            }
        }
    }
    if (ok)
        *ok = true;
    return tracks;
}

OrvSubtitlesTrackInfo OrvDraloSdkPlayer::currentSubtitlesTrack(bool *ok) const
{
    const QList<OrvTrackInfo> tracks = subtitlesTracks(nullptr);
    OrvTrackInfo found;
    if (d_ptr->detectSubtitlesMode != 0 && d_ptr->subtitleMagazine != 255) {
        for (const OrvTrackInfo &track : tracks) {
            if ((track.codec == OrvTrackInfo::Codec_Subtitles_Teletext
                 || track.codec == OrvTrackInfo::Codec_Subtitles_TeletextHearingImpaired)
                && idMagazine(track.pid) == d_ptr->subtitleMagazine && idPage(track.pid) == d_ptr->subtitlePageNumber) {
                found = track;
                break;
            }
        }
    } else {
        const int id = d_ptr->sdkPlayer->subtitlesTrackID();
        for (const OrvTrackInfo &track : tracks) {
            if (track.pid == id) {
                found = track;
                break;
            }
        }
    }
    if (ok)
        *ok = found.pid != -1;
    return found;
}

void OrvDraloSdkPlayer::setSubtitlesTrack(int id)
{
    Q_D(OrvDraloSdkPlayer);
    if (d->detectSubtitlesMode == 0) {
        d->sdkPlayer->setSubtitlesTrack(id);
        return;
    }
    if (id > s_teletextSubtitleIdLimit) {
        d->sdkPlayer->setSubtitlesTrack(-1);
        d->subtitleMagazine = idMagazine(id);
        d->subtitlePageNumber = idPage(id);
        if (d->teletextMagazine == 255)
            d->sdkPlayer->setTeletextPage(d->subtitleMagazine, d->subtitlePageNumber);
        return;
    }
    if (d->teletextMagazine == 255 && d->subtitleMagazine != 255)
        d->sdkPlayer->setTeletextPage(255, 255);
    d->subtitleMagazine = 255;
    d->subtitlePageNumber = 255;
    d->sdkPlayer->setSubtitlesTrack(id);
}

OrvSubtitles OrvDraloSdkPlayer::getSubtitles()
{
    Q_D(OrvDraloSdkPlayer);
    const OrvPlayer::TeletextRenderFlags noBackground(OrvPlayer::TeletextRender_NoBackground);
    if (d->detectSubtitlesMode != 0 && d->subtitleMagazine != 255) {
        const QSharedPointer<DraloSdk::TeletextPage> page =
            d->sdkPlayer->teletextPage(d->subtitleMagazine, d->subtitlePageNumber);
        if (!page)
            return OrvSubtitles();
        if (d->detectSubtitlesMode == DetectSubtitlesInTeletext_AsImages) {
            QRect rect;
            d->teletextRenderer->drawPage(page, noBackground, &rect);
            return OrvSubtitles(d->teletextRenderer->image(), rect, 0);
        }
        return OrvSubtitles(d->teletextRenderer->getText(page, noBackground), 0);
    }
    const DraloSdk::Player::Subtitles subtitles = d->sdkPlayer->currentSubtitles();
    if (subtitles.kind == 1)
        return OrvSubtitles(new QString(subtitles.text), 0);
    if (subtitles.kind == 3) {
        QVector<QPair<QImage, QRect>> bitmaps;
        for (const QImage &image : subtitles.images)
            bitmaps.append(qMakePair(image, QRect()));
        return OrvSubtitles(bitmaps, 0);
    }
    return OrvSubtitles();
}

void OrvDraloSdkPlayer::subtitlesShow()
{
    d_ptr->sdkPlayer->subtitlesShow();
}

void OrvDraloSdkPlayer::subtitlesHide()
{
    d_ptr->sdkPlayer->subtitlesHide();
}

bool OrvDraloSdkPlayer::areSubtitlesEnabled() const
{
    qWarning() << "virtual bool OrvDraloSdkPlayer::areSubtitlesEnabled() const"
               << "TODO: implement me !!!";
    return false;
}

void OrvDraloSdkPlayer::setSubtitlesTextCodec(QTextCodec *codec)
{
    DraloSdk::Settings::instance()->setSubtitlesTextCodec(codec);
}

bool OrvDraloSdkPlayer::setSubtitlesTextCodec(const QByteArray &codecName)
{
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return false;
    setSubtitlesTextCodec(codec);
    return true;
}

void OrvDraloSdkPlayer::setSubtitlesFont(const QFont &font)
{
    DraloSdk::Settings::instance()->setSubtitlesFont(font);
}

namespace {

// Callers pass weights on the old 0 to 99 scale (50 normal, 75 bold); Qt 6
// weights run from 100 to 900.
QFont::Weight weightFromLegacy(int weight)
{
    static const struct
    {
        int legacy;
        QFont::Weight weight;
    } table[] = {{0, QFont::Thin},      {12, QFont::ExtraLight}, {25, QFont::Light},     {50, QFont::Normal}, {57, QFont::Medium},
                 {63, QFont::DemiBold}, {75, QFont::Bold},       {81, QFont::ExtraBold}, {87, QFont::Black}};
    QFont::Weight result = QFont::Thin;
    for (const auto &row : table) {
        if (weight >= row.legacy)
            result = row.weight;
    }
    return result;
}

} // namespace

void OrvDraloSdkPlayer::setSubtitlesFont(const QString &family, int pointSize, int weight, bool italic)
{
    setSubtitlesFont(QFont(family, pointSize, weightFromLegacy(weight), italic));
}

void OrvDraloSdkPlayer::setSubtitlesOffset(float seconds)
{
    d_ptr->sdkPlayer->setSubtitlesOffset(seconds);
}

bool OrvDraloSdkPlayer::loadExternalSubtitles(const QUrl &url)
{
    const bool loaded = d_ptr->sdkPlayer->loadExternalSubtitles(url);
    if (loaded)
        Q_EMIT externalSubtitlesLoaded(url);
    return loaded;
}

void OrvDraloSdkPlayer::setTeletextPage(uchar magazine, uchar page)
{
    Q_D(OrvDraloSdkPlayer);
    d->teletextMagazine = magazine;
    d->teletextPageNumber = page;
    if (d->detectSubtitlesMode != 0 && magazine == 255 && d->subtitleMagazine != 255)
        d->sdkPlayer->setTeletextPage(d->subtitleMagazine, d->subtitlePageNumber);
    else
        d->sdkPlayer->setTeletextPage(magazine, page);
}

bool OrvDraloSdkPlayer::getCurrentTeletextPage(uchar *magazine, uchar *page) const
{
    if (magazine)
        *magazine = d_ptr->teletextMagazine;
    if (page)
        *page = d_ptr->teletextPageNumber;
    return d_ptr->teletextMagazine != 255;
}

void OrvDraloSdkPlayer::setTeletextRenderStyle(const QFont &font)
{
    d_ptr->teletextRenderer.reset(new OrvDraloSdkTeletextRenderer(font));
}

namespace {

bool isEmptyPage(const DraloSdk::TeletextPage &page)
{
    for (int row = 0; row < page.totalRows(); ++row) {
        for (int column = 0; column < page.totalColumns(); ++column) {
            if (page.at(row, column).unicode().unicode() > 32)
                return false;
        }
    }
    return true;
}

bool isSearchPage(const DraloSdk::TeletextPage &page)
{
    const int columns = qMin(page.totalColumns(), 40);
    for (const auto &header : g_teletext_search_page_header) {
        bool matches = true;
        for (int column = 0; column < columns && matches; ++column)
            matches = header[column] == -1 || header[column] == page.at(0, column).unicode().unicode();
        if (matches)
            return true;
    }
    return false;
}

} // namespace

QImage *OrvDraloSdkPlayer::renderTeletextPage(uchar magazine, uchar page, TeletextRenderFlags flags, QRect *rect) const
{
    const QSharedPointer<DraloSdk::TeletextPage> content = d_ptr->sdkPlayer->teletextPage(magazine, page);
    if (!content)
        return nullptr;
    if (flags.testFlag(TeletextRender_Flag4) && isEmptyPage(*content))
        return nullptr;
    if (flags.testFlag(TeletextRender_Flag8) && isSearchPage(*content))
        return nullptr;
    d_ptr->teletextRenderer->drawPage(content, flags, rect);
    return d_ptr->teletextRenderer->image().data();
}

bool OrvDraloSdkPlayer::gotoTeletextLink(int index)
{
    Q_D(OrvDraloSdkPlayer);
    static const char sig[] = "virtual bool OrvDraloSdkPlayer::gotoTeletextLink(int)";
    const QSharedPointer<DraloSdk::TeletextPage> page = d->sdkPlayer->teletextPage(d->teletextMagazine, d->teletextPageNumber);
    if (!page) {
        qWarning() << sig << "no teletext page with magazine" << d->teletextMagazine << "and page" << d->teletextPageNumber;
        return false;
    }
    const int link = (index >= 0 && index <= 5) ? page->link(index) : -1;
    if (link == -1) {
        qWarning() << sig << "no page link" << index;
        return false;
    }
    setTeletextPage(uchar((link >> 8) & 0xF), uchar(link & 0xFF));
    return true;
}

OrvTrackInfo OrvDraloSdkPlayer::currentTeletextTrack(bool *ok) const
{
    const int id = d_ptr->sdkPlayer->teletextTrackID();
    const DraloSdk::TracksInfoMap tracks = d_ptr->sdkPlayer->teletextTracks(ok);
    OrvTrackInfo result;
    for (const DraloSdk::TrackInfo &track : tracks) {
        if (track.pid != id)
            continue;
        result = OrvTrackInfo(track.pid, track.language, track.name, track.description);
        if (track.codecType == OrvTrackInfo::Codec_Teletext) {
            result.codec = OrvTrackInfo::Codec_Teletext;
            for (const DraloSdk::TrackInfo::TeletextPOI &poi : track.teletextPOIs)
                result.teletextPOIs.append({poi.text, poi.type, poi.magazine, poi.page});
        }
        break;
    }
    if (ok)
        *ok = true;
    return result;
}

void OrvDraloSdkPlayer::setTeletextDefaultLanguage(const QString &language)
{
    d_ptr->sdkPlayer->setTeletextDefaultLanguage(language);
    d_ptr->teletextRenderer->setDirty();
}

void OrvDraloSdkPlayer::setDetectSubtitlesInTeletext(DetectSubtitlesInTeletext mode)
{
    if (int(mode) == d_ptr->detectSubtitlesMode)
        return;
    d_ptr->detectSubtitlesMode = int(mode);
    Q_EMIT tracksUpdated();
}
