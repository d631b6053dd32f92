#include "infrastructure/helpers/orvimagepath.h"

namespace {
const QLatin1String FilePrefix("file://");
}

bool OrvImagePath::isImageFromInternet(const QString &path)
{
    return path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://"));
}

bool OrvImagePath::isImageFromResources(const QString &path)
{
    return path.startsWith(QLatin1String(":/"));
}

bool OrvImagePath::isImageFromFile(const QString &path)
{
    return path.startsWith(FilePrefix);
}

QString OrvImagePath::removeFilePrefix(QString &path)
{
    path.remove(FilePrefix);
    return path;
}

QString OrvImagePath::addFilePrefix(const QString &path)
{
    return FilePrefix + path;
}

QString OrvImagePath::channelImagePath;
QString OrvImagePath::programPosterPath;
QString OrvImagePath::bannerImagePath;
