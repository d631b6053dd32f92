#include "windowkeys.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrender.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QTest>
#include <QtWidgets/QLabel>

class SelectorRowRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(300, 40); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override {}
};

class tst_ZuSelectorWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okActivatesTheCurrentRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("activatedRow");
        QTest::newRow("first") << 3 << 0 << 0;
        QTest::newRow("second") << 3 << 1 << 1;
        QTest::newRow("past the end") << 3 << 5 << 2;
        QTest::newRow("empty list") << 0 << 1 << -1;
    }
    void okActivatesTheCurrentRow()
    {
        QFETCH(int, rows);
        QFETCH(int, downs);
        QFETCH(int, activatedRow);
        QWidget top;
        top.resize(800, 600);
        auto *selector = new ZuSelectorWidget(&top, Qt::SubWindow);
        selector->resize(600, 400);
        QStandardItemModel model;
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Москва %1").arg(i)));
        selector->setItemRender(new SelectorRowRender(selector));
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("<i>ВЫБОР ГОРОДА</i>"));
        selector->setInfoText(QStringLiteral("Выберите город"));
        selector->setCurrentIndex(model.index(0, 0));
        QSignalSpy activated(selector, &ZuSelectorWidget::activated);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        selector->setFocus();
        QTRY_VERIFY(selector->listView()->hasFocus());
        for (int i = 0; i < downs; ++i)
            WindowKeys::press(selector, Qt::Key_Down);
        WindowKeys::press(selector, Qt::Key_Return);
        if (activatedRow < 0) {
            QCOMPARE(activated.count(), 0);
        } else {
            QCOMPARE(activated.count(), 1);
            QCOMPARE(activated.first().first().toModelIndex().row(), activatedRow);
            QCOMPARE(selector->currentIndex().row(), activatedRow);
        }
    }

    // Sized by its hint on a screen: a few short rows leave no empty room
    // under them; a name wider than the usual width widens the selector up
    // to the safe area rather than ending in "…".
    void hintFitsTheRows_data()
    {
        QTest::addColumn<QString>("longest");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short names") << QStringLiteral("Москва") << true;
        QTest::newRow("wider than the usual width")
            << QStringLiteral("Петропавловск-Камчатский и Елизовский муниципальный район, Камчатский край") << true;
        QTest::newRow("wider than the screen") << QStringLiteral("Петропавловск-Камчатский ").repeated(16) << false;
    }
    void hintFitsTheRows()
    {
        QFETCH(QString, longest);
        QFETCH(bool, whole);
        QWidget screen;
        screen.resize(1280, 720);
        auto *selector = new ZuSelectorWidget(&screen, Qt::SubWindow);
        selector->setItemRender(new SelectorRowRender(selector));
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Тула")));
        model.appendRow(new QStandardItem(longest));
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("ВЫБЕРИТЕ ГОРОД"));
        selector->resize(selector->sizeHint());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        selector->resize(selector->sizeHint());
        const QRect safe = safeContentsRect(&screen);
        QVERIFY(selector->width() <= safe.width() && selector->height() <= safe.height());
        // Two rows of 40 px under the header: no room for a third.
        const QRect rows = selector->listView()->geometry();
        QVERIFY2(rows.height() < 3 * 40, qPrintable(QString::number(rows.height())));
        const int text = QFontMetrics(selector->listView()->font()).horizontalAdvance(longest);
        if (whole)
            QVERIFY2(selector->listView()->contentsRect().width() > text,
                     qPrintable(QStringLiteral("%1 px of text in %2 px").arg(text).arg(selector->listView()->contentsRect().width())));
        else
            QCOMPARE(selector->width(), safe.width());
    }

    // More rows than the selector's room: the list ends between two rows,
    // not across one, above the note.
    void rowsEndWhole_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("usual") << 400;
        QTest::newRow("a row and a half lower") << 340;
        QTest::newRow("low") << 230;
    }
    void rowsEndWhole()
    {
        QFETCH(int, height);
        QWidget screen;
        screen.resize(1280, 720);
        auto *selector = new ZuSelectorWidget(&screen, Qt::SubWindow);
        selector->setItemRender(new SelectorRowRender(selector));
        QStandardItemModel model;
        for (int i = 0; i < 20; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Новосибирск %1").arg(i)));
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("ВЫБОР МЕСТОПОЛОЖЕНИЯ"));
        selector->setInfoText(QStringLiteral("Выберите ваше местоположение; стрелка влево — к списку филиалов."));
        selector->resize(600, height);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        OrvListView *list = selector->listView();
        int shown = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect rect = list->visualRect(model.index(row, 0));
            if (!rect.intersects(list->rect()))
                continue;
            QVERIFY2(list->rect().contains(rect), qPrintable(QStringLiteral("row %1 at %2..%3 in a list %4 high")
                                                                 .arg(row)
                                                                 .arg(rect.top())
                                                                 .arg(rect.bottom())
                                                                 .arg(list->height())));
            ++shown;
        }
        QVERIFY(shown > 0);
        const auto *info = selector->findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(info->geometry().top() > list->geometry().bottom());
    }

    // Sized by its hint: rows that fit in the screen's safe area are all
    // shown, the note under the last; only rows past that room are left
    // for scrolling.
    void hintShowsEveryRowThatFits_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("all");
        QTest::newRow("HD, 14 rows") << QSize(1280, 720) << 14 << true;
        QTest::newRow("SD, 11 rows") << QSize(720, 576) << 11 << true;
        QTest::newRow("HD, 30 rows") << QSize(1280, 720) << 30 << false;
    }
    void hintShowsEveryRowThatFits()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, rows);
        QFETCH(bool, all);
        QWidget screen;
        screen.resize(screenSize);
        auto *selector = new ZuSelectorWidget(&screen, Qt::SubWindow);
        selector->setItemRender(new SelectorRowRender(selector));
        QStandardItemModel model;
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Новосибирск %1").arg(i)));
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("ВЫБОР МЕСТОПОЛОЖЕНИЯ"));
        selector->setInfoText(QStringLiteral("Выберите ваше местоположение; стрелка влево — к списку филиалов."));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        selector->resize(selector->sizeHint());
        const QRect safe = safeContentsRect(&screen);
        QVERIFY(selector->height() <= safe.height());
        OrvListView *list = selector->listView();
        int shown = 0;
        for (int row = 0; row < rows; ++row) {
            if (list->rect().contains(list->visualRect(model.index(row, 0))))
                ++shown;
        }
        if (all)
            QCOMPARE(shown, rows);
        else
            QVERIFY2(shown < rows && selector->height() > safe.height() - 2 * 40,
                     qPrintable(QStringLiteral("%1 rows shown, %2 px high").arg(shown).arg(selector->height())));
    }

    // Sized by its hint with more rows than it shows: the note follows the
    // last whole row, with no empty room for another under it.
    void hintEndsAtTheLastWholeRow()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *selector = new ZuSelectorWidget(&screen, Qt::SubWindow);
        selector->setItemRender(new SelectorRowRender(selector));
        QStandardItemModel model;
        for (int i = 0; i < 20; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Новосибирск %1").arg(i)));
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("ВЫБОР МЕСТОПОЛОЖЕНИЯ"));
        selector->setInfoText(QStringLiteral("Выберите ваше местоположение; стрелка влево — к списку филиалов."));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        selector->resize(selector->sizeHint());
        OrvListView *list = selector->listView();
        int lastBottom = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QRect rect = list->visualRect(model.index(row, 0));
            if (list->rect().contains(rect))
                lastBottom = rect.bottom();
        }
        QVERIFY(lastBottom >= 0);
        const auto *info = selector->findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        const int under = info->geometry().top() - list->mapTo(selector, QPoint(0, lastBottom)).y() - 1;
        // At most the selector's own gap above the note.
        QVERIFY2(under >= 0 && under <= selector->contentsMargins().top(), qPrintable(QString::number(under)));
    }

    void partsAreNamedAndPlaced()
    {
        ZuSelectorWidget selector(nullptr, Qt::SubWindow);
        QVERIFY(selector.windowFlags() & Qt::SubWindow);
        selector.setHeaderObjectName(QStringLiteral("ZuTownSelector_ZuSelectorWidget_QLabel"));
        selector.setListViewObjectName(QStringLiteral("PurchaseOptionsListView"));
        QVERIFY(selector.findChild<QWidget *>(QStringLiteral("ZuTownSelector_ZuSelectorWidget_QLabel")));
        QCOMPARE(selector.listView()->objectName(), QStringLiteral("PurchaseOptionsListView"));
        selector.resize(600, 400);
        selector.setInfoText(QStringLiteral("A long information text about the offers that wraps over more than "
                                            "one line in the selector window"));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const auto *info = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(info->isVisible());
        QVERIFY(info->geometry().top() > selector.listView()->geometry().bottom());
        QVERIFY(selector.rect().contains(info->geometry()));
        selector.setInfoText(QString());
        QVERIFY(!info->isVisible());
        QCOMPARE(selector.listView()->geometry().bottom(), selector.rect().bottom());
    }

    // An empty list says so right under the header, where its rows would
    // be; the text goes back under the rows when they come.
    void emptyListSaysSoUnderTheHeader()
    {
        ZuSelectorWidget selector(nullptr, Qt::SubWindow);
        selector.resize(600, 400);
        selector.setItemRender(new SelectorRowRender(&selector));
        QStandardItemModel model;
        selector.setModel(&model);
        selector.setHeaderText(QStringLiteral("ВЫБЕРИТЕ ГОРОД"));
        selector.setInfoText(QStringLiteral("Список городов пока пуст. Попробуйте позже."));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const auto *header = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_Header"));
        const auto *info = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(header && info && info->isVisible());
        QCOMPARE(info->geometry().top(), header->geometry().bottom() + 1);
        QVERIFY(!info->geometry().intersects(selector.listView()->geometry()));
        model.appendRow(new QStandardItem(QStringLiteral("Москва")));
        QVERIFY(info->geometry().top() > selector.listView()->geometry().bottom());
        QCOMPARE(selector.listView()->geometry().top(), header->geometry().bottom() + 1);
        QCOMPARE(info->geometry().bottom(), selector.contentsRect().bottom());
        model.clear();
        QCOMPARE(info->geometry().top(), header->geometry().bottom() + 1);
        // Sized by its hint, the empty selector ends with its text.
        selector.setContentsMargins(24, 24, 24, 24);
        selector.resize(selector.sizeHint());
        QCOMPARE(info->geometry().bottom(), selector.contentsRect().bottom());
    }

    // Without rows the text is what the selector says: on one line where
    // the screen has the room, not wrapped at the usual width.
    void emptyListTextOnOneLine()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *selector = new ZuSelectorWidget(&screen, Qt::SubWindow);
        QFont large = selector->font();
        large.setPixelSize(26);
        selector->setFont(large);
        selector->setContentsMargins(24, 24, 24, 24);
        selector->setItemRender(new SelectorRowRender(selector));
        QStandardItemModel model;
        selector->setModel(&model);
        selector->setHeaderText(QStringLiteral("ВЫБЕРИТЕ ВАШ ГОРОД"));
        const QString text = QStringLiteral("Список городов пока пуст. Попробуйте открыть его позже.");
        selector->setInfoText(text);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        selector->resize(selector->sizeHint());
        const auto *info = selector->findChild<QLabel *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(info);
        QVERIFY(selector->width() <= safeContentsRect(&screen).width());
        QVERIFY2(info->height() < 2 * QFontMetrics(info->font()).height(), qPrintable(QString::number(info->height())));
        QCOMPARE(info->geometry().bottom(), selector->contentsRect().bottom());
    }

    // The header and the note start where the rows' names do, not at the
    // rows' highlight or the panel's edge.
    void headerAndNoteInLineWithTheNames_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("rows") << false;
        QTest::newRow("no rows") << true;
    }
    void headerAndNoteInLineWithTheNames()
    {
        QFETCH(bool, empty);
        ZuSelectorWidget selector(nullptr, Qt::SubWindow);
        selector.resize(600, 400);
        auto *render = new SelectorRowRender(&selector);
        OrvMargins text;
        text.left = 16;
        text.right = 16;
        render->setProperty("textMargins", QVariant::fromValue(text));
        selector.setItemRender(render);
        selector.listView()->setMargin(8);
        QStandardItemModel model;
        if (!empty)
            model.appendRow(new QStandardItem(QStringLiteral("Москва")));
        selector.setModel(&model);
        selector.setHeaderText(QStringLiteral("ВЫБЕРИТЕ ГОРОД"));
        selector.setInfoText(QStringLiteral("Выберите город, где вы смотрите."));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const auto *header = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_Header"));
        const auto *info = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(header && info);
        const int names = selector.listView()->geometry().left() + 8 + 16;
        QCOMPARE(header->geometry().left(), names);
        QCOMPARE(info->geometry().left(), names);
        QCOMPARE(header->geometry().right(), selector.listView()->geometry().right() - 8 - 16);
    }

    void headerFollowsTheStyledType()
    {
        ZuSelectorWidget selector(nullptr, Qt::SubWindow);
        selector.resize(600, 400);
        selector.setHeaderText(QStringLiteral("ВЫБЕРИТЕ ГОРОД"));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        const auto *header = selector.findChild<QWidget *>(QStringLiteral("ZuSelectorWidget_Header"));
        QVERIFY(header);
        QFont large = selector.font();
        large.setPixelSize(40);
        selector.setFont(large);
        QTRY_COMPARE(header->height(), header->sizeHint().height());
        QVERIFY(header->height() >= 40);
        QVERIFY(selector.listView()->geometry().top() > header->geometry().bottom());
        QVERIFY(selector.listView()->selectionFrame());
    }
};

QTEST_MAIN(tst_ZuSelectorWidget)
#include "tst_zuselectorwidget.moc"
