#include "services/media/orvzumediabrowsermodule.h"

#include "mediabrowserrig.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzumediabrowsermodule_p.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvstatemachine.h"
#include "widgets/windows/orvzuimageviewer.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>

namespace {

// A screen whose Return opens the picture of the current file row, the way
// the concrete screens do.
class TestBrowserPrivate : public OrvZuMediaBrowserModulePrivate
{
public:
    int opened = 0;
    void openFile() override
    {
        ++opened;
        const QModelIndex index = browser->currentFileListIndex();
        if (!index.data(Qt::UserRole).toBool())
            return;
        browser->setCurrentImageListIndex(browser->imageListView()->model()->index(index.row(), 0));
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::ImageViewerState);
        stateMachine.setCurrentState(OrvZuMediaBrowserModule::OpenImageState);
    }
};

class TestBrowserModule : public OrvZuMediaBrowserModule
{
public:
    TestBrowserModule() : OrvZuMediaBrowserModule(*new TestBrowserPrivate, nullptr) { }
    TestBrowserPrivate *testPrivate() const { return static_cast<TestBrowserPrivate *>(d_ptr.get()); }
    QStandardItemModel files;
    QStandardItemModel images;

protected:
    void onInitView(QWidget *parent) override
    {
        OrvZuMediaBrowserModule::onInitView(parent);
        browser()->setGeometry(0, 0, 1280, 720);
        browser()->setFileModel(&files);
        browser()->setImageListModel(&images);
    }
};

} // namespace

// The key state machine of the media screens, paging and zoom.
class tst_OrvZuMediaBrowserModule : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QStringList pictures;

    void fill(TestBrowserModule *module, int count)
    {
        module->files.clear();
        module->images.clear();
        for (int i = 0; i < count; ++i) {
            auto *file = new QStandardItem(QStringLiteral("p%1").arg(i));
            file->setData(true, Qt::UserRole);
            module->files.appendRow(file);
            auto *image = new QStandardItem;
            image->setData(pictures.at(i % pictures.size()), 34);
            module->images.appendRow(image);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        for (int i = 0; i < 3; ++i) {
            pictures << dir.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(writeMediaPicture(pictures.last(), 40 + i, 30));
        }
    }

    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<bool>("consumed");

        const int back = Orv::Key_Back;
        const int toggle = Orv::Key_Toggle;
        QTest::newRow("list Return opens the picture") << 0 << int(Qt::Key_Return) << 1 << false << true;
        QTest::newRow("list Home closes") << 0 << int(Qt::Key_Home) << 8 << true << true;
        QTest::newRow("list back closes") << 0 << back << 8 << true << true;
        QTest::newRow("list toggle closes") << 0 << toggle << 8 << true << true;
        QTest::newRow("list Left passes") << 0 << int(Qt::Key_Left) << 0 << false << false;
        QTest::newRow("viewer Return zooms") << 1 << int(Qt::Key_Return) << 1 << false << true;
        QTest::newRow("viewer Down: bar") << 1 << int(Qt::Key_Down) << 2 << false << true;
        QTest::newRow("viewer Home: list") << 1 << int(Qt::Key_Home) << 0 << false << true;
        QTest::newRow("viewer back: list") << 1 << back << 0 << false << true;
        QTest::newRow("viewer toggle closes") << 1 << toggle << 8 << true << true;
        QTest::newRow("viewer Up passes") << 1 << int(Qt::Key_Up) << 1 << false << false;
        QTest::newRow("bar Up: viewer") << 2 << int(Qt::Key_Up) << 1 << false << true;
        QTest::newRow("bar Home: viewer") << 2 << int(Qt::Key_Home) << 1 << false << true;
        QTest::newRow("bar back: viewer") << 2 << back << 1 << false << true;
        QTest::newRow("bar toggle closes") << 2 << toggle << 8 << true << true;
        QTest::newRow("bar Return shows the picture") << 2 << int(Qt::Key_Return) << 2 << false << true;
    }

    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(bool, exits);
        QFETCH(bool, consumed);

        MediaBrowserHost host;
        TestBrowserModule module;
        fill(&module, 3);
        module.initView(&host);
        module.view()->show(); // as the module controller does
        QVERIFY(host.showActive());
        module.activate();
        OrvZuFileBrowser *browser = module.browser();
        browser->setCurrentFileListIndex(module.files.index(1, 0));
        QCOMPARE(module.stateMachine()->currentState(), 0);
        if (from >= 1)
            WindowKeys::press(browser, Qt::Key_Return);
        if (from == 2)
            WindowKeys::press(browser, Qt::Key_Down);
        QCOMPARE(module.stateMachine()->currentState(), from);
        host.keys.clear();

        QSignalSpy exit(&module, &OrvApplicationModule::exit);
        const int zoom = browser->imageViewer()->zoomStep();
        WindowKeys::press(browser, key);
        QCOMPARE(module.stateMachine()->currentState(), to);
        QCOMPARE(exit.count(), exits ? 1 : 0);
        QCOMPARE(host.keys.contains(key), !consumed);
        if (to <= 2 && !exits)
            QCOMPARE(int(browser->mode()), to);
        if (from == 1 && key == Qt::Key_Return)
            QCOMPARE(browser->imageViewer()->zoomStep(), zoom + 1);
        if (from == 0 && key == Qt::Key_Return) {
            QCOMPARE(module.testPrivate()->opened, 1);
            QCOMPARE(browser->imageViewer()->imageUrl(), QStringLiteral("file://") + pictures.at(1));
        }
        if (from == 2 && key == Qt::Key_Return)
            QVERIFY(!module.isImageLoadPending());

        // Deactivation leaves the machine inactive; activation starts at the list.
        module.deactivate();
        QCOMPARE(module.stateMachine()->currentState(), -1);
        module.activate();
        QCOMPARE(module.stateMachine()->currentState(), 0);
        QCOMPARE(browser->mode(), OrvZuFileBrowser::FileListMode);
    }

    void openFileOnAFolderStaysInTheList()
    {
        MediaBrowserHost host;
        TestBrowserModule module;
        fill(&module, 2);
        module.files.item(0)->setData(false, Qt::UserRole);
        module.initView(&host);
        module.view()->show(); // as the module controller does
        QVERIFY(host.showActive());
        module.activate();
        module.browser()->setCurrentFileListIndex(module.files.index(0, 0));
        WindowKeys::press(module.browser(), Qt::Key_Return);
        QCOMPARE(module.testPrivate()->opened, 1);
        QCOMPARE(module.stateMachine()->currentState(), 0);
    }

    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("captionRows"); // rows whose caption shows, in turn
        QTest::addColumn<int>("finalRow");

        QTest::newRow("one picture: nothing") << 1 << 0 << QList<int>{Qt::Key_Right, Qt::Key_Left} << QList<int>{} << 0;
        QTest::newRow("right wraps") << 3 << 2 << QList<int>{Qt::Key_Right} << QList<int>{0} << 0;
        QTest::newRow("left wraps") << 3 << 0 << QList<int>{Qt::Key_Left} << QList<int>{2} << 2;
        QTest::newRow("five quick rights")
            << 3 << 0 << QList<int>(5, Qt::Key_Right) << QList<int>{1, 2, 0, 1, 2} << 2;
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, captionRows);
        QFETCH(int, finalRow);

        MediaBrowserHost host;
        TestBrowserModule module;
        fill(&module, count);
        module.initView(&host);
        module.view()->show(); // as the module controller does
        QVERIFY(host.showActive());
        module.activate();
        OrvZuFileBrowser *browser = module.browser();
        browser->setCurrentFileListIndex(module.files.index(start, 0));
        WindowKeys::press(browser, Qt::Key_Return);
        QCOMPARE(module.stateMachine()->currentState(), 1);
        const QString first = browser->imageViewer()->imageUrl();

        QStringList captions;
        QSignalSpy loads(module.browser()->imageViewer(), &OrvZuImageViewer::imageLoaded);
        module.setTimerScaleForTesting(1000.0); // no load while the keys come
        for (int key : keys) {
            WindowKeys::press(browser, key);
            if (!captions.isEmpty() && captions.last() == browser->imageViewer()->imageName())
                continue;
            if (!browser->imageViewer()->imageName().isEmpty())
                captions << browser->imageViewer()->imageName();
        }
        QStringList expected;
        for (int row : captionRows)
            expected << module.images.index(row, 0).data(34).toString();
        if (count == 1) {
            // A single picture starts no timer and changes nothing.
            QVERIFY(!module.isImageLoadPending());
            QCOMPARE(browser->imageViewer()->imageUrl(), first);
            return;
        }
        QCOMPARE(captions.size(), expected.size());
        QCOMPARE(browser->currentImageListIndex().row(), finalRow);
        // The full picture is loaded once, for the last one.
        QVERIFY(module.isImageLoadPending());
        QCOMPARE(browser->imageViewer()->imageUrl(), first);
        module.openImage();
        QVERIFY(!module.isImageLoadPending());
        QCOMPARE(browser->imageViewer()->imageUrl(),
                 QStringLiteral("file://") + module.images.index(finalRow, 0).data(34).toString());
    }

    void pagingLoadsAfterTheDelay()
    {
        MediaBrowserHost host;
        TestBrowserModule module;
        fill(&module, 3);
        module.initView(&host);
        module.view()->show(); // as the module controller does
        QVERIFY(host.showActive());
        module.activate();
        module.setTimerScaleForTesting(0.02);
        module.browser()->setCurrentFileListIndex(module.files.index(0, 0));
        WindowKeys::press(module.browser(), Qt::Key_Return);
        WindowKeys::press(module.browser(), Qt::Key_Right);
        QTRY_COMPARE(module.browser()->imageViewer()->imageUrl(), QStringLiteral("file://") + pictures.at(1));
        QCOMPARE(module.browser()->imageViewer()->imageName(), pictures.at(1));
    }

    void tooltips()
    {
        MediaBrowserHost host;
        TestBrowserModule module;
        module.addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
        module.addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
        fill(&module, 2);
        module.initView(&host);
        module.activate();
        const auto defaults = module.tooltip();
        QCOMPARE(defaults.size(), 2);
        QCOMPARE(defaults.at(1).second, QStringLiteral("TOOLTIP_OK"));
        module.stateMachine()->setCurrentState(1);
        const QList<QPair<int, QString>> viewer{{Orv::Key_Back, "TOOLTIP_BACK"},
                                                {Qt::Key_Return, "TOOLTIP_ENLARGE_REDUCE"},
                                                {Qt::Key_Down, "TOOLTIP_IMAGE_BAR"}};
        QCOMPARE(module.tooltip(), viewer);
        module.stateMachine()->setCurrentState(2);
        QCOMPARE(module.tooltip(), defaults);
    }
};

QTEST_MAIN(tst_OrvZuMediaBrowserModule)
#include "tst_orvzumediabrowsermodule.moc"
