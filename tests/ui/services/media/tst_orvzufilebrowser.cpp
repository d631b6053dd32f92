#include "services/media/orvzufilebrowser.h"

#include "mediabrowserrig.h"
#include "windowkeys.h"
#include "../../toolkit/paintrecorder.h"

#include "services/media/orvzufileinfowidget.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzuimagenavigationchart.h"
#include "widgets/windows/orvzuimageviewer.h"
#include "widgets/windows/orvzuzoomindicator.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

namespace {

void fillFileModel(QStandardItemModel *model, int rows)
{
    model->clear();
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("file %1").arg(i)));
}

} // namespace

// The browser's three modes, its picture bar choice and the update button.
class tst_OrvZuFileBrowser : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString small;
    QString large;

    void fillImages(QStandardItemModel *model, int rows)
    {
        model->clear();
        for (int i = 0; i < rows; ++i) {
            auto *item = new QStandardItem;
            item->setData(QStringLiteral("file://") + small, 35);
            item->setData(small, 34);
            model->appendRow(item);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        small = dir.filePath(QStringLiteral("small.png"));
        large = dir.filePath(QStringLiteral("large.png"));
        QVERIFY(writeMediaPicture(small, 120, 90));
        QVERIFY(writeMediaPicture(large, 1000, 700));
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("images");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("focus");

        const QStringList list{"header", "list", "info"};
        QTest::newRow("list") << 0 << 3 << 2 << false << list << "list";
        // Nothing to preview: the label without the preview.
        QTest::newRow("empty list: label") << 0 << 0 << 0 << false << QStringList{"header", "list", "label"} << "list";
        QTest::newRow("viewer, two pictures: hints") << 1 << 3 << 2 << false << QStringList{"viewer", "hints"} << "viewer";
        QTest::newRow("viewer, one picture: no hints") << 1 << 3 << 1 << false << QStringList{"viewer"} << "viewer";
        QTest::newRow("viewer zoomed: indicator and chart")
            << 1 << 3 << 2 << true << QStringList{"viewer", "zoom", "chart"} << "viewer";
        QTest::newRow("bar of three: the list") << 2 << 3 << 3 << false << QStringList{"viewer", "imagelist"} << "imagelist";
        QTest::newRow("bar of twenty: the cyclic view")
            << 2 << 3 << 20 << false << QStringList{"viewer", "itemview"} << "itemview";
    }

    void modes()
    {
        QFETCH(int, mode);
        QFETCH(int, files);
        QFETCH(int, images);
        QFETCH(bool, zoomed);
        QFETCH(QStringList, visible);
        QFETCH(QString, focus);

        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(0, 0, 1280, 720);
        QImage arrow(16, 32, QImage::Format_RGB32);
        arrow.fill(Qt::blue);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                arrow.setPixel(x, y, QColor(Qt::red).rgb());
        browser->setArrowIcon(QPixmap::fromImage(arrow));
        browser->findChild<OrvItemRender *>(QStringLiteral("FileBrowserImageListRender"))->setSize(200, 150);
        QStandardItemModel fileModel;
        QStandardItemModel imageModel;
        fillFileModel(&fileModel, files);
        fillImages(&imageModel, images);
        browser->setFileModel(&fileModel);
        browser->setImageListModel(&imageModel);
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::FileListMode);

        if (mode != 0) {
            QSignalSpy loaded(browser->imageViewer(), &OrvZuImageViewer::imageLoaded);
            browser->setImageUrl(QStringLiteral("file://") + (zoomed ? large : small));
            browser->setMode(OrvZuFileBrowser::ImageViewerMode);
            QTRY_COMPARE(loaded.count(), 1);
            if (zoomed)
                browser->zoomInImage();
            browser->setMode(OrvZuFileBrowser::Mode(mode));
        }

        const QMap<QString, QWidget *> parts{
            {"header", browser->headerWidget()},      {"list", browser->fileListView()},
            {"info", browser->infoWidget()},          {"label", browser->infoLabel()},
            {"viewer", browser->imageViewer()},       {"zoom", browser->zoomIndicator()},
            {"chart", browser->navigationChart()},    {"imagelist", browser->imageListView()},
            {"itemview", browser->imageItemView()},   {"update", browser->updateButtonBox()},
            {"hourglass", browser->hourglass()},
        };
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            const bool shown = it.value()->isVisibleTo(browser) || isOpenedOrOpening(it.value());
            if (it.key() == "imagelist" || it.key() == "itemview")
                QTRY_COMPARE_WITH_TIMEOUT(it.value()->isVisibleTo(browser), visible.contains(it.key()), 5000);
            else
                QVERIFY2(shown == visible.contains(it.key()), qPrintable(it.key()));
        }
        QCOMPARE(browser->leftArrowHint()->isVisibleTo(browser), visible.contains("hints"));
        QCOMPARE(browser->rightArrowHint()->isVisibleTo(browser), visible.contains("hints"));
        QVERIFY(hasFocusInSubWindow(parts.value(focus)));
        if (zoomed) {
            QCOMPARE(browser->zoomIndicator()->text(), QStringLiteral("2x"));
            // The right hint is the left one turned round.
            const QImage right = browser->rightArrowHint()->pixmap().toImage();
            QCOMPARE(right.size(), QSize(16, 32));
            QCOMPARE(QColor(right.pixel(0, 0)), QColor(Qt::blue));
            QCOMPARE(QColor(right.pixel(15, 31)), QColor(Qt::red));
        }
        if (mode == 2)
            QCOMPARE(browser->activeImageBar(), parts.value(focus));
    }

    // The cyclic bar lays its thumbnails out at the render's size, as the
    // plain list does: the current one whole in the bar's middle, its
    // neighbours level with it, at both screen sizes.
    void cyclicBarThumbnailsTakeTheRenderSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("1280x720") << QSize(1280, 720) << QSize(200, 130);
        QTest::newRow("720x576") << QSize(720, 576) << QSize(160, 104);
    }
    void cyclicBarThumbnailsTakeTheRenderSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, thumbnail);
        MediaBrowserHost host;
        host.resize(screen);
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(QRect(QPoint(), screen));
        browser->findChild<OrvItemRender *>(QStringLiteral("FileBrowserImageListRender"))->setSize(thumbnail);
        QStandardItemModel imageModel;
        fillImages(&imageModel, 20);
        browser->setImageListModel(&imageModel);
        browser->setCurrentImageListIndex(imageModel.index(5, 0));
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::ImageBarMode);
        OrvCenteredItemView *bar = browser->imageItemView();
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 5000);
        QCOMPARE(browser->activeImageBar(), bar);
        const QRect current = bar->visualRect(imageModel.index(5, 0));
        QCOMPARE(current.size(), thumbnail);
        QVERIFY2(bar->rect().contains(current), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                               .arg(current.x())
                                                               .arg(current.y())
                                                               .arg(current.width())
                                                               .arg(current.height())
                                                               .arg(bar->width())
                                                               .arg(bar->height())));
        QVERIFY(qAbs(current.center().x() - bar->rect().center().x()) <= 1);
        QVERIFY(qAbs(current.center().y() - bar->rect().center().y()) <= 1);
        const QRect next = bar->visualRect(imageModel.index(6, 0));
        QCOMPARE(next.size(), thumbnail);
        QCOMPARE(next.top(), current.top());
        QVERIFY(next.left() > current.right());
    }

    void zoomIndicatorHides()
    {
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(0, 0, 1280, 720);
        browser->setTimerScaleForTesting(0.05);
        QVERIFY(host.showActive());
        QSignalSpy loaded(browser->imageViewer(), &OrvZuImageViewer::imageLoaded);
        browser->setImageUrl(QStringLiteral("file://") + large);
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        QTRY_COMPARE(loaded.count(), 1);
        browser->zoomInImage();
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        QVERIFY(browser->zoomIndicator()->isVisible());
        QTRY_VERIFY(!browser->zoomIndicator()->isVisible());
        QTRY_VERIFY(!browser->navigationChart()->isVisible());
        // The chart fits the picture's shape in its corner.
        const QSize chart = browser->navigationChart()->size();
        QVERIFY(qAbs(chart.width() * 700 - chart.height() * 1000) <= 1000);
    }

    void updateButton()
    {
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(0, 0, 1280, 720);
        browser->setTimerScaleForTesting(0.01);
        QStringListModel fileModel;
        browser->setFileModel(&fileModel);
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::FileListMode);
        QVERIFY(!browser->updateButtonBox()->isVisible());
        browser->setUpdateButtonEnabled(true);
        QVERIFY(browser->updateButtonBox()->isVisible());
        QVERIFY(browser->infoLabel()->isVisible());
        // Below the header, the list under it.
        QCOMPARE(browser->updateButtonBox()->y(), browser->headerWidget()->geometry().bottom() + 1);
        QVERIFY(browser->fileListView()->y() >= browser->updateButtonBox()->geometry().bottom());

        QSignalSpy update(browser, &OrvZuFileBrowser::updateSourceModel);
        browser->updateButtonBox()->setFocus();
        WindowKeys::press(browser->updateButtonBox(), Qt::Key_Return);
        QVERIFY(!browser->updateButtonBox()->isVisible());
        QVERIFY(browser->hourglass()->isVisible());
        QTRY_COMPARE(update.count(), 1);
        // The button comes back with the model's reset, rows hide the label.
        QVERIFY(browser->hourglass()->isVisible());
        fileModel.setStringList({QStringLiteral("Server one"), QStringLiteral("Server two")});
        QVERIFY(browser->updateButtonBox()->isVisible());
        QVERIFY(!browser->hourglass()->isVisible());
        QVERIFY(!browser->infoLabel()->isVisible());
    }

    // An empty list shows its text alone, without an empty preview beside
    // it; rows bring the preview back.
    void emptyListShowsNoPreview()
    {
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(0, 0, 1280, 720);
        QStringListModel fileModel;
        browser->setFileModel(&fileModel);
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::FileListMode);
        QVERIFY(browser->infoLabel()->isVisible());
        QVERIFY(!browser->infoWidget()->isVisible());
        // The text runs across the preview's place, inside the safe area.
        const QRect label = browser->infoLabel()->geometry();
        QVERIFY2(label.right() > browser->infoWidget()->geometry().center().x(), qPrintable(QString::number(label.right())));
        QVERIFY(label.right() < 1280 - 64);
        // A path named once the browser shows takes a line of its own above
        // the text.
        browser->setHeaderLabel(QStringLiteral("USB"));
        browser->setCurrentPath(QStringLiteral("Устройства"));
        const OrvZuHeaderWidget *header = browser->headerWidget();
        QTRY_COMPARE(header->height(), header->sizeHint().height());
        QVERIFY(browser->infoLabel()->y() > header->geometry().bottom());
        fileModel.setStringList({QStringLiteral("Фото"), QStringLiteral("Video")});
        QVERIFY(!browser->infoLabel()->isVisible());
        QVERIFY(browser->infoWidget()->isVisible());
        fileModel.setStringList({});
        QVERIFY(browser->infoLabel()->isVisible());
        QVERIFY(!browser->infoWidget()->isVisible());
    }

    // The clock shows its whole date in the safe area's corner, at either
    // screen size.
    // The information panel keeps the width of its picture's frame and its
    // margins; the list takes the rest of the safe area for its names, and
    // never less than its rows' width.
    void listTakesTheRoomTheInfoPanelLeaves_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("listWidth");
        QTest::newRow("narrow frame") << 420 << 1152 - 468;
        QTest::newRow("frame wider than the room") << 800 << 560;
    }
    void listTakesTheRoomTheInfoPanelLeaves()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, listWidth);
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->findChild<OrvItemRender *>(QStringLiteral("FileListRender"))->setSize(560, 52);
        browser->infoWidget()->setContentsMargins(40, 12, 8, 8);
        browser->infoWidget()->setImageFrameSize(QSize(frameWidth, 260));
        browser->setGeometry(0, 0, 1280, 720);
        QStringListModel fileModel({QStringLiteral("Домашний медиасервер (NAS, гостиная)")});
        browser->setFileModel(&fileModel);
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::FileListMode);
        const QRect list = browser->fileListView()->geometry();
        const QRect info = browser->infoWidget()->geometry();
        QCOMPARE(list.left(), 64);
        QCOMPARE(list.width(), listWidth);
        QCOMPARE(info.left(), list.right() + 1);
        QCOMPARE(info.right(), 1280 - 64 - 1);
    }

    void clockKeepsItsWholeText_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("hd") << QSize(1280, 720);
        QTest::newRow("sd") << QSize(720, 576);
    }
    void clockKeepsItsWholeText()
    {
        QFETCH(QSize, screen);
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(QRect(QPoint(), screen));
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::FileListMode);
        auto *clock = browser->findChild<QWidget *>(QStringLiteral("ClockLabel"));
        QVERIFY(clock);
        QVERIFY2(clock->width() >= clock->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(clock->width()).arg(clock->sizeHint().width())));
        QVERIFY(safeContentsRect(browser).contains(clock->geometry()));
    }

    // The zoomed picture's chart stands under the clock, clear of it, inside
    // the safe area.
    void chartClearOfTheClock_data() { clockKeepsItsWholeText_data(); }
    void chartClearOfTheClock()
    {
        QFETCH(QSize, screen);
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(QRect(QPoint(), screen));
        QVERIFY(host.showActive());
        QSignalSpy loaded(browser->imageViewer(), &OrvZuImageViewer::imageLoaded);
        browser->setImageUrl(QStringLiteral("file://") + large);
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        QTRY_COMPARE(loaded.count(), 1);
        browser->zoomInImage();
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        QVERIFY(browser->navigationChart()->isVisible());
        auto *clock = browser->findChild<QWidget *>(QStringLiteral("ClockLabel"));
        QVERIFY(clock && clock->isVisible());
        const QRect chart = browser->navigationChart()->geometry();
        QVERIFY(!chart.isEmpty());
        QVERIFY2(chart.top() > clock->geometry().bottom(),
                 qPrintable(QStringLiteral("%1 <= %2").arg(chart.top()).arg(clock->geometry().bottom())));
        QVERIFY(safeContentsRect(browser).contains(chart));
    }

    // A file's name stands level with its icon in the middle of the row.
    void rowTextLevelWithItsIcon()
    {
        QStandardItemModel model;
        fillFileModel(&model, 1);
        OrvItemRender render;
        render.setProperty("iconSize", QSize(32, 32));
        render.setProperty("contentsSpacing", 13);
        render.setInitFunction(initFileBrowserFileListRender);
        render.reInit();
        OrvRenderOption option;
        option.rect = QRect(0, 0, 330, 56);
        option.font = QFont(QStringLiteral("DejaVu Sans"), 16);
        option.index = model.index(0, 0);
        render.relayout(option);
        PaintRecorder recorder(option.rect.size());
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            render.item(QStringLiteral("text"))->paint(&painter, option, option.index);
        }
        const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
        QCOMPARE(texts.size(), 1);
        // The recorder's text box hangs from the baseline, one ascent deep.
        const qreal middle = texts.first().rect.top() - texts.first().rect.height() / 2;
        const QRect icon = render.item(QStringLiteral("image"))->rect();
        QVERIFY2(qAbs(middle - icon.center().y()) <= 4,
                 qPrintable(QStringLiteral("text at %1, icon at %2").arg(middle).arg(icon.center().y())));
    }

    void keysTravelOn()
    {
        MediaBrowserHost host;
        auto *browser = new OrvZuFileBrowser(&host);
        browser->setGeometry(0, 0, 1280, 720);
        QStandardItemModel fileModel;
        fillFileModel(&fileModel, 2);
        browser->setFileModel(&fileModel);
        browser->setUpdateButtonEnabled(true);
        QVERIFY(host.showActive());
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        QVERIFY(browser->imageViewer()->hasFocus());
        // The viewer leaves Down: the focus manager moves on, the key goes on.
        WindowKeys::press(browser, Qt::Key_Down);
        QVERIFY(browser->updateButtonBox()->hasFocus());
        QCOMPARE(host.keys, QList<int>{Qt::Key_Down});
        // Other keys the browser only passes on.
        browser->setMode(OrvZuFileBrowser::ImageViewerMode);
        WindowKeys::press(browser, Qt::Key_Home);
        QCOMPARE(host.keys, (QList<int>{Qt::Key_Down, Qt::Key_Home}));
        QVERIFY(browser->imageViewer()->hasFocus());
    }

    void resetInfoWidget()
    {
        OrvZuFileBrowser browser;
        QStandardItemModel fileModel;
        fillFileModel(&fileModel, 2);
        browser.setFileModel(&fileModel);
        browser.infoWidget()->setFileIndex(fileModel.index(1, 0));
        browser.resetInfoWidget(QStringLiteral("DEVICES"));
        QVERIFY(!browser.infoWidget()->fileIndex().isValid());
        QCOMPARE(browser.headerWidget()->subHeaderText(), QStringLiteral("DEVICES"));
    }
};

QTEST_MAIN(tst_OrvZuFileBrowser)
#include "tst_orvzufilebrowser.moc"
