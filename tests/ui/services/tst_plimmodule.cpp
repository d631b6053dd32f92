// The online-video offer against the platform's answers on the simulator,
// offscreen with keys through the window system: the window mode each
// answer leads to, the device list after a rollback, the promo code and
// its status, the errors, and OK through the confirmation to the move and
// the reboot.

#include "services/plimmodule.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvkeycodes.h"
#include "orvlogcapture.h"
#include "platformdoubles.h"
#include "services/plimwindow.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "sdpsimulator.h"
#include "testnotificationengine.h"
#include "typedplatformfixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

const QString s_possibility = QStringLiteral("VersionUpdateGroup/check_newui_migration_possibility");
const QString s_code = QStringLiteral("PlimPromoCodeGroup/get_code");
const QString s_move = QStringLiteral("VersionUpdateGroup/set_plim_group");

class RebootRecorder : public Zu::ApplicationControllerInterface
{
public:
    int reboots = 0;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void rebootSTB() override { ++reboots; }
};

QByteArray possibility(const char *possible, const char *afterRollback, const QByteArray &devices = QByteArray())
{
    return SdpSimulator::rowsAnswer(QByteArray("<row><is_newui_migration_possible>") + possible
                                    + "</is_newui_migration_possible><is_newui_migration_after_rollback_possible>"
                                    + afterRollback + "</is_newui_migration_after_rollback_possible><devices>" + devices
                                    + "</devices></row>");
}

QByteArray device(const char *mac, const char *account, const char *pin)
{
    return QByteArray("<device><mac-address>") + mac + "</mac-address><account>" + account + "</account><pin>"
           + QString::fromUtf8(pin).toHtmlEscaped().toUtf8() + "</pin></device>";
}

QByteArray code(const char *text, const char *activated)
{
    return SdpSimulator::rowsAnswer(QByteArray("<row><id>17</id><promocode>") + text + "</promocode><is_activated>"
                                    + activated + "</is_activated></row>");
}

} // namespace

class tst_PlimModule : public QObject
{
    Q_OBJECT

    PlatformTestStb stb;
    std::unique_ptr<TypedPlatformFixture> platform;
    RebootRecorder controller;
    std::unique_ptr<Zu::ApplicationContext> context;

    struct Screen
    {
        ServicesHost host;
        PlimModule module;
        explicit Screen(Sdp::BackendGateway *gateway) : module(gateway, nullptr) { }
        ~Screen() { delete module.view(); }
        PlimWindow *window() { return module.window(); }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
    };

    int requests(const QString &service) const { return int(platform->sim.requestsFor(service).size()); }

    // Opens the screen and waits for the platform to be quiet.
    bool open(Screen &screen)
    {
        return screen.host.open(&screen.module) && platform->settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.mac = QStringLiteral("0a:1b:2c:3d:4e:5f");
        TypedPlatformFixture::Options options;
        options.routes = false;
        platform = std::make_unique<TypedPlatformFixture>(options);
        QVERIFY(platform->listening());
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&controller);
        setGlobalApplicationContext(context.get());
    }
    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        context.reset();
        platform.reset();
    }
    void init()
    {
        platform->sim.clearRequests();
        controller.reboots = 0;
        platform->sim.setAnswer(s_code, code("PLIM-2026", "0"));
        platform->sim.setAnswer(s_move, SdpSimulator::okAnswer({}));
    }

    // The mode each possibility answer leads to; "true" or "yes" is no
    // flag, and a failed request goes on to the promo code.
    void modes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("codeRequests");
        QTest::newRow("possible") << possibility("1", "0") << int(PlimWindow::MigrationMode) << 0;
        QTest::newRow("both flags: plain move wins") << possibility("1", "1") << int(PlimWindow::MigrationMode) << 0;
        QTest::newRow("after rollback") << possibility("0", "1") << int(PlimWindow::MigrationAfterRollbackMode) << 0;
        QTest::newRow("flags as words") << possibility("true", "yes") << int(PlimWindow::PromocodeMode) << 1;
        QTest::newRow("neither") << possibility("0", "0") << int(PlimWindow::PromocodeMode) << 1;
        QTest::newRow("error") << SdpSimulator::errorAnswer(500, QStringLiteral("down")) << int(PlimWindow::PromocodeMode) << 1;
    }
    void modes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, mode);
        QFETCH(int, codeRequests);
        platform->sim.setAnswer(s_possibility, answer);
        Screen screen(platform->gateway.get());
        QVERIFY(open(screen));
        QCOMPARE(requests(s_possibility), 1);
        QTRY_COMPARE_WITH_TIMEOUT(int(screen.window()->mode()), mode, 10000);
        QCOMPARE(requests(s_code), codeRequests);
        QCOMPARE(screen.window()->footerLabel()->isVisibleTo(screen.window()), mode <= 1);
        QCOMPARE(screen.window()->promocodeHeaderLabel()->isVisibleTo(screen.window()), mode == 1);
        QCOMPARE(screen.window()->statusLabel()->isVisibleTo(screen.window()), mode == 0);
        // The migration picture says what it offers and that OK moves.
        for (const QLabel *label : {screen.window()->migrationHeaderLabel(), screen.window()->migrationPromptLabel()}) {
            QCOMPARE(label->isVisibleTo(screen.window()), mode >= 2);
            QVERIFY(!label->text().isEmpty());
        }
        if (mode == int(PlimWindow::PromocodeMode))
            QCOMPARE(screen.window()->promocode(), QStringLiteral("PLIM-2026"));
    }

    // The access data after a rollback: none, one box, or several with
    // this box's line first (its MAC compared without case); every value
    // shown as text.
    void devices_data()
    {
        QTest::addColumn<QByteArray>("devices");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QString>("pins");
        QTest::newRow("none") << QByteArray() << false << QString() << QString();
        QTest::newRow("one") << device("aa:bb", "A1", "1111") << true << "REMIND_TEXT_SHORT"
                             << "PIN_CODE_ONE_STB_<b>A1</b>_<b>1111</b>";
        QTest::newRow("three, this box second") << device("aa:bb", "A1", "1111") + device("0a:1b:2c:3d:4e:5f", "A2", "2222")
                                                       + device("cc:dd", "A3", "3333")
                                                << true << "REMIND_TEXT_FULL"
                                                << "PIN_CODE_THIS_STB_<b>0a:1b:2c:3d:4e:5f</b>_<b>A2</b>_<b>2222</b><br>"
                                                   "PIN_CODE_OTHER_STB_<b>aa:bb</b>_<b>A1</b>_<b>1111</b><br>"
                                                   "PIN_CODE_OTHER_STB_<b>cc:dd</b>_<b>A3</b>_<b>3333</b><br>";
        QTest::newRow("this box in capitals, last") << device("aa:bb", "A1", "1111") + device("0A:1B:2C:3D:4E:5F", "A2", "2222")
                                                    << true << "REMIND_TEXT_FULL"
                                                    << "PIN_CODE_THIS_STB_<b>0A:1B:2C:3D:4E:5F</b>_<b>A2</b>_<b>2222</b><br>"
                                                       "PIN_CODE_OTHER_STB_<b>aa:bb</b>_<b>A1</b>_<b>1111</b><br>";
        QTest::newRow("two, neither this box") << device("aa:bb", "A1", "1111") + device("cc:dd", "A3", "3333") << true
                                               << "REMIND_TEXT_FULL"
                                               << "PIN_CODE_OTHER_STB_<b>aa:bb</b>_<b>A1</b>_<b>1111</b><br>"
                                                  "PIN_CODE_OTHER_STB_<b>cc:dd</b>_<b>A3</b>_<b>3333</b><br>";
        QTest::newRow("markup in a PIN") << device("aa:bb", "A1", "<i>9</i>") << true << "REMIND_TEXT_SHORT"
                                         << "PIN_CODE_ONE_STB_<b>A1</b>_<b>&lt;i&gt;9&lt;/i&gt;</b>";
    }
    void devices()
    {
        QFETCH(QByteArray, devices);
        QFETCH(bool, shown);
        QFETCH(QString, reminder);
        QFETCH(QString, pins);
        platform->sim.setAnswer(s_possibility, possibility("0", "1", devices));
        Screen screen(platform->gateway.get());
        QVERIFY(open(screen));
        QTRY_COMPARE_WITH_TIMEOUT(screen.window()->mode(), PlimWindow::MigrationAfterRollbackMode, 10000);
        QCOMPARE(screen.window()->reminderLabel()->isVisibleTo(screen.window()), shown);
        QCOMPARE(screen.window()->pinCodeLabel()->isVisibleTo(screen.window()), shown);
        if (!shown)
            return;
        QCOMPARE(screen.window()->reminderLabel()->text(), reminder);
        QCOMPARE(screen.window()->pinCodeLabel()->text(), pins);
        QCOMPARE(screen.window()->pinCodeLabel()->textFormat(), Qt::RichText);

        // The next opening that ends with the code shows neither.
        platform->sim.setAnswer(s_possibility, possibility("0", "0"));
        screen.module.deactivate();
        screen.module.activate();
        QTRY_COMPARE_WITH_TIMEOUT(screen.window()->mode(), PlimWindow::PromocodeMode, 10000);
        QVERIFY(!screen.window()->reminderLabel()->isVisibleTo(screen.window()));
        QVERIFY(!screen.window()->pinCodeLabel()->isVisibleTo(screen.window()));
    }

    // The promo code: shown until used, then the status with its icon; a
    // failure shows the error and clears the code. The code is never
    // logged.
    void promocode_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shownCode");
        QTest::newRow("not activated") << code("PLIM-2026", "0") << int(PlimWindow::PromocodeMode) << QString()
                                       << int(PlimWindow::NoIcon) << "PLIM-2026";
        QTest::newRow("activated") << code("PLIM-2026", "1") << int(PlimWindow::StatusMode) << "PLIM_PROMOCODE_ACTIVATED"
                                   << int(PlimWindow::SuccessIcon) << "PLIM-2026";
        QTest::newRow("error") << SdpSimulator::errorAnswer(404, QStringLiteral("no code")) << int(PlimWindow::StatusMode)
                               << "PLIM_MODULE_ERROR" << int(PlimWindow::ErrorIcon) << "";
    }
    void promocode()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, mode);
        QFETCH(QString, status);
        QFETCH(int, icon);
        QFETCH(QString, shownCode);
        platform->sim.setAnswer(s_possibility, possibility("0", "0"));
        platform->sim.setAnswer(s_code, answer);
        OrvLogCapture log(OrvLog::Debug);
        Screen screen(platform->gateway.get());
        QVERIFY(open(screen));
        QTRY_COMPARE_WITH_TIMEOUT(requests(s_code), 1, 10000);
        QVERIFY(platform->settle());
        QTRY_COMPARE_WITH_TIMEOUT(int(screen.window()->mode()), mode, 10000);
        QCOMPARE(screen.window()->statusLabel()->text(), status);
        QCOMPARE(int(screen.window()->statusIcon()), icon);
        QCOMPARE(screen.window()->promocode(), shownCode);
        QVERIFY(!log.contains(QStringLiteral("PLIM-2026")));
        if (icon != int(PlimWindow::ErrorIcon))
            QVERIFY(log.contains(QStringLiteral("received PlimCode: id=17 isActivated=")));
    }

    // OK asks first; its "OK" moves the box and reboots it, a failed move
    // shows the error. OK in modes 0 and 1 asks nothing. Back leaves in
    // every mode.
    void confirmAndMove_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("move");
        QTest::addColumn<int>("notices");
        QTest::addColumn<int>("reboots");
        QTest::newRow("migration") << possibility("1", "0") << SdpSimulator::okAnswer({}) << 1 << 1;
        QTest::newRow("after rollback") << possibility("0", "1", device("aa:bb", "A1", "1")) << SdpSimulator::okAnswer({})
                                        << 1 << 1;
        QTest::newRow("move fails") << possibility("1", "0") << SdpSimulator::errorAnswer(500, QStringLiteral("busy")) << 1 << 0;
        QTest::newRow("promo code: OK does nothing") << possibility("0", "0") << SdpSimulator::okAnswer({}) << 0 << 0;
    }
    void confirmAndMove()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, move);
        QFETCH(int, notices);
        QFETCH(int, reboots);
        platform->sim.setAnswer(s_possibility, answer);
        platform->sim.setAnswer(s_move, move);
        TestNotificationEngine engine;
        Screen screen(platform->gateway.get());
        QSignalSpy exit(&screen.module, &OrvApplicationModule::exit);
        QVERIFY(open(screen));
        QTRY_VERIFY_WITH_TIMEOUT(screen.window()->mode() != PlimWindow::StatusMode, 10000);
        QVERIFY(platform->settle());
        screen.press(Qt::Key_Return);
        QCOMPARE(engine.queue.size(), notices);
        QCOMPARE(exit.size(), 0);
        if (notices) {
            OrvNotification *notice = engine.queue.first();
            QCOMPARE(notice->header(), QStringLiteral("TRY_PLIM"));
            QCOMPARE(notice->text(), QStringLiteral("CONFIRM_PLIM_UPDATE"));
            QCOMPARE(notice->priority(), OrvNotification::Highest);
            const QList<OrvNotification::Action> actions = notice->actions();
            QCOMPARE(actions.size(), 2);
            QVERIFY(actions.first().isDefault);
            QVERIFY(actions.last().command.isEmpty());
            QCOMPARE(requests(s_move), 0);
            QVERIFY(QMetaObject::invokeMethod(actions.first().receiver.data(), actions.first().slot.constData()));
            QTRY_COMPARE_WITH_TIMEOUT(requests(s_move), 1, 10000);
            QVERIFY(platform->settle());
            QTRY_COMPARE_WITH_TIMEOUT(controller.reboots, reboots, 10000);
            if (!reboots) {
                QTRY_COMPARE_WITH_TIMEOUT(screen.window()->statusLabel()->text(), QStringLiteral("PLIM_MODULE_ERROR"), 10000);
                QCOMPARE(screen.window()->statusIcon(), PlimWindow::ErrorIcon);
            }
        }
        QCOMPARE(controller.reboots, reboots);
        screen.press(Orv::Key_Back);
        QCOMPARE(exit.size(), 1);
    }

    // Leaving returns the window to an empty status.
    void deactivationClears()
    {
        platform->sim.setAnswer(s_possibility, possibility("1", "0"));
        Screen screen(platform->gateway.get());
        QVERIFY(open(screen));
        QTRY_COMPARE_WITH_TIMEOUT(screen.window()->mode(), PlimWindow::MigrationMode, 10000);
        screen.module.deactivate();
        QCOMPARE(screen.window()->mode(), PlimWindow::StatusMode);
        QVERIFY(screen.window()->statusLabel()->text().isEmpty());
        QCOMPARE(screen.window()->statusIcon(), PlimWindow::NoIcon);
        QVERIFY(screen.module.tooltip().isEmpty());
    }

    // The invitation to move stands whole between the heading and the
    // access data, inside the safe area, however many boxes are listed.
    void migrationPromptClearsAccessData_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("header");
        QTest::addColumn<QRect>("prompt");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("devices");
        QTest::newRow("HD, none") << QSize(1280, 720) << QRect(256, 86, 704, 144) << QRect(128, 300, 1024, 200) << 20 << 0;
        QTest::newRow("HD, three") << QSize(1280, 720) << QRect(256, 86, 704, 144) << QRect(128, 300, 1024, 200) << 20 << 3;
        QTest::newRow("SD, one") << QSize(720, 576) << QRect(144, 69, 396, 115) << QRect(60, 230, 600, 200) << 16 << 1;
        QTest::newRow("SD, three") << QSize(720, 576) << QRect(144, 69, 396, 115) << QRect(60, 230, 600, 200) << 16 << 3;
    }
    void migrationPromptClearsAccessData()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, header);
        QFETCH(QRect, prompt);
        QFETCH(int, fontSize);
        QFETCH(int, devices);
        PlimWindow window;
        window.setFixedSize(size);
        QFont font = window.font();
        font.setPixelSize(fontSize);
        window.setFont(font);
        window.setMigrationHeaderRect(header);
        window.setMigrationPromptRect(prompt);
        window.setReminderFontSize(fontSize);
        window.setPinCodeFontSize(fontSize);
        window.migrationPromptLabel()->setText(QStringLiteral("Нажмите OK, чтобы перейти на Plim. Приставка "
                                                              "перезагрузится, покупки и услуги сохранятся."));
        QVector<Sdp::SdpDevice> boxes;
        for (int i = 0; i < devices; ++i)
            boxes.append({QStringLiteral("00:1a:2b:3c:4d:%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("77001234567%1").arg(i),
                          QStringLiteral("482%1").arg(i)});
        window.setMigrationAfterRollbackData(boxes);
        window.setMode(PlimWindow::MigrationAfterRollbackMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLabel *shown = window.migrationPromptLabel();
        const QRect place = shown->geometry();
        const QString where = QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        QVERIFY(shown->isVisible());
        QVERIFY2(place.height() >= shown->heightForWidth(place.width()), qPrintable(where));
        QVERIFY2(safeContentsRect(&window).contains(place), qPrintable(where));
        QVERIFY2(place.top() >= window.migrationHeaderLabel()->geometry().bottom(), qPrintable(where));
        QCOMPARE(window.reminderLabel()->isVisible(), devices > 0);
        if (devices > 0)
            QVERIFY2(place.bottom() < window.reminderLabel()->geometry().top(), qPrintable(where));
        else
            QCOMPARE(place, prompt);
    }

    // The footer's wrapped lines all fit in it, inside the safe area, at
    // either screen size and a large type.
    void footerHoldsItsLines_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("HD") << QSize(1280, 720) << 18;
        QTest::newRow("SD") << QSize(720, 576) << 14;
        QTest::newRow("SD, large type") << QSize(720, 576) << 24;
    }
    void footerHoldsItsLines()
    {
        QFETCH(QSize, size);
        QFETCH(int, fontSize);
        PlimWindow window;
        window.setFixedSize(size);
        window.setMode(PlimWindow::StatusMode);
        window.setFooterFontSize(fontSize);
        window.footerLabel()->setText(QStringLiteral("Plim работает и на других устройствах.\n"
                                                     "Smart TV, iOS и Android, медиаплееры, Android TV — plim.example"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLabel *footer = window.footerLabel();
        QVERIFY(footer->height() >= footer->heightForWidth(footer->width()));
        QVERIFY2(safeContentsRect(&window).contains(footer->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(footer->x()).arg(footer->y()).arg(footer->width()).arg(footer->height())));
    }
};

QTEST_MAIN(tst_PlimModule)

#include "tst_plimmodule.moc"
