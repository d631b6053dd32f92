// The Dolby label over the video: which tracks show it, that a second
// report changes nothing, the display and fade times (under fast time) and
// the forced hide on deactivation.
#include "catalogue/views/dolbylabelcontroller.h"

#include "core/orvtime.h"
#include "player/orvtrackinfo.h"
#include "testplayerbase.h"
#include "toolkit/orvfadeeffect.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

class tst_DolbyLabelController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> view;
    std::unique_ptr<TestPlayerBase> player;
    Zu::DolbyLabelController *controller = nullptr;

    QWidget *label() const { return controller->label(); }
    QTimer *displayTimer() const { return controller->findChild<QTimer *>(); }
    OrvFadeEffect *fade() const { return view->findChild<OrvFadeEffect *>(); }
    void report(OrvTrackInfo::CodecType codec)
    {
        player->currentTrack.codec = codec;
        Q_EMIT player->tracksUpdated();
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        view = std::make_unique<QWidget>();
        view->resize(1280, 720);
        player = std::make_unique<TestPlayerBase>();
        controller = new Zu::DolbyLabelController(player.get(), view.get());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    void cleanup()
    {
        view.reset();
        player.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void dolbyTracksShowTheLabel_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Dolby Digital") << int(OrvTrackInfo::Codec_Audio_AC3) << true;
        QTest::newRow("Dolby Digital Plus") << int(OrvTrackInfo::Codec_Audio_EAC3) << true;
        QTest::newRow("other audio") << int(OrvTrackInfo::Codec_Audio_AC3) - 1 << false;
        QTest::newRow("no track") << 0 << false;
    }
    void dolbyTracksShowTheLabel()
    {
        QFETCH(int, codec);
        QFETCH(bool, shown);
        QCOMPARE(label()->objectName(), QStringLiteral("DolbyLabel"));
        QCOMPARE(label()->parentWidget(), view.get());
        QVERIFY(label()->isHidden());
        // Not followed before activation.
        report(OrvTrackInfo::CodecType(codec));
        QVERIFY(label()->isHidden());
        controller->onActivate();
        report(OrvTrackInfo::CodecType(codec));
        QCOMPARE(label()->isVisible(), shown);
        QCOMPARE(displayTimer()->isActive(), shown);
        if (shown) {
            QCOMPARE(displayTimer()->interval(), 10000);
            QVERIFY(view->rect().contains(label()->geometry()));
            QVERIFY(!label()->size().isEmpty());
        }
    }

    void secondReportChangesNothing()
    {
        controller->onActivate();
        report(OrvTrackInfo::Codec_Audio_AC3);
        QVERIFY(label()->isVisible());
        label()->move(5, 5);
        displayTimer()->start(4000);
        report(OrvTrackInfo::Codec_Audio_EAC3);
        QCOMPARE(label()->pos(), QPoint(5, 5));
        QCOMPARE(displayTimer()->interval(), 4000);
    }

    // Fast time 100: shown for 100 ms, faded in 20 ms, then hidden.
    void showsThenFadesOut()
    {
        orv_setFastTimeMultiplyer(100);
        controller->onActivate();
        report(OrvTrackInfo::Codec_Audio_AC3);
        QVERIFY(label()->isVisible());
        QCOMPARE(displayTimer()->interval(), 100);
        QTRY_VERIFY_WITH_TIMEOUT(fade()->isRunning() || label()->isHidden(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!fade()->isRunning() && label()->isHidden(), 5000);
        // Shown again on the next report.
        report(OrvTrackInfo::Codec_Audio_AC3);
        QVERIFY(label()->isVisible());
    }

    void deactivationHidesAtOnce()
    {
        controller->onActivate();
        report(OrvTrackInfo::Codec_Audio_AC3);
        controller->onDeactivate();
        QVERIFY(label()->isHidden());
        QVERIFY(!displayTimer()->isActive());
        report(OrvTrackInfo::Codec_Audio_AC3);
        QVERIFY(label()->isHidden());
    }

    void deactivationFinishesTheFade()
    {
        controller->onActivate();
        report(OrvTrackInfo::Codec_Audio_AC3);
        // The display time ran out: the fade runs for two seconds.
        displayTimer()->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(fade()->isRunning(), 5000);
        controller->onDeactivate();
        QVERIFY(!fade()->isRunning());
        QVERIFY(label()->isHidden());
    }
};

QTEST_MAIN(tst_DolbyLabelController)
#include "tst_dolbylabelcontroller.moc"
