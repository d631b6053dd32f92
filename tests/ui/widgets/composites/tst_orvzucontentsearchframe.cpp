// The content search frame, offscreen, with keys through the window system
// and the keyboard's input-finish pause on a test uptime clock: the frame
// announces the text after its pause or at once when Left leaves the
// keyboard, moves between the keyboard and the results, and shows the
// information text in the results' place.

#include "widgets/composites/orvzucontentsearchframe.h"

#include "fakeuptimeclock.h"
#include "sizingrender.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/orvzukeyboardcontroller.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using KC = OrvZuKeyboardController;

namespace {

// The screen around the frame: keys the frame left alone end here.
class SearchScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

struct SearchRig
{
    FakeUptimeClock clock;
    SearchScreen screen;
    QStandardItemModel results;
    OrvZuContentSearchFrame *frame;
    QStringList announced;

    // A screen's own window holds the frame, or a sub-window of the screen
    // does.
    explicit SearchRig(OrvZuKeyboardPanel *panel = nullptr, bool inSubwindow = true)
    {
        screen.resize(1280, 720);
        auto *holder = new QWidget(&screen, inSubwindow ? Qt::SubWindow : Qt::Widget);
        holder->setGeometry(screen.rect());
        frame = panel ? new OrvZuContentSearchFrame(panel, holder) : new OrvZuContentSearchFrame(holder);
        frame->setGeometry(300, 0, 980, 720);
        auto *render = new SizingRender(frame);
        render->hint = QSize(400, 60);
        frame->setViewRender(render);
        for (const char *title : {"Москва слезам не верит", "Moscow on the Hudson", "Москва — Кассиопея"})
            results.appendRow(new QStandardItem(QString::fromUtf8(title)));
        frame->setModel(&results);
        QObject::connect(frame, &OrvZuContentSearchFrame::textChanged, &screen,
                         [this](const QString &text) { announced << text; });
    }

    bool show()
    {
        screen.show();
        if (!QTest::qWaitForWindowActive(&screen))
            return false;
        frame->setFocus();
        return QTest::qWaitFor([this] { return keyboard()->hasFocus(); });
    }

    OrvKeyboard *keyboard() const { return frame->keyboardPanel()->keyboard(); }

    bool type(const QString &letter)
    {
        for (const ButtonItem &item : keyboard()->buttonItems()) {
            if (item.button.text() == letter) {
                keyboard()->setCurrentButton(item.row, item.column);
                WindowKeys::press(keyboard(), Qt::Key_Return);
                return true;
            }
        }
        return false;
    }

    // The first key of the row, from where Left leaves the keyboard.
    void toFirstColumn() { keyboard()->setCurrentButton(keyboard()->currentRow(), 0); }

    // Lets the loop run so that an announcement too many would show.
    void settle()
    {
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
    }
};

} // namespace

class tst_OrvZuContentSearchFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KC::setDelayScaleForTest(0); }
    void cleanupTestCase() { KC::setDelayScaleForTest(1); }

    void construction_data()
    {
        QTest::addColumn<bool>("givenPanel");
        QTest::newRow("own panel") << false;
        QTest::newRow("given panel") << true;
    }

    void construction()
    {
        QFETCH(bool, givenPanel);
        auto *given = givenPanel ? new OrvZuKeyboardPanel : nullptr;
        SearchRig rig(given);
        OrvZuContentSearchFrame *frame = rig.frame;
        OrvZuKeyboardPanel *panel = frame->keyboardPanel();
        if (given)
            QCOMPARE(panel, given);
        QCOMPARE(panel->parentWidget(), frame);
        QCOMPARE(panel->inputFinishDelay(), OrvZuContentSearchFrame::InputFinishDelay);
        QCOMPARE(OrvZuContentSearchFrame::InputFinishDelay, 1000);
        QCOMPARE(frame->focusProxy(), panel);
        QCOMPARE(frame->objectName(), QStringLiteral("OrvZuContentSearchFrame"));
        QVERIFY(rig.show());

        // The panel down the left, ending below its parts; the results
        // right of it.
        QCOMPARE(panel->geometry().topLeft(), frame->contentsRect().topLeft());
        QVERIFY(panel->height() <= frame->contentsRect().height());
        QTRY_COMPARE(panel->height(), qMin(frame->contentsRect().height(), panel->layout()->totalSizeHint().height()));
        QVERIFY(panel->keyboard()->geometry().bottom() < panel->height());
        // A part shown later: the panel grows to hold it.
        {
            const int before = panel->height();
            OrvButton search(77, QStringLiteral("Найти"));
            frame->addControlButton(&search);
            QTRY_VERIFY(panel->height() > before);
            QTRY_VERIFY(panel->buttonBox()->geometry().bottom() < panel->height());
            frame->clearControlButtons();
            QTRY_COMPARE(panel->height(), before);
        }
        QVERIFY(panel->width() <= frame->width() / 2);
        const QRect results = frame->listView()->geometry();
        QCOMPARE(results.left(), panel->geometry().right() + 1);
        QCOMPARE(results.right(), frame->contentsRect().right());
        QVERIFY(frame->listView()->isVisible());
        QVERIFY(!frame->infoLabel()->isVisible());
        frame->setResultsSpacing(24);
        QCOMPARE(frame->listView()->geometry().left(), panel->geometry().right() + 25);
        frame->setResultsSpacing(0);

        // The information text takes the results' place, and gives it back.
        frame->setInfoText(QStringLiteral("Поиск не дал результатов."));
        frame->setInfoVisible(true);
        QVERIFY(frame->isInfoVisible());
        QVERIFY(!frame->listView()->isVisible());
        QVERIFY(frame->infoLabel()->isVisible());
        QCOMPARE(frame->infoLabel()->geometry(), results);
        QCOMPARE(frame->infoLabel()->text(), QStringLiteral("Поиск не дал результатов."));
        QVERIFY(frame->infoLabel()->wordWrap());
        frame->setInfoVisible(false);
        QVERIFY(frame->listView()->isVisible());
        QVERIFY(!frame->infoLabel()->isVisible());
    }

    // The results end with a whole row, beside the keys or under them; the
    // information text keeps the whole room.
    void resultsEndOnAWholeRow_data()
    {
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<bool>("below");
        QTest::newRow("beside") << QSize(980, 700) << false;
        QTest::newRow("below") << QSize(260, 700) << true;
    }

    void resultsEndOnAWholeRow()
    {
        QFETCH(QSize, frameSize);
        QFETCH(bool, below);
        SearchRig rig;
        // Keys as wide as styled ones.
        rig.frame->keyboardPanel()->setMinimumWidth(250);
        rig.frame->resize(frameSize);
        QVERIFY(rig.show());
        OrvListView *list = rig.frame->listView();
        QTRY_COMPARE(list->geometry().top() > rig.frame->keyboardPanel()->geometry().bottom(), below);
        const QRect first = list->rectForIndex(rig.results.index(0, 0));
        QCOMPARE(first.height(), 60);
        const int pitch = first.height() + list->spacing();
        const int gap = first.top() - list->contentsRect().top();
        const int room = list->contentsRect().height() - 2 * gap + list->spacing();
        QVERIFY(room >= pitch);
        QCOMPARE(room % pitch, 0);
        // No further row would have fitted.
        QVERIFY(rig.frame->contentsRect().bottom() - list->geometry().bottom() < pitch);
        rig.frame->setInfoVisible(true);
        QCOMPARE(rig.frame->infoLabel()->geometry().bottom(), rig.frame->contentsRect().bottom());
    }

    // Beside keys wider than half the frame, the results take the frame's
    // whole width under them where three rows fit there; taller rows stay
    // beside the keys.
    void resultsTakeTheWidthUnderWideKeys_data()
    {
        QTest::addColumn<int>("keysWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<bool>("below");
        QTest::newRow("narrow keys") << 250 << 60 << false;
        QTest::newRow("wide keys, rows fit under") << 600 << 60 << true;
        QTest::newRow("wide keys, tall rows") << 600 << 240 << false;
    }

    void resultsTakeTheWidthUnderWideKeys()
    {
        QFETCH(int, keysWidth);
        QFETCH(int, rowHeight);
        QFETCH(bool, below);
        SearchRig rig;
        static_cast<SizingRender *>(rig.frame->listView()->itemRender())->hint = QSize(400, rowHeight);
        rig.frame->keyboardPanel()->setMinimumWidth(keysWidth);
        rig.frame->resize(980, 700);
        QVERIFY(rig.show());
        const QRect keys = rig.frame->keyboardPanel()->geometry();
        // Under the keys: room for three short rows, not for three tall ones.
        const int under = rig.frame->contentsRect().bottom() - keys.bottom();
        QVERIFY2(under >= 3 * 60 && under < 3 * 240, qPrintable(QString::number(under)));
        OrvListView *list = rig.frame->listView();
        QTRY_COMPARE(list->geometry().top() > keys.bottom(), below);
        if (below) {
            QCOMPARE(list->geometry().left(), rig.frame->contentsRect().left());
            QCOMPARE(list->geometry().right(), rig.frame->contentsRect().right());
            // Nothing beside the keys: they span the frame too.
            const QRect spanned = rig.frame->keyboardPanel()->geometry();
            QCOMPARE(spanned.left(), rig.frame->contentsRect().left());
            QCOMPARE(spanned.right(), rig.frame->contentsRect().right());
        } else {
            QVERIFY(list->geometry().left() > keys.right());
        }
    }

    // A help text taller than the room under the keys shows the lines that
    // fit whole, the last ending in an ellipsis after a whole word, or the
    // paragraphs that fit; the frame keeps the whole text, and a text that
    // fits shows whole.
    void longInfoTextEndsInAnEllipsis()
    {
        SearchRig rig;
        rig.frame->keyboardPanel()->setMinimumWidth(250);
        rig.frame->resize(260, 700);
        QString help;
        for (int n = 1; n <= 20; ++n)
            help += QStringLiteral("%1. Начните набирать имя человека на экранной клавиатуре или пульте. ").arg(n);
        rig.frame->setInfoText(help);
        rig.frame->setInfoVisible(true);
        QVERIFY(rig.show());
        QLabel *info = rig.frame->infoLabel();
        QTRY_VERIFY(info->geometry().top() > rig.frame->keyboardPanel()->geometry().bottom());
        QTRY_VERIFY(info->text().endsWith(QChar(0x2026)));
        const QFontMetrics metrics(info->font());
        const QRect room(0, 0, info->contentsRect().width(), 1 << 20);
        QVERIFY(metrics.boundingRect(room, Qt::TextWordWrap, info->text()).height() <= info->contentsRect().height());
        const QString shown = info->text().chopped(1);
        QVERIFY2(help.startsWith(shown) && help.at(shown.size()).isSpace(), qPrintable(shown));
        QCOMPARE(rig.frame->infoText(), help);
        // Paragraphs: the ones that fit, whole.
        const QString paragraphs = help.replace(QStringLiteral(". "), QStringLiteral(".\n\n"));
        rig.frame->setInfoText(paragraphs);
        QVERIFY2(paragraphs.startsWith(info->text() + QLatin1Char('\n')), qPrintable(info->text()));
        QVERIFY(metrics.boundingRect(room, Qt::TextWordWrap, info->text()).height() <= info->contentsRect().height());
        rig.frame->setInfoText(QStringLiteral("Результаты поиска будут выводиться по мере ввода."));
        QCOMPARE(info->text(), rig.frame->infoText());
    }

    void announcing_data()
    {
        // Steps "<ms> <action> [argument]": type a key by its text, Left on
        // the first key of the row, or expect the announcements so far.
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("a pause of a second after the last letter")
            << QStringList{"0 type м", "400 type и", "800 type р", "1799 expect", "1800 expect мир", "9000 expect мир"};
        QTest::newRow("Left leaves the keyboard: at once, once")
            << QStringList{"0 type м", "300 type и", "300 left", "300 expect ми", "9000 expect ми"};
        QTest::newRow("Left without a pause announces nothing")
            << QStringList{"0 left", "5000 expect", "5000 type з", "6000 expect з", "6100 left", "9000 expect з"};
    }

    void announcing()
    {
        QFETCH(QStringList, steps);
        SearchRig rig;
        QVERIFY(rig.show());
        const qint64 start = rig.clock.now;
        int lefts = 0;
        for (const QString &step : std::as_const(steps)) {
            const QString action = step.section(QLatin1Char(' '), 1, 1);
            const QString argument = step.section(QLatin1Char(' '), 2);
            rig.clock.now = start + step.section(QLatin1Char(' '), 0, 0).toLongLong();
            if (action == QLatin1String("type")) {
                QVERIFY2(rig.type(argument), qPrintable(step));
            } else if (action == QLatin1String("left")) {
                rig.toFirstColumn();
                WindowKeys::press(rig.keyboard(), Qt::Key_Left);
                ++lefts;
                // The key goes on to the screen, which leaves the frame.
                QCOMPARE(rig.screen.passedKeys.count(Qt::Key_Left), lefts);
                QVERIFY(rig.keyboard()->hasFocus());
            } else if (action == QLatin1String("expect")) {
                const QStringList expected = argument.isEmpty() ? QStringList() : argument.split(QLatin1Char('|'));
                QTRY_VERIFY2(rig.announced.size() >= expected.size(), qPrintable(step));
                rig.settle();
                QCOMPARE(rig.announced, expected);
            } else {
                QFAIL(qPrintable(step));
            }
        }
    }

    void movingBetweenKeyboardAndResults_data()
    {
        QTest::addColumn<bool>("inSubwindow");
        QTest::newRow("in a sub-window") << true;
        QTest::newRow("in a module's window") << false;
    }

    void movingBetweenKeyboardAndResults()
    {
        QFETCH(bool, inSubwindow);
        SearchRig rig(nullptr, inSubwindow);
        OrvZuContentSearchFrame *frame = rig.frame;
        QVERIFY(rig.show());
        OrvListView *list = frame->listView();
        list->setCurrentIndex(rig.results.index(0, 0));

        // Right from the last key of a row enters the results.
        rig.keyboard()->setCurrentButton(0, 0);
        int guard = 0;
        while (rig.keyboard()->hasFocus() && guard++ < 30)
            WindowKeys::press(rig.keyboard(), Qt::Key_Right);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(rig.screen.passedKeys.isEmpty());

        // Left on the results goes back to the keys, and is not a search.
        WindowKeys::press(list, Qt::Key_Left);
        QTRY_VERIFY(rig.keyboard()->hasFocus());
        QVERIFY(rig.screen.passedKeys.isEmpty());
        rig.settle();
        QVERIFY(rig.announced.isEmpty());

        // The information text in place: Right stays, the key goes on.
        frame->setInfoVisible(true);
        const int column = rig.keyboard()->currentColumn();
        guard = 0;
        while (rig.screen.passedKeys.isEmpty() && guard++ < 30)
            WindowKeys::press(rig.keyboard(), Qt::Key_Right);
        QCOMPARE(rig.screen.passedKeys, QList<int>{Qt::Key_Right});
        QVERIFY(rig.keyboard()->hasFocus());
        QVERIFY(rig.keyboard()->currentColumn() >= column);

        // Hiding the results while they have the focus hands it to the keys.
        frame->setInfoVisible(false);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        frame->setInfoVisible(true);
        QTRY_VERIFY(rig.keyboard()->hasFocus());
    }

    void textButtonsAndReset()
    {
        SearchRig rig;
        OrvZuContentSearchFrame *frame = rig.frame;
        QSignalSpy pressed(frame, &OrvZuContentSearchFrame::controlButtonPressed);
        QVERIFY(rig.show());

        frame->setText(QStringLiteral("Star Wars"));
        QCOMPARE(frame->text(), QStringLiteral("Star Wars"));
        QCOMPARE(rig.announced, QStringList{QStringLiteral("Star Wars")});

        OrvButton search(77, QStringLiteral("Найти"));
        frame->addControlButton(&search);
        QVERIFY(frame->keyboardPanel()->buttonBox()->isVisible());
        const ButtonItem last = rig.keyboard()->buttonItems().last();
        rig.keyboard()->setCurrentButton(last.row, last.column);
        WindowKeys::press(rig.keyboard(), Qt::Key_Down);
        QTRY_VERIFY(frame->keyboardPanel()->buttonBox()->hasFocus());
        WindowKeys::press(frame->keyboardPanel()->buttonBox(), Qt::Key_Return);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.first().first().toInt(), 77);
        frame->clearControlButtons();
        QVERIFY(!frame->keyboardPanel()->buttonBox()->isVisible());

        // Reset: no text, no current result, the empty text announced.
        frame->listView()->setCurrentIndex(rig.results.index(1, 0));
        frame->reset();
        QCOMPARE(frame->text(), QString());
        QVERIFY(!frame->currentIndex().isValid());
        QCOMPARE(rig.announced, (QStringList{QStringLiteral("Star Wars"), QString()}));
    }
};

QTEST_MAIN(tst_OrvZuContentSearchFrame)
#include "tst_orvzucontentsearchframe.moc"
