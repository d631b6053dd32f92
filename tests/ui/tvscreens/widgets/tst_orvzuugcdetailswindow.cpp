// The upload details window over the real upload model and its source
// double: buttons, state text, date or progress by state; field changes of
// the upload shown only; the description between the date and the buttons;
// the header font across font changes; bad style values.

#include "tvscreens/widgets/orvzuugcdetailswindow.h"

#include "detailrecords.h"
#include "fieldmodel.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvugclistmodel.h"
#include "programstyles.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvtextlayout.h"
#include "ugcsourcedouble.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzutooltip.h"
#include "windowkeys.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using SB = OrvZuStandardButtons;

namespace {

// Rows: 0 uploading, 1 ready to view, 2 downloaded from a link, 3 failed.
enum UploadRow {
    UploadingRow = 0,
    ReadyRow = 1,
    DownloadedRow = 2,
    FailedRow = 3
};

OrvDataStorageItem upload(int id, const QString &name, qint64 quota, const QString &description)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    item.insert("quota", quota);
    item.insert("sDate", 1700000000u);
    item.insert("status", 1);
    item.insert("description", description);
    item.insert("logo", QStringLiteral("http://127.0.0.1:9/ugc/%1.jpg").arg(id));
    return item;
}

struct Uploads
{
    Uploads()
    {
        source.files = {upload(1, DetailRecords::longName(), Q_INT64_C(1) << 40, DetailRecords::longCyrillicText()),
                        upload(2, QStringLiteral("Отпуск в Карелии"), 1536, QStringLiteral("Лето 2025, Онежское озеро.")),
                        upload(3, QStringLiteral("Birthday party"), 0, DetailRecords::longCyrillicText()),
                        upload(4, QStringLiteral("Без названия"), 2048, QString())};
        source.states = {{1, 1}, {2, 3}, {3, 2}, {4, 5}};
        source.progress = {{1, 42}};
        Q_EMIT source.dataUpdated();
    }

    UgcSourceDouble source;
    OrvUGCListModel model;
};

} // namespace

class tst_OrvZuUGCDetailswindow : public QObject
{
    Q_OBJECT

    struct Screen
    {
        Screen()
        {
            top.resize(1280, 720);
            window = new OrvZuUGCDetailswindow(&top);
            window->setGeometry(40, 40, 1200, 640);
            window->setContentsMargins(24, 24, 24, 24);
            window->setProgressBarHeight(10);
            window->setProgressBarCornerRadius(5);
            top.show();
            QApplication::setActiveWindow(&top);
        }
        bool ready() { return QTest::qWaitForWindowActive(&top); }

        QWidget top;
        OrvZuUGCDetailswindow *window = nullptr;
    };

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // A height of whole lines of the font: the most that fit into the room.
    static bool wholeLines(int height, const QFont &font, int room)
    {
        for (int lines = 1; lines < 1000; ++lines) {
            if (multilineTextHeight(font, lines) == height)
                return multilineTextHeight(font, lines + 1) > room;
        }
        return false;
    }

    static void compareButtons(const OrvButtonBox *box, const QList<int> &ids)
    {
        QCOMPARE(box->buttonCount(), int(ids.size()));
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(box->indexOfButton(ids.at(i)), i);
    }

private Q_SLOTS:
    // The uploads' pictures are only named here: nothing is fetched, so no
    // request outlives the test.
    void initTestCase() { OrvImageStorage::instance()->setNetworkLoadingAllowed(false); }

    void byState_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("main");
        QTest::addColumn<QList<int>>("detail");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("progress");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("size");
        QTest::newRow("uploading") << int(UploadingRow) << QList<int>{} << QList<int>{SB::UGC_ERASE, SB::CANCEL}
                                   << QStringLiteral("UPLOADING") << true << QString() << QStringLiteral("1073741824 MB");
        QTest::newRow("ready") << int(ReadyRow) << QList<int>{SB::VIEW_NOW} << QList<int>{SB::UGC_ERASE, SB::UGC_REUPLOAD}
                               << QStringLiteral("READY_TO_VIEW") << false << QString() << QStringLiteral("1 MB");
        QTest::newRow("downloaded") << int(DownloadedRow) << QList<int>{} << QList<int>{SB::UGC_ERASE}
                                    << QStringLiteral("DOWNLOADED_FROM:") << false << QStringLiteral("14.11.2023")
                                    << QStringLiteral("0 MB");
        QTest::newRow("failed") << int(FailedRow) << QList<int>{} << QList<int>{SB::UGC_ERASE, SB::UGC_REUPLOAD}
                                << QStringLiteral("DOWNLOAD_ERROR") << false << QString() << QStringLiteral("2 MB");
    }
    void byState()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, main);
        QFETCH(QList<int>, detail);
        QFETCH(QString, state);
        QFETCH(bool, progress);
        QFETCH(QString, date);
        QFETCH(QString, size);
        Uploads uploads;
        Screen screen;
        QVERIFY(screen.ready());
        OrvZuUGCDetailswindow *window = screen.window;
        const QModelIndex index = uploads.model.index(row);
        window->setContentIndex(index);
        window->open();
        compareButtons(window->mainButtonBox(), main);
        compareButtons(window->detailButtonBox(), detail);
        QCOMPARE(window->stateText(), state);
        QCOMPARE(window->isProgressBarShown(), progress);
        QCOMPARE(window->dateText(), date);
        QCOMPARE(window->sizeText(), size);
        QCOMPARE(window->fileSizeCaption(), QStringLiteral("FILE_SIZE:"));
        QCOMPARE(window->movieName(), index.data(0).toString());
        QCOMPARE(window->movieDescription(), index.data(4).toString());
        QCOMPARE(window->imageUrl(), index.data(12).toString());
        // The first row with buttons takes the focus; its first button is current.
        QTRY_COMPARE(focusName(), main.isEmpty() ? QStringLiteral("OrvZuDetailsWindow_DetailButtonBox")
                                                 : QStringLiteral("OrvZuDetailsWindow_MainButtonBox"));
        QCOMPARE(window->detailButtonBox()->currentIndex(), 0);
        QSignalSpy pressed(window, qOverload<int>(&OrvZuDetailsWindow::buttonPressed));
        WindowKeys::press(window, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), main.isEmpty() ? detail.first() : main.first());
    }

    // The model reports every upload's changes: only the one shown changes
    // the window, and a row left without buttons hands the focus on.
    void changesOfTheUploadShownOnly()
    {
        Uploads uploads;
        Screen screen;
        QVERIFY(screen.ready());
        OrvZuUGCDetailswindow *window = screen.window;
        window->setContentIndex(uploads.model.index(ReadyRow));
        window->open();
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuDetailsWindow_MainButtonBox"));

        uploads.source.states[1] = 5;
        uploads.source.emitEvent(OrvUgcModelSource::StateChanged, 1);
        uploads.source.emitEvent(OrvUgcModelSource::ProgressChanged, 1);
        compareButtons(window->mainButtonBox(), {SB::VIEW_NOW});
        compareButtons(window->detailButtonBox(), {SB::UGC_ERASE, SB::UGC_REUPLOAD});
        QCOMPARE(window->stateText(), QStringLiteral("READY_TO_VIEW"));

        uploads.source.states[2] = 1;
        uploads.source.progress[2] = 30;
        uploads.source.emitEvent(OrvUgcModelSource::StateChanged, 2);
        QVERIFY(window->mainButtonBox()->isEmpty());
        compareButtons(window->detailButtonBox(), {SB::UGC_ERASE, SB::CANCEL});
        QCOMPARE(window->stateText(), QStringLiteral("UPLOADING"));
        QVERIFY(window->isProgressBarShown());
        QTRY_COMPARE(focusName(), QStringLiteral("OrvZuDetailsWindow_DetailButtonBox"));
    }

    // One connection, to the model of the upload shown.
    void oneFieldConnection()
    {
        FieldModel first(2);
        Uploads uploads;
        OrvZuUGCDetailswindow window;
        window.setContentIndex(first.index(0, 0));
        window.setContentIndex(first.index(1, 0));
        QCOMPARE(first.fieldReceivers(), 1);
        window.setContentIndex(uploads.model.index(ReadyRow));
        QCOMPARE(first.fieldReceivers(), 0);
        window.setContentIndex(QModelIndex());
        QVERIFY(window.movieName().isEmpty());
    }

    // The description starts below the date (or the bar in its place) and
    // ends, in whole lines, above the buttons.
    void descriptionBetweenDateAndButtons_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("uploading, bar") << int(UploadingRow);
        QTest::newRow("ready, main row") << int(ReadyRow);
        QTest::newRow("downloaded, date") << int(DownloadedRow);
    }
    void descriptionBetweenDateAndButtons()
    {
        QFETCH(int, row);
        Uploads uploads;
        Screen screen;
        OrvZuUGCDetailswindow *window = screen.window;
        window->setContentIndex(uploads.model.index(row));
        const int s = 16;
        const QRect r = window->contentsRect();
        const int w = r.width() - 240 - 5 * s;
        const QRect description = window->descriptionRect();
        // An empty date still takes its line.
        const int dateBottom = window->dateRect().top() + window->dateRect().height();
        const int slotBottom = window->isProgressBarShown()
                                   ? qMax(dateBottom, window->progressBarRect().top() + window->progressBarRect().height())
                                   : dateBottom;
        QCOMPARE(description.top(), slotBottom + 2 * s);
        QCOMPARE(description.left(), r.left());
        QCOMPARE(description.width(), w);
        const OrvButtonBox *firstRow =
            window->mainButtonBox()->isEmpty() ? window->detailButtonBox() : window->mainButtonBox();
        QVERIFY2(description.top() + description.height() + s <= firstRow->y(),
                 qPrintable(QStringLiteral("%1 %2").arg(description.bottom()).arg(firstRow->y())));
        QVERIFY(description.height() >= multilineTextHeight(window->font(), 3));
        QVERIFY(wholeLines(description.height(), window->font(), firstRow->y() - s - description.top()));
        QCOMPARE(window->nameRect(), QRect(r.topLeft(), QSize(w, multilineTextHeight(window->headerFont(), 2))));
        QCOMPARE(window->progressBarRect().height(), 10);
    }

    // Styled as the program styles it, over the safe area as the screens lay
    // it out, each focused row of buttons stays clear of the key hints'
    // band: the band keeps the screen's foot, off the upload's name.
    void buttonsClearOfKeyHints_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("downs");
        for (const bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const QByteArray name = hd ? "1280x720, " : "720x576, ";
            QTest::newRow(name + "uploading, detail row") << hd << size << int(UploadingRow) << 0;
            QTest::newRow(name + "ready, main row") << hd << size << int(ReadyRow) << 0;
            QTest::newRow(name + "ready, detail row") << hd << size << int(ReadyRow) << 1;
        }
    }
    void buttonsClearOfKeyHints()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(int, row);
        QFETCH(int, downs);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        Uploads uploads;
        QWidget top;
        auto *window = new OrvZuUGCDetailswindow(&top);
        Zu::KeyHintToolTip hints(&top, nullptr);
        QVERIFY(look.apply(&top, size));
        window->setGeometry(safeAreaRect(size));
        window->setContentIndex(uploads.model.index(row));
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->open();
        for (int i = 0; i < downs; ++i)
            WindowKeys::press(window, Qt::Key_Down);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus == window->mainButtonBox() || focus == window->detailButtonBox());
        QCOMPARE(focus == window->detailButtonBox(), row == UploadingRow || downs > 0);

        hints.show({{Qt::Key_Return, QStringLiteral("Выбрать")}}, false);
        const OrvZuToolTip *band = hints.toolTip();
        QVERIFY(band->isVisible());
        QCOMPARE(band->edge(), Qt::BottomEdge);
        QCOMPARE(band->geometry().bottom(), size.height() - 1);
        const QRect buttons(focus->mapTo(&top, QPoint(0, 0)), focus->size());
        QVERIFY2(!band->geometry().intersects(buttons), qPrintable(QStringLiteral("buttons %1..%2, band from %3")
                                                                        .arg(buttons.top())
                                                                        .arg(buttons.bottom())
                                                                        .arg(band->geometry().top())));
        // The description still ends above the buttons, in whole lines.
        const OrvButtonBox *firstRow =
            window->mainButtonBox()->isEmpty() ? window->detailButtonBox() : window->mainButtonBox();
        QVERIFY(window->descriptionRect().bottom() < firstRow->y());
        QVERIFY(window->descriptionRect().height() >= multilineTextHeight(window->font(), 2));
    }

    // The name keeps the header font when the window's font changes.
    void headerFontKept()
    {
        Uploads uploads;
        Screen screen;
        OrvZuUGCDetailswindow *window = screen.window;
        QFont header(QStringLiteral("DejaVu Sans"));
        header.setPixelSize(30);
        header.setBold(true);
        window->setHeaderFont(header);
        window->setContentIndex(uploads.model.index(DownloadedRow));
        const int nameHeight = window->nameRect().height();
        QCOMPARE(nameHeight, multilineTextHeight(header, 2));
        QFont body(QStringLiteral("DejaVu Sans"));
        body.setPixelSize(14);
        window->setFont(body);
        QCOMPARE(window->headerFont(), header);
        QCOMPARE(window->nameRect().height(), nameHeight);
        QCOMPARE(window->dateRect().height(), multilineTextHeight(body, 1));
        const QRect description = window->descriptionRect();
        const OrvButtonBox *firstRow =
            window->mainButtonBox()->isEmpty() ? window->detailButtonBox() : window->mainButtonBox();
        QVERIFY(wholeLines(description.height(), body, firstRow->y() - 16 - description.top()));
    }

    // Style values and sizes that leave no room break nothing.
    void badStyleValues()
    {
        Uploads uploads;
        Screen screen;
        OrvZuUGCDetailswindow *window = screen.window;
        window->setContentIndex(uploads.model.index(UploadingRow));
        window->setProgressBarHeight(-3);
        window->setProgressBarCornerRadius(-1);
        QCOMPARE(window->progressBarHeight(), 0);
        QCOMPARE(window->progressBarCornerRadius(), 0);
        QVERIFY(!window->isProgressBarShown());
        QFont tiny = window->font();
        tiny.setPointSizeF(0.01);
        window->setFont(tiny);
        QVERIFY(window->descriptionRect().height() >= 0);
        window->resize(0, 0);
        QVERIFY(window->descriptionRect().isEmpty());
        // The poster gives up to two thirds of a narrow window to the text;
        // a window too narrow even then has nothing to draw into.
        window->resize(300, 200);
        QVERIFY(window->descriptionRect().width() > 0);
        window->resize(60, 200);
        QVERIFY(window->descriptionRect().isEmpty());
        QVERIFY(!window->grab().isNull());
    }
};

QTEST_MAIN(tst_OrvZuUGCDetailswindow)
#include "tst_orvzuugcdetailswindow.moc"
