#include "widgets/orvzumenuwindow.h"

#include "toolkit/orvitemrender.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QItemSelectionModel>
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
};

QTEST_MAIN(tst_OrvZuMenuWindow)
#include "tst_orvzumenuwindow.moc"
