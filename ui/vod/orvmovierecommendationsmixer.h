#ifndef ORVMOVIERECOMMENDATIONSMIXER_H
#define ORVMOVIERECOMMENDATIONSMIXER_H

#include "app/core/promomixeraccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvSDPVodModule;

namespace Orv {

class MovieRecommendationsMixerPrivate;

// The promo band's selection: a page of the promoted movies followed by a
// page of the movies recommended for the user, shuffled, moved on by a
// timer or on request. The mix is rebuilt lazily, once per change. Timer
// intervals pass through the application's fast-time multiplier. GUI thread
// only.
class MovieRecommendationsMixer : public QObject, public Zu::PromoMixerAccess
{
    Q_OBJECT
public:
    // module: not owned, may be null; its recommendation events requery.
    explicit MovieRecommendationsMixer(OrvSDPVodModule *module, QObject *parent = nullptr);
    ~MovieRecommendationsMixer() override;

    void setPromoted(const QList<OrvDataStorageItem> &movies);
    void setRecommendedForUser(const QList<OrvDataStorageItem> &movies);
    void setPromotedPageSize(int size) override;
    void setRecommendedPageSize(int size) override;
    // Takes effect at the next rebuild.
    void setShuffleEnabled(bool enabled);
    void setPeriodicRotationInterval(int msecs) override;
    void setRotationOnShowEnabled(bool enabled) override;
    void setRotationOnShowDelay(int msecs) override;

    QList<OrvDataStorageItem> currentMovies() override;

    void startRotate() override;
    void stopRotate() override;
    void skipRotationOnShowAndRestartPeriodic() override;
    QMetaObject::Connection connectChanged(QObject *receiver, std::function<void()> callback) override;
    void cancelRotationOnShow();
    void setPeriodicRotationEnabled(bool enabled);
    void requeryMoviesFromSource();
    void updateCurrentMovies();

    bool isPeriodicRotationActive() const;
    bool isRotationOnShowPending() const;

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void rotatePages();
    void onVodModuleEvent(const OrvSDPModuleEvent &event);
    void rotateOnShow();

private:
    std::unique_ptr<MovieRecommendationsMixerPrivate> d;
};

} // namespace Orv

#endif // ORVMOVIERECOMMENDATIONSMIXER_H
