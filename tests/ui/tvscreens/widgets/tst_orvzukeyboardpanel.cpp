// The search screens' keyboard panel, offscreen, with keys through the
// window system and the input-finish pause on a test uptime clock: when
// the text is announced, the layouts a language change picks, the control
// buttons' box and Up and Down between the keys and the buttons.

#include "tvscreens/widgets/orvzukeyboardpanel.h"

#include "fakeuptimeclock.h"
#include "programstyles.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzukeyboardcontroller.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLayout>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using KC = OrvZuKeyboardController;

namespace {

// Keys the panel left alone.
class Screen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

// A shown panel with the keyboard focused, the pause on the test clock
// and every announcement kept.
struct Rig
{
    FakeUptimeClock clock;
    Screen screen;
    OrvZuKeyboardPanel *panel;
    QStringList announced;

    Rig()
    {
        screen.resize(1280, 720);
        // As screens are: a subwindow, in which the focus moves.
        auto *subwindow = new QWidget(&screen, Qt::SubWindow);
        subwindow->setGeometry(screen.rect());
        panel = new OrvZuKeyboardPanel(subwindow);
        panel->setGeometry(0, 0, 640, 720);
        QObject::connect(panel, &OrvZuKeyboardPanel::textChanged, &screen,
                         [this](const QString &text) { announced << text; });
    }

    bool show()
    {
        screen.show();
        if (!QTest::qWaitForWindowActive(&screen))
            return false;
        panel->setFocus();
        return QTest::qWaitFor([this] { return panel->keyboard()->hasFocus(); });
    }

    OrvKeyboard *keyboard() const { return panel->keyboard(); }

    // Walks to the key as the user does: every step is a cursor move.
    bool pressButton(const std::function<bool(const OrvKeyboardButton &)> &which)
    {
        for (const ButtonItem &item : keyboard()->buttonItems()) {
            if (which(item.button)) {
                keyboard()->setCurrentButton(item.row, item.column);
                WindowKeys::press(keyboard(), Qt::Key_Return);
                return true;
            }
        }
        return false;
    }
};

} // namespace

class tst_OrvZuKeyboardPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The pause ends on the test clock, checked whenever the loop runs.
        KC::setDelayScaleForTest(0);
    }

    void cleanupTestCase() { KC::setDelayScaleForTest(1); }

    void construction()
    {
        Rig rig;
        OrvZuKeyboardPanel *panel = rig.panel;
        QCOMPARE(panel->currentLayout(), KC::Russian);
        QCOMPARE(rig.keyboard()->objectName(), QStringLiteral("ZuKeyboard"));
        QCOMPARE(panel->focusProxy(), rig.keyboard());
        QCOMPARE(panel->backgroundRole(), QPalette::Shadow);
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->inputFinishDelay(), 0);
        QCOMPARE(panel->property("text").toString(), QString());
        QVERIFY(panel->layout());
        QCOMPARE(panel->layout()->objectName(), QStringLiteral("OrvZuKeyboardPanel_VLayout"));
        QVERIFY(!panel->buttonBox()->isVisibleTo(panel));
        // Every row of keys shows.
        QCOMPARE(rig.keyboard()->minimumHeight(), KC::keyboardHeight(rig.keyboard()));
        panel->setMinimumSize(500, 300);
        QCOMPARE(panel->sizeHint(), QSize(500, 720));
        OrvZuKeyboardPanel alone;
        alone.setMinimumSize(500, 300);
        QCOMPARE(alone.sizeHint(), QSize(500, 300));
    }

    void announcing_data()
    {
        // Steps "<ms> <action> [argument]" on the test clock: type a key by
        // its text, press backspace, move the cursor, press a remote digit,
        // finishDelayedInput(), setText(), or expect the announcements so
        // far ("|" between them).
        QTest::addColumn<int>("delay");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("three letters 300 ms apart")
            << 1000
            << QStringList{"0 type к", "300 type о", "600 type т", "1599 expect", "1600 expect кот", "9000 expect кот"};
        QTest::newRow("a move in the pause postpones it")
            << 1000 << QStringList{"0 type к", "800 move", "1799 expect", "1800 expect к", "5000 expect к"};
        QTest::newRow("moves without a pause announce nothing")
            << 1000 << QStringList{"0 move", "500 move", "3000 expect", "3100 type а", "4100 expect а", "4500 move",
                                   "9000 expect а"};
        QTest::newRow("finishing without a pause does nothing")
            << 1000 << QStringList{"0 finish", "10 expect", "20 type я", "1020 expect я", "1500 finish", "9000 expect я"};
        QTest::newRow("finishing in the pause announces at once, once")
            << 1000 << QStringList{"0 type я", "200 finish", "200 expect я", "9000 expect я"};
        QTest::newRow("setText in the pause, then the pause ends")
            << 1000 << QStringList{"0 type а", "300 set Москва", "300 expect Москва", "999 expect Москва",
                                   "1000 expect Москва|Москва"};
        QTest::newRow("a deletion restarts the pause")
            << 1000 << QStringList{"0 type д", "500 type а", "900 backspace", "1899 expect", "1900 expect д"};
        QTest::newRow("remote digits type and restart")
            << 1000 << QStringList{"0 digit 4", "700 digit 2", "1699 expect", "1700 expect 42"};
        QTest::newRow("delay 0 announces every key")
            << 0 << QStringList{"0 type о", "0 expect о", "100 type к", "100 expect о|ок", "200 backspace",
                                "200 expect о|ок|о"};
    }

    void announcing()
    {
        QFETCH(int, delay);
        QFETCH(QStringList, steps);
        Rig rig;
        rig.panel->setInputFinishDelay(delay);
        QVERIFY(rig.show());
        rig.keyboard()->setCurrentButton(0, 0);
        const qint64 start = rig.clock.now;
        for (const QString &step : std::as_const(steps)) {
            const QString action = step.section(QLatin1Char(' '), 1, 1);
            const QString argument = step.section(QLatin1Char(' '), 2);
            rig.clock.now = start + step.section(QLatin1Char(' '), 0, 0).toLongLong();
            if (action == QLatin1String("type")) {
                QVERIFY2(rig.pressButton([&](const OrvKeyboardButton &b) { return b.text() == argument; }), qPrintable(step));
            } else if (action == QLatin1String("backspace")) {
                QVERIFY(rig.pressButton([](const OrvKeyboardButton &b) { return b.code() == KC::BackspaceCode; }));
            } else if (action == QLatin1String("move")) {
                WindowKeys::press(rig.keyboard(), rig.keyboard()->currentColumn() < 3 ? Qt::Key_Right : Qt::Key_Left);
            } else if (action == QLatin1String("digit")) {
                WindowKeys::press(rig.keyboard(), Qt::Key_0 + argument.toInt(), argument);
            } else if (action == QLatin1String("finish")) {
                rig.panel->finishDelayedInput();
            } else if (action == QLatin1String("set")) {
                rig.panel->setText(argument);
            } else if (action == QLatin1String("expect")) {
                const QStringList expected = argument.isEmpty() ? QStringList() : argument.split(QLatin1Char('|'));
                // Wait for what is due; then let the loop run so that an
                // announcement too many would show.
                QTRY_VERIFY2(rig.announced.size() >= expected.size(), qPrintable(step));
                for (int pass = 0; pass < 5; ++pass)
                    QCoreApplication::processEvents();
                QCOMPARE(rig.announced, expected);
            } else {
                QFAIL(qPrintable(step));
            }
        }
    }

    void languageChangePicksTheLetters_data()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        QTest::addColumn<QLocale>("before");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("firstKey");
        QTest::newRow("Russian") << german << russian << int(KC::Russian) << "а";
        QTest::newRow("Russian, another country")
            << german << QLocale(QLocale::Russian, QLocale::Ukraine) << int(KC::Russian) << "а";
        QTest::newRow("English") << german << QLocale(QLocale::English, QLocale::UnitedStates) << int(KC::English) << "a";
        QTest::newRow("English, another country")
            << german << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(KC::English) << "a";
        QTest::newRow("German keeps the layout") << russian << german << int(KC::EnglishMultiTap) << "1 .,?!";
        // Translators loaded again in the same language: the layout asked for stays.
        QTest::newRow("same language keeps the layout") << russian << russian << int(KC::EnglishMultiTap) << "1 .,?!";
    }

    void languageChangePicksTheLetters()
    {
        QFETCH(QLocale, before);
        QFETCH(QLocale, locale);
        QFETCH(int, layout);
        QFETCH(QString, firstKey);
        Rig rig;
        rig.panel->setLocale(before);
        rig.panel->setCurrentLayout(KC::EnglishMultiTap);
        rig.panel->setLocale(locale);
        QCOMPARE(int(rig.panel->currentLayout()), int(KC::EnglishMultiTap));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(rig.panel, &change);
        QCOMPARE(int(rig.panel->currentLayout()), layout);
        QCOMPARE(rig.keyboard()->buttonItems().first().button.text(), firstKey);
        QCOMPARE(rig.keyboard()->minimumHeight(), KC::keyboardHeight(rig.keyboard()));
        // Every row of the new keys counts, before any paint lays them out.
        QVERIFY(rig.keyboard()->minimumHeight() >= 3 * rig.keyboard()->buttonHeight());
    }

    // With the program's styles the keys keep the style's height through
    // every change of letters, and every row of them shows.
    void styledKeysKeepTheirHeight_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("styled");
        QTest::newRow("1280x720") << true << QSize(1280, 720) << 60;
        QTest::newRow("720x576") << false << QSize(720, 576) << 40;
    }
    void styledKeysKeepTheirHeight()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        QFETCH(int, styled);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        Rig rig;
        QVERIFY(look.apply(&rig.screen, screen));
        rig.panel->setGeometry(QRect(QPoint(0, 0), screen));
        QVERIFY(rig.show());
        OrvKeyboard *keyboard = rig.keyboard();
        QCOMPARE(keyboard->buttonHeight(), styled);
        // Russian, English, symbols, the two multi-tap pads and Russian again.
        for (KC::KeyboardLayout layout : {KC::English, KC::Symbols, KC::RussianMultiTap, KC::EnglishMultiTap, KC::Russian}) {
            QVERIFY(rig.pressButton([](const OrvKeyboardButton &button) { return button.code() == KC::LayoutCode; }));
            QCOMPARE(rig.panel->currentLayout(), layout);
            QCOMPARE(keyboard->buttonHeight(), styled);
            QCOMPARE(keyboard->minimumHeight(), KC::keyboardHeight(keyboard));
            QTRY_VERIFY(keyboard->height() >= keyboard->minimumHeight());
            keyboard->repaint();
            for (const ButtonItem &item : keyboard->buttonItems())
                QCOMPARE(item.rect.height(), item.rowSpan * styled + (item.rowSpan - 1) * keyboard->buttonSpacing());
        }
    }

    void controlButtonsAndFocus()
    {
        Rig rig;
        OrvZuKeyboardPanel *panel = rig.panel;
        OrvButtonBox *box = panel->buttonBox();
        QSignalSpy pressed(panel, &OrvZuKeyboardPanel::controlButtonPressed);
        QVERIFY(rig.show());

        // No buttons: Down on the last row goes past the panel.
        const ButtonItem last = rig.keyboard()->buttonItems().last();
        rig.keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(rig.keyboard(), Qt::Key_Down);
        QVERIFY(rig.keyboard()->hasFocus());
        QCOMPARE(rig.screen.passedKeys, QList<int>{Qt::Key_Down});

        OrvButton search(7, QStringLiteral("Найти"));
        OrvButton clear(8, QStringLiteral("Очистить всё"));
        panel->addControlButton(&search);
        panel->addControlButton(&clear);
        QVERIFY(box->isVisible());
        QCOMPARE(box->buttonCount(), 2);
        QTRY_COMPARE(box->geometry().right(), panel->contentsRect().right());
        QCOMPARE(box->width(), box->sizeHint().width());
        QVERIFY(box->y() > rig.keyboard()->geometry().bottom());
        // The keys keep their rows' height in the tall panel; the buttons
        // follow them, the rest stays free below.
        QCOMPARE(rig.keyboard()->height(), KC::keyboardHeight(rig.keyboard()));
        QCOMPARE(box->y(), rig.keyboard()->geometry().bottom() + 1 + panel->layout()->spacing());

        WindowKeys::press(rig.keyboard(), Qt::Key_Down);
        QTRY_VERIFY(box->hasFocus());
        WindowKeys::press(box, Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), 7);
        WindowKeys::press(box, Qt::Key_Up);
        QTRY_VERIFY(rig.keyboard()->hasFocus());
        QCOMPARE(rig.screen.passedKeys, QList<int>{Qt::Key_Down});

        panel->clearControlButtons();
        QVERIFY(!box->isVisible());
        QCOMPARE(box->buttonCount(), 0);
        WindowKeys::press(rig.keyboard(), Qt::Key_Down);
        QVERIFY(rig.keyboard()->hasFocus());
        QCOMPARE(rig.screen.passedKeys, (QList<int>{Qt::Key_Down, Qt::Key_Down}));
    }
};

QTEST_MAIN(tst_OrvZuKeyboardPanel)
#include "tst_orvzukeyboardpanel.moc"
