#ifndef ORVVODFACTSADAPTER_H
#define ORVVODFACTSADAPTER_H

#include "app/core/vodfacts.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

// The shell's view of the VOD module: serials of episodes, the
// subscription mark and the genres of a movie.
class OrvVodFactsAdapter : public Zu::VodFacts
{
public:
    // The module is not owned; a module that is gone knows nothing.
    explicit OrvVodFactsAdapter(OrvSDPVodModule *module);
    ~OrvVodFactsAdapter() override;

    bool serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const override;
    bool availableThroughSubscription(const OrvDataStorageItem &movie) const override;
    int movieId(const OrvDataStorageItem &movie) const override;
    QList<int> genreIds(const OrvDataStorageItem &movie) const override;

private:
    QPointer<OrvSDPVodModule> m_module;
};

#endif // ORVVODFACTSADAPTER_H
