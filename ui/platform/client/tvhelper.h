#ifndef TVHELPER_H
#define TVHELPER_H

#include <QtCore/QList>
#include <QtCore/QString>

// The account's TV source preference: "dvbtChannelName+ottURL+fb_url".
namespace TvHelper {

enum Source {
    UnknownSource = 0,
    DvbtSource = 1,
    OttUrlSource = 2,
    UrlSource = 3
};

int sourceForString(const QString &name);
QList<int> parseSources(const QString &text);
int parseFailBackSource(const QString &text);

} // namespace TvHelper

#endif // TVHELPER_H
