#include "core/orvkeycodes.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "widgets/orvzualphanumerickeyboardpanel.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenucontroller.h"
#include "widgets/windows/orvmenuitem.h"

#include <QtGui/QKeyEvent>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QTest>

class MenuRowRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(400, 40); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
};

// Stands for the screen's key controller: counts the back keys it gets.
class MenuBackRecorder : public QObject
{
public:
    int backs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Left || key == Orv::Key_Back)
                ++backs;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The network screen's tree with one deeper branch:
// root: status, network type (41: wired 42, wireless 43, both empty),
// advanced (45: trace, deep 46: leaf); apart: IP settings (44).
class MenuRig
{
public:
    MenuRig()
    {
        top.resize(800, 600);
        view = new OrvListView(&top);
        view->setGeometry(100, 100, 400, 400);
        view->setItemRender(new MenuRowRender(view));
        controller = new OrvMenuController(&top);
        controller->setView(view);

        root = new OrvMenuItem(&top);
        root->setTitle(QStringLiteral("ROOT"));
        status = action(root, "NETWORK_STATUS");
        status->setData(QStringLiteral("INTERNET_ONLINE"));
        type = menu(root, "NETWORK_TYPE", 41);
        type->menuAction()->setData(QStringLiteral("WIRED_INTERFACE"));
        wired = menu(type, "WIRED_INTERFACE", 42);
        wireless = menu(type, "WIRELESS_INTERFACE", 43);
        advanced = menu(root, "ADVANCED", 45);
        action(advanced, "TRACE");
        deep = menu(advanced, "DEEP", 46);
        action(deep, "LEAF");

        ipSettings = new OrvMenuItem(&top);
        ipSettings->setId(44);
        ipSource = action(ipSettings, "IP_SOURCE");
        ip = action(ipSettings, "IP");
        ip->setEditable(true);
        ip->setData(QStringLiteral("10.0.0.1"));
        mask = action(ipSettings, "MASK");
        mask->setEditable(true);
        mask->setEnabled(false);

        top.installEventFilter(&screen);
    }

    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        if (!QTest::qWaitForWindowActive(&top))
            return false;
        view->setFocus();
        return QTest::qWaitFor([this] { return view->hasFocus(); });
    }

    void press(int key)
    {
        QWindow *window = top.windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                            Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                            key, Qt::NoModifier);
    }

    void pressAll(const QString &keys)
    {
        for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (key == QLatin1String("D"))
                press(Qt::Key_Down);
            else if (key == QLatin1String("U"))
                press(Qt::Key_Up);
            else if (key == QLatin1String("L"))
                press(Qt::Key_Left);
            else if (key == QLatin1String("R"))
                press(Qt::Key_Right);
            else if (key == QLatin1String("B"))
                press(Orv::Key_Back);
            else if (key == QLatin1String("OK"))
                press(Qt::Key_Return);
        }
    }

    QString shownTitle() const { return controller->menuRoot() ? controller->menuRoot()->title() : QString(); }
    QString currentText() const { return view->currentIndex().data().toString(); }

    QWidget top;
    OrvListView *view;
    OrvMenuController *controller;
    MenuBackRecorder screen;
    OrvMenuItem *root, *type, *wired, *wireless, *advanced, *deep, *ipSettings;
    OrvActionItem *status, *ipSource, *ip, *mask;

private:
    static OrvActionItem *action(OrvMenuItem *menu, const char *text)
    {
        auto *entry = new OrvActionItem;
        entry->setText(QString::fromLatin1(text));
        menu->addAction(entry);
        return entry;
    }
    static OrvMenuItem *menu(OrvMenuItem *parent, const char *title, int id)
    {
        auto *sub = new OrvMenuItem;
        sub->setTitle(QString::fromLatin1(title));
        sub->setId(id);
        parent->addMenu(sub);
        return sub;
    }
};

class tst_OrvMenuController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void treeWalk_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("backsLeftToTheScreen");
        QTest::newRow("start") << "" << "ROOT" << "NETWORK_STATUS" << 0;
        QTest::newRow("into a submenu") << "D OK" << "NETWORK_TYPE" << "WIRED_INTERFACE" << 0;
        QTest::newRow("right opens too") << "D R" << "NETWORK_TYPE" << "WIRED_INTERFACE" << 0;
        QTest::newRow("right on a plain entry") << "R" << "ROOT" << "NETWORK_STATUS" << 0;
        QTest::newRow("an empty submenu is not entered") << "D OK D OK" << "NETWORK_TYPE" << "WIRELESS_INTERFACE" << 0;
        QTest::newRow("left goes up to the submenu's entry") << "D OK D L" << "ROOT" << "NETWORK_TYPE" << 0;
        QTest::newRow("back goes up too") << "D OK B" << "ROOT" << "NETWORK_TYPE" << 0;
        QTest::newRow("at the top the keys are the screen's") << "D L B" << "ROOT" << "NETWORK_TYPE" << 2;
        QTest::newRow("two levels down") << "D D OK D OK" << "DEEP" << "LEAF" << 0;
        QTest::newRow("one up from two down") << "D D OK D OK B" << "ADVANCED" << "DEEP" << 0;
        QTest::newRow("all the way up and out") << "D D OK D OK B L L" << "ROOT" << "ADVANCED" << 1;
    }
    void treeWalk()
    {
        QFETCH(QString, keys);
        QFETCH(QString, menu);
        QFETCH(QString, current);
        QFETCH(int, backsLeftToTheScreen);
        MenuRig rig;
        rig.controller->setMenuRoot(rig.root);
        QVERIFY(rig.show());
        rig.pressAll(keys);
        QCOMPARE(rig.shownTitle(), menu);
        QCOMPARE(rig.currentText(), current);
        QCOMPARE(rig.screen.backs, backsLeftToTheScreen);
        QVERIFY(rig.view->hasFocus());
    }

    void submenusAreAnnouncedAndLeft()
    {
        MenuRig rig;
        rig.controller->setMenuRoot(rig.root);
        QSignalSpy typeOpening(rig.type, &OrvMenuItem::menuPrepareToActivated);
        QSignalSpy typeLeft(rig.type, &OrvMenuItem::menuDeactivated);
        QSignalSpy wiredOpening(rig.wired, &OrvMenuItem::menuPrepareToActivated);
        QSignalSpy rootLeft(rig.root, &OrvMenuItem::menuDeactivated);
        QVERIFY(rig.show());
        rig.pressAll(QStringLiteral("D OK"));
        QCOMPARE(typeOpening.count(), 1);
        rig.pressAll(QStringLiteral("OK"));
        QCOMPARE(wiredOpening.count(), 1);
        QCOMPARE(typeLeft.count(), 0);
        rig.pressAll(QStringLiteral("L"));
        QCOMPARE(typeLeft.count(), 1);
        // Going down does not leave the parent; the top is left only when
        // another menu replaces it.
        QCOMPARE(rootLeft.count(), 0);
        rig.controller->setMenuRoot(rig.root);
        QCOMPARE(rootLeft.count(), 0);
        rig.controller->setMenuRoot(rig.ipSettings);
        QCOMPARE(rootLeft.count(), 1);
    }

    void aListenerMayShowAnotherMenu()
    {
        // The wired choice opens the IP settings in place of its submenu.
        MenuRig rig;
        rig.controller->setMenuRoot(rig.root);
        QObject::connect(rig.wired, &OrvMenuItem::menuPrepareToActivated, rig.controller,
                         [&rig] { rig.controller->setMenuRoot(rig.ipSettings); });
        QSignalSpy typeLeft(rig.type, &OrvMenuItem::menuDeactivated);
        QSignalSpy ipLeft(rig.ipSettings, &OrvMenuItem::menuDeactivated);
        QVERIFY(rig.show());
        rig.pressAll(QStringLiteral("D OK OK"));
        QCOMPARE(rig.controller->menuRoot(), rig.ipSettings);
        QCOMPARE(rig.currentText(), QStringLiteral("IP_SOURCE"));
        QCOMPARE(typeLeft.count(), 1);
        // The separate menu has no parent: the back keys are the screen's,
        // which puts the root back with the network type current.
        rig.pressAll(QStringLiteral("B"));
        QCOMPARE(rig.screen.backs, 1);
        rig.controller->setMenuRootById(rig.root, 41);
        QCOMPARE(ipLeft.count(), 1);
        QCOMPARE(rig.controller->menuRoot(), rig.root);
        QCOMPARE(rig.currentText(), QStringLiteral("NETWORK_TYPE"));
    }

    void menuById_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("current");
        QTest::newRow("invalid id") << QVariant() << "ROOT" << "NETWORK_STATUS";
        QTest::newRow("unknown id") << QVariant(999) << "ROOT" << "NETWORK_STATUS";
        QTest::newRow("a submenu of the root") << QVariant(41) << "ROOT" << "NETWORK_TYPE";
        QTest::newRow("an empty submenu") << QVariant(43) << "NETWORK_TYPE" << "WIRELESS_INTERFACE";
        QTest::newRow("two levels down") << QVariant(46) << "ADVANCED" << "DEEP";
    }
    void menuById()
    {
        QFETCH(QVariant, id);
        QFETCH(QString, menu);
        QFETCH(QString, current);
        MenuRig rig;
        rig.controller->setMenuRootById(rig.root, id);
        QVERIFY(rig.show());
        QCOMPARE(rig.shownTitle(), menu);
        QCOMPARE(rig.currentText(), current);
        // Up from there stops at the root given.
        rig.pressAll(QStringLiteral("L L L"));
        QCOMPARE(rig.shownTitle(), QStringLiteral("ROOT"));
    }

    void entriesTriggerAndTakeTypedText()
    {
        MenuRig rig;
        rig.controller->setMenuRoot(rig.ipSettings);
        QSignalSpy sourceTriggered(rig.ipSource, &OrvActionItem::triggered);
        QSignalSpy ipTyped(rig.ip, &OrvActionItem::textEntered);
        QSignalSpy maskTyped(rig.mask, &OrvActionItem::textEntered);
        QVERIFY(rig.show());
        rig.pressAll(QStringLiteral("OK"));
        QCOMPARE(sourceTriggered.count(), 1);
        QVERIFY(!rig.controller->keyboardPanel());

        rig.pressAll(QStringLiteral("D OK"));
        OrvZuAlphaNumericKeyboardPanel *panel = rig.controller->keyboardPanel();
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(panel->titleText(), QStringLiteral("IP"));
        Q_EMIT panel->inputFinished(QStringLiteral("192.168.1.20"));
        QCOMPARE(ipTyped.count(), 1);
        QCOMPARE(ipTyped.first().first().toString(), QStringLiteral("192.168.1.20"));
        QVERIFY(!panel->isVisible());
        QTRY_VERIFY(rig.view->hasFocus());

        // Back on the keyboard closes it without an answer.
        rig.pressAll(QStringLiteral("OK"));
        QTRY_VERIFY(panel->isVisible() && panel->isAncestorOf(QApplication::focusWidget()));
        rig.press(Orv::Key_Back);
        QVERIFY(!panel->isVisible());
        QCOMPARE(ipTyped.count(), 1);
        QTRY_VERIFY(rig.view->hasFocus());
        QCOMPARE(rig.screen.backs, 0);

        // A disabled entry opens nothing.
        rig.pressAll(QStringLiteral("D"));
        if (rig.currentText() == QStringLiteral("MASK")) {
            rig.pressAll(QStringLiteral("OK"));
            QVERIFY(!panel->isVisible());
        }
        rig.mask->setEnabled(true);
        rig.mask->enterText(QStringLiteral("255.255.255.0"));
        QCOMPARE(maskTyped.count(), 1);
    }

    void outsideNamesAreRowsAsTheyCame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("markup") << QStringLiteral("<b>Home</b><script>x</script> &amp;");
        QTest::newRow("long") << QStringLiteral("Очень длинное имя сети Wi-Fi ").repeated(12);
        QTest::newRow("line breaks") << QStringLiteral("Cafe\nGuest\r\nNet");
    }
    void outsideNamesAreRowsAsTheyCame()
    {
        QFETCH(QString, name);
        MenuRig rig;
        rig.controller->setMenuRoot(rig.root);
        QAbstractItemModelTester tester(rig.view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.wireless->menuAction()->setData(name);
        rig.status->setText(name);
        QCOMPARE(rig.view->model()->index(0, 0).data().toString(), name);
        // The value beside a submenu's entry is the data of its entry.
        const QModelIndex typeRow = rig.view->model()->index(1, 0);
        QCOMPARE(typeRow.data(Qt::EditRole).toString(), QStringLiteral("WIRED_INTERFACE"));
        rig.type->menuAction()->setData(name);
        QCOMPARE(typeRow.data(Qt::EditRole).toString(), name);
        QCOMPARE(typeRow.data(Qt::UserRole).toString(), name);

        // Entries added to and taken from the menu shown follow.
        auto *added = new OrvActionItem;
        added->setText(name);
        rig.root->addAction(added);
        QCOMPARE(rig.view->model()->rowCount(), 4);
        delete added;
        QCOMPARE(rig.view->model()->rowCount(), 3);
        QVERIFY(rig.show());
        rig.pressAll(QStringLiteral("D D D D"));
        QCOMPARE(rig.currentText(), QStringLiteral("ADVANCED"));
    }

    void disabledEntriesDoNothing()
    {
        MenuRig rig;
        rig.type->menuAction()->setEnabled(false);
        rig.status->setEnabled(false);
        rig.controller->setMenuRoot(rig.root);
        QSignalSpy statusTriggered(rig.status, &OrvActionItem::triggered);
        QSignalSpy typeOpening(rig.type, &OrvMenuItem::menuPrepareToActivated);
        QVERIFY(!(rig.view->model()->flags(rig.view->model()->index(0, 0)) & Qt::ItemIsEnabled));
        QVERIFY(rig.show());
        rig.view->setCurrentIndex(rig.view->model()->index(0, 0));
        rig.pressAll(QStringLiteral("OK"));
        rig.view->setCurrentIndex(rig.view->model()->index(1, 0));
        rig.pressAll(QStringLiteral("OK R"));
        QCOMPARE(statusTriggered.count(), 0);
        QCOMPARE(typeOpening.count(), 0);
        QCOMPARE(rig.shownTitle(), QStringLiteral("ROOT"));
    }

    void aDeletedMenuEmptiesTheView()
    {
        MenuRig rig;
        rig.controller->setMenuRootById(rig.root, 46);
        QCOMPARE(rig.view->model()->rowCount(), 2);
        delete rig.advanced;
        QVERIFY(!rig.controller->menuRoot());
        QCOMPARE(rig.view->model()->rowCount(), 0);
        QVERIFY(rig.show());
        rig.pressAll(QStringLiteral("OK L B"));
        QCOMPARE(rig.screen.backs, 2);
    }
};

QTEST_MAIN(tst_OrvMenuController)
#include "tst_orvmenucontroller.moc"
