// The settings tree over the platform simulator's account: its profiles are
// listed, and a profile the platform adds arrives through the push channel,
// the client, the profile engine and the model's insert signals. Then the
// whole screen: keys walk from the start page to an output resolution,
// which comes back by itself when nobody confirms it.
#include "app/core/timezonescontroller.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "platform/client/orvsdpnotificationcontroller.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/orvsettingstreepage.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "settingsmodulerig.h"
#include "windowkeys.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

class tst_SettingsEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addedProfileAppears()
    {
        SettingsMenuRig rig(TestSettingsStb::desktopOutputs());
        OrvSettingsModel *model = rig.makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex change = rig.find({"USERS_MANAGMENT", "CHANGE"});
        QVERIFY(model->activate(change));
        QCOMPARE(rig.children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co"));

        QList<QHash<QString, QString>> rows{
            {{"id", "5"}, {"name", "Parents"}, {"isMaster", "1"}, {"isCurrent", "1"}, {"pin", "1111"}},
            {{"id", "9"}, {"name", "Kids & co"}, {"isMaster", "0"}, {"isCurrent", "0"}},
            {{"id", "11"}, {"name", QStringLiteral("Гости")}, {"isMaster", "0"}, {"isCurrent", "0"}}};
        rig.sim->setAnswer("ServiceAccount/list_profiles", SdpSimulator::okAnswer(rows));

        QStringList insertedTitles;
        connect(model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &parent, int first, int last) {
            if (model->itemForIndex(parent)->title != QStringLiteral("CHANGE"))
                return;
            for (int row = first; row <= last; ++row)
                insertedTitles << model->data(model->index(row, 0, parent)).toString();
        });
        rig.client->notificationController()->start();
        rig.sim->pushLine("c?commandType=Control&commandName=reloadUserProfiles");
        QTRY_VERIFY_WITH_TIMEOUT(insertedTitles.contains(QStringLiteral("Гости")), 10000);
        QCOMPARE(rig.children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co, Гости"));
    }

    // With no active window (a box without a window manager) the keys still
    // reach the tree page's list: Left and Back go up one level, and the
    // system settings warn once per entry, not on their sub-levels.
    void keysWalkTheTreeWithoutAnActiveWindow()
    {
        SettingsModuleRig rig;
        // As in the program: the window's screens are sub-windows, which
        // keep their focus widgets.
        OrvSubwindowManager::instance()->setRootWindow(&rig.window);
        const auto unroot = qScopeGuard([] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
        rig.start();
        QWidget *window = &rig.window;
        // Delivered at once: the root window takes the activation back from
        // the event loop, and the keys below come before that.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
        QVERIFY(!QGuiApplication::focusWindow());
        const auto press = [window](int key) { WindowKeys::press(window, key); };
        const auto warnings = [&rig] {
            int count = 0;
            for (const OrvNotificationPtr &queued : rig.notices.notifications())
                count += queued->header() == QStringLiteral("WARNING") ? 1 : 0;
            return count;
        };
        press(Qt::Key_Right); // "SYSTEM_SETTINGS"
        press(Qt::Key_Return);
        QCOMPARE(warnings(), 1);
        OrvSettingsTreePage *page = rig.widget()->treePage();
        QVERIFY(page->isVisible());
        press(Qt::Key_Return); // "VIDEO_OUTPUT"
        QCOMPARE(page->headerWidget()->subHeaderText(), QStringLiteral("VIDEO_OUTPUT"));
        press(Qt::Key_Left);
        QCOMPARE(page->headerWidget()->subHeaderText(), QString());
        press(Qt::Key_Return);
        press(int(Orv::Key_Back));
        QCOMPARE(page->headerWidget()->subHeaderText(), QString());
        QCOMPARE(rig.exits, 0);
        QCOMPARE(warnings(), 1);
        press(int(Orv::Key_Back)); // to the start page
        QVERIFY(!page->isVisible());
        press(Qt::Key_Return);
        QCOMPARE(warnings(), 2);
        QVERIFY(!QGuiApplication::focusWindow());
    }

    // A time zone list that failed to load is asked for again when the user
    // enters the entry, so the next OK opens it.
    void timeZonesAskedAgainWhenMissing()
    {
        SettingsModuleRig rig;
        rig.start();
        Zu::TimezonesController *zones = rig.modules.timezones();
        QVERIFY(zones);
        const QString path = QStringLiteral("/timezones/timezone_ru.csv");
        // Static files come from the platform's plain address, here the same.
        rig.menu.client->setInsecureConnectionSettings(rig.menu.client->connectionSettings());
        zones->load();
        // Not served: the list stays empty.
        QTRY_COMPARE(rig.menu.sim->requestsFor(path.mid(1)).size(), 1);
        QVERIFY(zones->timezoneCities().isEmpty());
        rig.menu.sim->setStaticFile(path, "Europe/Moscow|Moscow|(UTC+3)\nAsia/Omsk|Omsk|(UTC+6)\n");
        MenuItemBase *entry = rig.item({"MY_SETTINGS", "TIMEZONE_CITIES"});
        QVERIFY(entry);
        rig.activate(entry);
        QVERIFY(entry->children.isEmpty());
        QTRY_COMPARE(zones->timezoneCities().size(), 2);
        rig.activate(entry);
        QCOMPARE(entry->children.size(), 2);
        QCOMPARE(entry->children.first()->title, QStringLiteral("Moscow (UTC+3)"));
    }

    void keysWalkToAResolutionThatReverts()
    {
        SettingsModuleRig rig;
        SettingsMenuStb *stb = rig.menu.stb.get();
        stb->selectedOutput = OrvVideoOutput::HDMI;
        stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7), OrvStb::OutputMode(9)});
        stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
        rig.start();
        QWidget *window = &rig.window;
        const auto press = [window](int key) { WindowKeys::press(window, key); };
        press(Qt::Key_Right);  // "SYSTEM_SETTINGS"
        press(Qt::Key_Return);
        press(Qt::Key_Return); // "VIDEO_OUTPUT"
        press(Qt::Key_Down);
        press(Qt::Key_Return); // "RESOLUTION"
        OrvSettingsTreePage *page = rig.widget()->treePage();
        QCOMPARE(page->headerWidget()->subHeaderText(), QStringLiteral("VIDEO_OUTPUT / RESOLUTION"));
        int hdmiRow = 0;
        while (hdmiRow < stb->outputs.size() && stb->outputs.at(hdmiRow).type() != OrvVideoOutput::HDMI)
            ++hdmiRow;
        QVERIFY(hdmiRow < stb->outputs.size());
        for (int row = 0; row < hdmiRow; ++row)
            press(Qt::Key_Down);
        QCOMPARE(page->listView()->currentIndex().data().toString(), stb->outputs.at(hdmiRow).displayName());
        press(Qt::Key_Return); // the HDMI output
        QCOMPARE(page->listView()->currentIndex().data().toString(),
                 OrvStb::outputModeToDetailString(OrvStb::OutputMode(7)));
        press(Qt::Key_Down);

        orv_setFastTimeMultiplyer(100); // the 10 s countdown takes 100 ms
        QSignalSpy removed(&rig.notices, &OrvNotificationEngine::removed);
        stb->calls.clear();
        press(Qt::Key_Return);
        QCOMPARE(stb->calls, QStringList{"mode 64 9 1"});
        QVERIFY(rig.notices.contains(QStringLiteral("NewResolutionNote")));
        QCOMPARE(page->listView()->currentIndex().data(Qt::UserRole).toString(), MenuItemBase::Current);
        // Nobody presses "ACCEPT": the former mode comes back and the question goes.
        QTRY_COMPARE(stb->calls, (QStringList{"mode 64 9 1", "mode 64 7 1"}));
        orv_setFastTimeMultiplyer(0);
        QVERIFY(!rig.notices.contains(QStringLiteral("NewResolutionNote")));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(page->listView()->currentIndex().data(Qt::UserRole).toString(), QString());
        QCOMPARE(rig.model()->index(0, 0, page->listView()->rootIndex()).data(Qt::UserRole).toString(), MenuItemBase::Current);
    }
};

QTEST_MAIN(tst_SettingsEndToEnd)
#include "tst_settingsendtoend.moc"
