// The notice of bought preorders: the rights reload first, then the
// content, and only then the user is told, once.

#include "app/core/notificationscollectionaccess.h"
#include "core/orvconfig.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/purchasedpreorderoffering.h"
#include "vodmodulerig.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

namespace {

class RecordingNotifications : public Zu::NotificationsCollectionAccess
{
public:
    QList<QPair<QVector<int>, QVector<int>>> preorders;
    std::function<void()> onPreorders;
    void notifyProfileDeniesVideo() override { }
    void notifyTimeToWatchVideoExpired() override { }
    void notifyErrorSavingProfile() override { }
    void notifyNotEnoughQuota() override { }
    void notifyMovieNotAvailable() override { }
    void notifyCurrentSubscriptionNotAvailable() override { }
    void notifyHdmiRequired() override { }
    void notifySubscriptionNotAllowed() override { }
    void notifyAccountBlocked() override { }
    void notifyPreorderSucceeded(const QDateTime &) override { }
    void notifyPreorderFailed() override { }
    void askUserToChangeStereoModeIfNeeded(int) override { }
    void notifyPreorderPurchaseFailed(int, int, int) override { }
    void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) override
    {
        preorders << qMakePair(movieIds, seasonIds);
        if (onPreorders)
            onPreorders();
    }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { }
};

} // namespace

class tst_PurchasedPreorderOffering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    void toldAfterTheContentReloaded()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        // The platform now lists the released movie as bought.
        SdpSimulator::Request bought;
        bought.service = QStringLiteral("VideoMovie/purchase_no_content");
        bought.query.addQueryItem(QStringLiteral("contentId"), QStringLiteral("1001"));
        rig.routes.purchases << bought;
        rig.sim.clearRequests();
        RecordingNotifications notifications;
        int reloadsAtNotice = -1;
        notifications.onPreorders = [&] {
            reloadsAtNotice = rig.sim.requestsFor(QStringLiteral("VodPackage/list_movies")).size()
                              + rig.sim.requestsFor(QStringLiteral("ContentBundlePackage/list_bundles")).size();
            QVERIFY(rig.module->purchaseRecords()->isContentPurchased(1001));
        };
        Zu::Vod::PurchasedPreorderOffering offering({1001}, {100}, rig.module.get(), rig.module->purchaseRecords(), &notifications);
        offering.run();
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        QCOMPARE(notifications.preorders.first().first, QVector<int>{1001});
        QCOMPARE(notifications.preorders.first().second, QVector<int>{100});
        QCOMPARE(reloadsAtNotice, 2);
        // Later updates of the purchased list (delivered directly) tell
        // nothing more.
        Q_EMIT rig.module->dataUpdated(OrvSDPVodModule::PurchasedCategoryID);
        QCOMPARE(notifications.preorders.size(), 1);
    }

    void nothingToReloadTellsAtOnce()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        RecordingNotifications notifications;
        Zu::NotificationsCollectionAccess::setInstance(&notifications);
        Zu::Vod::PurchasedPreorderOffering offering({}, {}, rig.module.get(), rig.module->purchaseRecords(), nullptr);
        offering.run();
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        Zu::NotificationsCollectionAccess::setInstance(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_PurchasedPreorderOffering)
#include "tst_purchasedpreorderoffering.moc"
