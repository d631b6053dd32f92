#ifndef ORVIMAGEPATH_H
#define ORVIMAGEPATH_H

#include <QtCore/QString>

// Tells image sources apart by their prefixes (all case-sensitive).
class OrvImagePath
{
public:
    static bool isImageFromInternet(const QString &path);
    static bool isImageFromResources(const QString &path);
    static bool isImageFromFile(const QString &path);
    // Removes every "file://" in place and returns a copy of the result.
    static QString removeFilePrefix(QString &path);
    // Always prepends "file://", also to a path that already has it.
    static QString addFilePrefix(const QString &path);

    // Prefixes of channel logo, programme poster and banner file names, set once at
    // start-up from the configuration; empty before.
    static QString channelImagePath;
    static QString programPosterPath;
    static QString bannerImagePath;

private:
    OrvImagePath() = delete;
};

#endif // ORVIMAGEPATH_H
