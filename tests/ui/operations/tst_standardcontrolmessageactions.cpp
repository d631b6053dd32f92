// The program's answers to control messages: the standard collection's
// preorder notices and the promo-code service's notice, each only through
// what is there.

#include "core/orvlog.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationscollection.h"
#include "operations/standardcontrolmessageactions.h"
#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdppromocodeinfo.h"

#include "logcapture.h"
#include "operationsdoubles.h"
#include "vodsourcedouble.h"

#include <QtTest/QTest>

#include <memory>

class tst_StandardControlMessageActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<Zu::NotificationsCollection> collection;
    std::unique_ptr<VodSourceDouble> vod;

    QStringList queued() const
    {
        QStringList texts;
        for (const OrvNotificationPtr &n : engine->notifications())
            texts << n->header() + QLatin1Char('|') + n->text();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(QStringLiteral("all"));
    }
    void init()
    {
        engine.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(engine.get());
        collection.reset(new Zu::NotificationsCollection(nullptr));
        vod.reset(new VodSourceDouble);
        vod->movieById.insert(5, VodSourceDouble::record("film", 5, QStringLiteral("Вий")));
        vod->movieById.insert(6, VodSourceDouble::record("film", 6, QStringLiteral("Solaris")));
    }
    void cleanup()
    {
        vod.reset();
        collection.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
    }

    void preorderNoticesComeFromTheCollection()
    {
        Zu::StandardControlMessageActions actions(collection.get());
        actions.notifyPreorderPurchased({5, 6}, {});
        actions.notifyPreorderPurchaseFailed(11, 6, Sdp::ContentMovie);
        QCOMPARE(queued(),
                 (QStringList{QStringLiteral("PREORDER|CONTENTS_PURCHASED_\"Вий\", \"Solaris\""),
                              QStringLiteral("PREORDER|PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_\"Solaris\"")}));
    }

    // A collection gone shows nothing and says so.
    void withoutTheCollection()
    {
        Zu::StandardControlMessageActions actions(collection.get());
        collection.reset();
        LogCapture capture;
        actions.notifyPreorderPurchased({5}, {});
        actions.notifyPreorderPurchaseFailed(10, 5, Sdp::ContentMovie);
        QVERIFY(engine->notifications().isEmpty());
        QVERIFY(capture.contains(QStringLiteral("no notifications: preorder purchase not told")));
        QVERIFY(capture.contains(QStringLiteral("no notifications: preorder failure not told")));
    }

    // The promo-code service installed when the command comes is told;
    // before one is installed the notice is logged, not shown.
    void promoCodeGoesToTheInstalledService()
    {
        Zu::StandardControlMessageActions actions(collection.get());
        const Sdp::PromoCodeInfo info = Sdp::PromoCodeInfo::Builder()
                                            .objectId(4)
                                            .objectName(QStringLiteral("Фильм"))
                                            .objectDiscriminator("VideoMovie")
                                            .build();
        {
            LogCapture capture;
            actions.notifyPromoCodeDeactivated(info);
            QVERIFY(capture.contains(QStringLiteral("no promo-code service")));
        }
        TestPromoCodeNotices notices;
        actions.notifyPromoCodeDeactivated(info);
        QCOMPARE(notices.deactivated.size(), 1);
        QCOMPARE(notices.deactivated.first().objectId, 4);
        QCOMPARE(notices.deactivated.first().objectName, QStringLiteral("Фильм"));
        QCOMPARE(notices.deactivated.first().discriminator, QByteArray("VideoMovie"));
        QVERIFY(engine->notifications().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_StandardControlMessageActions)
#include "tst_standardcontrolmessageactions.moc"
