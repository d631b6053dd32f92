#ifndef APPLICATIONSERVICESDOUBLE_H
#define APPLICATIONSERVICESDOUBLE_H

// The services of parts not in the program yet, as a double: each accessor
// hands out a distinct marker address (the classes themselves do not
// exist, so only identity can be compared), and the calls that act are
// written into a journal. It installs itself while it lives.

#include "app/core/applicationservices.h"
#include "toolkit/orvrender.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class QWidget;

class TestApplicationServices : public Zu::ApplicationServices
{
public:
    QStringList journal;
    QList<QWidget *> dialogParents;
    // Handed out by createMenuRender(), which records the parent and gives
    // it the render.
    OrvRender *menuRender = nullptr;
    QList<QObject *> menuRenderParents;

    TestApplicationServices() { setInstance(this); }
    ~TestApplicationServices() override { setInstance(nullptr); }

    // The marker the accessor of the given position hands out.
    template<typename T> static T *marker(int position)
    {
        static char markers[32];
        return reinterpret_cast<T *>(&markers[position]);
    }

    OrvSDPVodModule *vodModule() const override { return marker<OrvSDPVodModule>(0); }
    OrvSDPSocialNetworkModule *socialModule() const override { return marker<OrvSDPSocialNetworkModule>(1); }
    Zu::HlsQualityMonitor *hlsQualityMonitor() const override { return marker<Zu::HlsQualityMonitor>(2); }
    // The collection exists, so the controller connects to it and calls it:
    // a real one (or a marker where only identity is compared) is set by the
    // test.
    Zu::NotificationsCollection *collectionObject = nullptr;
    Zu::NotificationsCollection *notificationsCollection() const override { return collectionObject; }
    Zu::ChannelPreviewController *channelPreviewController() const override { return marker<Zu::ChannelPreviewController>(4); }
    OrvZuPlayerFacade *playerFacade() const override { return marker<OrvZuPlayerFacade>(5); }
    // The player manager exists, so connections to it are made: a real one
    // (or a marker where only identity is compared) is set by the test.
    OrvPlayerManager *playerManagerObject = nullptr;
    OrvPlayerManager *playerManager() const override { return playerManagerObject; }
    OrvZuAuthorizationController *authController() const override { return marker<OrvZuAuthorizationController>(8); }
    ZuTvQualityController *tvQualityController() const override { return marker<ZuTvQualityController>(9); }
    // A real presenter when a test sets one: the main window builds its widgets.
    Zu::NotificationController *presenter = nullptr;
    Zu::NotificationController *notificationController() const override { return presenter; }
    Zu::CardPayments::OperationsFactory *cardOperationsFactory() const override
    {
        return marker<Zu::CardPayments::OperationsFactory>(11);
    }
    Zu::Vod::Presentation::PurchaseService *vodPurchaseService() const override
    {
        return marker<Zu::Vod::Presentation::PurchaseService>(12);
    }
    // The controller connects to the playback service it finds: a real one
    // (or a marker where only identity is compared) is set by the test.
    Zu::Vod::Presentation::PlaybackService *playbackServiceObject = nullptr;
    Zu::Vod::Presentation::PlaybackService *vodPlaybackService() const override { return playbackServiceObject; }
    Zu::PromoCodes::Presentation::PromoCodeService *promoCodeService() const override
    {
        return marker<Zu::PromoCodes::Presentation::PromoCodeService>(14);
    }
    bool cancelPreviewVod(int id) override
    {
        journal << QStringLiteral("cancelPreview %1").arg(id);
        return true;
    }
    OrvRender *createMenuRender(QObject *parent) override
    {
        menuRenderParents << parent;
        if (menuRender)
            menuRender->setParent(parent);
        return menuRender;
    }
    bool createDialogs(QWidget *parent) override
    {
        dialogParents << parent;
        return true;
    }
};

#endif // APPLICATIONSERVICESDOUBLE_H
