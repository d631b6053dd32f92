#include "app/core/orvapplicationmodule.h"
#include "core/orvconfig.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "settings/system/devicesmenumodule.h"
#include "widgets/orvzumenuwindow.h"

#include "windowkeys.h"

#include <QtCore/QEvent>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

// The devices menu in a shown window, keys through the window system.
class tst_DevicesMenuModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), QVariant());
        OrvSDP::instance()->setDeviceType(1);
    }

    // DLNA only where it is allowed on an over-the-top box; OK opens the
    // entry's browser, back and Home leave.
    void entries_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("dlnaAllowed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("exits");
        const QStringList both = {"FILES", "DLNA"};
        // The entries are tiles side by side: Right goes to the next one.
        QTest::newRow("DLNA allowed: second entry")
            << 2 << true << QList<int>{Qt::Key_Right, Qt::Key_Return} << both << QStringList{"openModule?name=DlnaBrowser"} << 0;
        QTest::newRow("DLNA allowed: files") << 2 << true << QList<int>{Qt::Key_Return} << both
                                             << QStringList{"openModule?name=FileBrowser"} << 0;
        QTest::newRow("DLNA not allowed") << 2 << false << QList<int>{Qt::Key_Right, Qt::Key_Return} << QStringList{"FILES"}
                                          << QStringList{"openModule?name=FileBrowser"} << 0;
        QTest::newRow("not over the top") << 1 << true << QList<int>{Qt::Key_Return} << QStringList{"FILES"}
                                          << QStringList{"openModule?name=FileBrowser"} << 0;
        QTest::newRow("back leaves") << 2 << true << QList<int>{0x0101000C} << both << QStringList() << 1;
        QTest::newRow("home leaves") << 1 << false << QList<int>{Qt::Key_Home} << QStringList{"FILES"} << QStringList() << 1;
    }
    void entries()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, dlnaAllowed);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, actions);
        QFETCH(int, exits);
        OrvSDP::instance()->setDeviceType(deviceType);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), dlnaAllowed);

        QWidget root;
        root.resize(1280, 720);
        Zu::DevicesMenuModule menu;
        menu.initView(&root);
        QAbstractItemModelTester tester(menu.menuModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        OrvStandardItemModel *model = menu.menuModel();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString();
        QCOMPARE(shown, texts);
        const QModelIndex files = model->index(0, 0);
        QCOMPARE(files.data(Zu::DevicesMenuModule::PictureRole).toString(), QStringLiteral(":/style/pix/devices/usb.png"));
        QCOMPARE(files.data(Zu::DevicesMenuModule::SelectedPictureRole).toString(),
                 QStringLiteral(":/style/pix/devices/usb_selected.png"));
        if (texts.size() > 1)
            QCOMPARE(model->index(1, 0).data(Zu::DevicesMenuModule::PictureRole).toString(),
                     QStringLiteral(":/style/pix/devices/dlna.png"));

        root.show();
        QApplication::setActiveWindow(&root);
        QVERIFY(QTest::qWaitForWindowActive(&root));
        menu.view()->show();
        menu.activate();
        QTRY_VERIFY(menu.menuWindow()->listView()->hasFocus());
        menu.menuWindow()->setCurrentIndex(files);
        QSignalSpy requested(&menu, &OrvApplicationModule::requestAction);
        QSignalSpy exited(&menu, &OrvApplicationModule::exit);
        for (int key : std::as_const(keys))
            WindowKeys::press(&root, key);
        QStringList sent;
        for (const QList<QVariant> &args : std::as_const(requested))
            sent << args.at(0).toString();
        QCOMPARE(sent, actions);
        QCOMPARE(exited.count(), exits);
    }

    // The header is set with the view and again on every language change.
    void headerFollowsTheLanguage()
    {
        QWidget root;
        Zu::DevicesMenuModule menu;
        menu.initView(&root);
        QCOMPARE(menu.menuWindow()->headerText(), QStringLiteral("DEVICES_MODULE_HEADER"));
        menu.menuWindow()->setHeaderText(QStringLiteral("stale"));
        QEvent change{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(&menu, &change);
        QCOMPARE(menu.menuWindow()->headerText(), QStringLiteral("DEVICES_MODULE_HEADER"));
    }
};

QTEST_MAIN(tst_DevicesMenuModule)
#include "tst_devicesmenumodule.moc"
