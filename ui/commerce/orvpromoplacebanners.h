#ifndef ORVPROMOPLACEBANNERS_H
#define ORVPROMOPLACEBANNERS_H

#include "models/vodbanneraccess.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QStringList>

class OrvPromoBundleObject;
class OrvSDPPromoModule;

// The banners of a screen's promotion places, each rotated by its own
// bundle while start()ed. Made with a list of places, a place not in it
// has no banner; made without one, it serves every place asked for (the
// VOD lists name theirs by category), each bundle made at the first ask.
// GUI thread only.
class OrvPromoPlaceBanners : public QObject, public Zu::VodBannerAccess
{
    Q_OBJECT
public:
    // The module is not owned and must outlive the object; null: no banners.
    OrvPromoPlaceBanners(OrvSDPPromoModule *promotions, const QStringList &places, QObject *parent = nullptr);
    // Every place, as it is asked for.
    explicit OrvPromoPlaceBanners(OrvSDPPromoModule *promotions, QObject *parent = nullptr);
    ~OrvPromoPlaceBanners() override;

    OrvSdpBanner topBanner(const QString &interfaceId) const override;
    void start();
    void stop();

Q_SIGNALS:
    // A place shows another banner (or none any more).
    void bannerChanged(const QString &place);

private:
    OrvPromoBundleObject *addPlace(const QString &place);

    OrvSDPPromoModule *m_promotions = nullptr;
    bool m_everyPlace = false;
    bool m_started = false;
    QHash<QString, OrvPromoBundleObject *> m_bundles;
};

#endif // ORVPROMOPLACEBANNERS_H
