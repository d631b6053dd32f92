#include "platform/client/tvhelper.h"

#include <QtCore/QStringList>

namespace {
const QString FailBackMarker = QStringLiteral("fb_");
}

int TvHelper::sourceForString(const QString &name)
{
    if (name == QLatin1String("url"))
        return UrlSource;
    if (name == QLatin1String("ottURL"))
        return OttUrlSource;
    if (name == QLatin1String("dvbtChannelName"))
        return DvbtSource;
    return UnknownSource;
}

QList<int> TvHelper::parseSources(const QString &text)
{
    QString sources = text;
    const int marker = text.indexOf(FailBackMarker);
    if (marker >= 0)
        sources = text.left(qMax(0, marker - 1)); // drop the separator before "fb_"
    QList<int> result;
    const QStringList pieces = sources.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces)
        result << sourceForString(piece);
    if (result.isEmpty())
        result << UrlSource;
    return result;
}

int TvHelper::parseFailBackSource(const QString &text)
{
    const int marker = text.indexOf(FailBackMarker);
    if (marker < 0)
        return UnknownSource;
    return sourceForString(text.mid(marker + FailBackMarker.size()));
}
