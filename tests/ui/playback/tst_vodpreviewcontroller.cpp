// The trial view of a bought movie on the fake uptime clock: its length,
// its notice, pausing with playback, and the answers the purchase gets.

#include "playbacktestrig.h"

#include "core/orvconfig.h"
#include "fakeuptimeclock.h"
#include "infrastructure/loaders/orvcallback.h"
#include "playback/orvplayermanager.h"
#include "playback/vodpreviewcontroller.h"
#include "testnotificationengine.h"
#include "toolkit/orvpauseabletimer.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <limits>

#include <memory>

using namespace PlaybackTestRig;

namespace {

class PurchaseAnswers : public QObject
{
    Q_OBJECT
public:
    QStringList answers;

public Q_SLOTS:
    void onAnswer(bool approved, int movieId) { answers << QStringLiteral("%1 %2").arg(approved).arg(movieId); }
};

OrvDataStorageItem film(int id, int durationSeconds)
{
    QVariantMap fields{{QStringLiteral("id"), id}, {QStringLiteral("name"), QStringLiteral("Film %1").arg(id)}};
    if (durationSeconds >= 0)
        fields.insert(QStringLiteral("duration"), durationSeconds);
    return record(fields);
}

} // namespace

class tst_VodPreviewController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeUptimeClock> clock;
    std::unique_ptr<TestNotificationEngine> queue;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Zu::VodPreviewController> preview;
    std::unique_ptr<PurchaseAnswers> purchase;

    OrvPauseableTimer *trialTimer() const { return preview->findChild<OrvPauseableTimer *>(QStringLiteral("vodPreviewTimer")); }
    OrvCallback callback() const { return OrvCallback(purchase.get(), "onAnswer"); }
    void playMovie(int id)
    {
        manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/%1.ts").arg(id), OrvPlayerManager::VodMovie, film(id, 900)));
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::VodMovie));
        DraloSdk::TestControl::clearJournal();
    }
    static bool playbackStopped() { return !DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty(); }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        clock = std::make_unique<FakeUptimeClock>();
        queue = std::make_unique<TestNotificationEngine>();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        preview = std::make_unique<Zu::VodPreviewController>(nullptr, manager.get());
        purchase = std::make_unique<PurchaseAnswers>();
        QVERIFY(trialTimer());
    }

    void cleanup()
    {
        preview.reset();
        manager.reset();
        queue.reset();
        clock.reset();
        purchase.reset();
    }

    void lengthAndNotice_data()
    {
        QTest::addColumn<int>("duration"); // seconds; -1: none
        QTest::addColumn<bool>("free");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("minutes"); // empty: no notice
        QTest::newRow("15-minute movie") << 900 << false << 60 << "1";
        QTest::newRow("90-minute movie") << 5400 << false << 300 << "5";
        QTest::newRow("just under 20 minutes") << 1199 << false << 60 << "1";
        QTest::newRow("20 minutes") << 1200 << false << 300 << "5";
        QTest::newRow("no duration") << -1 << false << 60 << "1";
        QTest::newRow("free trial: no notice") << 5400 << true << 300 << "";
    }
    // A configured length beyond what a timer holds runs as long as it can
    // instead of wrapping into a short or negative time.
    void longConfiguredTrial_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("interval");
        QTest::newRow("a week") << "10080" << 10080 * 60 * 1000;
        QTest::newRow("a hundred days") << "144000" << std::numeric_limits<int>::max();
        QTest::newRow("largest int") << "2147483647" << std::numeric_limits<int>::max();
    }
    void longConfiguredTrial()
    {
        QFETCH(QString, minutes);
        QFETCH(int, interval);
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("vodBigPreviewDuration"), minutes);
        // The default again afterwards.
        const auto restore = qScopeGuard(
            [] { OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("vodBigPreviewDuration"), 5); });
        preview->startPreview(film(700, 5400), false, callback());
        QCOMPARE(trialTimer()->interval(), interval);
        QVERIFY(trialTimer()->isActive());
        preview->cancelPreview();
    }

    void lengthAndNotice()
    {
        QFETCH(int, duration);
        QFETCH(bool, free);
        QFETCH(int, seconds);
        QFETCH(QString, minutes);
        preview->startPreview(film(700, duration), free, callback());
        QCOMPARE(trialTimer()->interval(), seconds * 1000);
        QVERIFY(trialTimer()->isActive());
        QCOMPARE(preview->previewMovieId(), 700);
        const OrvNotification *notice = queue->find(QStringLiteral("vodPurchase"));
        QCOMPARE(notice != nullptr, !minutes.isEmpty());
        if (notice) {
            QCOMPARE(notice->header(), QStringLiteral("SHOW_VOD_PURCHASE_HEADER"));
            QCOMPARE(notice->text(), QStringLiteral("SHOW_VOD_PURCHASE_TEXT") + minutes);
            QCOMPARE(int(notice->priority()), 3);
            QCOMPARE(notice->repeatPeriod(), 13);
            QCOMPARE(notice->actions().size(), 3);
            QVERIFY(notice->actions().at(1).isDefault);
        }
        // The time is up: the purchase counts as approved.
        QVERIFY(QMetaObject::invokeMethod(trialTimer(), "timeout", Qt::DirectConnection));
        QCOMPARE(purchase->answers, QStringList{"1 700"});
        QVERIFY(!queue->find(QStringLiteral("vodPurchase")));
        QCOMPARE(preview->previewMovieId(), -1);
    }

    void buyNowApproves()
    {
        preview->startPreview(film(700, 900), false, callback());
        const OrvNotification::Action buy = queue->find(QStringLiteral("vodPurchase"))->actions().first();
        QCOMPARE(buy.text, QStringLiteral("BUY_NOW"));
        QVERIFY(QMetaObject::invokeMethod(buy.receiver, buy.slot.constData(), Qt::DirectConnection));
        QCOMPARE(purchase->answers, QStringList{"1 700"});
        QVERIFY(!trialTimer()->isActive());
    }

    // A pause longer than what is left neither approves nor loses time.
    void pauseBeyondTheRest()
    {
        playMovie(700);
        preview->startPreview(film(700, 900), false, callback());
        clock->advance(20 * 1000);
        preview->pausePreviewIfActive();
        QVERIFY(trialTimer()->isPaused());
        QCOMPARE(trialTimer()->remainingTime(), 40 * 1000);
        clock->advance(10 * 60 * 1000);
        preview->resumePreviewIfPaused();
        QVERIFY(trialTimer()->isActive());
        QCOMPARE(trialTimer()->remainingTime(), 40 * 1000);
        QVERIFY(purchase->answers.isEmpty());
    }

    void pauseWithNothingLeftDeclines()
    {
        playMovie(700);
        preview->startPreview(film(700, 900), false, callback());
        clock->advance(61 * 1000);
        preview->pausePreviewIfActive();
        QCOMPARE(purchase->answers, QStringList{"0 700"});
        QVERIFY(playbackStopped());
        // The timeout the pause queued no longer counts.
        QCoreApplication::processEvents();
        QCOMPARE(purchase->answers, QStringList{"0 700"});
    }

    void disagree_data()
    {
        QTest::addColumn<int>("playing");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("the trial's movie") << 700 << QStringList{"0 700"};
        QTest::newRow("another movie plays") << 701 << QStringList{};
    }
    void disagree()
    {
        QFETCH(int, playing);
        QFETCH(QStringList, answers);
        playMovie(playing);
        preview->startPreview(film(700, 900), false, callback());
        const OrvNotification::Action decline = queue->find(QStringLiteral("vodPurchase"))->actions().last();
        QCOMPARE(decline.text, QStringLiteral("Disagree"));
        QVERIFY(QMetaObject::invokeMethod(decline.receiver, decline.slot.constData(), Qt::DirectConnection));
        QCOMPARE(purchase->answers, answers);
        QCOMPARE(trialTimer()->isActive(), answers.isEmpty());
        QCOMPARE(playbackStopped(), !answers.isEmpty());
    }

    void cancelWithoutTrial()
    {
        auto *stale = new OrvNotification(QStringLiteral("h"), QStringLiteral("t"));
        stale->setId(QStringLiteral("vodPurchase"));
        queue->addNotification(stale);
        preview->cancelPreview();
        QVERIFY(purchase->answers.isEmpty());
        QVERIFY(!queue->find(QStringLiteral("vodPurchase")));
        preview->cancelPreview(700);
        preview->cancelPreviewIfActive();
        QVERIFY(purchase->answers.isEmpty());
    }

    void cancelById()
    {
        preview->startPreview(film(700, 900), false, callback());
        preview->cancelPreview(701);
        QVERIFY(purchase->answers.isEmpty());
        preview->cancelPreview(700);
        QCOMPARE(purchase->answers, QStringList{"0 700"});
    }

    // A new trial replaces the running one without answering it.
    void newTrialReplaces()
    {
        preview->startPreview(film(700, 900), false, callback());
        preview->startPreview(film(800, 5400), false, callback());
        QCOMPARE(preview->previewMovieId(), 800);
        QVERIFY(purchase->answers.isEmpty());
        preview->approvePreviewNow();
        QCOMPARE(purchase->answers, QStringList{"1 800"});
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_VodPreviewController>(argc, argv);
}

#include "tst_vodpreviewcontroller.moc"
