#include "player/orvtrackinfo.h"

#include "core/orvid.h"
#include "core/orvlogmessage.h"
#include "player/orvlanguages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

namespace {

struct CodecName
{
    int codec;
    const char *shortName;
    const char *longName;
};

// Searched in this order; the zero row ends it.
const CodecName codecNames[] = {
    {0x1000, "mpeg1", nullptr},
    {0x1001, "mpeg2", nullptr},
    {0x1002, "aac", nullptr},
    {0x1003, "aac latm", nullptr},
    {0x1004, "ac3", "Dolby Digital"},
    {0x1005, "eac3", "Dolby Digital Plus"},
    {0x1006, "dts", nullptr},
    {0x1007, "pcm", nullptr},
    {0x1008, "lpcm", nullptr},
    {0x1009, "wma", nullptr},
    {0x100A, "wma pro", nullptr},
    {0x100B, "mp3", nullptr},
    {0x100C, "flac", nullptr},
    {0x100E, "alac", nullptr},
    {0x100F, "cook", nullptr},
    {0x1010, "pcm s16le", nullptr},
    {0x3000, "dvb", nullptr},
    {0x3001, "srt", nullptr},
    {0x3002, "text", nullptr},
    {0x3003, "mov text", nullptr},
    {0x3004, "subrip", nullptr},
    {0x3005, "pgs", nullptr},
    {0x3006, "ssa", nullptr},
    {0x3007, "teletext subtitles", nullptr},
    {0x3008, "teletext subtitles for hearing impaired", nullptr},
    {0x2000, "mpeg1video", nullptr},
    {0x2001, "mpeg2video", nullptr},
    {0x2002, "mpeg4", nullptr},
    {0x2003, "h264", nullptr},
    {0x2004, "vc1", nullptr},
    {0x2005, "flv", nullptr},
    {0x2006, "mjpeg", nullptr},
    {0x2007, "h263", nullptr},
    {0x2008, "vp6", nullptr},
    {0x2009, "vp6f", nullptr},
    {0x200A, "vp8", nullptr},
    {0x200B, "theora", nullptr},
    {0x200C, "hevc", nullptr},
    {0x4000, "teletext", nullptr},
    {0, nullptr, nullptr},
};

const CodecName *findCodec(int codec)
{
    for (const CodecName *row = codecNames; row->codec != 0; ++row) {
        if (row->codec == codec)
            return row;
    }
    return nullptr;
}

const char *const channelLayoutNames[] = {
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "mono"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "stereo"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "2.1"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "surround"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "4.0"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "2.2"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "quad"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "5.0"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "5.1"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "5.0(back)"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "5.1(back)"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "7.0"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "7.1"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "7.1(wide)"),
    QT_TRANSLATE_NOOP("AudioChannelsLayout", "stereo downmix"),
};

const char *const teletextTypeNames[] = {
    QT_TRANSLATE_NOOP("TeletextType", "Initial"),
    QT_TRANSLATE_NOOP("TeletextType", "Subtitles"),
    QT_TRANSLATE_NOOP("TeletextType", "Additional information"),
    QT_TRANSLATE_NOOP("TeletextType", "Programme schedule"),
    QT_TRANSLATE_NOOP("TeletextType", "Subtitles for hearing impaired people"),
};

void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

void warn(const char *signature, const char *what, const QString &code)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << what << code;
}

bool sameCode(const char *tableCode, const QString &code)
{
    return tableCode && code.compare(QLatin1String(tableCode), Qt::CaseInsensitive) == 0;
}

// The row of a three-letter code, or null after the warning that explains why.
const OrvLanguageCodes *findIso3(const char *signature, const QString &code, bool *ok)
{
    setOk(ok, false);
    if (code.size() != 3) {
        warn(signature, "invalid language code:", code);
        return nullptr;
    }
    for (const OrvLanguageCodes *row = languagesMap; row->iso639_2T; ++row) {
        if (sameCode(row->iso639_2T, code) || sameCode(row->iso639_2B, code))
            return row;
    }
    warn(signature, "unknown language code:", code);
    return nullptr;
}

} // namespace

OrvTrackInfo::OrvTrackInfo() : OrvTrackInfo(-1, QString(), QString(), QString())
{ }

OrvTrackInfo::OrvTrackInfo(int pid, const QString &language, const QString &name, const QString &description)
    : pid(pid)
    , language(language)
    , name(name)
    , description(description)
    , codec(Codec_Unknown)
    , channels(0)
    , bitrate(0)
    , sampleRate(0)
    , channelsLayout(Layout_None)
    , videoValue1(0)
    , videoValue2(0)
    , extraValue1(1)
    , extraValue2(-1)
{ }

QString OrvTrackInfo::codecName() const
{
    return codecTypeToString(codec);
}

QString OrvTrackInfo::codecLongName() const
{
    const CodecName *row = findCodec(codec);
    if (!row)
        return QStringLiteral("???");
    return QString::fromLatin1(row->longName ? row->longName : row->shortName);
}

QString OrvTrackInfo::codecTypeToString(CodecType codec)
{
    const CodecName *row = findCodec(codec);
    return row ? QString::fromLatin1(row->shortName) : QStringLiteral("???");
}

QString OrvTrackInfo::channelsLayoutToString(AudioChannelsLayout layout)
{
    const int value = layout;
    if (value < 1 || value > 15)
        return QStringLiteral("???");
    return QCoreApplication::translate("AudioChannelsLayout", channelLayoutNames[value - 1]);
}

QString OrvTrackInfo::teletextTypeToString(quint8 type)
{
    if (type < 1 || type > 5)
        return QStringLiteral("???");
    return QCoreApplication::translate("TeletextType", teletextTypeNames[type - 1]);
}

QString OrvTrackInfo::languageName(const QString &code, bool *ok)
{
    static const char signature[] = "static QString OrvTrackInfo::languageName(const QString&, bool*)";
    const OrvLanguageCodes *row = findIso3(signature, code, ok);
    if (!row)
        return code;
    setOk(ok, true);
    if (code == QLatin1String("qaa"))
        return code;
    if (!row->englishName) {
        warn(signature, "no name for language code:", code);
        return code;
    }
    return QString::fromUtf8(row->englishName);
}

QString OrvTrackInfo::languageNativeName(const QString &code, bool *ok)
{
    static const char signature[] = "static QString OrvTrackInfo::languageNativeName(const QString&, bool*)";
    const OrvLanguageCodes *row = findIso3(signature, code, ok);
    if (!row)
        return code;
    setOk(ok, true);
    if (row->nativeName)
        return QString::fromUtf8(row->nativeName);
    if (row->englishName)
        return QString::fromUtf8(row->englishName);
    warn(signature, "no native or english name for language code:", code);
    return code;
}

QString OrvTrackInfo::convertISO3toISO2languageName(const QString &code, bool *ok)
{
    static const char signature[] = "static QString OrvTrackInfo::convertISO3toISO2languageName(const QString&, bool*)";
    const OrvLanguageCodes *row = findIso3(signature, code, ok);
    if (!row)
        return code;
    setOk(ok, true);
    if (!row->iso639_1) {
        warn(signature, "no ISO2 name for language code:", code);
        return code;
    }
    return QString::fromLatin1(row->iso639_1);
}

QString OrvTrackInfo::convertISO2toISO3languageName(const QString &code, bool *ok)
{
    static const char signature[] = "static QString OrvTrackInfo::convertISO2toISO3languageName(const QString&, bool*)";
    setOk(ok, false);
    if (code.size() != 2) {
        warn(signature, "invalid language code:", code);
        return code;
    }
    for (const OrvLanguageCodes *row = languagesMap; row->iso639_2T; ++row) {
        if (!sameCode(row->iso639_1, code))
            continue;
        setOk(ok, true);
        if (!row->iso639_2T) {
            warn(signature, "no ISO3 name for language code:", code);
            return code;
        }
        return QString::fromLatin1(row->iso639_2T);
    }
    warn(signature, "unknown language code:", code);
    return code;
}

QTextStream &operator<<(QTextStream &stream, const OrvId &id)
{
    stream << id.value();
    return stream;
}

QTextStream &operator>>(QTextStream &stream, OrvId &id)
{
    QString word;
    stream >> word;
    bool ok = false;
    const qint64 value = word.toLongLong(&ok, 10);
    id = OrvId(ok ? value : 0);
    return stream;
}

#include "moc_orvtrackinfo.cpp"
