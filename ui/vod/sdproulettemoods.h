#ifndef SDPROULETTEMOODS_H
#define SDPROULETTEMOODS_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/veskownervector.h"

#include <QtCore/QDate>
#include <QtCore/QObject>

namespace Sdp {

class BackendGateway;

namespace Vod {

class Mood;

// The moods of the movie roulette, loaded from the platform at most once a
// day (application date). A failed load still counts as that day's load.
// The moods must outlive a load they started (the gateway writes into
// them). GUI thread only.
class RouletteMoods : public QObject, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    // gateway: not owned, may be null (nothing is then loaded).
    explicit RouletteMoods(BackendGateway *gateway, QObject *parent = nullptr);
    ~RouletteMoods() override;

    bool isOutdated() const;
    int moodsCount() const;
    // index below moodsCount().
    Mood *moodAt(int index) const;
    void clear();
    void reloadMoods();

    void onReady(Orv::AsyncTaskResult *result) override;

Q_SIGNALS:
    void loaded();

private:
    QDate m_loadDate;
    vesk::OwnerVector<Mood *> m_moods;
    BackendGateway *m_gateway;
    // A reload waits for the load in flight: two would fill one list.
    bool m_loading = false;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPROULETTEMOODS_H
