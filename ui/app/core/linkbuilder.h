#ifndef LINKBUILDER_H
#define LINKBUILDER_H

#include "app/core/vodfacts.h"

#include <QtCore/QString>

class OrvDataStorageItem;

namespace Zu {

class ApplicationContext;

// Builds the action strings that open content similar to a movie or an
// episode in the catalogue screen that can show it. What it knows of
// serials, subscriptions and genres comes from VodFacts; without it no
// link is built.
class LinkBuilder
{
public:
    // The context is not read: everything comes from VodFacts.
    explicit LinkBuilder(ApplicationContext *context);

    static QString targetModuleForSerial(const VodFacts::Serial &serial);
    QString targetModuleForMovie(const OrvDataStorageItem &movie) const;
    // Empty when there is nothing to link to.
    QString similarSerialsForEpisode(const OrvDataStorageItem &episode) const;
    QString similarMovies(const OrvDataStorageItem &movie) const;
};

} // namespace Zu

#endif // LINKBUILDER_H
