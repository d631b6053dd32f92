#include "models/fileinfo.h"

#include "core/orvstb.h"

namespace {

unsigned boardType()
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->boardType() : 0;
}

} // namespace

namespace FileInfo {

const QHash<QString, FileTypeInfo> &SuffixToFileTypeMap()
{
    static const QHash<QString, FileTypeInfo> map = [] {
        QHash<QString, FileTypeInfo> table;
        const auto add = [&table](std::initializer_list<const char *> suffixes, int type, const QString &icon) {
            for (const char *suffix : suffixes)
                table.insert(QString::fromLatin1(suffix), FileTypeInfo{type, icon});
        };
        add({"avi", "mkv", "ts", "mp4", "m2p", "mpeg", "mpg", "m2ts", "mfx", "wmv", "asf"}, Video, QStringLiteral("Video"));
        add({"mp3", "aac"}, Music, QStringLiteral("Music"));
        if (boardType() != 13)
            add({"ogg", "mp2", "wav", "ac3", "dts", "wma", "m4a", "flac"}, Music, QStringLiteral("Music"));
        add({"jpg", "tif", "png", "gif", "bmp", "jpeg", "tiff"}, Picture, QStringLiteral("Picture"));
        return table;
    }();
    return map;
}

} // namespace FileInfo

bool stbSupportsFileType(int fileType)
{
    if (fileType != FileInfo::Video && fileType != FileInfo::Music)
        return true;
    const unsigned board = boardType();
    return board != 10 && board != 11 && board != 12;
}
