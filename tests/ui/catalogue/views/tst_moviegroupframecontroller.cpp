// The movie group of a movie list: the key machine as a table (keys reach
// the list through the window system; a consumed key never reaches the
// window), the header and the filter type while a group is open, leaving
// when the group empties, and opening the group of a given movie.
#include "catalogue/views/moviegroupframecontroller.h"

#include "app/core/vodcatalogaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "models/orvvodlistmodel.h"
#include "platform/typed/sdpmoviefolder.h"
#include "toolkit/orvlistview.h"
#include "vod/sdpmoviefolders.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "windowkeys.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

const int OkKey = 0x01000004;
const int LeftKey = 0x01000012;
const int RightKey = 0x01000014;
const int HomeKey = 0x01000010;
const int BackKey = 0x0101000C;
const int OpenedFolderFilter = 9;

OrvDataStorageItem movie(int id, const QString &name, int children = 0)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", id);
    item.insert("name", name);
    item.insert("child_count", children);
    return item;
}

// The list of a VOD screen: its own rows, or with filter type 9 the movies
// of the opened folder; role 93 is the group size.
class GroupListModel : public OrvVodListModel
{
public:
    QList<OrvDataStorageItem> rows;
    QList<OrvDataStorageItem> folderRows;

    void updateData() override { setItemsAndReset(filterType() == OpenedFolderFilter ? folderRows : rows); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == 93)
            return itemFromIndex(index).value("child_count");
        return OrvVodListModel::data(index, role);
    }
};

class FolderCatalog : public Zu::VodCatalogAccess
{
public:
    QStringList journal;
    int opened = -1;
    Sdp::MovieFolders folders{nullptr};

    bool inOpenedFolder() const override { return opened != -1; }
    bool openedFolderContains(int) const override { return false; }
    QList<OrvDataStorageItem> moviesFromOpenedFolder() const override { return {}; }
    Sdp::MovieFolders *movieFolders() const override { return const_cast<Sdp::MovieFolders *>(&folders); }
    void openFolder(const OrvDataStorageItem &folder) override
    {
        opened = folder.value("id").toInt();
        journal << QStringLiteral("open %1").arg(opened);
    }
    void closeOpenedFolder() override
    {
        journal << QStringLiteral("close %1").arg(opened);
        opened = -1;
    }
    int openedFolderId() const override { return opened; }
};

// Keys that reached the window, i.e. that nobody below consumed.
class KeysReachingWindow : public QObject
{
public:
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

} // namespace

class tst_MovieGroupFrameController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    OrvZuHeaderWidget *header = nullptr;
    OrvZuContentFrame *frame = nullptr;
    std::unique_ptr<GroupListModel> model;
    std::unique_ptr<FolderCatalog> catalog;
    std::unique_ptr<Zu::MovieGroupFrameController> controller;
    KeysReachingWindow reached;

    bool inGroup() const { return model->filterType() == OpenedFolderFilter; }
    int currentId() const { return frame->currentIndex().data(32).toInt(); }
    // True when the key was consumed below the window.
    bool press(int key)
    {
        reached.keys.clear();
        WindowKeys::press(frame, key);
        return !reached.keys.contains(key);
    }
    void makeCurrent(int row) { frame->setCurrentIndex(model->index(row, 0)); }

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        window->installEventFilter(&reached);
        header = new OrvZuHeaderWidget(window.get());
        header->setGeometry(0, 0, 1280, 80);
        header->setHeaderText(QStringLiteral("Фильмы"));
        header->setSubHeaderTextMode(OrvZuHeaderWidget::CounterSubHeader);
        frame = new OrvZuContentFrame(window.get());
        frame->setGeometry(0, 80, 1280, 640);
        model = std::make_unique<GroupListModel>();
        model->rows = {movie(10, QStringLiteral("Brother")), movie(1, QStringLiteral("Сборник «Тёмные аллеи»"), 3),
                       movie(2, QStringLiteral("Trilogy"), 2)};
        model->folderRows = {movie(901, QStringLiteral("Part one")), movie(902, QStringLiteral("Part two"))};
        model->updateData();
        frame->setModel(model.get());
        connect(frame, &OrvZuContentFrame::currentChanged, header, &OrvZuHeaderWidget::setCurrentIndex);
        catalog = std::make_unique<FolderCatalog>();
        catalog->folders.clearAndBuildFoldersLinks({Sdp::MovieFolder::Builder().id(1).childIds({901, 902, 903}).build(),
                                                    Sdp::MovieFolder::Builder().id(2).childIds({905}).build()});
        controller = std::make_unique<Zu::MovieGroupFrameController>();
        controller->setFrame(frame);
        controller->setHeaderWidget(header);
        controller->setVodCatalog(catalog.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        frame->setFocus();
        QVERIFY(frame->listView()->hasFocus());
    }
    void cleanup()
    {
        controller.reset();
        window.reset();
        model.reset();
        catalog.reset();
    }

    // (state, key) -> consumed, next state, catalogue calls.
    void keyMachine_data()
    {
        QTest::addColumn<bool>("startInGroup");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<bool>("endInGroup");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("list: OK on a group opens it") << false << 1 << OkKey << true << true << QStringList{"open 1"};
        QTest::newRow("list: OK on a movie goes on") << false << 0 << OkKey << false << false << QStringList{};
        // The list moves on Left and Right itself.
        QTest::newRow("list: Left goes to the list") << false << 1 << LeftKey << true << false << QStringList{};
        QTest::newRow("list: Back goes on") << false << 1 << BackKey << false << false << QStringList{};
        QTest::newRow("group: Left leaves") << true << 0 << LeftKey << true << false << QStringList{"close 1"};
        QTest::newRow("group: Home leaves") << true << 0 << HomeKey << true << false << QStringList{"close 1"};
        QTest::newRow("group: Back leaves") << true << 0 << BackKey << true << false << QStringList{"close 1"};
        QTest::newRow("group: OK goes on") << true << 0 << OkKey << false << true << QStringList{};
        QTest::newRow("group: Right goes to the list") << true << 0 << RightKey << true << true << QStringList{};
    }
    void keyMachine()
    {
        QFETCH(bool, startInGroup);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(bool, consumed);
        QFETCH(bool, endInGroup);
        QFETCH(QStringList, calls);
        if (startInGroup) {
            makeCurrent(1);
            QVERIFY(press(OkKey));
            QVERIFY(inGroup());
            catalog->journal.clear();
        }
        makeCurrent(row);
        QCOMPARE(press(key), consumed);
        QCOMPARE(inGroup(), endInGroup);
        QCOMPARE(catalog->journal, calls);
    }

    void openingAndLeavingKeepTheHeaderAndTheRow()
    {
        makeCurrent(1);
        QCOMPARE(header->subHeaderText(), QStringLiteral("2 of 3"));
        QVERIFY(press(OkKey));
        QCOMPARE(header->subHeaderTextMode(), OrvZuHeaderWidget::NoSubHeader);
        QCOMPARE(header->subHeaderText(), QStringLiteral("Сборник «Тёмные аллеи»"));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Part one"));

        QVERIFY(press(LeftKey));
        QCOMPARE(model->filterType(), 0);
        QCOMPARE(header->subHeaderTextMode(), OrvZuHeaderWidget::CounterSubHeader);
        QCOMPARE(currentId(), 1);
        QCOMPARE(header->subHeaderText(), QStringLiteral("2 of 3"));
    }

    void lostGroupRowResetsTheSelection()
    {
        makeCurrent(2);
        QVERIFY(press(OkKey));
        model->rows.removeAt(2);
        QVERIFY(press(BackKey));
        QVERIFY(!frame->currentIndex().isValid());
    }

    void emptiedGroupIsLeft_data()
    {
        QTest::addColumn<bool>("folderStillOpen");
        QTest::newRow("folder open") << true;
        QTest::newRow("folder closed elsewhere") << false;
    }
    void emptiedGroupIsLeft()
    {
        QFETCH(bool, folderStillOpen);
        makeCurrent(1);
        QVERIFY(press(OkKey));
        if (!folderStillOpen)
            catalog->opened = -1;
        catalog->journal.clear();
        model->folderRows.clear();
        model->updateData();
        QCOMPARE(inGroup(), !folderStillOpen);
        QCOMPARE(catalog->journal, folderStillOpen ? QStringList{"close 1"} : QStringList{});
    }

    void opensTheGroupOfAMovie()
    {
        controller->openMovieGroupIfNeed(movie(777, QStringLiteral("In no folder")));
        QVERIFY(!inGroup());
        QVERIFY(catalog->journal.isEmpty());

        controller->openMovieGroupIfNeed(movie(902, QStringLiteral("Part two")));
        QCOMPARE(catalog->journal, QStringList{"open 1"});
        // Another group is open: it is left first.
        controller->openMovieGroupIfNeed(movie(905, QStringLiteral("Part three")));
        QCOMPARE(catalog->journal, (QStringList{"open 1", "close 1", "open 2"}));
        QVERIFY(inGroup());
        QCOMPARE(header->subHeaderText(), QStringLiteral("Trilogy"));

        controller->reset();
        QVERIFY(!inGroup());
        QCOMPARE(currentId(), 2);
        controller->reset();
        QCOMPARE(catalog->journal.size(), 4);
    }
};

QTEST_MAIN(tst_MovieGroupFrameController)
#include "tst_moviegroupframecontroller.moc"
