// The notice of bought preorders: the rights reload first, then the
// content, and only then the user is told, once; charged preorders are
// told even when the rights never come back.

#include "app/core/notificationscollectionaccess.h"
#include "core/orvconfig.h"
#include "orvlogcapture.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vodmodulerig.h"
#include "vodscreens/purchasedpreorderoffering.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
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
        Zu::Vod::PurchasedPreorderOffering offering({1001}, {100}, rig.module.get(), Sdp::PurchaseModule::instance(), &notifications);
        offering.run();
        // Waiting: a later report must offer these ids again.
        QVERIFY(!offering.property("offered").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        QVERIFY(offering.property("offered").toBool());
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
        Zu::Vod::PurchasedPreorderOffering offering({}, {}, rig.module.get(), Sdp::PurchaseModule::instance(), nullptr);
        offering.run();
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        Zu::NotificationsCollectionAccess::setInstance(nullptr);
    }

    // The rights never come back: after the wait (stepped here) the
    // charged preorders are told all the same, once.
    void toldWhenTheRightsNeverUpdate()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        rig.sim.setFault(QStringLiteral("Content/list_bonus_purchased_by_acc"), SdpSimulator::Stall);
        RecordingNotifications notifications;
        OrvLogCapture capture(OrvLog::Warning);
        Zu::Vod::PurchasedPreorderOffering offering({1001}, {}, rig.module.get(), Sdp::PurchaseModule::instance(), &notifications);
        offering.run();
        QVERIFY(notifications.preorders.isEmpty());
        auto *wait = offering.findChild<QTimer *>(QStringLiteral("updateWait"));
        QVERIFY(wait && wait->isActive());
        QCOMPARE(wait->interval(), Zu::Vod::PurchasedPreorderOffering::UpdateWaitMs);
        QTimerEvent elapsed(wait->timerId());
        QCoreApplication::sendEvent(wait, &elapsed);
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        QCOMPARE(notifications.preorders.first().first, QVector<int>{1001});
        QVERIFY(capture.contains(QStringLiteral("no purchased content update in time")));
        QVERIFY(!wait->isActive());
        // A late update tells nothing more.
        Q_EMIT rig.module->dataUpdated(OrvSDPVodModule::PurchasedCategoryID);
        QCOMPARE(notifications.preorders.size(), 1);
        rig.sim.clearFault(QStringLiteral("Content/list_bonus_purchased_by_acc"));
    }

    // Failing loads of the rights or of the content still end in one notice.
    void toldWhenLoadsFail_data()
    {
        QTest::addColumn<QString>("service");
        QTest::newRow("rights") << QStringLiteral("Content/list_bonus_purchased_by_acc");
        QTest::newRow("purchased list") << QStringLiteral("ServiceAccount/list_purchased");
        QTest::newRow("movies") << QStringLiteral("VodPackage/list_movies");
        QTest::newRow("seasons") << QStringLiteral("ContentBundlePackage/list_bundles");
    }

    void toldWhenLoadsFail()
    {
        QFETCH(QString, service);
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        rig.sim.setFault(service, SdpSimulator::HttpError);
        RecordingNotifications notifications;
        Zu::Vod::PurchasedPreorderOffering offering({1001}, {100}, rig.module.get(), Sdp::PurchaseModule::instance(), &notifications);
        offering.run();
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        QVERIFY(!rig.sim.requestsFor(service).isEmpty());
        QVERIFY(!offering.findChild<QTimer *>(QStringLiteral("updateWait"))->isActive());
        rig.sim.clearFault(service);
    }

    // A replaced (deleted) or disposed offering tells nothing; one without
    // a module or records does nothing.
    void goneOrIncompleteTellsNothing()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.load());
        RecordingNotifications notifications;
        auto *replaced = new Zu::Vod::PurchasedPreorderOffering({1001}, {}, rig.module.get(), Sdp::PurchaseModule::instance(),
                                                                &notifications);
        replaced->run();
        delete replaced;
        // Deletes itself later.
        auto *disposed = new Zu::Vod::PurchasedPreorderOffering({1001}, {}, rig.module.get(), Sdp::PurchaseModule::instance(),
                                                                &notifications);
        QPointer<QObject> disposedGuard(disposed);
        disposed->run();
        disposed->dispose();
        Zu::Vod::PurchasedPreorderOffering noRecords({1001}, {}, rig.module.get(), nullptr, &notifications);
        noRecords.run();
        Zu::Vod::PurchasedPreorderOffering noModule({1001}, {}, nullptr, Sdp::PurchaseModule::instance(), &notifications);
        noModule.run();
        // A later offering runs to its end: the others had every chance.
        Zu::Vod::PurchasedPreorderOffering last({}, {7}, rig.module.get(), Sdp::PurchaseModule::instance(), &notifications);
        last.run();
        QTRY_COMPARE_WITH_TIMEOUT(notifications.preorders.size(), 1, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(notifications.preorders.size(), 1);
        QCOMPARE(notifications.preorders.first().second, QVector<int>{7});
        QVERIFY(!noModule.findChild<QTimer *>(QStringLiteral("updateWait"))->isActive());
        QTRY_VERIFY(!disposedGuard);
    }
};

QTEST_GUILESS_MAIN(tst_PurchasedPreorderOffering)
#include "tst_purchasedpreorderoffering.moc"
