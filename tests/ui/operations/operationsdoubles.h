#ifndef OPERATIONSDOUBLES_H
#define OPERATIONSDOUBLES_H

// Doubles of what the operator-event notices ask of other subsystems: the
// VOD catalogue's lookups, the promo-code service's notice, and the firing
// of a controller's own scheduler.

#include "operations/promocodenotices.h"
#include "operations/vodlookup.h"
#include "platform/typed/sdppromocodeinfo.h"

#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/helpers/orvtaskscheduler_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtTest/QTest>

class TestVodLookup : public Zu::VodLookup
{
public:
    TestVodLookup() { setInstance(this); }
    ~TestVodLookup() override { setInstance(nullptr); }

    QHash<int, QString> movies;
    QHash<int, QString> seasons;
    QSet<int> genres;
    QSet<int> serials;

    QString movieName(int id) const override { return movies.value(id); }
    QString seasonName(int id) const override { return seasons.value(id); }
    bool isMovieExists(int id) const override { return movies.contains(id); }
    bool containsGenre(int id) const override { return genres.contains(id); }
    bool isSerialExist(int id) const override { return serials.contains(id); }
};

// Installed while it lives; records each promo code it is told about.
class TestPromoCodeNotices : public Zu::PromoCodeNotices
{
public:
    TestPromoCodeNotices() { setInstance(this); }
    ~TestPromoCodeNotices() override { setInstance(nullptr); }

    void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) override { deactivated << promoCode; }

    QList<Sdp::PromoCodeInfo> deactivated;
};

// Delivers the scheduler's timer event now, as if its timer had expired
// (application time has been stepped to the due moment).
inline bool fireScheduler(OrvTaskScheduler *scheduler)
{
    OrvTaskSchedulerPrivate *d = OrvTaskSchedulerPrivate::get(scheduler);
    if (!d->timer.isActive())
        return false;
    QTimerEvent event(d->timer.timerId());
    QCoreApplication::sendEvent(scheduler, &event);
    return true;
}

#endif // OPERATIONSDOUBLES_H
