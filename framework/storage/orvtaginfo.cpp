#include "storage/orvtaginfo.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

namespace {

QSet<QString> extensionSet(const char *list)
{
    const QStringList items = QString::fromLatin1(list).split(QLatin1Char(','));
    return QSet<QString>(items.cbegin(), items.cend());
}

// Each set is built once, on first use; static locals are thread-safe to initialise.
const QSet<QString> &audioExt()
{
    static const QSet<QString> set = extensionSet("aac,m4a,mp3,flac,ogg,wma,mp2,wav,ac3,dts");
    return set;
}

const QSet<QString> &videoExt()
{
    static const QSet<QString> set =
        extensionSet("ts,mkv,avi,mp4,wmv,vob,mov,asf,tp,trp,m1v,m2v,m2t,m2ts,m4v,m2p,mts,mpg,dat,flv,iso,ifo,mpeg,mfx");
    return set;
}

const QSet<QString> &imageExt()
{
    static const QSet<QString> set = extensionSet("jpeg,jpg,bmp,gif,png,tiff,tif");
    return set;
}

const QSet<QString> &torrentExt()
{
    static const QSet<QString> set = extensionSet("torrent");
    return set;
}

const QSet<QString> &subtitlesExt()
{
    static const QSet<QString> set = extensionSet("srt");
    return set;
}

QString fromTagString(const TagLib::String &value)
{
    return QString::fromUtf8(value.toCString(true));
}

QString numberOrEmpty(unsigned int value)
{
    return value ? QString::number(value) : QString();
}

} // namespace

OrvTagInfo::OrvTagInfo(const QString &filePath) : m_filePath(filePath)
{ }

Orv::OrvMediaType OrvTagInfo::fileType(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Orv::MediaNone;

    const QString suffix = info.suffix().toLower();
    if (videoExt().contains(suffix))
        return Orv::MediaVideo;
    if (imageExt().contains(suffix))
        return Orv::MediaImage;
    if (audioExt().contains(suffix))
        return Orv::MediaAudio;
    if (torrentExt().contains(suffix))
        return Orv::MediaTorrent;
    if (subtitlesExt().contains(suffix))
        return Orv::MediaSubtitles;
    return Orv::MediaOther;
}

OrvTagInfo OrvTagInfo::parseFile(const QString &path)
{
    OrvTagInfo info;
    info.m_type = fileType(path);
    info.m_fileName = QFileInfo(path).fileName();
    info.m_filePath = path;

    if (info.m_type != Orv::MediaVideo && info.m_type != Orv::MediaAudio)
        return info;

    const QByteArray encodedPath = path.toUtf8();
    TagLib::FileRef file(encodedPath.constData(), true, TagLib::AudioProperties::Average);
    if (file.isNull() || !file.tag())
        return info;

    const TagLib::Tag *tag = file.tag();
    info.m_title = fromTagString(tag->title());
    info.m_artist = fromTagString(tag->artist());
    info.m_album = fromTagString(tag->album());
    info.m_comment = fromTagString(tag->comment());
    info.m_genre = fromTagString(tag->genre());
    if (const TagLib::AudioProperties *properties = file.audioProperties())
        info.m_length = properties->lengthInSeconds();
    info.m_year = numberOrEmpty(tag->year());
    info.m_track = numberOrEmpty(tag->track());
    return info;
}

QDebug operator<<(QDebug debug, const OrvTagInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Tags: { "
                    << "FileName: " << info.fileName() << ", "
                    << "Title: " << info.title() << ", "
                    << "Artist: " << info.artist() << ", "
                    << "Album: " << info.album() << ", "
                    << "Comment: " << info.comment() << ", "
                    << "Genre: " << info.genre() << ", "
                    << "Year: " << info.year() << ", "
                    << "Track: " << info.track() << ", "
                    << "Length: " << info.lenght() << " }";
    return debug;
}
