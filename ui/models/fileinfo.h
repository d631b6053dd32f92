#ifndef FILEINFO_H
#define FILEINFO_H

#include <QtCore/QHash>
#include <QtCore/QString>

namespace FileInfo {

enum FileType {
    NoType = 0,
    Video = 1,
    Music = 2,
    Picture = 3,
    Unsupported = 4
};

struct FileTypeInfo
{
    int type = NoType;
    QString iconName;
};

// Lower-case file suffix to the file type and its icon name ("Video",
// "Music", "Picture"); built once, for the board the program runs on.
const QHash<QString, FileTypeInfo> &SuffixToFileTypeMap();

} // namespace FileInfo

// False for video and music files on the boards that cannot play them.
bool stbSupportsFileType(int fileType);

#endif // FILEINFO_H
