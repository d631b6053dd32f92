// The amount page shared by the top-up screens, driven by keys through the
// window system as the remote's keys arrive, under a derived module made
// the way the top-up screens are.

#include "settings/account/basereplenishaccountmodule.h"
#include "settings/account/basereplenishaccountmodule_p.h"

#include "infrastructure/helpers/orvmealymachine.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/cardpaymentwindow.h"

#include "programstyles.h"
#include "windowkeys.h"

#include <QtCore/QStringList>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// CONTINUE on the amount page leads to a page with an input line of its
// own (state 1), as the confirmation-code page of a top-up does.
class ReplenishTestModule : public Zu::BaseReplenishAccountModule
{
public:
    using BaseReplenishAccountModule::BaseReplenishAccountModule;

    QStringList pressed;

    Zu::CardPaymentWindow *window() const { return d_ptr->window; }

    void processControllerState(int state) override
    {
        if (state == AmountInputState)
            d_ptr->switchWindowToAmountInputMode(QStringLiteral("Лицевой счёт 123456789012"));
        else if (state == LaterPageState)
            d_ptr->window->setMode(Zu::CardPaymentWindow::SmsCodeInputMode);
    }
    void onButtonPressed(int buttonId) override
    {
        pressed << QString::number(buttonId);
        if (buttonId == OrvZuStandardButtons::CONTINUE)
            controller()->processKey(buttonId);
        else
            BaseReplenishAccountModule::onButtonPressed(buttonId);
    }

protected:
    void initControllerTransitions() override
    {
        BaseReplenishAccountModule::initControllerTransitions();
        controller()->addTransition(AmountInputState, OrvZuStandardButtons::CONTINUE, LaterPageState, OrvMealyMachine::NoOutput);
    }
};

class ReplenishRig
{
public:
    ReplenishRig()
    {
        top.resize(1280, 720);
        module.initView(&top);
    }
    bool start()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        if (!QTest::qWaitForWindowActive(&top))
            return false;
        module.activate();
        module.view()->show();
        return QTest::qWaitFor([this] { return module.window()->lineEdit()->hasFocus(); }, 5000);
    }
    OrvButtonBox *buttons() const { return module.window()->buttonBox(); }
    // Down to the buttons, right along them to the one, then OK.
    void press(int id)
    {
        QWidget *w = module.window();
        if (!buttons()->hasFocus())
            WindowKeys::press(w, Qt::Key_Down);
        for (int i = 0; i < 4 && buttons()->currentButton() != id; ++i)
            WindowKeys::press(w, Qt::Key_Right);
        WindowKeys::press(w, Qt::Key_Return);
    }

    QWidget top;
    ReplenishTestModule module;
};

} // namespace

class tst_BaseReplenishAccountModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void amountPage()
    {
        ReplenishRig rig;
        QVERIFY(rig.start());
        Zu::CardPaymentWindow *window = rig.module.window();
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::AmountInputState));
        QCOMPARE(window->mode(), Zu::CardPaymentWindow::AmountInputMode);
        QCOMPARE(window->headerText(), QStringLiteral("AMOUNT_INPUT_HEADER"));
        QCOMPARE(window->infoText(), QStringLiteral("Лицевой счёт 123456789012"));
        QCOMPARE(rig.buttons()->buttonCount(), 2);
        QCOMPARE(rig.buttons()->indexOfButton(OrvZuStandardButtons::CONTINUE), 0);
        QCOMPARE(rig.buttons()->indexOfButton(OrvZuStandardButtons::CLOSE), 1);
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        QCOMPARE(window->property("custom_alignment").toInt(), int(Qt::AlignCenter));
        QVERIFY(rig.module.blackoutEnabled());
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        // Whether an edit on the way made the amount valid.
        QTest::addColumn<bool>("movedToContinue");
        QTest::newRow("lowest") << "5" << true << true;
        QTest::newRow("highest") << "10000" << true << true;
        QTest::newRow("ordinary") << "150" << true << true;
        QTest::newRow("below") << "4" << false << false;
        QTest::newRow("above") << "10001" << false << true;
        QTest::newRow("zero") << "0" << false << false;
        QTest::newRow("negative") << "-5" << false << false;
        QTest::newRow("letter") << "a15" << false << false;
        QTest::newRow("twenty digits") << "12345678901234567890" << false << true;
    }
    void amounts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(bool, movedToContinue);
        ReplenishRig rig;
        QVERIFY(rig.start());
        rig.buttons()->setCurrentButton(OrvZuStandardButtons::CLOSE);
        WindowKeys::type(rig.module.window(), typed);
        QCOMPARE(rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE), enabled);
        QCOMPARE(rig.buttons()->currentButton(),
                 int(movedToContinue ? OrvZuStandardButtons::CONTINUE : OrvZuStandardButtons::CLOSE));
    }

    // Each edit decides anew; emptying the line disables CONTINUE, and an
    // edit that makes the amount invalid leaves the current button.
    void editsDecideAnew()
    {
        ReplenishRig rig;
        QVERIFY(rig.start());
        QWidget *w = rig.module.window();
        WindowKeys::type(w, QStringLiteral("1000"));
        QVERIFY(rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        WindowKeys::type(w, QStringLiteral("1"));
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        QCOMPARE(rig.buttons()->currentButton(), int(OrvZuStandardButtons::CONTINUE));
        WindowKeys::press(w, Qt::Key_Backspace);
        QVERIFY(rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        for (int i = 0; i < 4; ++i)
            WindowKeys::press(w, Qt::Key_Backspace);
        QCOMPARE(rig.module.window()->text(), QString());
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
    }

    void remoteKeysReachContinue_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("right") << int(Qt::Key_Right);
    }
    // The field keeps the focus while an amount is typed; Down or Right
    // then reaches CONTINUE, which OK presses, and Up returns to the field.
    void remoteKeysReachContinue()
    {
        QFETCH(int, key);
        ReplenishRig rig;
        QVERIFY(rig.start());
        QWidget *w = rig.module.window();
        WindowKeys::type(w, QStringLiteral("500"));
        QVERIFY(rig.module.window()->lineEdit()->hasFocus());
        QCOMPARE(rig.module.window()->text(), QStringLiteral("500"));
        WindowKeys::press(w, key);
        QTRY_VERIFY(rig.buttons()->hasFocus());
        QCOMPARE(rig.buttons()->currentButton(), int(OrvZuStandardButtons::CONTINUE));
        WindowKeys::press(w, Qt::Key_Up);
        QTRY_VERIFY(rig.module.window()->lineEdit()->hasFocus());
        WindowKeys::press(w, key);
        QTRY_VERIFY(rig.buttons()->hasFocus());
        WindowKeys::press(w, Qt::Key_Return);
        QCOMPARE(rig.module.pressed, QStringList{QString::number(OrvZuStandardButtons::CONTINUE)});
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::LaterPageState));
    }

    void typingKeepsTheWindowStill_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // Styled as the program styles it, the window, its field and its
    // buttons stay where they are while an amount is typed and erased,
    // CONTINUE turning on and off on the way.
    void typingKeepsTheWindowStill()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        ReplenishRig rig;
        QVERIFY(look.apply(&rig.top, size));
        QVERIFY(rig.start());
        Zu::CardPaymentWindow *window = rig.module.window();
        const auto places = [&rig, window] {
            QStringList out;
            const QList<QWidget *> parts{window, window->lineEdit(), rig.buttons()};
            for (QWidget *part : parts) {
                const QRect rect(part->mapTo(&rig.top, QPoint(0, 0)), part->size());
                out << QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
            }
            for (int i = 0; i < rig.buttons()->buttonCount(); ++i) {
                const QRect rect = rig.buttons()->buttonRect(i);
                out << QStringLiteral("button %1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
            }
            return out;
        };
        QCoreApplication::sendPostedEvents();
        const QStringList still = places();
        QVERIFY(qAbs(window->geometry().center().x() - size.width() / 2) <= 1);
        const QString typed = QStringLiteral("1500000");
        for (const QChar digit : typed) {
            WindowKeys::type(window, QString(digit));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(places(), still);
        }
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        for (int i = 0; i < typed.size(); ++i) {
            WindowKeys::press(window, Qt::Key_Backspace);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(places(), still);
        }
        QCOMPARE(window->text(), QString());
        // Nor does a longer text of another page widen it or move its sides.
        const QRect before = window->geometry();
        window->setInfoText(QStringLiteral("Лицевой счёт 123456789012. Сумма от 5 до 10 000 рублей, без копеек; "
                                           "деньги поступят на счёт в течение нескольких минут."));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window->x(), before.x());
        QCOMPARE(window->width(), before.width());
    }

    // On a later page any text enables CONTINUE.
    void laterPageTakesAnyText()
    {
        ReplenishRig rig;
        QVERIFY(rig.start());
        QWidget *w = rig.module.window();
        WindowKeys::type(w, QStringLiteral("150"));
        rig.press(OrvZuStandardButtons::CONTINUE);
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::LaterPageState));
        rig.module.window()->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
        rig.module.window()->setButtonEnabled(OrvZuStandardButtons::CONTINUE, false);
        QTRY_VERIFY(rig.module.window()->lineEdit()->hasFocus());
        WindowKeys::type(w, QStringLiteral("0"));
        QVERIFY(rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
        WindowKeys::press(w, Qt::Key_Backspace);
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
    }

    void close_data()
    {
        QTest::addColumn<bool>("fromLaterPage");
        QTest::newRow("amount page") << false;
        QTest::newRow("later page") << true;
    }
    // CLOSE leaves the module; the next use starts again with an empty amount.
    void close()
    {
        QFETCH(bool, fromLaterPage);
        ReplenishRig rig;
        QVERIFY(rig.start());
        QSignalSpy exits(&rig.module, &OrvApplicationModule::exit);
        QWidget *w = rig.module.window();
        WindowKeys::type(w, QStringLiteral("150"));
        if (fromLaterPage) {
            rig.press(OrvZuStandardButtons::CONTINUE);
            rig.module.window()->setButtons({OrvZuStandardButtons::CONTINUE, OrvZuStandardButtons::CLOSE});
        }
        rig.press(OrvZuStandardButtons::CLOSE);
        QCOMPARE(exits.size(), 1);
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::ClosedState));

        // CLOSE between uses does nothing.
        rig.module.onButtonPressed(OrvZuStandardButtons::CLOSE);
        QCOMPARE(exits.size(), 1);
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::ClosedState));

        rig.module.deactivate();
        rig.module.activate();
        rig.module.view()->show();
        QCOMPARE(rig.module.controller()->currentState(), int(Zu::BaseReplenishAccountModule::AmountInputState));
        QCOMPARE(rig.module.window()->text(), QString());
        QVERIFY(!rig.buttons()->isButtonEnabled(OrvZuStandardButtons::CONTINUE));
    }
};

QTEST_MAIN(tst_BaseReplenishAccountModule)
#include "tst_basereplenishaccountmodule.moc"
