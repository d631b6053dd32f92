#ifndef DRALOSDK_PLAYERTYPES_H
#define DRALOSDK_PLAYERTYPES_H

// Value types of the SDK player: tracks, teletext pages and stream
// statistics.

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtCore/QVector>

namespace DraloSdk {

// Codec numbers: the high nibble is the kind (1 audio, 2 video,
// 3 subtitles, 4 teletext).
typedef int CodecType;

// One elementary track of the stream.
struct TrackInfo
{
    // A teletext page the stream announces (language, type, magazine, page).
    struct TeletextPOI
    {
        QString text;
        quint8 type = 0;
        quint8 magazine = 0;
        quint8 page = 0;
    };

    quint16 pid = 0;
    QString language; // ISO 639 code
    QString name;
    QString description;
    CodecType codecType = 0;
    int bitrate = 0;
    int channels = 0;
    int sampleRate = 0;
    int channelLayout = 0;
    CodecType refinedCodecType = 0;
    int width = 0;
    int height = 0;
    QList<TeletextPOI> teletextPOIs;

    bool isAudio() const { return kind() == 0x1000; }
    bool isVideo() const { return kind() == 0x2000; }
    bool isSubtitles() const { return kind() == 0x3000; }
    bool isTeletext() const { return kind() == 0x4000; }

private:
    int kind() const { return (refinedCodecType ? refinedCodecType : codecType) & 0xF000; }
};

// Tracks by PID.
typedef QMap<int, TrackInfo> TracksInfoMap;

// One character cell of a decoded teletext page.
class TeletextChar
{
public:
    enum Attribute {
        DoubleHeight = 2
    };

    TeletextChar() = default;
    TeletextChar(int foreground, int background, int attributes, bool boxed, bool concealed, QChar character)
        : foreground(foreground)
        , background(background)
        , attributes(attributes)
        , boxed(boxed)
        , concealed(concealed)
        , character(character)
    { }

    QChar unicode() const { return character; }

    int foreground = 3; // Qt::GlobalColor
    int background = 2;
    int attributes = 0;
    bool boxed = false;
    bool concealed = false;
    QChar character = QLatin1Char(' ');
};

// A decoded teletext page; the id changes whenever the content does.
class TeletextPage
{
public:
    TeletextPage(int rows = 25, int columns = 40);

    QUuid id() const { return m_id; }
    void setId(const QUuid &id) { m_id = id; }
    bool isBoxedMode() const { return m_boxedMode; }
    void setBoxedMode(bool boxed) { m_boxedMode = boxed; }

    int totalRows() const { return m_rows; }
    int totalColumns() const { return m_columns; }
    // A blank cell outside the page.
    const TeletextChar &at(int row, int column) const;
    void set(int row, int column, const TeletextChar &cell);

    // The fast-text links 0 to 5: (magazine << 8) | page, -1 for none.
    int link(int index) const;
    void setLink(int index, int link);

    // Writes the page's text to the log.
    void dump() const;

private:
    QUuid m_id;
    bool m_boxedMode = false;
    int m_rows;
    int m_columns;
    QVector<TeletextChar> m_cells;
    int m_links[6] = {-1, -1, -1, -1, -1, -1};
};

// Quality counters of the current stream, in the SDK's order.
struct StreamStatistics
{
    int streamType = 0;
    int hlsPlayingBitrate = 0;
    int hlsDownloadingBitrate = 0;
    QList<int> hlsBitrates;
    double hlsBufferDuration = 0;
    QUrl hlsPlaylistUrl;
    QString hlsPlaylistIp;
    QUrl hlsChildPlaylistUrl;
    QString hlsChildPlaylistIp;
    QUrl hlsChunkUrl;
    QString hlsChunkIp;
    int hlsChunkSpeed = 0;
    int inputBitrate = 0;
    int packetsLost = 0;
    int packetsTooEarly = 0;
    int packetsTooLate = 0;
    int videoFrameRate = 0;
    int videoBufferUsage = 0;
    int videoBitrate = 0;
    int videoPicturesDisplayedCount = 0;
    int videoDataErrorCount = 0;
    int videoPictureDecodingErrorCount = 0;
    int videoUnderflowCount = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    int audioBufferUsage = 0;
    int audioBitrate = 0;
    int subtitlesBufferUsage = 0;
    int injectorBufferUsage = 0;
};

} // namespace DraloSdk

#endif // DRALOSDK_PLAYERTYPES_H
