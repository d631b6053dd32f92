// The on-screen keyboard grid: widths and rows, moves with and without the
// search flags, the way back, disabled groups and the repeat throttle on a
// fake uptime clock. Keys come through the window system.

#include "fakeuptimeclock.h"
#include "paintrecorder.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvrectdecorator.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace {
class Parent : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

const OrvKeyboardButton::ButtonGroups Letters = OrvKeyboardButton::Group1;
const OrvKeyboardButton::ButtonGroups Digits = OrvKeyboardButton::Group4;

struct Rig
{
    Rig()
    {
        OrvUptimeClock::setInstance(&clock);
        parent.resize(800, 400);
        keyboard = new OrvKeyboard(&parent);
        keyboard->setGeometry(0, 0, 800, 400);
        keyboard->setButtonHeight(40);
        keyboard->setMaxColumnCount(8);
    }
    ~Rig() { OrvUptimeClock::setInstance(nullptr); }

    void addRow(const QString &letters, OrvKeyboardButton::ButtonGroups groups = Letters)
    {
        for (QChar letter : letters)
            keyboard->addSpannedButton(OrvKeyboardButton(QString(letter), groups, -1), 1);
        keyboard->addEndOfLine();
    }
    bool showFocused()
    {
        parent.show();
        if (!QTest::qWaitForWindowActive(&parent))
            return false;
        keyboard->setFocus();
        return QTest::qWaitFor([this] { return keyboard->hasFocus(); });
    }
    void key(int key, bool autoRepeat = false)
    {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            parent.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            parent.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    }
    QPoint position() const { return QPoint(keyboard->currentColumn(), keyboard->currentRow()); }

    FakeUptimeClock clock;
    Parent parent;
    OrvKeyboard *keyboard;
};
} // namespace

class tst_OrvKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyKeyboard();
    void firstEnabledButtonIsCurrentSilently();
    void widthsAndRows();
    void moves_data();
    void moves();
    void wayBackFromWideKey();
    void disabledGroupsAreSkipped();
    void repeatThrottle();
    void setCurrentButtonAndPress();
    void narrowKeyboardKeepsItsRows();
    void shortKeyboardKeepsItsRowsWhole();
    void askedKeyOutlivesTheFirstWidth();
    void focusedKeyReadsOnItsHighlight();
    void withoutSelectedFrame();
    void focusFrameTakesTheKeysCorners();
    void fontChangeLaysTheKeysOutAgain();
    void captionsStayOnOneLine_data();
    void captionsStayOnOneLine();
    void lettersFitTheirKeys_data();
    void lettersFitTheirKeys();
};

void tst_OrvKeyboard::emptyKeyboard()
{
    Rig rig;
    QVERIFY(rig.showFocused());
    QSignalSpy pressed(rig.keyboard, &OrvKeyboard::buttonPressed);
    rig.key(Qt::Key_Return);
    rig.key(Qt::Key_Right);
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(rig.parent.keys, (QList<int>{Qt::Key_Return, Qt::Key_Right}));
    QCOMPARE(rig.keyboard->currentRow(), -1);
    QCOMPARE(rig.keyboard->currentColumn(), -1);
    QCOMPARE(rig.keyboard->currentButtonText(), QString());
}

void tst_OrvKeyboard::firstEnabledButtonIsCurrentSilently()
{
    Rig rig;
    QSignalSpy changed(rig.keyboard, &OrvKeyboard::currentButtonChanged);
    rig.keyboard->setEnabledGroups(Letters);
    rig.addRow(QStringLiteral("12"), Digits);
    QCOMPARE(rig.keyboard->currentButtonText(), QString());
    rig.addRow(QStringLiteral("ab"));
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("a"));
    QCOMPARE(changed.size(), 0);
}

void tst_OrvKeyboard::widthsAndRows()
{
    Rig rig;
    QCOMPARE(rig.keyboard->defaultButtonWidth(), 97);
    rig.addRow(QStringLiteral("abcdefgh")); // a full row, then a break
    rig.keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("space"), Letters, 32), 2);
    rig.keyboard->addButton(OrvKeyboardButton(QStringLiteral("ok"), Letters, 1), 150);
    rig.keyboard->setCurrentButton(1, 0); // lays out
    const QList<ButtonItem> items = rig.keyboard->buttonItems();
    QCOMPARE(items.at(0).rect, QRect(0, 0, 97, 40));
    QCOMPARE(items.at(1).rect.left(), 100);
    QCOMPARE(items.at(8).rect, QRect(0, 43, 197, 40));
    QCOMPARE(items.at(8).row, 1);
    QCOMPARE(items.at(9).rect, QRect(200, 43, 150, 40));
    QCOMPARE(rig.keyboard->columnCount(0), 8);
    QCOMPARE(rig.keyboard->columnCount(1), 2);
    QCOMPARE(rig.keyboard->rowCount(0), 2);
    QCOMPARE(rig.keyboard->rowCount(5), 1);

    // Nine buttons without a break wrap by width.
    Rig wrapping;
    for (int i = 0; i < 9; ++i)
        wrapping.keyboard->addSpannedButton(OrvKeyboardButton(QString::number(i), Digits, -1), 1);
    wrapping.keyboard->setCurrentButton(1, 0);
    QCOMPARE(wrapping.keyboard->buttonItems().at(8).row, 1);
    QCOMPARE(wrapping.keyboard->currentButtonText(), QStringLiteral("8"));
}

void tst_OrvKeyboard::moves_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QPoint>("start"); // column, row
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<bool>("passedOn");

    // Rows: "abcdefgh", "ijklmnop", "q" (one letter in the first column).
    QTest::newRow("right") << 0 << QPoint(0, 0) << int(Qt::Key_Right) << QPoint(1, 0) << false;
    QTest::newRow("down") << 0 << QPoint(3, 0) << int(Qt::Key_Down) << QPoint(3, 1) << false;
    QTest::newRow("right at the end") << 0 << QPoint(7, 0) << int(Qt::Key_Right) << QPoint(7, 0) << true;
    QTest::newRow("right at the end wraps") << 1 << QPoint(7, 0) << int(Qt::Key_Right) << QPoint(0, 0) << false;
    QTest::newRow("left at the start wraps") << 1 << QPoint(0, 1) << int(Qt::Key_Left) << QPoint(7, 1) << false;
    QTest::newRow("down above a short row") << 0 << QPoint(5, 1) << int(Qt::Key_Down) << QPoint(5, 1) << true;
    QTest::newRow("down above a short row, nearest") << 2 << QPoint(5, 1) << int(Qt::Key_Down) << QPoint(0, 2) << false;
    QTest::newRow("up on the first row") << 2 << QPoint(4, 0) << int(Qt::Key_Up) << QPoint(4, 0) << true;
    QTest::newRow("down on the last row") << 3 << QPoint(0, 2) << int(Qt::Key_Down) << QPoint(0, 2) << true;
    QTest::newRow("other key") << 3 << QPoint(0, 0) << int(Qt::Key_A) << QPoint(0, 0) << true;
}

void tst_OrvKeyboard::moves()
{
    QFETCH(int, flags);
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(QPoint, expected);
    QFETCH(bool, passedOn);

    Rig rig;
    rig.addRow(QStringLiteral("abcdefgh"));
    rig.addRow(QStringLiteral("ijklmnop"));
    rig.addRow(QStringLiteral("q"));
    rig.keyboard->setButtonSearchFlags(OrvKeyboard::ButtonSearchFlags(flags));
    rig.keyboard->setCurrentButton(start.y(), start.x());
    QCOMPARE(rig.position(), start);
    QVERIFY(rig.showFocused());
    QSignalSpy changed(rig.keyboard, &OrvKeyboard::currentButtonChanged);

    rig.key(key);
    QCOMPARE(rig.position(), expected);
    QCOMPARE(rig.parent.keys.contains(key), passedOn);
    QCOMPARE(changed.size(), passedOn ? 0 : 1);
    if (!passedOn)
        QCOMPARE(changed.at(0).at(0).value<OrvKeyboardButton>().text(), rig.keyboard->currentButtonText());
}

void tst_OrvKeyboard::wayBackFromWideKey()
{
    Rig rig;
    rig.addRow(QStringLiteral("abcdefgh"));
    rig.keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("space"), Letters, 32), 8);
    rig.keyboard->setCurrentButton(0, 6);
    QVERIFY(rig.showFocused());
    rig.key(Qt::Key_Down);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("space"));
    rig.key(Qt::Key_Up);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("g"));

    // Without a track the nearest letter to the key's centre wins.
    rig.key(Qt::Key_Down);
    rig.keyboard->setCurrentButton(1, 0); // already current: the track stays
    rig.keyboard->setCurrentButton(0, 1);
    rig.keyboard->setCurrentButton(1, 0); // clears the track
    rig.key(Qt::Key_Up);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("d"));
}

void tst_OrvKeyboard::disabledGroupsAreSkipped()
{
    Rig rig;
    rig.addRow(QStringLiteral("abcdefgh"));
    rig.addRow(QStringLiteral("12345678"), Digits);
    rig.addRow(QStringLiteral("ijklmnop"));
    rig.keyboard->setCurrentButton(0, 2);
    rig.keyboard->setEnabledGroups(Letters);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("c"));
    QVERIFY(rig.showFocused());
    rig.key(Qt::Key_Down);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("k"));

    // The current button keeps its place when its group goes.
    rig.keyboard->setEnabledGroups(Digits);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("k"));
    rig.key(Qt::Key_Up);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("3"));
    rig.key(Qt::Key_Up);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("3"));
}

void tst_OrvKeyboard::repeatThrottle()
{
    Rig rig;
    rig.addRow(QStringLiteral("abcdefgh"));
    QVERIFY(rig.showFocused());
    rig.key(Qt::Key_Right, true);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("b"));
    rig.clock.now += 70;
    rig.key(Qt::Key_Right, true); // held: dropped
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("b"));
    QVERIFY(rig.parent.keys.isEmpty());
    rig.key(Qt::Key_Right, false); // a separate press is never dropped
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("c"));
    rig.clock.now += 71;
    rig.key(Qt::Key_Right, true);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("d"));
}

void tst_OrvKeyboard::setCurrentButtonAndPress()
{
    Rig rig;
    rig.addRow(QStringLiteral("ab"));
    rig.keyboard->addSpannedButton(OrvKeyboardButton(QStringLiteral("del"), Letters, 5), 2);
    QSignalSpy changed(rig.keyboard, &OrvKeyboard::currentButtonChanged);
    rig.keyboard->setCurrentButton(5, 5);
    rig.keyboard->setCurrentButton(0, 0);
    QCOMPARE(changed.size(), 0);
    rig.keyboard->setCurrentButton(1, 0);
    QCOMPARE(changed.size(), 1);
    QVERIFY(rig.showFocused());
    QSignalSpy pressed(rig.keyboard, &OrvKeyboard::buttonPressed);
    rig.key(Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).value<OrvKeyboardButton>().code(), 5);

    rig.keyboard->clear();
    QCOMPARE(rig.keyboard->currentRow(), -1);
    QVERIFY(rig.keyboard->buttonItems().isEmpty());
}

void tst_OrvKeyboard::narrowKeyboardKeepsItsRows()
{
    Rig rig;
    // Narrower than its keys and gaps, as before the owner's layout runs:
    // the rows the keyboard was given stay, and a height taken from them
    // is the final one.
    rig.keyboard->setButtonSpacing(10);
    rig.keyboard->setGeometry(0, 0, 60, 400);
    rig.addRow(QStringLiteral("abcdefgh"));
    rig.addRow(QStringLiteral("ijklmnop"));
    int rows = 0;
    for (const ButtonItem &item : rig.keyboard->buttonItems())
        rows = qMax(rows, item.row + 1);
    QCOMPARE(rows, 2);
    QCOMPARE(rig.keyboard->buttonItems().at(10).row, 1);
    QCOMPARE(rig.keyboard->buttonItems().at(10).column, 2);
}

void tst_OrvKeyboard::shortKeyboardKeepsItsRowsWhole()
{
    // Three rows of 40-pixel keys in 100 pixels: the keys grow shorter, each
    // row whole inside the keyboard; given the room, they are 40 again.
    Rig rig;
    rig.keyboard->setButtonSpacing(5);
    rig.keyboard->setGeometry(0, 0, 800, 100);
    for (const QString &row : {QStringLiteral("abcdefgh"), QStringLiteral("ijklmnop"), QStringLiteral("qrstuvwx")})
        rig.addRow(row);
    QVERIFY(rig.showFocused());
    rig.keyboard->setCurrentButton(0, 0); // lays out
    QList<ButtonItem> items = rig.keyboard->buttonItems();
    QCOMPARE(items.last().row, 2);
    for (const ButtonItem &item : std::as_const(items))
        QVERIFY2(rig.keyboard->contentsRect().contains(item.rect), qPrintable(item.button.text()));
    QCOMPARE(items.at(0).rect.height(), 30);
    QCOMPARE(items.at(8).rect.top(), items.at(0).rect.bottom() + 1 + 5);
    rig.keyboard->resize(800, 400);
    items = rig.keyboard->buttonItems();
    QCOMPARE(items.at(0).rect.height(), 40);
    QCOMPARE(items.last().rect.bottom(), 2 * 45 + 39);
}

void tst_OrvKeyboard::askedKeyOutlivesTheFirstWidth()
{
    Rig rig;
    // Not yet at its width: the keys wrap into other rows than they will have.
    rig.keyboard->setGeometry(0, 0, 20, 400);
    rig.addRow(QStringLiteral("abcdefgh"));
    rig.addRow(QStringLiteral("ijklmnop"));
    rig.keyboard->setCurrentButton(1, 2);
    rig.keyboard->setGeometry(0, 0, 800, 400);
    QVERIFY(rig.showFocused());
    QTRY_COMPARE(rig.position(), QPoint(2, 1));
    QCOMPARE(rig.keyboard->buttonItems().at(10).button.text(), QStringLiteral("k"));
    QCOMPARE(rig.keyboard->buttonItems().at(10).row, 1);
    // Once shown, the user's moves stand.
    rig.key(Qt::Key_Right);
    rig.keyboard->resize(790, 400);
    rig.keyboard->repaint();
    QCOMPARE(rig.position(), QPoint(3, 1));
}

void tst_OrvKeyboard::focusedKeyReadsOnItsHighlight()
{
    Rig rig;
    QPalette palette = rig.keyboard->palette();
    palette.setColor(QPalette::ButtonText, QColor(Qt::white));
    palette.setColor(QPalette::Highlight, QColor(255, 178, 46));
    palette.setColor(QPalette::HighlightedText, QColor(16, 20, 24));
    rig.keyboard->setPalette(palette);
    rig.addRow(QStringLiteral("abc"));
    QVERIFY(rig.showFocused());
    rig.key(Qt::Key_Right);
    PaintRecorder recorder(rig.keyboard->size());
    rig.keyboard->render(&recorder);
    QHash<QString, QColor> pens;
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text))
        pens.insert(command.text, command.pen);
    QCOMPARE(pens.size(), 3);
    QCOMPARE(pens.value(QStringLiteral("b")), QColor(16, 20, 24));
    QCOMPARE(pens.value(QStringLiteral("a")), QColor(Qt::white));
    QCOMPARE(pens.value(QStringLiteral("c")), QColor(Qt::white));
}

void tst_OrvKeyboard::withoutSelectedFrame()
{
    Rig rig;
    QVERIFY(rig.keyboard->selectedFrame());
    rig.keyboard->setSelectedFrame(nullptr);
    rig.addRow(QStringLiteral("abc"));
    QVERIFY(rig.showFocused());
    rig.key(Qt::Key_Right);
    QCOMPARE(rig.keyboard->currentButtonText(), QStringLiteral("b"));
    rig.keyboard->repaint(); // paints without a frame
}

// The focused key's highlight is rounded as the keys are; a frame the
// caller gives keeps its own corners.
void tst_OrvKeyboard::focusFrameTakesTheKeysCorners()
{
    Rig rig;
    rig.keyboard->setButtonRadius(8);
    const auto *own = dynamic_cast<const OrvRectDecorator *>(rig.keyboard->selectedFrame());
    QVERIFY(own);
    QCOMPARE(own->cornerRadius(), 8);
    auto *given = new OrvRectDecorator(2, 3);
    rig.keyboard->setSelectedFrame(given);
    rig.keyboard->setButtonRadius(6);
    QCOMPARE(given->cornerRadius(), 3);
}

// A style pass sets the font after the sizes, which already laid the keys
// out: the key texts follow the new font at the next paint.
void tst_OrvKeyboard::fontChangeLaysTheKeysOutAgain()
{
    Rig rig;
    rig.addRow(QStringLiteral("йq"));
    QFont small = rig.keyboard->font();
    small.setPixelSize(12);
    rig.keyboard->setFont(small);
    rig.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.parent));
    rig.keyboard->setButtonHeight(60);
    QFont large = small;
    large.setPixelSize(36);
    rig.keyboard->setFont(large);
    rig.keyboard->repaint();
    for (const ButtonItem &item : rig.keyboard->buttonItems())
        QVERIFY(qAbs(item.preparedText.size().width() - QFontMetrics(large).horizontalAdvance(item.button.text())) <= 1);
}

void tst_OrvKeyboard::captionsStayOnOneLine_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("elided");
    QTest::newRow("multi-tap key") << QStringLiteral("1 .,?!") << false;
    QTest::newRow("letters with spaces") << QStringLiteral("9 ь э ю я") << false;
    QTest::newRow("wider than the key") << QStringLiteral("Подтвердить и продолжить ввод") << true;
}

void tst_OrvKeyboard::captionsStayOnOneLine()
{
    QFETCH(QString, caption);
    QFETCH(bool, elided);
    Rig rig;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    rig.keyboard->setFont(font);
    rig.keyboard->setMaxColumnCount(6);
    rig.keyboard->addSpannedButton(OrvKeyboardButton(caption, Letters, -1), 1);
    rig.keyboard->addEndOfLine();
    rig.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.parent));
    rig.keyboard->repaint();
    const ButtonItem item = rig.keyboard->buttonItems().first();
    const QFontMetrics metrics(font);
    QCOMPARE(qRound(item.preparedText.size().height()), metrics.height());
    QVERIFY2(item.preparedText.size().width() <= item.rect.width(), qPrintable(item.preparedText.text()));
    QCOMPARE(item.preparedText.text().endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(item.preparedText.text(), caption);
}

// A keyboard narrower than its letters (the small screen's search beside
// its categories): the keys' type shrinks until each letter lies inside its
// key; a keyboard with room keeps the widget's font.
void tst_OrvKeyboard::lettersFitTheirKeys_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("room to spare") << 800 << false;
    QTest::newRow("narrow") << 240 << true;
}

void tst_OrvKeyboard::lettersFitTheirKeys()
{
    QFETCH(int, width);
    QFETCH(bool, shrunk);
    Rig rig;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    rig.keyboard->setFont(font);
    rig.keyboard->setMaxColumnCount(11);
    rig.keyboard->setButtonSpacing(4);
    rig.keyboard->setGeometry(0, 0, width, 400);
    for (const QString &row : {QStringLiteral("абвгдеёжзий"), QStringLiteral("клмнопрстуф"), QStringLiteral("хцчшщъыьэюя")})
        rig.addRow(row);
    rig.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.parent));
    rig.keyboard->repaint();
    const QFontMetrics metrics(font);
    for (const ButtonItem &item : rig.keyboard->buttonItems()) {
        const QString shown =
            QStringLiteral("%1: %2 in %3").arg(item.button.text()).arg(item.preparedText.size().width()).arg(item.rect.width());
        QVERIFY2(item.preparedText.size().width() <= item.rect.width(), qPrintable(shown));
        const int height = qRound(item.preparedText.size().height());
        QVERIFY2(shrunk ? height < metrics.height() : height == metrics.height(), qPrintable(QString::number(height)));
    }
}

QTEST_MAIN(tst_OrvKeyboard)
#include "tst_orvkeyboard.moc"
