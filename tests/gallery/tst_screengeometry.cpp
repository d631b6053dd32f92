#include "screengeometry.h"

#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QStringListModel>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace {

const QString LongName = QStringLiteral("Первый канал: Вечерние новости с субтитрами");

// A name in a narrow box that widens the box to the whole row as it
// paints, as a price badge widens to its text, and says so in its
// bounding rectangle.
class WideningName : public OrvTextRenderItem
{
public:
    WideningName()
        : OrvTextRenderItem(Qt::DisplayRole, QRect(8, 4, 60, 30), Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText)
    {
        setLineCount(1);
        setTextElidingEnabled(false);
    }
    QRect boundingRect(const OrvRenderOption &option) const override { return option.rect; }
};

// A list of ten channels whose rows draw the name in one line, eliding it
// or not, under a frame filled with the highlight colour.
OrvListView *channelList(QWidget *parent, QStringListModel *model, const QRect &geometry, bool eliding = true,
                         OrvTextRenderItem *name = nullptr)
{
    auto *list = new OrvListView(parent);
    auto *render = new OrvItemRender(list);
    render->setSize(geometry.width(), 40);
    if (!name) {
        name = OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText);
        name->moveTopLeft(8, 4);
        name->setTextElidingEnabled(eliding);
    }
    render->addItem(QStringLiteral("name"), name);
    list->setItemRender(render);
    auto *frame = new OrvRectDecorator();
    frame->setDrawingType(OrvRectDecorator::Fill);
    frame->setShowSelection(true);
    list->setSelectionFrame(frame);
    list->setModel(model);
    list->setGeometry(geometry);
    return list;
}

} // namespace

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
    // A text its box cuts without an ellipsis is named with the room it
    // needs; one that fits, or that the code elided, is not.
    void textsClippedByTheirBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // the box's height, in lines
        QTest::addColumn<bool>("clipped");
        QTest::newRow("a line that fits") << "label" << QStringLiteral("Новости") << 1 << false;
        QTest::newRow("a line too long") << "label" << LongName << 1 << true;
        QTest::newRow("a line the code ended in an ellipsis")
            << "label" << QStringLiteral("Первый канал: Вечерние…") << 1 << false;
        QTest::newRow("an eliding label") << "elided" << LongName << 1 << false;
        QTest::newRow("wrapped lines that fit") << "wrapped" << LongName << 4 << false;
        QTest::newRow("wrapped lines too tall") << "wrapped" << LongName << 1 << true;
        QTest::newRow("a button too narrow") << "button" << LongName << 1 << true;
        QTest::newRow("a button that fits") << "button" << QStringLiteral("Да") << 1 << false;
        QTest::newRow("a row's line too long") << "row" << LongName << 1 << true;
        QTest::newRow("a row's line elided") << "eliding row" << LongName << 1 << false;
        QTest::newRow("a row's line in a box it widens") << "widening row" << QStringLiteral("Новости") << 1 << false;
    }
    void textsClippedByTheirBox()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, clipped);
        QWidget screen;
        screen.resize(1280, 720);
        QFont font = screen.font();
        font.setPixelSize(24);
        screen.setFont(font);
        const int lineHeight = QFontMetrics(font).lineSpacing();
        const QRect box(100, 100, 240, lines * lineHeight);
        QStringListModel model(QStringList(3, text));
        if (kind == QLatin1String("label") || kind == QLatin1String("wrapped")) {
            auto *label = new QLabel(text, &screen);
            label->setWordWrap(kind == QLatin1String("wrapped"));
            label->setGeometry(box);
        } else if (kind == QLatin1String("elided")) {
            auto *label = new Orv::ElidedLabel(&screen);
            label->setElidedMode(Qt::ElideRight);
            label->setGeometry(box);
            label->setFullText(text);
        } else if (kind == QLatin1String("button")) {
            (new QPushButton(text, &screen))->setGeometry(box);
        } else if (kind == QLatin1String("widening row")) {
            channelList(&screen, &model, QRect(box.topLeft(), QSize(box.width(), 160)), false, new WideningName);
        } else {
            channelList(&screen, &model, QRect(box.topLeft(), QSize(box.width(), 160)), kind == QLatin1String("eliding row"));
        }
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QStringList faults = ScreenGeometry::clippedTexts(&screen);
        if (!clipped) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            return;
        }
        // Every row of the list cuts its name.
        QCOMPARE(faults.size(), kind == QLatin1String("row") ? 3 : 1);
        QVERIFY2(faults.first().startsWith(QStringLiteral("text clipped by its box: ")), qPrintable(faults.first()));
        QVERIFY2(faults.first().contains(QStringLiteral(", needs ")), qPrintable(faults.first()));
    }

    // The screen shows the focus frame once: none where one is expected,
    // or a second list drawn as focused, is a fault; a screen that takes
    // the keys itself, or one its caller says needs no frame, is not.
    void oneFocusFrame_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("frameExpected");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a list's current row") << "list" << true << QString();
        QTest::newRow("nothing focused") << "none" << true << "no focus frame: nothing has the focus";
        QTest::newRow("nothing focused, none expected") << "none" << false << QString();
        QTest::newRow("a hidden widget") << "hidden" << true << "no focus frame: OrvListView has the focus but is hidden";
        QTest::newRow("a list without a current row")
            << "no current row" << true << "no focus frame: OrvListView has the focus and no current row";
        // With nothing that could show a frame the screen takes the keys.
        QTest::newRow("nothing could take the focus") << "none, nothing focusable" << true << QString();
        QTest::newRow("an empty list that says so") << "empty list" << true << QString();
        QTest::newRow("an empty list beside one with rows")
            << "empty list beside categories" << true
            << "no focus frame: OrvListView has the focus and no rows, where OrvListView could show it";
        QTest::newRow("the screen takes the keys") << "screen" << true << QString();
        QTest::newRow("a band across the screen") << "band" << true << QString();
        QTest::newRow("a second list in the focus colours") << "second list" << true << "two focus frames: ";
        QTest::newRow("a second list in its own colours") << "second list marked" << true << QString();
    }
    void oneFocusFrame()
    {
        QFETCH(QString, focus);
        QFETCH(bool, frameExpected);
        QFETCH(QString, fault);
        QWidget screen;
        screen.resize(1280, 720);
        screen.setFocusPolicy(Qt::StrongFocus);
        QStringListModel model(QStringList(10, QStringLiteral("Первый канал")));
        QStringListModel categories(QStringList(5, QStringLiteral("Кино")));
        QStringListModel empty;
        OrvListView *list =
            channelList(&screen, focus.startsWith(QLatin1String("empty list")) ? &empty : &model, QRect(400, 100, 400, 400));
        if (list->model() == &model)
            list->setCurrentIndex(model.index(2));
        // The list's notice in its place, painted over it.
        if (focus == QLatin1String("empty list")) {
            auto *notice = new QLabel(QStringLiteral("Каналов нет"), &screen);
            notice->setAlignment(Qt::AlignCenter);
            notice->setAutoFillBackground(true);
            notice->setGeometry(list->geometry());
        }
        if (focus == QLatin1String("empty list beside categories"))
            channelList(&screen, &categories, QRect(100, 100, 240, 400))->setCurrentIndex(categories.index(1));
        if (focus.startsWith(QLatin1String("second list"))) {
            // The categories keep their current row marked beside the channels.
            OrvListView *side = channelList(&screen, &categories, QRect(100, 100, 240, 400));
            side->setCurrentIndex(categories.index(1));
            side->setHighlightSelectionWithoutFocus(true);
            QPalette palette = side->palette();
            palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0xff, 0xb2, 0x2e));
            palette.setColor(QPalette::Inactive, QPalette::Highlight,
                             focus == QLatin1String("second list marked") ? QColor(0x4a, 0x56, 0x68) : QColor(0xff, 0xb2, 0x2e));
            side->setPalette(palette);
        }
        auto *band = new QWidget(&screen);
        band->setGeometry(0, 600, 1280, 80);
        band->setFocusPolicy(Qt::StrongFocus);
        if (focus.endsWith(QLatin1String("nothing focusable")) || focus.startsWith(QLatin1String("empty list"))) {
            screen.setFocusPolicy(Qt::NoFocus);
            band->setFocusPolicy(Qt::NoFocus);
        }
        if (focus.endsWith(QLatin1String("nothing focusable")))
            list->setFocusPolicy(Qt::NoFocus);
        // Hidden before its window shows, with nothing else to take the
        // focus: the window keeps it as its focus.
        if (focus == QLatin1String("hidden")) {
            screen.setFocusPolicy(Qt::NoFocus);
            band->setFocusPolicy(Qt::NoFocus);
            list->setFocus();
            list->hide();
        }
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        if (focus.startsWith(QLatin1String("none"))) {
            screen.setFocus();
            screen.clearFocus();
        } else if (focus == QLatin1String("screen")) {
            screen.setFocus();
        } else if (focus == QLatin1String("band")) {
            band->setFocus();
        } else if (focus != QLatin1String("hidden")) {
            list->setFocus();
        }
        if (focus == QLatin1String("no current row"))
            list->setCurrentIndex(QModelIndex());
        QCoreApplication::processEvents();
        const ScreenGeometry::FocusFrame expected =
            frameExpected ? ScreenGeometry::FocusFrame::Expected : ScreenGeometry::FocusFrame::NotExpected;
        const QStringList faults = ScreenGeometry::focusFaults(&screen, expected);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            return;
        }
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().startsWith(fault), qPrintable(faults.first()));
    }

    // The running program's screen: windows over the main window are
    // checked in its coordinates, each text against the safe area and the
    // texts under them, except where an opaque window hides them; the
    // focus frame is the focus window's.
    void windowsOverTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("dialogAt");
        QTest::addColumn<bool>("seeThrough");
        QTest::addColumn<QStringList>("faults"); // the beginnings of the faults expected
        QTest::newRow("a dialog inside the safe area") << QPoint(400, 300) << false << QStringList();
        QTest::newRow("a dialog's text past the safe area")
            << QPoint(400, 600) << false << QStringList{"outside the safe area: QLabel \"Удалить запись?\""};
        QTest::newRow("an opaque dialog over a text") << QPoint(150, 90) << false << QStringList();
        QTest::newRow("a see-through dialog over a text")
            << QPoint(150, 90) << true << QStringList{"overlap: QLabel \"Новости, 12 марта\" and QLabel \"Удалить запись?\""};
    }
    void windowsOverTheMainWindow()
    {
        QFETCH(QPoint, dialogAt);
        QFETCH(bool, seeThrough);
        QFETCH(QStringList, faults);
        QWidget mainWindow(nullptr, Qt::FramelessWindowHint);
        mainWindow.setGeometry(0, 0, 1280, 720);
        auto *heading = new QLabel(QStringLiteral("Новости, 12 марта"), &mainWindow);
        heading->setGeometry(100, 160, 600, 40);
        QStringListModel model(QStringList(10, QStringLiteral("Первый канал")));
        OrvListView *list = channelList(&mainWindow, &model, QRect(100, 200, 400, 400));
        list->setCurrentIndex(model.index(0));
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        list->setFocus();

        QWidget dialog(&mainWindow, Qt::Dialog | Qt::FramelessWindowHint);
        if (seeThrough)
            dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setGeometry(QRect(dialogAt, QSize(240, 120)));
        auto *question = new QLabel(QStringLiteral("Удалить запись?"), &dialog);
        question->setGeometry(20, 70, 200, 40);
        auto *answer = new QListView(&dialog);
        QStringListModel answers(QStringList{QStringLiteral("Да")});
        answer->setModel(&answers);
        answer->setGeometry(20, 20, 200, 40);
        answer->setCurrentIndex(answers.index(0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        answer->setFocus();
        QCoreApplication::processEvents();
        QVERIFY2(ScreenGeometry::screenWindows(&mainWindow).size() == 2, "the dialog is a window over the main window");

        const QStringList found = ScreenGeometry::windowFaults(&mainWindow);
        QVERIFY2(found.size() == faults.size(), qPrintable(found.join('\n')));
        for (int i = 0; i < faults.size(); ++i)
            QVERIFY2(found.at(i).startsWith(faults.at(i)), qPrintable(found.at(i)));
        // The focus was the dialog's; with it gone, the list's row is the frame.
        dialog.hide();
        mainWindow.activateWindow();
        QTRY_VERIFY(QGuiApplication::focusWindow() == mainWindow.windowHandle());
        list->setFocus();
        QVERIFY2(ScreenGeometry::windowFaults(&mainWindow).isEmpty(),
                 qPrintable(ScreenGeometry::windowFaults(&mainWindow).join('\n')));
    }
};

QTEST_MAIN(tst_ScreenGeometry)
#include "tst_screengeometry.moc"
