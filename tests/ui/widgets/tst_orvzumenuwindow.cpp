#include "widgets/orvzumenuwindow.h"

#include "toolkit/orvitemrender.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QItemSelectionModel>
#include <QtGui/QPaintEvent>
#include <QtGui/QStandardItemModel>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QListView>
#include <QTest>

class tst_OrvZuMenuWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okActivatesTheEntry()
    {
        QStandardItemModel model;
        for (const char *name : {"Настройки", "Very long menu entry name from the platform", "Выход"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        OrvZuMenuWindow window;
        window.setModel(&model);
        window.setHeaderText(QStringLiteral("МЕНЮ"));
        window.setCurrentIndex(model.index(0, 0));
        QSignalSpy activated(&window, &OrvZuMenuWindow::activated);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QTRY_VERIFY(window.listView()->hasFocus());
        QWindow *handle = window.windowHandle();
        for (int key : {int(Qt::Key_Down), int(Qt::Key_Return)}) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, QEvent::KeyPress, key, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, QEvent::KeyRelease, key, Qt::NoModifier);
        }
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().first().toModelIndex(), model.index(1, 0));
    }

    // The list taking the focus, or the model being filled again, leaves
    // its first entry current: the entry is chosen too, so it stands on the
    // highlight before any key.
    void currentEntryIsChosen()
    {
        QStandardItemModel model;
        for (const char *name : {"Фильмы", "Детский клуб", "Поиск"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        OrvZuMenuWindow window;
        window.setModel(&model);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QTRY_VERIFY(window.listView()->hasFocus());
        QItemSelectionModel *selection = window.listView()->selectionModel();
        QCOMPARE(window.currentIndex(), model.index(0, 0));
        QCOMPARE(selection->selectedIndexes(), QModelIndexList{model.index(0, 0)});
        window.setCurrentIndex(model.index(2, 0));
        QCOMPARE(selection->selectedIndexes(), QModelIndexList{model.index(2, 0)});
        // Filled again while shown: the focus leaves and comes back.
        window.listView()->clearFocus();
        model.clear();
        for (const char *name : {"Подписки", "Поиск"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        window.setFocus();
        QTRY_VERIFY(window.listView()->hasFocus());
        QCOMPARE(window.currentIndex(), model.index(0, 0));
        QCOMPARE(selection->selectedIndexes(), QModelIndexList{model.index(0, 0)});
        // Filled again while it keeps the focus, as the video menu is when
        // the catalogue or a promotion changes its entries.
        model.clear();
        for (const char *name : {"Фильмы", "Подписки"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        QVERIFY(window.listView()->hasFocus());
        QCOMPARE(window.currentIndex(), model.index(0, 0));
        QCOMPARE(selection->selectedIndexes(), QModelIndexList{model.index(0, 0)});
    }

    // A render builds its items when first laid out: the list still gets
    // rows of the render's size before anything is drawn.
    void rowsOfARenderBuiltLate()
    {
        QStandardItemModel model;
        for (const char *name : {"Курсы валют", "Social networks", "Караоке"})
            model.appendRow(new QStandardItem(QString::fromUtf8(name)));
        OrvZuMenuWindow window;
        auto *render = new OrvItemRender(&window);
        render->setInitFunction([](OrvItemRender *built) {
            built->setSize(QSize(200, 40));
            built->addItem(QStringLiteral("name"),
                           new OrvTextRenderItem(Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText));
        });
        window.setItemRender(render);
        window.setModel(&model);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect second = window.listView()->visualRect(model.index(1, 0));
        QCOMPARE(second.height(), 40);
        QCOMPARE(second.top(), 40);
    }

    // Tiles share a row as far as its width holds them, to the last pixel:
    // no room is kept for a scroll bar. The next tile starts a new row.
    void tilesFillTheirRow_data()
    {
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<int>("perRow");
        QTest::newRow("small screen") << QSize(160, 148) << 648 << 4;
        QTest::newRow("large screen, five") << QSize(200, 184) << 1152 << 5;
        QTest::newRow("one pixel short") << QSize(200, 184) << 999 << 4;
    }
    void tilesFillTheirRow()
    {
        QFETCH(QSize, tile);
        QFETCH(int, listWidth);
        QFETCH(int, perRow);
        QStandardItemModel model;
        OrvZuMenuWindow window;
        showTiles(window, model, 12, tile, listWidth);
        const QListView *list = window.listView();
        QCOMPARE(list->visualRect(model.index(perRow - 1, 0)).top(), 0);
        QCOMPARE(list->visualRect(model.index(perRow - 1, 0)).left(), (perRow - 1) * tile.width());
        QCOMPARE(list->visualRect(model.index(perRow, 0)).topLeft(), QPoint(0, tile.height()));
    }

    // Right at the end of a row goes on to the next row's first tile, left
    // comes back; the first and the last tile stay where they are.
    void leftAndRightCrossRows()
    {
        QStandardItemModel model;
        OrvZuMenuWindow window;
        showTiles(window, model, 6, QSize(160, 148), 648);
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.setFocus();
        QTRY_VERIFY(window.listView()->hasFocus());
        const auto press = [&window](int key) {
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier);
            return window.currentIndex().row();
        };
        QCOMPARE(press(Qt::Key_Left), 0);
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(press(Qt::Key_Right), row);
        QCOMPARE(press(Qt::Key_Right), 5);
        QCOMPARE(press(Qt::Key_Up), 1);
        QCOMPARE(press(Qt::Key_Right), 2);
        QCOMPARE(press(Qt::Key_Right), 3);
        QCOMPARE(press(Qt::Key_Right), 4);
        QCOMPARE(press(Qt::Key_Left), 3);
    }

    // A picture arriving after its entry was drawn: the image store calls
    // the list back by name, and the entry is drawn again.
    void arrivingPictureRedrawsItsEntry()
    {
        QStandardItemModel model;
        OrvZuMenuWindow window;
        showTiles(window, model, 3, QSize(160, 148), 648);
        QListView *list = window.listView();
        QRegion painted;
        PaintSpy spy(list->viewport(), &painted);
        QCoreApplication::processEvents();
        painted = QRegion();
        const QModelIndex second = model.index(1, 0);
        QVERIFY(QMetaObject::invokeMethod(list, "updateImageRect", Qt::DirectConnection, Q_ARG(QModelIndex, second)));
        QTRY_VERIFY(!painted.isEmpty());
        QVERIFY(painted.intersects(list->visualRect(second)));
    }

private:
    // Collects the region of the paint events a widget gets.
    class PaintSpy : public QObject
    {
    public:
        PaintSpy(QWidget *widget, QRegion *painted) : m_painted(painted) { widget->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *m_painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }

    private:
        QRegion *m_painted;
    };

    // Tiles of the given size, unframed as styled, in a list of the given
    // width and two rows high.
    static void showTiles(OrvZuMenuWindow &window, QStandardItemModel &model, int count, QSize tile, int listWidth)
    {
        for (int i = 0; i < count; ++i)
            model.appendRow(new QStandardItem(QString::number(i)));
        auto *render = new OrvItemRender(&window);
        static QSize s_tile;
        s_tile = tile;
        render->setInitFunction([](OrvItemRender *built) {
            built->setSize(s_tile);
            built->addItem(QStringLiteral("name"),
                           new OrvTextRenderItem(Qt::DisplayRole, Qt::AlignCenter, QPalette::WindowText));
        });
        window.setItemRender(render);
        window.setEntriesAsTiles();
        window.setModel(&model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.listView()->setFrameShape(QFrame::NoFrame);
        window.listView()->setFixedSize(listWidth, tile.height() * 2);
        QTRY_COMPARE(window.listView()->viewport()->width(), listWidth);
        window.listView()->doItemsLayout();
    }
};

QTEST_MAIN(tst_OrvZuMenuWindow)
#include "tst_orvzumenuwindow.moc"
