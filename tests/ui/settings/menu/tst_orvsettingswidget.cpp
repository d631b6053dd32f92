// The settings widget: the start page, the switch to the tree page and
// back, the rebuilt profile menu, and the time dialog answered by keys.
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "settings/menu/orvsettingstreepage.h"
#include "settings/menu/orvsettingswidget.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/orvzumenuwindow.h"

#include "settingsmenurig.h"
#include "windowkeys.h"

#include <QtWidgets/QLabel>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

class tst_OrvSettingsWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsMenuRig> rig;
    std::unique_ptr<QWidget> window;
    OrvSettingsWidget *widget = nullptr;

    void press(int key) { WindowKeys::press(window.get(), key); }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SettingsMenuRig(TestSettingsStb::desktopOutputs()));
        rig->makeModel();
        window.reset(new QWidget);
        window->resize(1280, 720);
        widget = new OrvSettingsWidget(window.get());
        widget->setGeometry(window->rect());
        widget->setSettingsModel(rig->model.get());
        widget->resetToInitialState();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        widget->setFocus();
    }
    void cleanup()
    {
        window.reset();
        rig.reset();
    }

    void startPage()
    {
        OrvZuMenuWindow *start = widget->startPage();
        QVERIFY(start->isVisible());
        QVERIFY(!widget->treePage()->isVisible());
        QCOMPARE(start->headerText(), QStringLiteral("MODULE_HEADER"));
        QCOMPARE(start->model()->rowCount(), 4);
        QCOMPARE(start->currentIndex(), rig->find({"MY_SETTINGS"}));
        // The entries stand side by side.
        const QRect first = start->listView()->visualRect(rig->find({"MY_SETTINGS"}));
        const QRect second = start->listView()->visualRect(rig->find({"SYSTEM_SETTINGS"}));
        QVERIFY2(second.left() >= first.right() && second.top() == first.top(),
                 qPrintable(QStringLiteral("%1,%2 %3,%4").arg(first.left()).arg(first.top()).arg(second.left()).arg(second.top())));
        // All four share the row the screen's safe width gives them.
        const QRect last = start->listView()->visualRect(start->model()->index(3, 0));
        QCOMPARE(last.top(), first.top());
        QVERIFY(start->listView()->viewport()->rect().contains(last));
        QVERIFY(start->listView()->hasFocus());
        // The chosen entry's name takes the focus text colour on its highlight,
        // not the light text of the entries at rest.
        const QPalette entries = start->listView()->palette();
        QVERIFY(entries.color(QPalette::Active, QPalette::HighlightedText) != entries.color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(start->geometry(), widget->rect());
        // Its header and entries keep to the screen's safe area.
        const QRect safe = safeAreaRect(widget->size());
        QVERIFY(safe.contains(start->listView()->geometry().translated(start->pos())));
        const auto *header = start->findChild<QLabel *>(QStringLiteral("OrvZuMenuWindow_Header"));
        QVERIFY(header);
        QVERIFY(safe.contains(header->geometry().translated(start->pos())));
        QVERIFY(widget->rect().contains(widget->treePage()->geometry()));
    }

    void openAndReturn()
    {
        QSignalSpy entered(widget, &OrvSettingsWidget::startPageActivated);
        QSignalSpy deactivated(widget, &OrvSettingsWidget::itemDeactivated);
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).toModelIndex(), rig->find({"SYSTEM_SETTINGS"}));
        QVERIFY(widget->treePage()->isVisible());
        QVERIFY(!widget->startPage()->isVisible());
        QVERIFY(widget->treePage()->listView()->hasFocus());
        press(int(Orv::Key_Back));
        QVERIFY(widget->startPage()->isVisible());
        QVERIFY(!widget->treePage()->isVisible());
        QVERIFY(widget->startPage()->listView()->hasFocus());
        QCOMPARE(deactivated.count(), 0);
    }

    void rebuiltProfileMenuReturnsToTheStartPage()
    {
        press(Qt::Key_Return);
        QVERIFY(widget->treePage()->isVisible());
        rig->model->updateProfileMenu();
        QVERIFY(widget->startPage()->isVisible());
        QVERIFY(!widget->treePage()->isVisible());
        QVERIFY(widget->startPage()->listView()->hasFocus());
    }

    // Home on the start page is left to the screen's owner, from any entry.
    void homeGoesOnFromTheStartPage()
    {
        press(Qt::Key_Right);
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
        QCoreApplication::sendEvent(widget->startPage()->listView(), &home);
        QVERIFY(!home.isAccepted());
        QCOMPARE(widget->startPage()->currentIndex(), rig->find({"SYSTEM_SETTINGS"}));
    }

    // A new day with a longer date keeps the whole clock inside the safe
    // area, at the screen's right.
    void clockKeepsItsWholeDate()
    {
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        const auto unfreeze = qScopeGuard([] { orv_unfreezeTime(); });
        QWidget screen;
        screen.resize(1280, 720);
        auto *settings = new OrvSettingsWidget(&screen);
        settings->setGeometry(screen.rect());
        settings->setSettingsModel(rig->model.get());
        settings->resetToInitialState();
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *clock = settings->findChild<OrvZuClockWidget *>();
        QVERIFY(clock && clock->isVisible());
        const int before = clock->width();
        orv_stepFrozenTime(qint64(244) * 24 * 3600 * 1000); // 31 December
        QTRY_VERIFY(clock->width() > before);
        QVERIFY(clock->width() >= clock->sizeHint().width());
        QVERIFY(safeAreaRect(screen.size()).contains(clock->geometry()));
    }

    void timeDialog_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QTime>("time");
        QTest::newRow("accepted") << QList<int>{Qt::Key_2, Qt::Key_1, Qt::Key_4, Qt::Key_5, Qt::Key_Return} << true
                                  << QTime(21, 45);
        QTest::newRow("cancelled") << QList<int>{Qt::Key_2, Qt::Key_1, int(Orv::Key_Back)} << false << QTime(21, 5);
    }
    void timeDialog()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, accepted);
        QFETCH(QTime, time);
        QTimer::singleShot(0, qApp, [keys] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (int key : keys)
                WindowKeys::press(dialog, key);
        });
        QTime value(8, 5);
        QCOMPARE(widget->execTimeDialog(&value, QStringLiteral("START_WATCH")), accepted);
        QCOMPARE(widget->dateTimeDialog()->headerText(), QStringLiteral("START_WATCH"));
        QCOMPARE(widget->dateTimeDialog()->mode(), 1);
        QCOMPARE(value, time);
    }
};

QTEST_MAIN(tst_OrvSettingsWidget)
#include "tst_orvsettingswidget.moc"
