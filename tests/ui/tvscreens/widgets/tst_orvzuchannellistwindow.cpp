#include "infrastructure/helpers/orvwidgethelpers.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"
#include "tvscreens/widgets/orvzupiprenderwidget.h"

#include "models/orvchannelmodel.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zulisteditor.h"

#include "livetv/orvsdpbtvmodule.h"
#include "resources/orvresourcepaths.h"
#include "models/orvbtvmodulesource.h"
#include "platform/client/orvsdpaccount.h"

#include "channeltreesourcedouble.h"
#include "livetvplatform.h"
#include "paintrecorder.h"
#include "platformdoubles.h"
#include "programstyles.h"
#include "servicedoubles.h"
#include "testplayerbase.h"
#include "windowkeys.h"

#include <QtCore/QResource>
#include <QtCore/QTranslator>
#include <QtGui/QKeyEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace {

using Buttons = QList<OrvZuStandardButtons::StandardButton>;

// The picture-in-picture player, with the video rectangles it was given.
class PipPlayerDouble : public TestPlayerBase
{
public:
    PipPlayerDouble() : TestPlayerBase(false) { }
    QList<QRect> rects;
    void setRect(const QRect &rect) override { rects << rect; }
    using OrvPlayer::setRect;
};

// The TV window as the list's parent: a sub-window that takes the keys the
// list leaves.
class TvWindowDouble : public QWidget
{
public:
    explicit TvWindowDouble(QWidget *parent) : QWidget(parent, Qt::SubWindow) { }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Channels 1-12 (numbers 1-12, named "Канал <n>" unless names are given),
// favourites 4 and 2 in that order; channel 5 is not subscribed and channel 6
// is locked. The list stands in the middle of a 1280x720 screen.
class ChannelListRig
{
public:
    explicit ChannelListRig(const QList<int> &favourites = {4, 2}, const QStringList &names = {})
    {
        factory = new TestSubsystemFactory;
        client = std::make_unique<OrvSDP>(factory);
        factory->profiles->setCurrent(&profile);
        source.profile = &profile;
        for (int id = 1; id <= 12; ++id)
            source.channelList << BtvSourceDouble::channel(id, names.value(id - 1, QStringLiteral("Канал %1").arg(id)), id);
        for (int id : favourites) {
            profile.favouriteIds.insert(OrvId(qint64(id)));
            profile.order << OrvId(qint64(id));
        }
        source.flags["isChannelSubscribed"] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
        source.flags["isChannelProtected"] = {6};
        model = std::make_unique<OrvChannelModel>();

        top.resize(1280, 720);
        tv = new TvWindowDouble(&top);
        tv->setGeometry(top.rect());
        window = new OrvZuChannelListWindow(tv);
        window->listView()->setGeometry(480, 0, 400, 720);
        window->setPreviewSpacing(24);
        window->setPreviewScreenMargin(40);
        window->setPreviewDelay(20);
        window->setGeometry(tv->rect());
        window->hide();
        window->setModel(model.get());
    }
    ~ChannelListRig()
    {
        delete window;
        window = nullptr;
        model.reset();
        factory->profiles->setCurrent(nullptr);
        client.reset();
        delete factory;
    }

    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        return QTest::qWaitForWindowActive(&top);
    }
    // Shows the screen and opens the list on a row.
    bool openAt(const QModelIndex &row)
    {
        window->listView()->setCurrentIndex(row);
        if (!show())
            return false;
        window->open();
        return window->state() == OrvZuChannelListWindow::BrowsingState;
    }
    QModelIndex favourite(int row) const { return model->index(row, 0, model->favouriteParent()); }
    QModelIndex channel(int id) const { return model->index(id - 1, 0, model->allChannelsParent()); }
    QList<int> favouriteIds() const
    {
        QList<int> ids;
        for (int row = 0; row < model->rowCount(model->favouriteParent()); ++row)
            ids << favourite(row).data(10005).toInt();
        return ids;
    }
    int currentId() const { return window->currentIndex().data(10005).toInt(); }
    bool currentIsFavouriteRow() const { return window->currentIndex().parent() == model->favouriteParent(); }
    void press(int key) { WindowKeys::press(&top, key); }
    // The editor's buttons are focused while editing: Right walks them.
    void pressButton(int position)
    {
        for (int i = 0; i < position; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Return);
    }
    // Whether the editor stands at the row: beside the list centred on it,
    // or moving with its copy of the row over it.
    bool editorAt(const QModelIndex &index) const
    {
        const ZuListEditor *editor = window->editor();
        OrvListView *list = window->listView();
        const QRect row(list->mapTo(window, list->visualRect(index).topLeft()), list->visualRect(index).size());
        if (editor->state() != ZuListEditor::Moving)
            return qAbs(editor->y() + editor->height() / 2 - row.center().y()) <= 1;
        return editor->y() + editor->renderWidget()->y() == row.top();
    }

    PlatformTestStb stb;
    TestSubsystemFactory *factory = nullptr;
    std::unique_ptr<OrvSDP> client;
    TestUserProfile profile;
    ChannelTreeSourceDouble source;
    std::unique_ptr<OrvChannelModel> model;
    QWidget top;
    TvWindowDouble *tv = nullptr;
    OrvZuChannelListWindow *window = nullptr;
};

// The rig's screen at the size, styled as the program styles it.
bool applyLook(const ProgramLook &look, ChannelListRig &rig, const QSize &size)
{
    rig.top.resize(size);
    rig.tv->setGeometry(rig.top.rect());
    rig.window->setGeometry(rig.tv->rect());
    return look.apply(&rig.top, size);
}

} // namespace

class tst_OrvZuChannelListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Key and event paths through the controller: the state reached and the
    // keys that went on to the TV window.
    void controller_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("passedOn");
        QTest::newRow("open on a channel") << QStringList{} << 1 << QList<int>{};
        QTest::newRow("Left while browsing goes on") << QStringList{"Left"} << 1 << QList<int>{Qt::Key_Left};
        QTest::newRow("Right edits") << QStringList{"Right"} << 2 << QList<int>{};
        QTest::newRow("Left minimizes") << QStringList{"Right", "Left"} << 1 << QList<int>{};
        QTest::newRow("Up and Down keep editing") << QStringList{"Right", "Down", "Down", "Up"} << 2 << QList<int>{};
        QTest::newRow("Right past the last button goes on")
            << QStringList{"Right", "Right", "Right", "Right"} << 2 << QList<int>{Qt::Key_Right, Qt::Key_Right};
        QTest::newRow("MOVE moves") << QStringList{"Right", "MOVE"} << 3 << QList<int>{};
        QTest::newRow("Left while moving goes on") << QStringList{"Right", "MOVE", "Left"} << 3 << QList<int>{Qt::Key_Left};
        QTest::newRow("Return ends moving") << QStringList{"Right", "MOVE", "Return"} << 2 << QList<int>{};
        QTest::newRow("outside move while editing") << QStringList{"Right", "outside 9"} << 1 << QList<int>{};
        QTest::newRow("outside move while moving") << QStringList{"Right", "MOVE", "outside 9"} << 1 << QList<int>{};
        QTest::newRow("reopen after moving") << QStringList{"Right", "MOVE", "open"} << 1 << QList<int>{};
        QTest::newRow("Escape goes on") << QStringList{"Escape"} << 1 << QList<int>{Qt::Key_Escape};
    }
    void controller()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, state);
        QFETCH(QList<int>, passedOn);
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.favourite(0)));
        for (const QString &step : std::as_const(steps)) {
            if (step == "Left")
                rig.press(Qt::Key_Left);
            else if (step == "Right")
                rig.press(Qt::Key_Right);
            else if (step == "Up")
                rig.press(Qt::Key_Up);
            else if (step == "Down")
                rig.press(Qt::Key_Down);
            else if (step == "Return")
                rig.press(Qt::Key_Return);
            else if (step == "Escape")
                rig.press(Qt::Key_Escape);
            else if (step == "MOVE")
                rig.pressButton(1);
            else if (step == "open")
                rig.window->open();
            else if (step.startsWith("outside "))
                rig.window->setCurrentIndex(rig.channel(step.mid(8).toInt()));
        }
        QCOMPARE(rig.window->state(), state);
        QCOMPARE(rig.tv->keys, passedOn);
        const bool editing = state == OrvZuChannelListWindow::EditingState;
        QCOMPARE(rig.window->editor()->isVisible(), state != OrvZuChannelListWindow::ClosedState);
        QCOMPARE(rig.window->editor()->state(), editing ? ZuListEditor::Editing
                                                        : state == 3 ? ZuListEditor::Moving : ZuListEditor::Compact);
        // Only the moving copy stands for the row.
        QCOMPARE(rig.window->listView()->isCurrentItemVisible(), state != OrvZuChannelListWindow::MovingState);
        QCOMPARE(rig.window->listView()->hasFocus(), state < 2);
    }

    // Nothing is handled before the first open(); each open() starts browsing.
    void beforeOpen()
    {
        ChannelListRig rig;
        rig.window->listView()->setCurrentIndex(rig.favourite(0));
        QVERIFY(rig.show());
        rig.window->show();
        rig.window->listView()->setFocus();
        QCOMPARE(rig.window->state(), -1);
        rig.press(Qt::Key_Right);
        rig.window->setCurrentIndex(rig.channel(3));
        QCOMPARE(rig.tv->keys, QList<int>{Qt::Key_Right});
        QCOMPARE(rig.window->state(), -1);
        QVERIFY(!rig.window->editor()->isVisible());
        QVERIFY(!rig.window->preview()->isVisible());

        // The list says nothing while it has channels.
        QVERIFY(!rig.window->emptyLabel()->isVisible());
        // An empty tree: closed, nothing shown but a word that there are no
        // channels, over the list.
        rig.source.channelList.clear();
        rig.profile.favouriteIds.clear();
        rig.model->rebuild();
        rig.window->open();
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::ClosedState));
        QVERIFY(!rig.window->editor()->isVisible());
        QVERIFY(rig.window->emptyLabel()->isVisible());
        QCOMPARE(rig.window->emptyLabel()->text(), QStringLiteral("NO_CHANNELS"));
        QCOMPARE(rig.window->emptyLabel()->geometry(), rig.window->listView()->geometry());
        // The word hides the group rows left without channels: it fills the
        // list's place in the list's colour.
        const QLabel *empty = rig.window->emptyLabel();
        const OrvListView *list = rig.window->listView();
        QVERIFY(empty->autoFillBackground());
        QCOMPARE(empty->palette().color(empty->backgroundRole()), list->palette().color(list->backgroundRole()));
        rig.press(Qt::Key_Right);
        QCOMPARE(rig.tv->keys, (QList<int>{Qt::Key_Right, Qt::Key_Right}));
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("favouriteBranch");
        QTest::addColumn<int>("channel");
        QTest::addColumn<Buttons>("expected");
        QTest::newRow("favourite row") << true << 4 << Buttons{OrvZuStandardButtons::REMOVE, OrvZuStandardButtons::MOVE};
        QTest::newRow("favourite among all") << false << 2 << Buttons{OrvZuStandardButtons::REMOVE};
        QTest::newRow("other channel") << false << 1 << Buttons{OrvZuStandardButtons::TO_FAVOURITES};
    }
    void buttons()
    {
        QFETCH(bool, favouriteBranch);
        QFETCH(int, channel);
        QFETCH(Buttons, expected);
        ChannelListRig rig;
        QVERIFY(rig.openAt(favouriteBranch ? rig.favourite(0) : rig.channel(channel)));
        QCOMPARE(rig.currentId(), channel);
        QCOMPARE(rig.window->editor()->buttons(), expected);
        rig.press(Qt::Key_Right);
        QCOMPARE(rig.window->editor()->buttons(), expected);
    }

    void editorGeometry()
    {
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.channel(3)));
        OrvListView *list = rig.window->listView();
        ZuListEditor *editor = rig.window->editor();
        // Minimized beside the row.
        QCOMPARE(editor->x(), list->geometry().right() + 24);
        QCOMPARE(editor->width(), editor->sizeHint().width());
        QVERIFY(rig.editorAt(rig.channel(3)));
        // Opened beside the row, its buttons in a row.
        rig.press(Qt::Key_Right);
        QCOMPARE(editor->x(), list->geometry().right() + 24);
        QCOMPARE(editor->buttonBox()->orientation(), Qt::Horizontal);
        QVERIFY(rig.editorAt(rig.channel(3)));
        QVERIFY(!rig.window->preview()->isVisible());
        // Up and Down move the cursor and the editor together.
        rig.press(Qt::Key_Down);
        rig.press(Qt::Key_Down);
        QCOMPARE(rig.currentId(), 5);
        QCOMPARE(editor->currentIndex(), rig.channel(5));
        QVERIFY(rig.editorAt(rig.channel(5)));
        rig.press(Qt::Key_Up);
        QCOMPARE(rig.currentId(), 4);
        QCOMPARE(editor->buttons(), Buttons{OrvZuStandardButtons::REMOVE});
        QVERIFY(!rig.window->preview()->isVisible());
        // Back to browsing: minimized at the new row.
        rig.press(Qt::Key_Left);
        QCOMPARE(editor->x(), list->geometry().right() + 24);
        QVERIFY(rig.editorAt(rig.channel(4)));
    }

    // A list that scrolls to its cursor takes the minimized editor along,
    // which stays on the screen beside the last row.
    void editorFollowsScrolling()
    {
        ChannelListRig rig;
        rig.window->setGeometry(0, 0, 1280, 240);
        QVERIFY(rig.openAt(rig.channel(12)));
        OrvListView *list = rig.window->listView();
        QTRY_VERIFY(list->visualRect(rig.channel(12)).bottom() < list->height());
        QTRY_VERIFY(rig.editorAt(rig.channel(12)) || rig.window->editor()->geometry().bottom() == rig.window->height() - 1);
        QVERIFY(rig.window->editor()->geometry().bottom() < rig.window->height());
        QVERIFY(rig.window->editor()->y() >= 0);
    }

    void moving()
    {
        ChannelListRig rig({4, 2, 7});
        QVERIFY(rig.openAt(rig.favourite(0)));
        rig.press(Qt::Key_Right);
        rig.pressButton(1); // MOVE
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::MovingState));
        // The first favourite: Up wraps out of the branch, nothing is swapped.
        rig.press(Qt::Key_Up);
        QCOMPARE(rig.favouriteIds(), (QList<int>{4, 2, 7}));
        QCOMPARE(rig.currentId(), 4);
        rig.press(Qt::Key_Down);
        rig.press(Qt::Key_Down);
        QCOMPARE(rig.favouriteIds(), (QList<int>{2, 7, 4}));
        QCOMPARE(rig.currentId(), 4);
        QVERIFY(rig.currentIsFavouriteRow());
        QVERIFY(rig.editorAt(rig.favourite(2)));
        // The last favourite: the next row is a group row or another branch.
        rig.press(Qt::Key_Down);
        QCOMPARE(rig.favouriteIds(), (QList<int>{2, 7, 4}));
        QCOMPARE(rig.profile.flushes, 0);
        // Return stores the order once.
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::EditingState));
        QCOMPARE(rig.profile.order, (QList<OrvId>{OrvId(2), OrvId(7), OrvId(4)}));
        QCOMPARE(rig.profile.flushes, 1);
        rig.press(Qt::Key_Left);
        rig.window->open();
        QCOMPARE(rig.profile.flushes, 1);
        // Moving again and leaving by a cursor move from outside stores too.
        rig.press(Qt::Key_Right);
        rig.pressButton(1);
        rig.press(Qt::Key_Up);
        rig.window->setCurrentIndex(rig.channel(9));
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::BrowsingState));
        QCOMPARE(rig.profile.order, (QList<OrvId>{OrvId(2), OrvId(4), OrvId(7)}));
        QCOMPARE(rig.profile.flushes, 2);
    }

    void addAndRemove_data()
    {
        QTest::addColumn<QList<int>>("favourites");
        QTest::addColumn<bool>("fromFavourites");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("favouritesAfter");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<bool>("currentInFavourites");
        QTest::addColumn<Buttons>("buttonsAfter");
        QTest::newRow("add from all channels")
            << QList<int>{4, 2} << false << 1 << QList<int>{4, 2, 1} << 1 << false << Buttons{OrvZuStandardButtons::REMOVE};
        QTest::newRow("remove from all channels")
            << QList<int>{4, 2} << false << 2 << QList<int>{4} << 2 << false << Buttons{OrvZuStandardButtons::TO_FAVOURITES};
        QTest::newRow("remove the second favourite")
            << QList<int>{4, 2} << true << 2 << QList<int>{4} << 4 << true
            << Buttons{OrvZuStandardButtons::REMOVE, OrvZuStandardButtons::MOVE};
        QTest::newRow("remove the first favourite")
            << QList<int>{4, 2} << true << 4 << QList<int>{2} << 2 << true
            << Buttons{OrvZuStandardButtons::REMOVE, OrvZuStandardButtons::MOVE};
        QTest::newRow("remove the only favourite")
            << QList<int>{4} << true << 4 << QList<int>{} << 1 << false << Buttons{OrvZuStandardButtons::TO_FAVOURITES};
    }
    void addAndRemove()
    {
        QFETCH(QList<int>, favourites);
        QFETCH(bool, fromFavourites);
        QFETCH(int, channel);
        QFETCH(QList<int>, favouritesAfter);
        QFETCH(int, currentAfter);
        QFETCH(bool, currentInFavourites);
        QFETCH(Buttons, buttonsAfter);
        ChannelListRig rig(favourites);
        const QModelIndex start = fromFavourites ? rig.favourite(favourites.indexOf(channel)) : rig.channel(channel);
        QVERIFY(rig.openAt(start));
        rig.press(Qt::Key_Right);
        rig.press(Qt::Key_Return); // the first button
        QCOMPARE(rig.favouriteIds(), favouritesAfter);
        QCOMPARE(rig.currentId(), currentAfter);
        QCOMPARE(rig.currentIsFavouriteRow(), currentInFavourites);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::EditingState));
        QCOMPARE(rig.window->editor()->buttons(), buttonsAfter);
        QCOMPARE(rig.window->editor()->currentIndex(), rig.window->currentIndex());
        QVERIFY(rig.editorAt(rig.window->currentIndex()));
    }

    // A favourite removed elsewhere under the moving editor: the editor
    // follows the list's cursor, or closes when the branch is empty.
    void removedWhileMoving_data()
    {
        QTest::addColumn<QList<int>>("favourites");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("follows") << QList<int>{4, 2, 7} << 3 << 2;
        QTest::newRow("closes") << QList<int>{4} << 0 << 0;
    }
    void removedWhileMoving()
    {
        QFETCH(QList<int>, favourites);
        QFETCH(int, state);
        QFETCH(int, currentAfter);
        ChannelListRig rig(favourites);
        const int last = int(favourites.size()) - 1;
        QVERIFY(rig.openAt(rig.favourite(last)));
        rig.press(Qt::Key_Right);
        rig.pressButton(1);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::MovingState));
        QVERIFY(rig.model->removeFromFavourite(rig.favourite(last)));
        QCOMPARE(rig.window->state(), state);
        QCOMPARE(rig.currentId(), currentAfter);
        if (state == OrvZuChannelListWindow::MovingState) {
            QCOMPARE(rig.window->editor()->currentIndex(), rig.window->currentIndex());
            QVERIFY(rig.editorAt(rig.window->currentIndex()));
        } else {
            QVERIFY(!rig.window->editor()->isVisible());
        }
    }

    // The opened editor stands beside the list and hides none of its rows;
    // where its buttons would leave the screen the list moves left, into
    // the hidden preview's room, and back once the editor minimizes.
    void openedEditorHidesNoRow_data()
    {
        QTest::addColumn<int>("listX");
        QTest::newRow("room beside the list") << 480;
        QTest::newRow("list near the right edge") << 880;
    }
    void openedEditorHidesNoRow()
    {
        QFETCH(int, listX);
        ChannelListRig rig;
        OrvListView *list = rig.window->listView();
        // Placed as a style places it.
        list->move(listX, 0);
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(rig.window, &styled);
        QVERIFY(rig.openAt(rig.channel(3)));
        const QRect resting = list->geometry();
        QCOMPARE(resting.x(), listX);
        rig.press(Qt::Key_Right);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::EditingState));
        const ZuListEditor *editor = rig.window->editor();
        QVERIFY(rig.editorAt(rig.window->currentIndex()));
        QVERIFY(!editor->geometry().intersects(list->geometry()));
        QVERIFY(list->isCurrentItemVisible());
        const QRect safe = safeAreaRect(rig.top.size());
        QVERIFY(safe.contains(editor->geometry()));
        QVERIFY(list->x() <= listX && list->x() >= safe.left());
        rig.press(Qt::Key_Left);
        QCOMPARE(list->geometry(), resting);
    }

    void refusedFavourite()
    {
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.favourite(1)));
        rig.source.refuseFavourites = true;
        rig.press(Qt::Key_Right);
        const QRect editor = rig.window->editor()->geometry();
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.favouriteIds(), (QList<int>{4, 2}));
        QCOMPARE(rig.window->currentIndex(), rig.favourite(1));
        QCOMPARE(rig.window->editor()->geometry(), editor);
        QCOMPARE(rig.window->editor()->buttons(), (Buttons{OrvZuStandardButtons::REMOVE, OrvZuStandardButtons::MOVE}));
    }

    void sameChannelElsewhere()
    {
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.favourite(1)));
        QSignalSpy moves(rig.window->listView(), &OrvAbstractItemView::currentChanged);
        rig.window->setCurrentIndex(rig.channel(2));
        QCOMPARE(moves.count(), 0);
        QCOMPARE(rig.window->currentIndex(), rig.favourite(1));
        rig.window->setCurrentIndex(rig.channel(8));
        QCOMPARE(rig.currentId(), 8);
    }

    void preview()
    {
        ChannelListRig rig;
        PipPlayerDouble pip;
        QVERIFY(rig.openAt(rig.channel(3)));
        OrvZuPipRenderWidget *preview = rig.window->preview();
        QVERIFY(!preview->isVisible());
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->channelUrl(), QStringLiteral("udp://239.1.1.3:5000"));
        QCOMPARE(preview->contentIndex(), rig.channel(3));
        QCOMPARE(pip.calls.last(), QStringLiteral("play udp://239.1.1.3:5000"));
        // Left of the list, the video at the contents' corner.
        QCOMPARE(preview->geometry().right(), rig.window->listView()->x() - 24 - 1);
        preview->setVideoSize(QSize(160, 90));
        preview->move(preview->pos() + QPoint(0, 1));
        QCOMPARE(pip.rects.last(), QRect(preview->mapToGlobal(preview->contentsRect().topLeft()), QSize(160, 90)));

        // A cursor move keeps the shown preview until the cursor rests again.
        rig.press(Qt::Key_Down);
        QCOMPARE(preview->channelUrl(), QStringLiteral("udp://239.1.1.3:5000"));
        QTRY_COMPARE(preview->channelUrl(), QStringLiteral("udp://239.1.1.4:5000"));

        // Locked and unsubscribed channels show the layout without video.
        rig.press(Qt::Key_Down);
        QTRY_COMPARE(preview->contentIndex(), rig.channel(5));
        QCOMPARE(preview->channelUrl(), QString());
        QCOMPARE(pip.calls.last(), QStringLiteral("stop"));
        rig.press(Qt::Key_Down);
        QTRY_COMPARE(preview->contentIndex(), rig.channel(6));
        QCOMPARE(preview->channelUrl(), QString());

        // Editing hides it; hiding the window stops the player.
        rig.press(Qt::Key_Right);
        QVERIFY(!preview->isVisible());
        rig.press(Qt::Key_Left);
        QTRY_VERIFY(preview->isVisible());
        pip.calls.clear();
        rig.window->hide();
        QCOMPARE(pip.calls, QStringList{"stop"});
    }

    void previewClamp_data()
    {
        QTest::addColumn<int>("margin");
        QTest::newRow("margin 40") << 40;
        QTest::newRow("no margin") << 0;
        QTest::newRow("margin past half the screen") << 500;
    }
    void previewClamp()
    {
        QFETCH(int, margin);
        ChannelListRig rig;
        rig.window->setPreviewScreenMargin(margin);
        OrvZuPipRenderWidget *preview = rig.window->preview();
        QVERIFY(rig.openAt(rig.favourite(0)));
        QTRY_VERIFY(preview->isVisible());
        // The preview keeps to the screen's safe area.
        const QRect contents = safeContentsRect(rig.window);
        QCOMPARE(preview->y(), contents.top() + margin); // the first row is at the top
        rig.window->setCurrentIndex(rig.channel(12));
        rig.window->updatePreviewPosition();
        QCOMPARE(preview->contentIndex(), rig.channel(12));
        QVERIFY(preview->y() >= contents.top() + margin);
        if (2 * margin + preview->height() <= contents.height())
            QVERIFY(preview->y() + preview->height() <= contents.top() + contents.height() - margin);
        else
            QCOMPARE(preview->y(), contents.top() + margin); // the top bound wins
    }

    void noPlayer()
    {
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.channel(1)));
        QTRY_VERIFY(rig.window->preview()->isVisible());
        QCOMPARE(rig.window->preview()->channelUrl(), QStringLiteral("udp://239.1.1.1:5000"));
        rig.window->preview()->updatePipRect();
        rig.window->hide();
        QVERIFY(!rig.window->preview()->isVisible());
    }

    // The list over the real module loaded from the platform simulator:
    // package 1 (channels 1-3) is subscribed, package 2 (channels 4-6) only
    // loadable; every channel has a picture-in-picture stream.
    void overTheModule()
    {
        qRegisterMetaType<OrvSDPBTVModuleEvent>();
        orv_freezeTime(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        auto platform = std::make_unique<LiveTvPlatform>();
        QVERIFY(platform->start());
        platform->client->account().locationId = QStringLiteral("77");
        platform->factory.profiles->levels = {OrvId(1)};
        platform->factory.profiles->sufficientLevels = {OrvId(1)};
        TestUserProfile profile;
        profile.favouriteIds = {OrvId(5)};
        platform->factory.profiles->profile = &profile;
        platform->routes.generate(2, 3, 6);
        for (int id = 1; id <= 6; ++id)
            platform->routes.channelExtras.insert(id, "<pipUrl>udp://239.2.0." + QByteArray::number(id) + ":1234</pipUrl>");
        platform->setPackages({"1", "2"});
        platform->factory.services->active.insert(QStringLiteral("CHANNELPACKAGE"),
                                                  platform->factory.services->loadable.value("CHANNELPACKAGE").mid(0, 1));
        auto module = std::make_unique<OrvSDPBTVModule>(platform->client.get(), nullptr);
        module->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        module->setEnabled(true);
        OrvBtvModelSource::setInstance(new OrvBtvModuleSource(module.get(), module.get()));
        QVERIFY(runInitialLoad(*module));

        PipPlayerDouble pip;
        auto model = std::make_unique<OrvChannelModel>();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(model->allChannelsParent()), 6);
        QCOMPARE(model->rowCount(model->favouriteParent()), 1);
        QWidget top;
        top.resize(1280, 720);
        auto *tv = new TvWindowDouble(&top);
        tv->setGeometry(top.rect());
        auto *window = new OrvZuChannelListWindow(tv);
        window->setGeometry(tv->rect());
        window->listView()->setGeometry(480, 0, 400, 720);
        window->setPreviewDelay(10);
        window->setModel(model.get());
        window->listView()->setCurrentIndex(model->index(0, 0, model->allChannelsParent()));
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->open();
        QTRY_COMPARE(pip.calls.isEmpty() ? QString() : pip.calls.last(), QStringLiteral("play udp://239.2.0.1:1234"));
        // Down with the preview on: the next channels play; one outside the
        // subscription shows its layout only.
        WindowKeys::press(&top, Qt::Key_Down);
        QTRY_COMPARE(pip.calls.last(), QStringLiteral("play udp://239.2.0.2:1234"));
        WindowKeys::press(&top, Qt::Key_Down);
        WindowKeys::press(&top, Qt::Key_Down);
        QTRY_COMPARE(window->preview()->contentIndex().data(10005).toInt(), 4);
        QCOMPARE(pip.calls.last(), QStringLiteral("stop"));
        QVERIFY(!pip.calls.contains(QStringLiteral("play udp://239.2.0.4:1234")));

        delete window;
        model.reset();
        module.reset();
        platform->factory.profiles->profile = nullptr;
        platform.reset();
        orv_unfreezeTime();
    }

    // Whatever room the screen leaves the list (the shelf under it takes
    // some), no row is cut in half at its foot.
    void wholeRowsOnly_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("all rows in view") << 720;
        QTest::newRow("above the shelf") << 200;
        QTest::newRow("small") << 131;
    }
    void wholeRowsOnly()
    {
        QFETCH(int, height);
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.channel(1)));
        rig.window->resize(1280, height);
        OrvListView *list = rig.window->listView();
        QVERIFY(list->height() > 0);
        int seen = 0;
        for (int group = 0; group < rig.model->rowCount(); ++group) {
            const QModelIndex parent = rig.model->index(group, 0);
            QList<QModelIndex> rows{parent};
            for (int row = 0; row < rig.model->rowCount(parent); ++row)
                rows << rig.model->index(row, 0, parent);
            for (const QModelIndex &index : std::as_const(rows)) {
                const QRect row = list->visualRect(index);
                if (!row.intersects(list->rect()))
                    continue;
                ++seen;
                QVERIFY2(row.bottom() <= list->rect().bottom(),
                         qPrintable(QStringLiteral("%1 > %2").arg(row.bottom()).arg(list->rect().bottom())));
            }
        }
        QVERIFY(seen > 1);
    }

    // A list opened on a row it shows from its start stays at its start:
    // the first group's heading is in view, whether the list was shortened
    // (the shelf came up) before or after it opened. The program's look
    // keeps a margin about the rows wider than their spacing.
    void opensAtItsStart_data()
    {
        QTest::addColumn<bool>("shortenedFirst");
        QTest::newRow("shortened, then opened") << true;
        QTest::newRow("opened, then shortened") << false;
    }
    void opensAtItsStart()
    {
        QFETCH(bool, shortenedFirst);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), true);
        QVERIFY(look.loaded);
        int checked = 0;
        for (int height = 300; height <= 720; height += 9) {
            ChannelListRig rig;
            QVERIFY(applyLook(look, rig, QSize(1280, 720)));
            OrvListView *list = rig.window->listView();
            const QModelIndex current = rig.channel(4);
            if (shortenedFirst)
                rig.window->resize(1280, height);
            QVERIFY(rig.openAt(current));
            if (!shortenedFirst)
                rig.window->resize(1280, height);
            QCoreApplication::sendPostedEvents();
            // The current row where it stands with the list at its start.
            const QRect atStart = list->visualRect(current).translated(0, list->verticalScrollBar()->value);
            if (atStart.bottom() > list->contentsRect().bottom())
                continue;
            ++checked;
            QVERIFY2(list->verticalScrollBar()->value == 0,
                     qPrintable(QStringLiteral("height %1: list %2 high scrolled by %3, current row at %4..%5 from its start")
                                    .arg(height)
                                    .arg(list->height())
                                    .arg(list->verticalScrollBar()->value)
                                    .arg(atStart.top())
                                    .arg(atStart.bottom())));
        }
        QVERIFY(checked > 0);
    }

    // The tree rebuilt under an open editor: browsing starts again.
    void rebuiltWhileEditing()
    {
        ChannelListRig rig;
        QVERIFY(rig.openAt(rig.favourite(1)));
        rig.press(Qt::Key_Right);
        rig.source.channelList.removeLast();
        rig.source.emitEvent(OrvSDPBTVModuleEvent::ChannelStoreLoaded);
        QVERIFY(rig.window->state() == OrvZuChannelListWindow::BrowsingState
                || rig.window->state() == OrvZuChannelListWindow::ClosedState);
        QCOMPARE(rig.window->editor()->state(), ZuListEditor::Compact);
        rig.press(Qt::Key_Down);
        QCOMPARE(rig.window->state() != OrvZuChannelListWindow::EditingState, true);
    }

    // With the program's styles at both screen sizes the preview, the list
    // and the editor's buttons beside the current row share the safe area,
    // every caption whole, for a favourite (REMOVE, MOVE) and another
    // channel (TO_FAVOURITES).
    void styledScreen_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void styledScreen()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        ChannelListRig rig;
        QVERIFY(applyLook(look, rig, size));
        const QRect safe = safeAreaRect(size);
        const auto outside = [&](const QWidget *widget, const QRect &rect) {
            const QRect shown(widget->mapTo(&rig.top, rect.topLeft()), rect.size());
            return safe.contains(shown) ? QString()
                                        : QStringLiteral("%1 at %2,%3 %4x%5")
                                              .arg(widget->metaObject()->className())
                                              .arg(shown.x())
                                              .arg(shown.y())
                                              .arg(shown.width())
                                              .arg(shown.height());
        };

        QVERIFY(rig.openAt(rig.favourite(0)));
        for (const Buttons &buttons :
             {Buttons{OrvZuStandardButtons::REMOVE, OrvZuStandardButtons::MOVE}, Buttons{OrvZuStandardButtons::TO_FAVOURITES}}) {
            if (buttons.size() == 1)
                rig.window->listView()->setCurrentIndex(rig.channel(1));
            QTRY_VERIFY(rig.window->preview()->isVisible());
            const ZuListEditor *editor = rig.window->editor();
            QCOMPARE(editor->buttons(), buttons);
            QVERIFY(editor->isVisible());
            const OrvButtonBox *box = editor->buttonBox();
            QStringList faults;
            faults << outside(rig.window->listView(), rig.window->listView()->rect())
                   << outside(rig.window->preview(), rig.window->preview()->rect());
            for (int i = 0; i < box->buttonCount(); ++i)
                faults << outside(box, box->buttonRect(i));
            faults.removeAll(QString());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            QVERIFY2(
                box->minimumSizeHintFor(box->orientation()).width() <= box->width(),
                qPrintable(QStringLiteral("%1 > %2").arg(box->minimumSizeHintFor(box->orientation()).width()).arg(box->width())));
            // Beside the row, clear of the list.
            QVERIFY(editor->x() > rig.window->listView()->geometry().right());
            QVERIFY(rig.window->preview()->geometry().right() < rig.window->listView()->x());

            // Opened, the editor stays beside the list, hiding none of its
            // rows, its buttons whole in the safe area.
            rig.press(Qt::Key_Right);
            QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::EditingState));
            QVERIFY(box->hasFocus());
            QVERIFY(!editor->geometry().intersects(rig.window->listView()->geometry()));
            QVERIFY(rig.editorAt(rig.window->currentIndex()));
            QVERIFY(rig.window->listView()->isCurrentItemVisible());
            faults.clear();
            for (int i = 0; i < box->buttonCount(); ++i)
                faults << outside(box, box->buttonRect(i));
            faults.removeAll(QString());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            QVERIFY(box->minimumSizeHintFor(box->orientation()).width() <= box->width());
            QVERIFY(box->minimumSizeHintFor(box->orientation()).height() <= box->height());
            rig.press(Qt::Key_Left);
            QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::BrowsingState));
        }
    }

    // Styled at both screen sizes, the line-up's usual names stand whole
    // beside their numbers; a name longer than its column ends in "…"
    // inside the row, never cut at the list's edge.
    void namesWholeOrElided_data() { styledScreen_data(); }
    void namesWholeOrElided()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QStringList whole{QStringLiteral("Первый городской"), QStringLiteral("Звезда Востока +4"),
                          QStringLiteral("Пятый канал HD"), QStringLiteral("Европа Плюс Радио")};
        // The wider screen has the room for longer names.
        if (highDefinition)
            whole << QStringLiteral("Телеканал «Культура»") << QStringLiteral("National Geographic Wild");
        const QString longName = QStringLiteral("Первый городской International");
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        ChannelListRig rig({}, whole + QStringList{longName});
        QVERIFY(applyLook(look, rig, size));
        QVERIFY(rig.openAt(rig.channel(1)));
        OrvListView *list = rig.window->listView();
        PaintRecorder recorder(list->size());
        list->render(&recorder);
        const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);

        for (int id = 1; id <= whole.size() + 1; ++id) {
            const QRect row = list->visualRect(rig.channel(id));
            QVERIFY(list->rect().contains(row));
            // A line may come as several runs (scripts, punctuation): joined
            // left to right, the number first. A run's box hangs from its
            // baseline, one ascent deep.
            QList<PaintCommand> runs;
            for (const PaintCommand &text : texts) {
                const QPointF middle(text.rect.center().x(), text.rect.top() - text.rect.height() / 2);
                if (row.contains(middle.toPoint()))
                    runs << text;
            }
            std::sort(runs.begin(), runs.end(),
                      [](const PaintCommand &a, const PaintCommand &b) { return a.rect.left() < b.rect.left(); });
            QVERIFY2(runs.size() >= 2, qPrintable(QString::number(id)));
            QCOMPARE(runs.first().text, QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0')));
            QString name;
            for (int i = 1; i < runs.size(); ++i) {
                name += runs.at(i).text;
                QVERIFY2(runs.at(i).rect.right() <= row.right() + 1,
                         qPrintable(QStringLiteral("%1 to %2, row to %3").arg(name).arg(runs.at(i).rect.right()).arg(row.right())));
            }
            if (id <= whole.size()) {
                QCOMPARE(name, whole.at(id - 1));
            } else {
                QVERIFY2(name.endsWith(QChar(0x2026)) && longName.startsWith(name.chopped(1)), qPrintable(name));
                QVERIFY2(name.size() > 10, qPrintable(name));
            }
        }
    }

    // The current row is filled with the focus colour while the list has
    // the focus; editing, the buttons have it and the row they act on stays
    // framed in the colour of a current row without focus.
    void editedRowMarked_data() { styledScreen_data(); }
    void editedRowMarked()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        ChannelListRig rig;
        QVERIFY(applyLook(look, rig, size));
        QVERIFY(rig.openAt(rig.channel(3)));
        OrvListView *list = rig.window->listView();
        const QColor focus = list->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor unfocused = list->palette().color(QPalette::Inactive, QPalette::Highlight);
        QVERIFY(focus != unfocused);
        // The fills and the frames drawn around the row's centre.
        struct Marks
        {
            QList<QColor> fills, frames;
        };
        const auto marks = [list](const QModelIndex &index) {
            const QRect row = list->visualRect(index);
            PaintRecorder recorder(list->size());
            list->render(&recorder);
            Marks found;
            for (const PaintCommand &shape : recorder.commands(PaintCommand::Shape)) {
                if (!shape.rect.contains(row.center()) || shape.rect.height() < row.height() / 2)
                    continue;
                if (shape.brush.isValid())
                    found.fills << shape.brush;
                else if (shape.pen.isValid())
                    found.frames << shape.pen;
            }
            return found;
        };
        QVERIFY(list->hasFocus());
        QVERIFY(marks(rig.window->currentIndex()).fills.contains(focus));

        rig.press(Qt::Key_Right);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::EditingState));
        QVERIFY(rig.window->editor()->buttonBox()->hasFocus());
        const Marks edited = marks(rig.window->currentIndex());
        QVERIFY(edited.frames.contains(unfocused));
        QVERIFY(!edited.fills.contains(focus) && !edited.fills.contains(unfocused));
        QVERIFY(!edited.frames.contains(focus));

        rig.press(Qt::Key_Left);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::BrowsingState));
        QVERIFY(list->hasFocus());
        QVERIFY(marks(rig.window->currentIndex()).fills.contains(focus));
    }

    // Moving, the copy of the row lies on the focus bar with its number and
    // name where the rows above and below have theirs, both in the bar's
    // text colour.
    void movingCopyInLine_data() { styledScreen_data(); }
    void movingCopyInLine()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        ChannelListRig rig;
        QVERIFY(applyLook(look, rig, size));
        QVERIFY(rig.openAt(rig.favourite(0)));
        rig.press(Qt::Key_Right);
        rig.pressButton(1);
        QCOMPARE(rig.window->state(), int(OrvZuChannelListWindow::MovingState));
        // The texts drawn by a widget, left to right, in the window's terms.
        const auto texts = [&rig](QWidget *widget, const QRect &area) {
            PaintRecorder recorder(widget->size());
            widget->render(&recorder);
            QList<PaintCommand> found;
            for (PaintCommand text : recorder.commands(PaintCommand::Text)) {
                text.rect.translate(widget->mapTo(rig.window, QPoint(0, 0)));
                const QPointF middle(text.rect.center().x(), text.rect.top() - text.rect.height() / 2);
                if (area.contains(middle.toPoint()))
                    found << text;
            }
            std::sort(found.begin(), found.end(),
                      [](const PaintCommand &a, const PaintCommand &b) { return a.rect.left() < b.rect.left(); });
            return found;
        };
        OrvListView *list = rig.window->listView();
        const QRect below = list->visualRect(rig.favourite(1)).translated(list->mapTo(rig.window, QPoint(0, 0)));
        const QList<PaintCommand> neighbour = texts(list, below);
        OrvRenderWidget *copy = rig.window->editor()->renderWidget();
        const QList<PaintCommand> moving = texts(copy, QRect(copy->mapTo(rig.window, QPoint(0, 0)), copy->size()));
        QVERIFY(neighbour.size() >= 2 && moving.size() >= 2);
        QCOMPARE(moving.at(0).text, QStringLiteral("004"));
        QVERIFY2(qAbs(moving.at(0).rect.left() - neighbour.at(0).rect.left()) <= 1,
                 qPrintable(QStringLiteral("number at %1, the row below's at %2")
                                .arg(moving.at(0).rect.left())
                                .arg(neighbour.at(0).rect.left())));
        QVERIFY(qAbs(moving.at(1).rect.left() - neighbour.at(1).rect.left()) <= 1);
        const QColor barText = rig.window->editor()->palette().color(QPalette::Active, QPalette::HighlightedText);
        QCOMPARE(moving.at(0).pen, barText);
        QCOMPARE(moving.at(1).pen, barText);
    }
};

QTEST_MAIN(tst_OrvZuChannelListWindow)
#include "tst_orvzuchannellistwindow.moc"
