#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuishell.h"
#include "widgets/facebookdialog.h"
#include "widgets/orvzucaptchadialog.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/orvzukeyboardinputcontext.h"
#include "widgets/orvzucountdowndialog.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzumessagedialog.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzuuidialogs.h"

#include "dialogkeys.h"
#include "fakeuptimeclock.h"
#include "orvlogcapture.h"
#include "testnotificationengine.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

namespace {

// What the dialogs ask of the main window, in order; "hints:<n>" for a
// key-hint band of n keys (0 takes the band away).
class ShellCalls : public OrvUiShell
{
public:
    QStringList calls;
    ShellCalls() { setInstance(this); }
    ~ShellCalls() override { setInstance(nullptr); }
    QWidget *appWindow() const override { return nullptr; }
    void showBlackoutUnder(QWidget *widget) override { calls << "blackout:" + widget->objectName(); }
    void hideBlackout(QWidget *widget) override { calls << "hide:" + widget->objectName(); }
    void showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool) override
    {
        calls << QStringLiteral("hints:%1").arg(hints.size());
    }
};

class RestartController : public Zu::ApplicationControllerInterface
{
public:
    Zu::DataModules modules;
    int restarts = 0;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void restartApplication() override { ++restarts; }
};

} // namespace

class LoginReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QStringList> calls;
    std::function<void()> after;
public Q_SLOTS:
    void onLogin(const QString &login, const QString &password)
    {
        calls.append({login, password});
        if (after)
            after();
    }
};

class tst_OrvZuUIDialogs : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;
    Zu::ApplicationContext *context = nullptr;
    RestartController controller;

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        context->setAppController(&controller);
        setGlobalApplicationContext(context);
        window = new QWidget;
        window->resize(1280, 720);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(OrvZuUIDialogs::createDialogs(window));
        OrvZuCountdownDialog::setTickIntervalForTest(1);
    }
    void cleanupTestCase()
    {
        delete window;
        QVERIFY(!OrvPinPrompt::instance());
        context->setAppController(nullptr);
        setGlobalApplicationContext(nullptr);
    }
    void init() { OrvPinCheck::resetForTest(); }

    void pinDialogAnswers_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("wrongShown");
        QTest::newRow("right") << QStringList{"4711"} << 1 << 0;
        QTest::newRow("wrong then right") << QStringList{"1234", "4711"} << 1 << 1;
        QTest::newRow("back") << QStringList{"<back>"} << 0 << 0;
        QTest::newRow("home after a wrong one") << QStringList{"0000", "<home>"} << 0 << 1;
        QTest::newRow("too long is cut and wrong") << QStringList{"47110000000", "<back>"} << 0 << 1;
    }
    void pinDialogAnswers()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, result);
        QFETCH(int, wrongShown);
        FakeUptimeClock clock;
        OrvLogCapture log;
        OrvZuPinDialog *dialog = OrvZuUIDialogs::pinDialog();
        DialogKeys keys(dialog);
        QStringList headers;
        int wrongSeen = 0;
        for (const QString &entry : entries) {
            keys.then([&] {
                headers << dialog->headerText();
                wrongSeen += dialog->isWrongEntryShown();
                QCOMPARE(dialog->lineEdit()->text(), QString());
                QVERIFY(dialog->lineEdit()->passwordMode());
            });
            if (entry == "<back>")
                keys.key(Orv::Key_Back);
            else if (entry == "<home>")
                keys.key(Qt::Key_Home);
            else
                keys.type(entry).key(Qt::Key_Return);
        }
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), result);
        QVERIFY(keys.done());
        QCOMPARE(wrongSeen, wrongShown);
        QCOMPARE(headers.first(), QStringLiteral("PIN_DIALOG_HEADER\nDEFAULT_PIN"));
        // The typed PIN does not stay in the widget or reach the log.
        QCOMPARE(dialog->lineEdit()->text(), QString());
        QVERIFY(!log.lines().join(' ').contains(QLatin1String("4711")));
    }

    // The screen under the prompt is dimmed while it is up, and the keys its
    // hints name would not act: the band goes, and the screen's next key
    // brings its own back.
    void pinDialogDimsTheScreenAndTakesItsHints_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("result");
        QTest::newRow("right PIN") << QStringLiteral("4711") << 1;
        QTest::newRow("back") << QString() << 0;
    }
    void pinDialogDimsTheScreenAndTakesItsHints()
    {
        QFETCH(QString, entry);
        QFETCH(int, result);
        FakeUptimeClock clock;
        ShellCalls shell;
        OrvZuPinDialog *dialog = OrvZuUIDialogs::pinDialog();
        DialogKeys keys(dialog);
        QStringList whileUp;
        keys.then([&] { whileUp = shell.calls; });
        if (entry.isEmpty())
            keys.key(Orv::Key_Back);
        else
            keys.type(entry).key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), result);
        QVERIFY(keys.done());
        QCOMPARE(whileUp, QStringList({"hints:0", "blackout:OrvZuPinDialog"}));
        QCOMPARE(shell.calls, QStringList({"hints:0", "blackout:OrvZuPinDialog", "hide:OrvZuPinDialog"}));
    }

    // In the running program the on-screen keyboard's input context watches
    // every field: the PIN still takes the remote's digit keys (no text) and
    // OK confirms it; the dialog stands in the middle of the window.
    void pinDialogByTheRemoteBesideTheKeyboardContext()
    {
        FakeUptimeClock clock;
        OrvZuKeyboardInputContext keyboard;
        keyboard.setParentWidgetForKeyboard(window);
        OrvZuPinDialog *dialog = OrvZuUIDialogs::pinDialog();
        DialogKeys keys(dialog);
        QRect placed;
        keys.key(Qt::Key_4).key(Qt::Key_7).key(Qt::Key_1).key(Qt::Key_1).then([&] { placed = dialog->geometry(); });
        keys.key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), 1);
        QVERIFY(keys.done());
        QVERIFY(!keyboard.isKeyboardOpen());
        QCOMPARE(placed.width(), window->width() * OrvZuPinDialog::WidthSixteenths / 16);
        QCOMPARE(placed.center(), QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).center());
    }

    // On a small screen a long prompt widens the dialog, within the safe
    // area, instead of stacking up lines.
    void pinDialogWidensForALongPromptOnASmallScreen()
    {
        QWidget small;
        small.resize(720, 576);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        OrvZuPinDialog dialog(&small);
        auto *header = dialog.findChild<QLabel *>(QStringLiteral("OrvZuPinDialog_HeaderLabel"));
        auto *hint = dialog.findChild<QLabel *>(QStringLiteral("OrvZuPinDialog_HintLabel"));
        QVERIFY(header && hint);
        QFont caption = header->font();
        caption.setPixelSize(22);
        caption.setBold(true);
        header->setFont(caption);
        QFont text = hint->font();
        text.setPixelSize(22);
        hint->setFont(text);
        DialogKeys keys(&dialog);
        QRect placed;
        int lines = 0;
        QString shownHint;
        keys.then([&] {
            placed = dialog.geometry();
            lines = header->height() / QFontMetrics(header->font()).lineSpacing()
                + hint->height() / QFontMetrics(hint->font()).lineSpacing();
            shownHint = hint->isVisible() ? hint->text() : QString();
        });
        keys.type("1").key(Qt::Key_Return);
        const QString prompt = QStringLiteral("Введите PIN-код профиля «Дети»\nЕсли PIN-код не менялся, используйте код "
                                              "из договора.");
        QCOMPARE(dialog.askPin(prompt, false).value_or(QString()), QStringLiteral("1"));
        QVERIFY(keys.done());
        QVERIFY(placed.width() > small.width() * OrvZuPinDialog::WidthSixteenths / 16);
        QVERIFY(placed.width() <= safeAreaRect(small.size()).width());
        QVERIFY2(lines <= OrvZuPinDialog::MostHeaderLines, qPrintable(QString::number(lines)));
        QCOMPARE(shownHint, prompt.section(QLatin1Char('\n'), 1));
        QCOMPARE(dialog.headerText(), prompt);
        QCOMPARE(placed.center(), QRect(small.mapToGlobal(QPoint(0, 0)), small.size()).center());
    }

    void pinDialogOwnHeaderAndLockOut()
    {
        FakeUptimeClock clock;
        TestNotificationEngine notices;
        OrvZuPinDialog *dialog = OrvZuUIDialogs::pinDialog();
        DialogKeys keys(dialog);
        QString header;
        keys.then([&] { header = dialog->headerText(); });
        keys.type("1").key(Qt::Key_Return).type("2").key(Qt::Key_Return).type("3").key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711"), QStringLiteral("Parental lock")), 0);
        QCOMPARE(header, QStringLiteral("Parental lock\nDEFAULT_PIN"));
        QVERIFY(notices.find(QStringLiteral("PinEntryLockedOut")));
        // Refused at once while locked out: the dialog does not open.
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), 0);
        QVERIFY(!dialog->isVisible());
        clock.advance(OrvPinCheck::FirstLockOutMs);
        DialogKeys again(dialog);
        again.type("4711").key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), 1);
    }

    // Closed by its answer or by BACK, the prompt leaves the window under it
    // active with its focus where it was, so the focus shows and OK works.
    void pinDialogGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("right PIN") << true;
        QTest::newRow("back") << false;
    }
    void pinDialogGivesTheFocusBack()
    {
        QFETCH(bool, typed);
        OrvSubwindowManager::instance()->setRootWindow(window);
        const auto unroot = qScopeGuard([] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
        QWidget button(window);
        button.setFocusPolicy(Qt::StrongFocus);
        button.show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        button.setFocus();
        DialogKeys keys(OrvZuUIDialogs::pinDialog());
        if (typed)
            keys.type("4711").key(Qt::Key_Return);
        else
            keys.key(Orv::Key_Back);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), typed ? 1 : 0);
        QWindowSystemInterface::flushWindowSystemEvents();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(button.hasFocus());
    }

    void rejectPinDialogIfVisibleCloses()
    {
        FakeUptimeClock clock;
        OrvZuPinDialog *dialog = OrvZuUIDialogs::pinDialog();
        DialogKeys keys(dialog);
        keys.type("47").then([] { OrvZuUIDialogs::rejectPinDialogIfVisible(); });
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), 0);
        OrvZuUIDialogs::rejectPinDialogIfVisible(); // hidden: nothing to do
    }

    void loginDialogHandsOverValues()
    {
        LoginReceiver receiver;
        OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog;
        dialog->loginEdit()->setText(QStringLiteral("left over"));
        receiver.after = [&] {
            if (receiver.calls.size() == 2)
                dialog->accept();
            else
                dialog->clearPassword();
        };
        DialogKeys keys(dialog);
        keys.then([&] {
            QCOMPARE(dialog->headerText(), QStringLiteral("Wall login"));
            QCOMPARE(dialog->loginEdit()->text(), QString());
            QVERIFY(dialog->passwordEdit()->passwordMode());
        });
        keys.type("anna").key(Qt::Key_Down).type("12ab").key(Qt::Key_Return);
        // The second try goes through the ACCEPT button.
        keys.type("34").key(Qt::Key_Down).key(Qt::Key_Return);
        const int result = OrvZuUIDialogs::execLoginDialog(OrvCallback(&receiver, "onLogin"), QStringLiteral("Wall login"));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(receiver.calls, (QList<QStringList>{{"anna", "12ab"}, {"anna", "34"}}));
    }

    // The login's label names what the caller asks for; the next caller
    // without one gets the dialog's own label back.
    void loginDialogLabelFollowsItsCaller()
    {
        OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog;
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("OrvZuLoginDialog_LoginLabel"));
        QVERIFY(label);
        const QString own = OrvZuLoginDialog::tr("LOGIN");
        for (const QString &asked : {QStringLiteral("E-mail"), QString()}) {
            DialogKeys keys(dialog);
            QString shown;
            keys.then([&] { shown = label->text(); }).key(Orv::Key_Back);
            QCOMPARE(OrvZuUIDialogs::execLoginDialog(OrvCallback(), QStringLiteral("H"), asked), int(QDialog::Rejected));
            QVERIFY(keys.done());
            QCOMPARE(shown, asked.isEmpty() ? own : asked);
        }
    }

    void loginDialogRejectKeys_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("key");
        QTest::newRow("home") << true << int(Qt::Key_Home);
        QTest::newRow("back") << true << int(Orv::Key_Back);
        QTest::newRow("home off") << false << int(Qt::Key_Home);
        QTest::newRow("back off") << false << int(Orv::Key_Back);
    }
    void loginDialogRejectKeys()
    {
        QFETCH(bool, enabled);
        QFETCH(int, key);
        OrvZuLoginDialog *dialog = OrvZuUIDialogs::s_loginDialog;
        dialog->setRejectKeysEnabled(enabled);
        DialogKeys keys(dialog);
        keys.key(key);
        // With the keys off, the CANCEL button still closes.
        if (!enabled)
            keys.then([dialog] { QVERIFY(dialog->isVisible()); }).key(Qt::Key_Down).key(Qt::Key_Down).key(Qt::Key_Right).key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execLoginDialog(OrvCallback(), QStringLiteral("H")), int(QDialog::Rejected));
        QVERIFY(keys.done());
        dialog->setRejectKeysEnabled(true);
    }

    void facebookDialogLooks()
    {
        LoginReceiver receiver;
        FacebookDialog *dialog = OrvZuUIDialogs::s_facebookDialog;
        dialog->setError(2);
        DialogKeys keys(dialog);
        keys.then([&] {
            QCOMPARE(dialog->text(), QString());
            QVERIFY(!dialog->isPictureShown());
            QCOMPARE(dialog->buttonBox()->buttonCaptions(), QStringList{"LOGIN_IN_FACEBOOK"});
        });
        keys.key(Qt::Key_Return);
        keys.then([&] {
            QCOMPARE(receiver.calls, (QList<QStringList>{{"", ""}}));
            dialog->setUserCode(QStringLiteral("AB12-CD34"));
            QCOMPARE(dialog->text(), QStringLiteral("OPEN_FACEBOOK_FOR_DEVICE\nAB12-CD34"));
            QVERIFY(dialog->buttonBox()->isEmpty());
            dialog->setError(3);
            QCOMPARE(dialog->text(), QStringLiteral("CODE_EXPIRED"));
            dialog->setError(7);
            QCOMPARE(dialog->text(), QStringLiteral("AUTH_EXCEPTION"));
            QCOMPARE(dialog->buttonBox()->buttonCaptions(), QStringList{"QUIT"});
            dialog->setUserInfo(QStringLiteral("http://127.0.0.1:9/none.png"), QStringLiteral("Анна <b>K</b>"));
            QCOMPARE(dialog->text(), QStringLiteral("Анна <b>K</b>,\nLOGINNED"));
            QCOMPARE(dialog->buttonBox()->buttonCaptions(), QStringList{"CONTINUE"});
        });
        keys.key(Qt::Key_Return);
        QCOMPARE(OrvZuUIDialogs::execFacebookDialog(OrvCallback(&receiver, "onLogin")), int(QDialog::Accepted));
        QVERIFY(keys.done());
    }

    void restartCountdownRestartsAtTheEnd()
    {
        controller.restarts = 0;
        OrvZuCountdownDialog *dialog = OrvZuUIDialogs::countdownDialog();
        QSignalSpy over(dialog, &OrvZuCountdownDialog::countIsOver);
        OrvZuUIDialogs::showCountdownDialog(QStringLiteral("ACCOUNT_CLOSED_HEADER"), QStringLiteral("Text"));
        QCOMPARE(dialog->headerText(), QStringLiteral("ACCOUNT_CLOSED_HEADER"));
        QCOMPARE(dialog->secondsLeft(), 30);
        QCOMPARE(dialog->buttonBox()->buttonCaptions(), QStringList{"REBOOT"});
        QTRY_COMPARE(over.size(), 1);
        QCOMPARE(dialog->secondsLeft(), 0);
        QCOMPARE(controller.restarts, 1);
        // The button restarts at once.
        OrvZuUIDialogs::offerRestartApp(QStringLiteral("H"), QStringLiteral("T"));
        dialog->buttonBox()->pressCurrentButton();
        QCOMPARE(controller.restarts, 2);
        QVERIFY(!dialog->isVisible());
    }

    void rcuCountdown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ok") << int(Qt::Key_Return) << true;
        QTest::newRow("home") << int(Qt::Key_Home) << false;
        QTest::newRow("back") << int(Orv::Key_Back) << false;
        QTest::newRow("time-out") << 0 << false;
    }
    void rcuCountdown()
    {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        OrvZuCountdownDialog *dialog = OrvZuUIDialogs::rcuCountdownDialog();
        OrvZuCountdownDialog::setTickIntervalForTest(key ? 60000 : 1);
        DialogKeys keys(dialog);
        if (key)
            keys.key(key);
        QCOMPARE(OrvZuUIDialogs::showRcuCountdownDialog(), accepted);
        QCOMPARE(dialog->secondsLeft(), key ? 10 : 0);
        OrvZuCountdownDialog::setTickIntervalForTest(1);
    }

    void messageDialogReportsTheButton()
    {
        OrvZuMessageDialog dialog(window);
        dialog.setHeaderText(QStringLiteral("INFORMATION"));
        dialog.setMessageText(QStringLiteral("<i>plain</i>"));
        dialog.addButton(3, QStringLiteral("Yes"));
        dialog.addButton(8, QStringLiteral("No"));
        dialog.setCurrentButton(8);
        QSignalSpy chosen(&dialog, qOverload<int>(&OrvZuMessageDialog::accepted));
        DialogKeys keys(&dialog);
        keys.key(Qt::Key_Return);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), 8);
        QCOMPARE(dialog.messageText(), QStringLiteral("<i>plain</i>"));
        dialog.clearButtons();
        QVERIFY(dialog.buttonBox()->isEmpty());
    }

    void captchaDialogTakesTheText()
    {
        OrvZuCaptchaDialog dialog(window);
        dialog.setHeaderText(QStringLiteral("Введите символы с картинки"));
        dialog.setCaptchaUrl(QStringLiteral("http://127.0.0.1:9/captcha.png"));
        QCOMPARE(dialog.captchaUrl(), QStringLiteral("http://127.0.0.1:9/captcha.png"));
        dialog.reset();
        QVERIFY(dialog.captchaUrl().isEmpty());
        DialogKeys keys(&dialog);
        keys.type("x7k2").key(Qt::Key_Return);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.captchaText(), QStringLiteral("x7k2"));
        DialogKeys cancel(&dialog);
        cancel.key(Orv::Key_Back);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void dateTimeDialogSteps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QDateTime>("result");
        const QDateTime start(QDate(2026, 2, 28), QTime(23, 59));
        QTest::newRow("hour wraps up") << 3 << QList<int>{Qt::Key_Up} << QDateTime(start.date(), QTime(0, 59));
        QTest::newRow("minute wraps up") << 3 << QList<int>{Qt::Key_Right, Qt::Key_Up}
                                         << QDateTime(start.date(), QTime(23, 0));
        QTest::newRow("typed hour") << 1 << QList<int>{Qt::Key_0, Qt::Key_7} << QDateTime(start.date(), QTime(7, 59));
        QTest::newRow("day 31 in February") << 2 << QList<int>{Qt::Key_3, Qt::Key_1}
                                            << QDateTime(QDate(2026, 2, 28), start.time());
        QTest::newRow("month down") << 2 << QList<int>{Qt::Key_Right, Qt::Key_Down}
                                    << QDateTime(QDate(2026, 1, 28), start.time());
        QTest::newRow("half-typed minute") << 1 << QList<int>{Qt::Key_Right, Qt::Key_5}
                                           << QDateTime(start.date(), QTime(23, 5));
    }
    void dateTimeDialogSteps()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, keys);
        QFETCH(QDateTime, result);
        OrvZuDateTimeDialog dialog(window);
        dialog.setHeaderText(QStringLiteral("REMINDER_TIME"));
        dialog.setDateTime(QDateTime(QDate(2026, 2, 28), QTime(23, 59)));
        dialog.setMode(mode);
        DialogKeys script(&dialog);
        for (int key : keys)
            script.key(key);
        script.key(Qt::Key_Return);
        QCOMPARE(dialog.orv_exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.dateTime(), result);
        DialogKeys back(&dialog);
        back.key(Qt::Key_Home);
        QCOMPARE(dialog.orv_exec(), int(QDialog::Rejected));
    }

    void balanceNotice()
    {
        TestNotificationEngine notices;
        OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase();
        QVERIFY(notices.find(QStringLiteral("NotEnoughBalance")));
        QCOMPARE(notices.queue.first()->text(), QStringLiteral("NOT_ENOUGH_BALANCE_FOR_PURCHASE"));
    }

    // A price above the balance: both named, and the top-up offered first.
    void balanceNoticeNamesPriceAndBalance()
    {
        TestNotificationEngine notices;
        OrvZuUIDialogs::notifyNotEnoughBalanceForPurchase(199900, 5090);
        const OrvNotification *notice = notices.find(QStringLiteral("NotEnoughBalance"));
        QVERIFY(notice);
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QCOMPARE(notice->header(), QStringLiteral("ERROR_PURCHASE_HEADER"));
        QCOMPARE(notice->text(), QStringLiteral("PURCHASE_PRICE_1999.00_RUB._ABOVE_BALANCE_50.90_RUB."));
        QCOMPARE(notice->actions().size(), 2);
        QCOMPARE(notice->defaultAction().command, QStringLiteral("openOverlappingModule?name=ReplenishAccountByArbCard"));
    }

    void bonusNotices()
    {
        TestNotificationEngine notices;
        OrvZuUIDialogs::offerBonusProgram();
        const OrvNotification *offer = notices.find(QStringLiteral("OfferBonusProgram"));
        QVERIFY(offer);
        QCOMPARE(offer->header(), QStringLiteral("BONUS_PROGRAM_NAME"));
        QCOMPARE(offer->defaultAction().command, QStringLiteral("linkTo?serviceId=BONUS_PROGRAM_ID"));
        QCOMPARE(offer->actions().size(), 2);
        // "%1" in a name stays as it is.
        OrvZuUIDialogs::notifyInsufficientBonusesForContent(QStringLiteral("Фильм %1 «100%»"));
        const OrvNotification *lack = notices.find(QStringLiteral("InsufficientBonuses"));
        QVERIFY(lack);
        QCOMPARE(lack->text(), QStringLiteral("BONUS_BALANCE_0_IS_NOT_ENOUGH_TO_PURCHASE_Фильм %1 «100%»"));
        QCOMPARE(lack->defaultAction().text, QStringLiteral("OK"));
        QCOMPARE(lack->actions().last().command, QStringLiteral("linkTo?serviceId=BONUS_PROGRAM_ID"));
    }
};

QTEST_MAIN(tst_OrvZuUIDialogs)
#include "tst_orvzuuidialogs.moc"
