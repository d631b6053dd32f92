#ifndef ORVTRACKINFO_H
#define ORVTRACKINFO_H

#include "orvframework_export.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvId;
class QTextStream;

// One elementary track of the playing stream (audio, video, subtitles or
// teletext) as the device back-end reports it, with the display names of
// codecs, channel layouts, teletext page kinds and languages.
class ORVFRAMEWORK_EXPORT OrvTrackInfo
{
    Q_GADGET
public:
    // The high nibble of the 16-bit value is the kind: 1 audio, 2 video,
    // 3 subtitles, 4 teletext.
    enum CodecType {
        Codec_Unknown = 0,
        Codec_Audio_MPEG1 = 0x1000,
        Codec_Audio_MPEG2 = 0x1001,
        Codec_Audio_AAC = 0x1002,
        Codec_Audio_AAC_LATM = 0x1003,
        Codec_Audio_AC3 = 0x1004,
        Codec_Audio_EAC3 = 0x1005,
        Codec_Audio_DTS = 0x1006,
        Codec_Audio_PCM = 0x1007,
        Codec_Audio_LPCM = 0x1008,
        Codec_Audio_WMA = 0x1009,
        Codec_Audio_WMAPro = 0x100A,
        Codec_Audio_MP3 = 0x100B,
        Codec_Audio_FLAC = 0x100C,
        Codec_Audio_ALAC = 0x100E,
        Codec_Audio_Cook = 0x100F,
        Codec_Audio_PCM_S16LE = 0x1010,
        Codec_Video_MPEG1 = 0x2000,
        Codec_Video_MPEG2 = 0x2001,
        Codec_Video_MPEG4 = 0x2002,
        Codec_Video_H264 = 0x2003,
        Codec_Video_VC1 = 0x2004,
        Codec_Video_FLV = 0x2005,
        Codec_Video_MJPEG = 0x2006,
        Codec_Video_H263 = 0x2007,
        Codec_Video_VP6 = 0x2008,
        Codec_Video_VP6F = 0x2009,
        Codec_Video_VP8 = 0x200A,
        Codec_Video_Theora = 0x200B,
        Codec_Video_HEVC = 0x200C,
        Codec_Subtitles_DVB = 0x3000,
        Codec_Subtitles_SRT = 0x3001,
        Codec_Subtitles_Text = 0x3002,
        Codec_Subtitles_MovText = 0x3003,
        Codec_Subtitles_Subrip = 0x3004,
        Codec_Subtitles_PGS = 0x3005,
        Codec_Subtitles_SSA = 0x3006,
        Codec_Subtitles_Teletext = 0x3007,
        Codec_Subtitles_TeletextHearingImpaired = 0x3008,
        Codec_Teletext = 0x4000
    };
    Q_ENUM(CodecType)

    enum AudioChannelsLayout {
        Layout_None = 0,
        Layout_Mono = 1,
        Layout_Stereo = 2,
        Layout_2_1 = 3,
        Layout_Surround = 4,
        Layout_4_0 = 5,
        Layout_2_2 = 6,
        Layout_Quad = 7,
        Layout_5_0 = 8,
        Layout_5_1 = 9,
        Layout_5_0_Back = 10,
        Layout_5_1_Back = 11,
        Layout_7_0 = 12,
        Layout_7_1 = 13,
        Layout_7_1_Wide = 14,
        Layout_StereoDownmix = 15
    };
    Q_ENUM(AudioChannelsLayout)

    // A page of interest of a teletext track, as the device reports it.
    struct TeletextPOI
    {
        QString text;
        quint8 type = 0;
        quint8 magazine = 0;
        quint8 page = 0;
    };

    OrvTrackInfo();
    OrvTrackInfo(int pid, const QString &language, const QString &name, const QString &description);

    QString codecName() const;
    // The long name, else the short name, else "???".
    QString codecLongName() const;

    // The short name, or "???" for a value not in the table.
    static QString codecTypeToString(CodecType codec);
    // Translated; "???" for 0 and values above 15.
    static QString channelsLayoutToString(AudioChannelsLayout layout);
    // The teletext_type values 1 to 5, translated; "???" for others.
    static QString teletextTypeToString(quint8 type);

    // Look-ups in languagesMap. They always return a text (the code itself
    // when nothing fits) and set ok, when given, to whether the code was
    // found. Three-letter codes match the T or the B code, ignoring case.
    static QString languageName(const QString &code, bool *ok = nullptr);
    static QString languageNativeName(const QString &code, bool *ok = nullptr);
    static QString convertISO3toISO2languageName(const QString &code, bool *ok = nullptr);
    static QString convertISO2toISO3languageName(const QString &code, bool *ok = nullptr);

    int pid;
    QString language; // ISO 639-2 code as the stream gives it
    QString name;
    QString description;
    CodecType codec;
    int channels;
    int bitrate;    // bits per second
    int sampleRate; // Hz
    AudioChannelsLayout channelsLayout;
    int videoValue1;
    int videoValue2;
    int extraValue1;
    QList<TeletextPOI> teletextPOIs;
    // The hearing-impaired flag: -1 unknown, else 0 or 1.
    int extraValue2;
};

Q_DECLARE_METATYPE(OrvTrackInfo)

// The player hands out subtitle tracks as track descriptions.
typedef OrvTrackInfo OrvSubtitlesTrackInfo;

// Text streaming of identifiers: the number in decimal; reading takes one
// word, and a word that is not a decimal number gives the null id.
ORVFRAMEWORK_EXPORT QTextStream &operator<<(QTextStream &stream, const OrvId &id);
ORVFRAMEWORK_EXPORT QTextStream &operator>>(QTextStream &stream, OrvId &id);

#endif // ORVTRACKINFO_H
