// The pop-up banner over the promotions module on the simulator, offscreen
// with keys through the window system: the buttons per banner, hiding by
// time (configured) and its stop by a key, the read marks of "CLOSE" and
// "GOTO", and the link that "GOTO" follows.

#include "services/zupopupbannermodule.h"

#include "../commerce/promoplatform.h"
#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvconfig.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const QString s_vodInstruction = QStringLiteral("instructions?interfaceId=VodStart");

// The ids of the box's buttons in their order.
QList<int> buttonIds(OrvButtonBox *box)
{
    QList<int> ids;
    for (int index = 0; index < box->buttonCount(); ++index) {
        for (int id : {OrvZuStandardButtons::CLOSE, OrvZuStandardButtons::GOTO, OrvZuStandardButtons::VIEW,
                       OrvZuStandardButtons::NOT_SHOW_AGAIN}) {
            if (box->indexOfButton(id) == index)
                ids << id;
        }
    }
    return ids;
}

} // namespace

class tst_ZuPopupBannerModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<PromoPlatform> platform;

    struct Screen
    {
        ServicesHost host;
        ZuPopupBannerModule module;
        QStringList journal;

        explicit Screen(OrvSDPPromoModule *promo) : module(promo)
        {
            QObject::connect(&module, &OrvApplicationModule::exit, &module, [this] { journal << QStringLiteral("exit"); });
            QObject::connect(&module, &OrvApplicationModule::requestAction, &module,
                             [this](const QString &action) { journal << action; });
        }
        ~Screen() { delete module.view(); }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
        QList<int> buttons() { return buttonIds(module.window()->buttonBox(0)); }
    };

    // Loads the place "VodStart" with the one banner.
    bool loadBanner(const PromoBannerRow &banner)
    {
        platform->schedules = {{1, "VodStart", 0, 0, 1700000000, 1900000000, "0", {banner.id}}};
        platform->banners = {banner};
        return platform->loadPromotions();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        platform = std::make_unique<PromoPlatform>();
        QVERIFY(platform->start());
    }
    void cleanupTestCase() { platform.reset(); }

    // The buttons by banner; a banner that is not there shows an empty
    // row with "CLOSE".
    void buttons_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QString>("interfaceId");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("name");
        const QList<int> closeOnly{OrvZuStandardButtons::CLOSE};
        const QList<int> closeGo{OrvZuStandardButtons::CLOSE, OrvZuStandardButtons::GOTO};
        QTest::newRow("genre link") << "GenreDictionary" << "7" << "VodStart" << closeGo << "Banner 40";
        QTest::newRow("no link") << "" << "" << "VodStart" << closeOnly << "Banner 40";
        QTest::newRow("channel without id") << "BroadcastChannel" << "" << "VodStart" << closeOnly << "Banner 40";
        QTest::newRow("no banner for the place") << "GenreDictionary" << "7" << "TvPopupBaner" << closeOnly << "";
    }
    void buttons()
    {
        QFETCH(QString, discr);
        QFETCH(QString, objectId);
        QFETCH(QString, interfaceId);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, name);
        QVERIFY(loadBanner({40, discr, objectId, "", ""}));
        Screen screen(platform->module.get());
        QVERIFY(screen.host.open(&screen.module));
        QVERIFY(screen.module.passInstructions(QStringLiteral("instructions?interfaceId=") + interfaceId));
        QCOMPARE(screen.module.interfaceId(), interfaceId);
        QCOMPARE(screen.buttons(), buttons);
        QCOMPARE(screen.module.bannerModel()->rowCount(), 1);
        QCOMPARE(screen.module.bannerModel()->index(0, 0).data().toString(), name);
        QCOMPARE(screen.module.window()->contentIndex().row(), 0);
    }

    // The time comes from the configuration in seconds; without a key the
    // banner leaves by itself and stays unread.
    void autohide_data()
    {
        QTest::addColumn<QVariant>("configured");
        QTest::addColumn<int>("timeout");
        QTest::newRow("default") << QVariant() << 5000;
        QTest::newRow("configured") << QVariant(QStringLiteral("12")) << 12000;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 5000;
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << 5000;
    }
    void autohide()
    {
        QFETCH(QVariant, configured);
        QFETCH(int, timeout);
        QVERIFY(loadBanner({41, "GenreDictionary", "7", "", ""}));
        OrvConfig::instance()->insert(QStringLiteral("UI"), QStringLiteral("popupBannerAutohideTimeout"), configured);
        Screen screen(platform->module.get());
        screen.module.readConfig(OrvConfig::instance());
        QCOMPARE(screen.module.autohideTimeout(), timeout);
        QVERIFY(screen.host.open(&screen.module));
        // Shortened for the test: the interval is what the configuration set.
        screen.module.setAutohideTimeout(1);
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(screen.module.passInstructions(s_vodInstruction));
        QTRY_COMPARE_WITH_TIMEOUT(screen.journal, QStringList{QStringLiteral("exit")}, 10000);
        QVERIFY(log.contains(QStringLiteral("secs expired. Autohide.")));
        QVERIFY(platform->module->hasUnreadPopupBanner(QStringLiteral("VodStart")));
        OrvConfig::instance()->insert(QStringLiteral("UI"), QStringLiteral("popupBannerAutohideTimeout"), QVariant());
    }

    // The first key keeps the banner up for the rest of the showing.
    void keyStopsAutohide()
    {
        QVERIFY(loadBanner({42, "GenreDictionary", "7", "", ""}));
        Screen screen(platform->module.get());
        QVERIFY(screen.host.open(&screen.module));
        QVERIFY(screen.module.passInstructions(s_vodInstruction));
        QVERIFY(screen.module.isAutohidePending());
        screen.press(Qt::Key_Right);
        QVERIFY(!screen.module.isAutohidePending());
        QCOMPARE(screen.module.window()->buttonBox(0)->currentButton(), int(OrvZuStandardButtons::GOTO));
        QVERIFY(screen.journal.isEmpty());
        // A new instruction starts a new showing.
        QVERIFY(screen.module.passInstructions(s_vodInstruction));
        QVERIFY(screen.module.isAutohidePending());
        screen.module.deactivate();
        QVERIFY(!screen.module.isAutohidePending());
    }

    // "CLOSE" and "GOTO" mark the banner read; "GOTO" leaves first, then
    // follows the link.
    void buttonsPressed_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("followed");
        QTest::newRow("CLOSE") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("GOTO") << QList<int>{Qt::Key_Right, Qt::Key_Return} << true;
    }
    void buttonsPressed()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, followed);
        // Read marks last as long as the promotions module: one banner per row.
        QVERIFY(loadBanner({followed ? 44 : 43, "GenreDictionary", "7", "", ""}));
        QVERIFY(platform->module->hasUnreadPopupBanner(QStringLiteral("VodStart")));
        Screen screen(platform->module.get());
        QVERIFY(screen.host.open(&screen.module));
        QVERIFY(screen.module.passInstructions(s_vodInstruction));
        for (int key : keys)
            screen.press(key);
        QVERIFY(!platform->module->hasUnreadPopupBanner(QStringLiteral("VodStart")));
        QCOMPARE(screen.journal.size(), followed ? 2 : 1);
        QCOMPARE(screen.journal.first(), QStringLiteral("exit"));
        if (followed) {
            const QUrl link(screen.journal.last());
            QCOMPARE(link.path(), QStringLiteral("/linkTo"));
            QCOMPARE(QUrlQuery(link).queryItemValue(QStringLiteral("vodGenreId")), QStringLiteral("7"));
        }
        QVERIFY(!screen.module.isAutohidePending());
    }
};

QTEST_MAIN(tst_ZuPopupBannerModule)

#include "tst_zupopupbannermodule.moc"
