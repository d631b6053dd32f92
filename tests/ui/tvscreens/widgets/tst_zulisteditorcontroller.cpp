// Reordering the karaoke playlist (over the simulator's songs) with the row
// editor: the controller's key table, with keys through the window system.

#include "tvscreens/widgets/zulisteditorcontroller.h"

#include "karaokeplatform.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "widgets/zulisteditor.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

using SB = OrvZuStandardButtons;
using Controller = ZuListEditorController;

} // namespace

class tst_ZuListEditorController : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaraokePlatform> karaoke;
    std::unique_ptr<OrvUserProfile> profile;
    std::unique_ptr<Orv::KaraokePlaylistModel> playlist;
    std::unique_ptr<KaraokeKeyScreen> screen;
    OrvListView *list = nullptr;
    ZuListEditor *editor = nullptr;
    std::unique_ptr<Controller> controller;

private Q_SLOTS:
    void initTestCase()
    {
        karaoke = std::make_unique<KaraokePlatform>();
        QVERIFY(karaoke->reload());
    }

    void cleanupTestCase() { karaoke.reset(); }

    // Four songs, two rows on screen, the editor's buttons MOVE, REMOVE and
    // CANCEL; MOVE starts moving as the karaoke frame does.
    void init()
    {
        profile = std::make_unique<OrvUserProfile>();
        profile->setPlaylistSongIds({1, 2, 3, 4});
        karaoke->songsList->setPlaylistStorage(profile.get());
        playlist = std::make_unique<Orv::KaraokePlaylistModel>(karaoke->songsList);
        playlist->activate();
        QCOMPARE(playlistSongIds(playlist.get()), QList<int>({1, 2, 3, 4}));
        screen = std::make_unique<KaraokeKeyScreen>();
        screen->resize(1280, 720);
        // The karaoke frame's window, where the focus moves.
        auto *subwindow = new QWidget(screen.get(), Qt::SubWindow);
        subwindow->setGeometry(screen->rect());
        list = new OrvListView(subwindow);
        auto *render = new SizingRender(list);
        render->hint = QSize(600, 60);
        list->setItemRender(render);
        list->setSpacing(0);
        list->setMargin(0);
        list->setGeometry(100, 100, 600, 120);
        list->setModel(playlist.get());
        editor = new ZuListEditor(subwindow);
        editor->setGeometry(720, 100, 500, 140);
        editor->setButtons({SB::MOVE, SB::REMOVE, SB::CANCEL});
        connect(editor, &ZuListEditor::buttonPressed, editor, [this](int id) {
            if (id == SB::MOVE)
                editor->setState(ZuListEditor::Moving);
        });
        controller = std::make_unique<Controller>(list, editor);
        controller->setEditableModel(playlist.get());
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    }

    void cleanup()
    {
        controller.reset();
        screen.reset();
        playlist.reset();
        karaoke->songsList->setPlaylistStorage(nullptr);
        profile.reset();
    }

    void keyToAction_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("action");
        QTest::newRow("up") << int(Qt::Key_Up) << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << 2;
        QTest::newRow("channel up") << Controller::ChannelUpKey << 5;
        QTest::newRow("channel down") << Controller::ChannelDownKey << 6;
        QTest::newRow("left") << int(Qt::Key_Left) << 0;
        QTest::newRow("return") << int(Qt::Key_Return) << 0;
    }
    void keyToAction()
    {
        QFETCH(int, key);
        QFETCH(int, action);
        QCOMPARE(Controller::keyToAction(key), action);
    }

    // Right on the list opens the editor with its buttons focused; Left on
    // the first button gives the list back its focus and minimizes.
    void rightOpensLeftMinimizes()
    {
        list->setCurrentIndex(playlist->index(1, 0));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        WindowKeys::press(screen.get(), Qt::Key_Right);
        QCOMPARE(editor->state(), ZuListEditor::Editing);
        QVERIFY(!list->isCurrentItemVisible());
        QTRY_VERIFY(editor->buttonBox()->hasFocus());
        // Left between buttons stays in the box.
        WindowKeys::press(screen.get(), Qt::Key_Right);
        WindowKeys::press(screen.get(), Qt::Key_Left);
        QCOMPARE(editor->state(), ZuListEditor::Editing);
        WindowKeys::press(screen.get(), Qt::Key_Left);
        QCOMPARE(editor->state(), ZuListEditor::Compact);
        QVERIFY(list->isCurrentItemVisible());
        QVERIFY(list->hasFocus());
        QVERIFY(screen->passedKeys.isEmpty());

        // Opening without the focus leaves it on the list.
        controller->openEditor();
        QCOMPARE(editor->state(), ZuListEditor::Editing);
        QVERIFY(!list->isCurrentItemVisible());
        QVERIFY(list->hasFocus());
        controller->minimizeEditor();
        QCOMPARE(editor->state(), ZuListEditor::Compact);
        QVERIFY(list->isCurrentItemVisible());
    }

    void editorKeys_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("stateAfter");
        const QList<int> same{1, 2, 3, 4};
        QTest::newRow("editing: down moves the cursor") << 0 << 1 << int(Qt::Key_Down) << false << 2 << same << 0;
        QTest::newRow("editing: up at the top passes") << 0 << 0 << int(Qt::Key_Up) << true << 0 << same << 0;
        QTest::newRow("editing: down at the end passes") << 0 << 3 << int(Qt::Key_Down) << true << 3 << same << 0;
        QTest::newRow("editing: channel down by a page")
            << 0 << 0 << Controller::ChannelDownKey << false << 2 << same << 0;
        QTest::newRow("editing: return presses the button") << 0 << 1 << int(Qt::Key_Return) << false << 1 << same << 2;
        QTest::newRow("moving: down swaps, the row follows")
            << 2 << 1 << int(Qt::Key_Down) << false << 2 << QList<int>({1, 3, 2, 4}) << 2;
        QTest::newRow("moving: up swaps") << 2 << 2 << int(Qt::Key_Up) << false << 1 << QList<int>({1, 3, 2, 4}) << 2;
        QTest::newRow("moving: up at the top passes") << 2 << 0 << int(Qt::Key_Up) << true << 0 << same << 2;
        QTest::newRow("moving: channel up by a page")
            << 2 << 3 << Controller::ChannelUpKey << false << 1 << QList<int>({1, 4, 3, 2}) << 2;
        QTest::newRow("moving: return ends the move") << 2 << 1 << int(Qt::Key_Return) << false << 1 << same << 0;
        QTest::newRow("moving: left passes") << 2 << 1 << int(Qt::Key_Left) << true << 1 << same << 2;
        QTest::newRow("moving: other keys pass") << 2 << 1 << int(Qt::Key_5) << true << 1 << same << 2;
    }
    void editorKeys()
    {
        QFETCH(int, state);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(bool, passes);
        QFETCH(int, rowAfter);
        QFETCH(QList<int>, order);
        QFETCH(int, stateAfter);
        list->setCurrentIndex(playlist->index(row, 0));
        QCOMPARE(list->currentIndex().row(), row);
        const int songOnRow = list->currentIndex().data(37).toInt();
        controller->openEditor();
        editor->setState(ZuListEditor::State(state));
        QTRY_VERIFY(state == 2 ? editor->hasFocus() : editor->buttonBox()->hasFocus());
        WindowKeys::press(screen.get(), key);
        QCOMPARE(screen->passedKeys, passes ? QList<int>({key}) : QList<int>());
        QCOMPARE(list->currentIndex().row(), rowAfter);
        QCOMPARE(playlistSongIds(playlist.get()), order);
        QCOMPARE(profile->playlistSongIds(), order);
        QCOMPARE(int(editor->state()), stateAfter);
        if (state == 2 && order != QList<int>({1, 2, 3, 4}))
            QCOMPARE(list->currentIndex().data(37).toInt(), songOnRow);
    }

    // Without a playlist a move changes nothing but still takes the key.
    void movingWithoutAPlaylist()
    {
        controller->setEditableModel(nullptr);
        list->setCurrentIndex(playlist->index(1, 0));
        controller->openEditor();
        editor->setState(ZuListEditor::Moving);
        QTRY_VERIFY(editor->hasFocus());
        WindowKeys::press(screen.get(), Qt::Key_Down);
        QVERIFY(screen->passedKeys.isEmpty());
        QCOMPARE(playlistSongIds(playlist.get()), QList<int>({1, 2, 3, 4}));
    }
};

QTEST_MAIN(tst_ZuListEditorController)
#include "tst_zulisteditorcontroller.moc"
