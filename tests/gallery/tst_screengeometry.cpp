#include "screengeometry.h"

#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QStringListModel>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QWidget>

// The geometry check judges what the viewer sees: a text under a panel
// that paints opaquely over it does not meet the panel's own texts; one
// seen through or beside the panel does.
class tst_ScreenGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsUnderAPanel_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("filled background") << QStringLiteral("fill") << false;
        QTest::newRow("style sheet background") << QStringLiteral("background: #202020;") << false;
        QTest::newRow("see-through style sheet") << QStringLiteral("background: rgba(32, 32, 32, 128);") << true;
        QTest::newRow("no background") << QString() << true;
    }
    void textsUnderAPanel()
    {
        QFETCH(QString, cover);
        QFETCH(bool, overlap);
        QWidget screen;
        screen.resize(1280, 720);
        auto *under = new QLabel(QStringLiteral("Строка списка под диалогом"), &screen);
        under->setGeometry(100, 100, 1000, 60);
        auto *panel = new QWidget(&screen);
        panel->setGeometry(200, 80, 600, 300);
        if (cover == QStringLiteral("fill")) {
            panel->setAutoFillBackground(true);
        } else if (!cover.isEmpty()) {
            panel->setAttribute(Qt::WA_StyledBackground);
            panel->setStyleSheet(cover);
        }
        auto *over = new QLabel(QStringLiteral("Заголовок диалога"), panel);
        over->setGeometry(20, 30, 560, 40);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QStringList faults = ScreenGeometry::overlappingTexts(&screen);
        QCOMPARE(!faults.isEmpty(), overlap);
        // The texts are inside the safe area either way.
        QVERIFY2(ScreenGeometry::outsideSafeArea(&screen).isEmpty(),
                 qPrintable(ScreenGeometry::outsideSafeArea(&screen).join('\n')));
    }

    // A panel's edge over a text does not hide the part of it outside.
    void textBesideAPanelStillMeetsIt()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new QWidget(&screen);
        panel->setGeometry(200, 80, 600, 300);
        panel->setAutoFillBackground(true);
        auto *over = new QLabel(QStringLiteral("Заголовок диалога, длинный"), panel);
        over->setGeometry(20, 30, 560, 40);
        // Drawn after the panel: on top of it, not under.
        auto *after = new QLabel(QStringLiteral("Подпись поверх"), &screen);
        after->setGeometry(300, 100, 400, 40);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(ScreenGeometry::overlappingTexts(&screen).size(), 1);
    }

    // A row the list's edge (or its holder's) slices is named; whole rows,
    // rows scrolled out of sight and a sliver above a row's letters are not.
    void rowsCutByTheListsEdge_data()
    {
        QTest::addColumn<int>("listTenths");   // the list's height, in tenths of a row
        QTest::addColumn<int>("holderTenths"); // the holder's height, 0 when it holds all of the list
        QTest::addColumn<int>("cut");
        QTest::newRow("whole rows") << 30 << 0 << 0;
        QTest::newRow("half a row at the bottom") << 25 << 0 << 1;
        QTest::newRow("a third of a row at the bottom") << 33 << 0 << 1;
        // Above the capitals: no letter shows.
        QTest::newRow("a tenth of a row at the bottom") << 31 << 0 << 0;
        QTest::newRow("the holder cuts the list") << 30 << 25 << 1;
        QTest::newRow("the holder ends between rows") << 30 << 20 << 0;
    }
    void rowsCutByTheListsEdge()
    {
        QFETCH(int, listTenths);
        QFETCH(int, holderTenths);
        QFETCH(int, cut);
        QWidget screen;
        screen.resize(1280, 720);
        auto *holder = new QWidget(&screen);
        auto *list = new QListView(holder);
        list->setFrameShape(QFrame::NoFrame);
        list->setUniformItemSizes(true);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QStringListModel model(QStringList(10, QStringLiteral("Первый канал")));
        list->setModel(&model);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const int rowHeight = list->visualRect(model.index(0)).height();
        QVERIFY(rowHeight > 0);
        const int listHeight = rowHeight * listTenths / 10;
        list->setGeometry(0, 0, 400, listHeight);
        holder->setGeometry(100, 100, 400, holderTenths ? rowHeight * holderTenths / 10 : listHeight);
        QCoreApplication::processEvents();
        const QStringList faults = ScreenGeometry::cutRows(&screen);
        QVERIFY2(faults.size() == cut, qPrintable(faults.join('\n')));
        // Scrolled down a row: the one above is out of sight, not cut.
        list->scrollTo(model.index(1), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        QCOMPARE(ScreenGeometry::cutRows(&screen).size(), cut);
    }

    // A list scrolled a row at a time leaves out a row that lies wholly in
    // its margin: not cut, as nothing of it shows. One that reaches past
    // the margin is drawn, and cut by the list's edge where its text is.
    void rowsInTheListsMargin_data()
    {
        QTest::addColumn<int>("extra");   // the list's height past three rows and its margins
        QTest::addColumn<int>("textTop"); // where the row's text stands in it
        QTest::addColumn<int>("cut");
        QTest::newRow("three rows and the margins") << 0 << 4 << 0;
        QTest::newRow("a fourth row past the margin") << 10 << 4 << 1;
        QTest::newRow("only the room above its text shows") << 10 << 20 << 0;
    }
    void rowsInTheListsMargin()
    {
        QFETCH(int, extra);
        QFETCH(int, textTop);
        QFETCH(int, cut);
        const int margin = 4;
        const int rowHeight = 40;
        QWidget screen;
        screen.resize(1280, 720);
        auto *list = new OrvListView(&screen);
        auto *render = new OrvItemRender(list);
        render->setSize(400, rowHeight);
        OrvTextRenderItem *name = OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText);
        name->moveTopLeft(8, textTop);
        render->addItem(QStringLiteral("name"), name);
        list->setItemRender(render);
        list->setMargin(margin);
        list->setSpacing(0);
        list->setVerticalScrollMode(OrvAbstractItemView::ScrollPerItem);
        QStringListModel model(QStringList(10, QStringLiteral("Первый канал")));
        list->setModel(&model);
        list->setGeometry(100, 100, 400, 2 * margin + 3 * rowHeight + extra);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(list->visualRect(model.index(3)).top(), margin + 3 * rowHeight);
        const QStringList faults = ScreenGeometry::cutRows(&screen);
        QVERIFY2(faults.size() == cut, qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(tst_ScreenGeometry)
#include "tst_screengeometry.moc"
