// The karaoke search frame, offscreen, with keys through the window system:
// its two modes, the text announced after every key, and the focus between
// the keyboard and the found songs.

#include "widgets/composites/zukaraokesearchframe.h"

#include "sizingrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "tvscreens/widgets/orvzukeyboardpanel.h"
#include "widgets/composites/searchframeparts.h"
#include "widgets/zulisteditor.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

class KaraokeSearchScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

} // namespace

class tst_ZuKaraokeSearchFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaraokeSearchScreen> screen;
    QStandardItemModel songs;
    ZuKaraokeSearchFrame *frame = nullptr;
    QStringList announced;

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

    // Right along the current row of keys until the key leaves them: for
    // the songs, or on to the screen.
    void rightOffTheKeys()
    {
        const int passed = screen->passedKeys.size();
        for (int guard = 0; keyboard()->hasFocus() && screen->passedKeys.size() == passed && guard < 30; ++guard)
            WindowKeys::press(keyboard(), Qt::Key_Right);
    }

private Q_SLOTS:
    void init()
    {
        screen = std::make_unique<KaraokeSearchScreen>();
        screen->resize(1280, 720);
        auto *subwindow = new QWidget(screen.get(), Qt::SubWindow);
        subwindow->setGeometry(screen->rect());
        frame = new ZuKaraokeSearchFrame(subwindow);
        frame->setGeometry(300, 0, 980, 720);
        auto *render = new SizingRender(frame);
        render->hint = QSize(400, 60);
        frame->setViewRender(render);
        songs.clear();
        for (const char *song : {"Сектор Газа — Пора домой", "ABBA — Dancing Queen"})
            songs.appendRow(new QStandardItem(QString::fromUtf8(song)));
        frame->setModel(&songs);
        announced.clear();
        connect(frame, &ZuKaraokeSearchFrame::textChanged, screen.get(), [this](const QString &text) { announced << text; });
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        frame->setFocus();
        QTRY_VERIFY(keyboard()->hasFocus());
    }

    void cleanup() { screen.reset(); }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("shown");
        QTest::newRow("results") << 0 << 0;
        QTest::newRow("information") << 1 << 1;
        QTest::newRow("unknown mode keeps the last") << 7 << 0;
        QTest::newRow("negative mode keeps the last") << -1 << 0;
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(int, shown);
        OrvZuKeyboardPanel *panel = frame->keyboardPanel();
        QCOMPARE(frame->focusProxy(), panel);
        QCOMPARE(panel->inputFinishDelay(), 0);
        // A new frame has nothing found yet.
        QCOMPARE(frame->mode(), int(ZuKaraokeSearchFrame::InfoMode));
        QVERIFY(frame->infoLabel()->isVisible());
        frame->setInfoText(QStringLiteral("Поиск не дал результатов."));
        QCOMPARE(frame->infoText(), QStringLiteral("Поиск не дал результатов."));

        frame->setMode(ZuKaraokeSearchFrame::ResultMode);
        frame->setMode(mode);
        QCOMPARE(frame->mode(), shown);
        QCOMPARE(frame->listView()->isVisible(), shown == 0);
        QCOMPARE(frame->infoLabel()->isVisible(), shown == 1);
        QCOMPARE(panel->geometry().topLeft(), frame->contentsRect().topLeft());
        QCOMPARE(frame->listView()->geometry().left(), panel->geometry().right() + 1);
        QCOMPARE(frame->infoLabel()->geometry(), frame->listView()->geometry());
        QVERIFY(keyboard()->hasFocus());
    }

    // Keys as wide as the styled panel's least width in the karaoke
    // screen's right column at both resolutions: the songs never slide
    // under the keys and stay inside the frame.
    void songsClearOfTheKeys_data()
    {
        QTest::addColumn<int>("keysWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("wide") << 520 << 980 << 720;
        QTest::newRow("1280x720 column") << 520 << 795 << 648;
        QTest::newRow("720x576 column") << 300 << 454 << 518;
        QTest::newRow("keys wider than the share") << 400 << 454 << 518;
        QTest::newRow("frame narrower than the keys") << 300 << 280 << 518;
        QTest::newRow("keys as tall as the frame") << 400 << 454 << 200;
    }

    void songsClearOfTheKeys()
    {
        QFETCH(int, keysWidth);
        QFETCH(int, width);
        QFETCH(int, height);
        frame->keyboardPanel()->setMinimumWidth(keysWidth);
        frame->setGeometry(300, 0, width, height);
        frame->setMode(ZuKaraokeSearchFrame::ResultMode);
        const QRect keys = frame->keyboardPanel()->geometry();
        const QRect list = frame->listView()->geometry();
        QVERIFY(frame->listView()->isVisible());
        QVERIFY2(!list.intersects(keys), qPrintable(QStringLiteral("keys %1,%2 %3x%4, songs %5,%6 %7x%8")
                                                        .arg(keys.x())
                                                        .arg(keys.y())
                                                        .arg(keys.width())
                                                        .arg(keys.height())
                                                        .arg(list.x())
                                                        .arg(list.y())
                                                        .arg(list.width())
                                                        .arg(list.height())));
        QVERIFY(frame->contentsRect().contains(list));
        // Narrow songs only beside keys that leave no room under them.
        QVERIFY(list.width() >= width / 3 || (list.left() > keys.right() && height - keys.height() < height / 4));
        const QRect info = frame->infoLabel()->geometry();
        QVERIFY(!info.intersects(keys));
        QVERIFY(frame->contentsRect().contains(info));
    }

    // Songs laid out under the keys: Down off the last row of keys reaches
    // them, Up off the first song goes back to the keys.
    void songsUnderTheKeysByDownAndUp()
    {
        // Keys that cannot shrink leave too little room beside them.
        frame->keyboardPanel()->setMinimumWidth(400);
        frame->setGeometry(300, 0, 454, 518);
        frame->setMode(ZuKaraokeSearchFrame::ResultMode);
        QVERIFY(frame->listView()->geometry().top() > frame->keyboardPanel()->geometry().bottom());
        for (int guard = 0; keyboard()->hasFocus() && guard < 10; ++guard)
            WindowKeys::press(keyboard(), Qt::Key_Down);
        QTRY_VERIFY(frame->listView()->hasFocus());
        frame->listView()->setCurrentIndex(songs.index(0, 0));
        WindowKeys::press(frame->listView(), Qt::Key_Up);
        QTRY_VERIFY(SearchFrameParts::hasFocusInside(frame->keyboardPanel()));
    }

    void everyKeyAnnounces()
    {
        QVERIFY(type(QStringLiteral("п")));
        QTRY_COMPARE(announced, QStringList{QStringLiteral("п")});
        QVERIFY(type(QStringLiteral("о")));
        QTRY_COMPARE(announced, (QStringList{QStringLiteral("п"), QStringLiteral("по")}));
        QCOMPARE(frame->text(), QStringLiteral("по"));
        frame->clearText();
        QCOMPARE(frame->text(), QString());
        QCOMPARE(announced.last(), QString());
    }

    void focusBetweenKeysAndSongs()
    {
        frame->setMode(ZuKaraokeSearchFrame::ResultMode);
        frame->setButtons({OrvZuStandardButtons::ADD_TO_PLAYLIST});
        frame->listView()->setCurrentIndex(songs.index(0, 0));
        QVERIFY(!frame->listEditor()->isVisible());

        keyboard()->setCurrentButton(0, 0);
        rightOffTheKeys();
        QTRY_VERIFY(frame->listView()->hasFocus());
        QTRY_VERIFY(frame->listEditor()->isVisible());
        WindowKeys::press(frame->listView(), Qt::Key_Left);
        QTRY_VERIFY(keyboard()->hasFocus());
        QTRY_VERIFY(!frame->listEditor()->isVisible());
        QVERIFY(screen->passedKeys.isEmpty());

        // The songs go while the user is on them: back to the keys.
        rightOffTheKeys();
        QTRY_VERIFY(frame->listView()->hasFocus());
        frame->setMode(ZuKaraokeSearchFrame::InfoMode);
        QTRY_VERIFY(keyboard()->hasFocus());

        // Nothing to enter: Right and Left on the keys go on to the screen.
        rightOffTheKeys();
        QCOMPARE(screen->passedKeys, QList<int>{Qt::Key_Right});
        keyboard()->setCurrentButton(keyboard()->currentRow(), 0);
        WindowKeys::press(keyboard(), Qt::Key_Left);
        QCOMPARE(screen->passedKeys, (QList<int>{Qt::Key_Right, Qt::Key_Left}));
    }
};

QTEST_MAIN(tst_ZuKaraokeSearchFrame)
#include "tst_zukaraokesearchframe.moc"
