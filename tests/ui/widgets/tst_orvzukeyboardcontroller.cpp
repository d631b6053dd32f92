#include "toolkit/orvkeyboard.h"
#include "toolkit/orvkeyboardbutton.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/orvzukeyboardcontroller.h"
#include "widgets/orvzukeyboardinputcontext.h"

#include "dialogkeys.h"
#include "fakeuptimeclock.h"

#include <QtTest/QSignalSpy>
#include <QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using KC = OrvZuKeyboardController;

namespace {

// What the controller makes of presses: typed text with "<" for a deleted
// letter.
class Typing : public QObject
{
public:
    explicit Typing(KC *controller)
    {
        connect(controller, &KC::keyPressed, this, [this](const QString &t) { text += t; });
        connect(controller, &KC::lastCharDeleted, this, [this] { text.chop(1); });
        connect(controller, &KC::backspacePressed, this, [this] { text.chop(1); });
    }
    QString text;
};

void pressKey(QWidget *target, int key, const QString &text = QString())
{
    QWindow *window = target->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                         Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                         Qt::NoModifier, text);
}

// Counts the key presses that reach the widget it watches.
class KeyCounter : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

} // namespace

class tst_OrvZuKeyboardController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layoutCycles_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("cycle");
        QTest::newRow("main") << 1 << QList<int>{2, 3, 4, 5, 1};
        QTest::newRow("extended") << 7 << QList<int>{11, 10, 9, 8, 7};
        QTest::newRow("digits stay") << 6 << QList<int>{6};
    }
    void layoutCycles()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, cycle);
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::KeyboardLayout(start));
        QCOMPARE(keyboard.buttonHeight(), KC::ButtonHeight);
        for (int layout : cycle) {
            controller.processButtonPress(OrvKeyboardButton(QStringLiteral("L"), OrvKeyboardButton::Group1, KC::LayoutCode));
            QCOMPARE(int(controller.currentLayout()), layout);
            QVERIFY(!keyboard.buttonItems().isEmpty());
        }
    }

    void layoutsOfferTheirCharacters()
    {
        QCOMPARE(KC::layoutCharacters(KC::Russian).size(), 33);
        QVERIFY(KC::layoutCharacters(KC::Russian).contains(QChar(u'ё')));
        QCOMPARE(KC::layoutCharacters(KC::EnglishCapitals), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QCOMPARE(KC::layoutCharacters(KC::RussianCapitals).at(6), QChar(u'Ё'));
        QCOMPARE(KC::layoutCharacters(KC::ExtendedSymbols).size(), 32);
        QCOMPARE(KC::multiTapLetters(KC::EnglishMultiTap, 7), QStringLiteral("pqrs7"));
        QCOMPARE(KC::multiTapLetters(KC::RussianMultiTap, 3), QStringLiteral("деёжз3"));
        QCOMPARE(KC::multiTapLetters(KC::English, 7), QString());
        // Every letter of both alphabets sits on exactly one multi-tap key.
        for (KC::KeyboardLayout layout : {KC::RussianMultiTap, KC::EnglishMultiTap}) {
            QString all;
            for (int digit = 0; digit <= 9; ++digit)
                all += KC::multiTapLetters(layout, digit);
            const QString letters = KC::layoutCharacters(layout == KC::RussianMultiTap ? KC::Russian : KC::English);
            for (const QChar c : letters)
                QCOMPARE(all.count(c), 1);
        }
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::NoLayout);
        QVERIFY(keyboard.buttonItems().isEmpty());
    }

    // A field offers kinds of keys by their groups: digit entry (digits and
    // backspace) leaves the digits, backspace and the action key usable,
    // laid out as a phone's pad; a text field offers every key.
    void keyGroupsOfferKindsOfKeys_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("usable");
        const QString digits = QStringLiteral("1 2 3 4 5 6 7 8 9 ");
        QTest::newRow("digit entry") << int(KC::Digits) << 36 << digits + QStringLiteral("0 \u2190 OK");
        QTest::newRow("digits of a text field") << int(KC::Digits) << -1 << digits + QStringLiteral("\u21C6 0 \u2190 \u2423 OK");
        QTest::newRow("letters under digit entry") << int(KC::English) << 36 << QStringLiteral("\u2190 OK");
        QTest::newRow("multi-tap under digit entry") << int(KC::EnglishMultiTap) << 36 << digits + QStringLiteral("0 \u2190 OK");
    }
    void keyGroupsOfferKindsOfKeys()
    {
        QFETCH(int, layout);
        QFETCH(int, enabled);
        QFETCH(QString, usable);
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setActionButtonText(QStringLiteral("OK"));
        controller.setCurrentLayout(KC::KeyboardLayout(layout));
        QStringList got;
        for (const ButtonItem &item : keyboard.buttonItems()) {
            // A multi-tap key reads as its digit.
            if (item.button.groups() & OrvKeyboardButton::ButtonGroups(enabled))
                got << item.button.text().section(QLatin1Char(' '), 0, 0);
        }
        QCOMPARE(got.join(QLatin1Char(' ')), usable);
    }

    void multiTap_data()
    {
        // Presses of "digit@ms" on the uptime clock, then the text.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("text");
        QTest::newRow("one press") << 5 << QStringList{"2@0"} << "a";
        QTest::newRow("three presses cycle") << 5 << QStringList{"2@0", "2@200", "2@400"} << "c";
        QTest::newRow("wraps to the first") << 5 << QStringList{"2@0", "2@100", "2@200", "2@300", "2@400"} << "a";
        QTest::newRow("bounce within 50 ms") << 5 << QStringList{"2@0", "2@49", "2@60"} << "b";
        QTest::newRow("750 ms starts a new letter") << 5 << QStringList{"2@0", "2@750"} << "aa";
        QTest::newRow("749 ms still cycles") << 5 << QStringList{"2@0", "2@749"} << "b";
        QTest::newRow("another key") << 5 << QStringList{"4@0", "4@100", "6@200"} << "hm";
        QTest::newRow("russian") << 4 << QStringList{"3@0", "3@100", "3@200", "7@300"} << "ёф";
        QTest::newRow("zero is space") << 5 << QStringList{"0@0", "9@100"} << " w";
        QTest::newRow("repeated digits") << 5 << QStringList{"5@0", "5@800", "5@1600", "5@2400"} << "jjjj";
    }
    void multiTap()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, presses);
        QFETCH(QString, text);
        FakeUptimeClock clock;
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::KeyboardLayout(layout));
        Typing typing(&controller);
        const qint64 start = clock.now;
        for (const QString &press : presses) {
            const int digit = press.section('@', 0, 0).toInt();
            clock.now = start + press.section('@', 1).toLongLong();
            controller.processButtonPress(OrvKeyboardButton(QString::number(digit), OrvKeyboardButton::Group1, 48 + digit));
        }
        QCOMPARE(typing.text, text);
    }

    void multiTapFinishesAfterTheLastPress()
    {
        KC::setDelayScaleForTest(0.01);
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::EnglishMultiTap);
        QSignalSpy finished(&controller, &KC::inputFinished);
        controller.processButtonPress(OrvKeyboardButton(QStringLiteral("2"), OrvKeyboardButton::Group1, 50));
        QCOMPARE(finished.size(), 0);
        QTRY_COMPARE(finished.size(), 1);
        KC::setDelayScaleForTest(1);
    }

    void remoteDigits_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        QTest::newRow("russian types digits") << 1 << "407";
        QTest::newRow("english types digits") << 2 << "407";
        QTest::newRow("multi-tap letters") << 5 << "g p";
        QTest::newRow("symbols leave them") << 3 << "";
    }
    void remoteDigits()
    {
        QFETCH(int, layout);
        QFETCH(QString, text);
        FakeUptimeClock clock;
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::KeyboardLayout(layout));
        Typing typing(&controller);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowActive(&keyboard));
        keyboard.setFocus();
        for (int digit : {4, 0, 7}) {
            pressKey(&keyboard, Qt::Key_0 + digit, QString::number(digit));
            clock.advance(1000);
        }
        QCOMPARE(typing.text, text);
    }

    void typedLettersGoToTheField_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("russian") << int(KC::Russian);
        QTest::newRow("symbols") << int(KC::Symbols);
    }
    void typedLettersGoToTheField()
    {
        QFETCH(int, layout);
        QWidget window;
        window.resize(1280, 720);
        OrvZuAlphaNumericKeyboardPanel panel(&window);
        panel.setCurrentLayout(KC::KeyboardLayout(layout));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        panel.open();
        QTRY_VERIFY(panel.keyboard()->hasFocus());
        // A letter such as "s" stays with the field and goes no further up.
        KeyCounter passedOn;
        window.installEventFilter(&passedOn);
        pressKey(panel.keyboard(), Qt::Key_S, QStringLiteral("s"));
        pressKey(panel.keyboard(), Qt::Key_Space, QStringLiteral(" "));
        pressKey(panel.keyboard(), Qt::Key_Exclam, QStringLiteral("!"));
        QCOMPARE(panel.text(), QStringLiteral("s !"));
        QCOMPARE(passedOn.presses, 0);
        // Keys without a character still go on.
        pressKey(panel.keyboard(), Qt::Key_Escape, QStringLiteral("\x1b"));
        QCOMPARE(panel.text(), QStringLiteral("s !"));
    }

    // A panel without a title starts with its field; a title stands above it.
    void fieldOpensAnUntitledPanel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("no title") << QString();
        QTest::newRow("title") << QStringLiteral("Поиск по названию");
    }
    void fieldOpensAnUntitledPanel()
    {
        QFETCH(QString, title);
        QWidget window;
        window.resize(1280, 720);
        OrvZuAlphaNumericKeyboardPanel panel(&window);
        panel.setTitleText(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        panel.open();
        QTRY_VERIFY(panel.isVisible());
        auto *label = panel.findChild<QLabel *>(QStringLiteral("OrvZuAlphaNumericKeyboardPanel_TitleLabel"));
        QVERIFY(label);
        const int top = panel.layout()->contentsRect().top();
        const QRect field = panel.lineEdit()->geometry();
        if (title.isEmpty()) {
            QVERIFY(!label->isVisible());
            QCOMPARE(field.top(), top);
        } else {
            QVERIFY(label->isVisible());
            QCOMPARE(label->geometry().top(), top);
            QVERIFY(field.top() > label->geometry().bottom());
        }
    }

    void inputFinishDelay()
    {
        OrvKeyboard keyboard;
        KC controller;
        controller.setKeyboard(&keyboard);
        controller.setCurrentLayout(KC::English);
        QSignalSpy finished(&controller, &KC::inputFinished);
        QSignalSpy typed(&controller, &KC::keyPressed);
        // Off by default.
        controller.processButtonPress(OrvKeyboardButton(QStringLiteral("a"), OrvKeyboardButton::Group1, KC::CharacterCode));
        controller.finishDelayedInput();
        QCOMPARE(finished.size(), 0);
        controller.setInputFinishDelay(60000);
        controller.processButtonPress(OrvKeyboardButton(QStringLiteral("b"), OrvKeyboardButton::Group1, KC::SpaceCode));
        QCOMPARE(typed.last().first().toString(), QStringLiteral(" "));
        controller.delayInputFinish();
        controller.finishDelayedInput();
        QCOMPARE(finished.size(), 1);
        controller.finishDelayedInput();
        QCOMPARE(finished.size(), 1);
        controller.setInputFinishDelay(1);
        controller.processButtonPress(OrvKeyboardButton(QStringLiteral("<"), OrvKeyboardButton::Group1, KC::BackspaceCode));
        QTRY_COMPARE(finished.size(), 2);
    }

    void inputContextRoundTrip()
    {
        QWidget window;
        window.resize(1280, 720);
        auto *edit = new OrvLineEdit(&window);
        edit->setGeometry(100, 100, 400, 40);
        edit->setMaxLength(12);
        edit->setText(QStringLiteral("ab"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        OrvZuKeyboardInputContext context;
        context.setParentWidgetForKeyboard(&window);
        QSignalSpy edited(edit, &OrvLineEdit::textEdited);

        pressKey(edit, Qt::Key_Return);
        QVERIFY(context.isKeyboardOpen());
        OrvZuAlphaNumericKeyboardPanel *panel = context.panel();
        QCOMPARE(panel->parentWidget(), &window);
        QCOMPARE(panel->text(), QStringLiteral("ab"));
        QTRY_VERIFY(panel->keyboard()->hasFocus());
        // Type "а" (first key), then walk to the action key and press it.
        panel->setCurrentLayout(KC::Russian);
        panel->keyboard()->setCurrentButton(0, 0);
        pressKey(panel->keyboard(), Qt::Key_Return);
        QCOMPARE(panel->text(), QStringLiteral("abа"));
        const ButtonItem action = panel->keyboard()->buttonItems().last();
        QCOMPARE(action.button.code(), int(KC::ActionCode));
        panel->keyboard()->setCurrentButton(action.row, action.column);
        pressKey(panel->keyboard(), Qt::Key_Return);

        QVERIFY(!context.isKeyboardOpen());
        QCOMPARE(edit->text(), QStringLiteral("abа"));
        QCOMPARE(edited.size(), 1);
        QTRY_VERIFY(edit->hasFocus());

        // Back closes without writing; a long text stops at the field's limit.
        pressKey(edit, Qt::Key_Return);
        QVERIFY(context.isKeyboardOpen());
        panel->setText(QString(10000, QChar('x')));
        QCOMPARE(panel->text().size(), 12);
        pressKey(panel->keyboard(), Qt::Key_Home);
        QVERIFY(!context.isKeyboardOpen());
        QCOMPARE(edit->text(), QStringLiteral("abа"));
    }
};

QTEST_MAIN(tst_OrvZuKeyboardController)
#include "tst_orvzukeyboardcontroller.moc"
