#ifndef ORVTAGINFO_H
#define ORVTAGINFO_H

#include "orvframework_export.h"

#include <QtCore/QString>

class QDebug;

namespace Orv {

// The kind of a file, one bit per kind so callers can combine kinds into filters.
enum OrvMediaType {
    MediaNone = 0,
    MediaVideo = 1,
    MediaAudio = 2,
    MediaImage = 4,
    MediaTorrent = 8,
    MediaSubtitles = 16,
    MediaOther = 32,
    MediaAll = 255
};

} // namespace Orv

// The description of one media file: path, name, tags and media type.
class ORVFRAMEWORK_EXPORT OrvTagInfo
{
public:
    OrvTagInfo(const QString &filePath = QString());

    QString filePath() const { return m_filePath; }
    QString fileName() const { return m_fileName; }
    QString title() const { return m_title; }
    QString artist() const { return m_artist; }
    QString album() const { return m_album; }
    QString comment() const { return m_comment; }
    QString genre() const { return m_genre; }
    QString year() const { return m_year; }
    QString track() const { return m_track; }
    int lenght() const { return m_length; }
    Orv::OrvMediaType type() const { return m_type; }

    void setFilePath(const QString &value) { m_filePath = value; }
    void setFileName(const QString &value) { m_fileName = value; }
    void setTitle(const QString &value) { m_title = value; }
    void setArtist(const QString &value) { m_artist = value; }
    void setAlbum(const QString &value) { m_album = value; }
    void setComment(const QString &value) { m_comment = value; }
    void setGenre(const QString &value) { m_genre = value; }
    void setYear(const QString &value) { m_year = value; }
    void setTrack(const QString &value) { m_track = value; }
    void setType(Orv::OrvMediaType value) { m_type = value; }

    bool isValid() const { return !m_filePath.isEmpty(); }
    QString titleOrFileName() const { return m_title.isEmpty() ? m_fileName : m_title; }

    static Orv::OrvMediaType fileType(const QString &path);
    static OrvTagInfo parseFile(const QString &path);

private:
    QString m_filePath;
    QString m_fileName;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_comment;
    QString m_genre;
    QString m_year;
    QString m_track;
    int m_length = 0;
    Orv::OrvMediaType m_type = Orv::MediaNone;
};

ORVFRAMEWORK_EXPORT QDebug operator<<(QDebug debug, const OrvTagInfo &info);

#endif // ORVTAGINFO_H
