#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/mydevicesmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "settings/system/multiscreenmodule.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/windows/activationimagewidget.h"
#include "widgets/windows/loginpasswordinfowidget.h"
#include "widgets/windows/multiscreendevicesettingswidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/multiscreenview.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "memoryregistry.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "windowkeys.h"

#include <QtWidgets/QLabel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

const QString s_myUid = QStringLiteral("AA:BB:CC:00:00:01");
constexpr int BackKey = 0x0101000C;

struct Device
{
    int id;
    QString uid;
    QString type;
    QString name;
};

QList<Device> sampleGroup()
{
    return {
        // This box, listed by the platform in another case.
        {11, QStringLiteral("aa:bb:cc:00:00:01"), QStringLiteral("OTTSTB"), QStringLiteral("Гостиная")},
        {12, QStringLiteral("ipad-2"), QStringLiteral("IPAD"), QStringLiteral("<b>iPad</b> Маши")},
        {13, QStringLiteral("stb-3"), QStringLiteral("STB"), QStringLiteral("Кухня")},
        {14, QStringLiteral("tv-4"), QStringLiteral("SMARTTV"),
         QStringLiteral("Samsung Smart TV UE55 in the kitchen downstairs, next to the window")},
    };
}

class ShellDouble : public Zu::ApplicationControllerInterface
{
public:
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void activateModule(const QString &name, const QString &instructions) override
    {
        calls << QStringLiteral("activate %1 [%2]").arg(name, instructions);
    }

    Zu::DataModules *modules = nullptr;
    QStringList calls;
};

} // namespace

// The screen over the real client, gateway and group on the simulator, a
// real notification queue and a shell double; keys through the window system.
class tst_MultiScreenModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<Zu::DataModules> modules;
    std::unique_ptr<ShellDouble> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<Zu::MultiScreenModule> module;
    QList<Device> group;

    Orv::MyDevicesGroup *devicesGroup() const { return modules->myDevicesGroup(); }
    Zu::MultiScreenView *view() const { return module->multiScreenView(); }
    int state() const { return module->controller()->currentState(); }
    void key(int code) { WindowKeys::press(window.get(), code); }
    QList<SdpSimulator::Request> removals() const { return sim->requestsFor(QStringLiteral("ott/unlink_from_group")); }

    // The platform's answer: the group as it is now.
    QByteArray groupAnswer() const
    {
        QList<QHash<QString, QString>> rows;
        for (const Device &device : group)
            rows << QHash<QString, QString>{{QStringLiteral("ID"), QString::number(device.id)},
                                            {QStringLiteral("UID"), device.uid},
                                            {QStringLiteral("deviceType"), device.type},
                                            {QStringLiteral("terminalName"), device.name}};
        return SdpSimulator::okAnswer(rows);
    }

    void build(const QString &accountType = QString(), bool promotionOff = false)
    {
        client->account().accountType = accountType;
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("disableMenuItemPLIM"), promotionOff);
        module.reset(new Zu::MultiScreenModule(context.get()));
        module->initView(window.get());
    }
    // Opens the screen and waits for the group; false when it never came.
    bool open()
    {
        QSignalSpy loaded(devicesGroup(), &Orv::MyDevicesGroup::deviceListChanged);
        module->activate();
        OrvSubwindowManager::instance()->watchForShow(module->view());
        module->view()->show();
        return loaded.wait(10000) || loaded.count() > 0;
    }
    QModelIndex rowOf(const QString &uid) const
    {
        Zu::MyDevicesModel *model = module->devicesModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Zu::MyDevicesModel::UidRole).toString() == uid)
                return model->index(row, 0);
        }
        return QModelIndex();
    }
    // Makes the row current and chooses it with OK.
    void choose(const QModelIndex &index)
    {
        view()->listDeviceWidget()->listView()->setCurrentIndex(index);
        key(Qt::Key_Return);
    }
    QStringList actionTexts() const
    {
        QStringList texts;
        QAbstractItemModel *actions = view()->deviceSettingsWidget()->model();
        for (int row = 0; row < actions->rowCount(); ++row)
            texts << actions->index(row, 0).data().toString();
        return texts;
    }
    // Submits the action with the text on the last notice that has it.
    bool submit(const QString &text)
    {
        const QList<OrvNotificationPtr> queued = engine->notifications();
        for (auto it = queued.crbegin(); it != queued.crend(); ++it) {
            for (const OrvNotification::Action &action : (*it)->actions()) {
                if (action.text == text) {
                    engine->submit(*it, action);
                    return true;
                }
            }
        }
        return false;
    }
    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const OrvNotificationPtr &notice : engine->notifications())
            texts << notice->header() + QLatin1Char('|') + notice->text();
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        group = sampleGroup();
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadStandaloneRoutes();
        sim->setHandler(QStringLiteral("ott/list_group_devices"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = groupAnswer();
            return response;
        });
        factory.reset(new TestSubsystemFactory);
        factory->typedLayer = &Sdp::ClientTypedLayer::create;
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        OrvSDPAPI::setMyDeviceUID(s_myUid);
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        OrvSDPAPI::setDeviceType(Sdp::OttSetTopBox);
        client->account().activationNumber = QStringLiteral("5566");
        client->account().pin = QStringLiteral("9911");
        modules.reset(new Zu::DataModules);
        modules->create(client.get(), nullptr);
        QVERIFY(devicesGroup());
        shell.reset(new ShellDouble);
        shell->modules = modules.get();
        context.reset(new Zu::ApplicationContext);
        context->setAppController(shell.get());
        setGlobalApplicationContext(context.get());
        engine.reset(new OrvNotificationEngine);
        OrvNotificationEngine::setInstance(engine.get());
        window.reset(new QWidget);
        window->resize(1280, 720);
        OrvSubwindowManager::instance()->setRootWindow(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        module.reset();
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        window.reset();
        OrvNotificationEngine::setInstance(nullptr);
        engine.reset();
        setGlobalApplicationContext(nullptr);
        context.reset();
        shell.reset();
        modules.reset();
        client.reset();
        factory.reset();
        sim.reset();
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("disableMenuItemPLIM"), QVariant());
        OrvSDPAPI::setMyDeviceUID(QString());
        OrvSDPAPI::setSan(QString());
        OrvSDPAPI::setDeviceType(Sdp::SetTopBox);
        registry.reset();
    }

    // The promotion leads the list unless configured off or the account is
    // limited or corporate; choosing it opens its screen.
    void promotionRow_data()
    {
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<bool>("configuredOff");
        QTest::addColumn<bool>("shown");
        QTest::newRow("private account") << QStringLiteral("private") << false << true;
        QTest::newRow("configured off") << QStringLiteral("private") << true << false;
        QTest::newRow("hotel") << QStringLiteral("hotel") << false << false;
        QTest::newRow("legal entity") << QStringLiteral("legal") << false << false;
        QTest::newRow("corporate") << QStringLiteral("corp") << false << false;
    }
    void promotionRow()
    {
        QFETCH(QString, accountType);
        QFETCH(bool, configuredOff);
        QFETCH(bool, shown);
        build(accountType, configuredOff);
        QAbstractItemModelTester tester(module->devicesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(open());
        Zu::MyDevicesModel *model = module->devicesModel();
        QCOMPARE(model->rowCount(), int(group.size()) + (shown ? 1 : 0));
        const QModelIndex first = model->index(0, 0);
        QCOMPARE(first.data().toString() == QLatin1String("PROMO_PLIM"), shown);
        QCOMPARE(first.data(Zu::MyDevicesModel::IsDeviceRole).toBool(), !shown);
        if (!shown)
            return;
        QCOMPARE(first.data(Zu::MyDevicesModel::TypeRole).toInt(), 4);
        QCOMPARE(first.data(Qt::DecorationRole).toString(), QStringLiteral(":/style/pix/plim/promo_plim.png"));
        QCOMPARE(first.data(Zu::MyDevicesModel::SelectedImageRole).toString(),
                 QStringLiteral(":/style/pix/plim/promo_plim_selected.png"));
        choose(first);
        QCOMPARE(shell->calls, QStringList{QStringLiteral("activate Plim []")});
        QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
    }

    // What each device offers: IPTV boxes nothing (a notice), this
    // over-the-top box only "back", every other device its removal.
    void deviceRows_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("actions"); // empty: the no-actions notice
        QTest::addColumn<QString>("shownName");
        QTest::newRow("this over-the-top box") << QStringLiteral("aa:bb:cc:00:00:01") << QStringLiteral("OTTSTB")
                                               << QStringList{"MULTISCREEN_BACK"} << QStringLiteral("Гостиная *");
        QTest::newRow("another IPTV box") << QStringLiteral("stb-3") << QStringLiteral("STB") << QStringList()
                                          << QStringLiteral("Кухня");
        QTest::newRow("this IPTV box") << QStringLiteral("aa:bb:cc:00:00:01") << QStringLiteral("STB") << QStringList()
                                       << QStringLiteral("Гостиная *");
        QTest::newRow("a tablet") << QStringLiteral("ipad-2") << QStringLiteral("IPAD")
                                  << QStringList{"MULTISCREEN_REMOVE_DEVICE"} << QStringLiteral("<b>iPad</b> Маши");
        QTest::newRow("another over-the-top box") << QStringLiteral("tv-4") << QStringLiteral("OTTSTB")
                                                  << QStringList{"MULTISCREEN_REMOVE_DEVICE"} << sampleGroup().value(3).name;
    }
    void deviceRows()
    {
        QFETCH(QString, uid);
        QFETCH(QString, type);
        QFETCH(QStringList, actions);
        QFETCH(QString, shownName);
        for (Device &device : group) {
            if (device.uid == uid)
                device.type = type;
        }
        build();
        QVERIFY(open());
        QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
        QCOMPARE(view()->headerText(), QStringLiteral("MULTISCREEN"));
        QCOMPARE(view()->subHeaderText(), QStringLiteral("LIST_GROUP_HEADER"));
        QCOMPARE(view()->listDeviceWidget()->description(), QStringLiteral("LIST_GROUP_DESCRIPTION"));
        const QModelIndex row = rowOf(uid);
        QVERIFY(row.isValid());
        QCOMPARE(row.data().toString(), shownName);
        QCOMPARE(row.data(Zu::MyDevicesModel::IsMyStbRole).toBool(), uid == QLatin1String("aa:bb:cc:00:00:01"));
        QCOMPARE(row.data(Qt::DecorationRole).toString(),
                 module->devicesModel()->internetImagePrefix() + type.toLower() + QStringLiteral(".png"));
        choose(row);
        if (actions.isEmpty()) {
            QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
            QCOMPARE(noticeTexts(), QStringList{QStringLiteral("ATTENTION|NO_AVAILABLE_ACTIONS")});
            return;
        }
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceSettingsState));
        QCOMPARE(view()->currentWidget(), view()->deviceSettingsWidget());
        QTRY_VERIFY(view()->deviceSettingsWidget()->listView()->hasFocus());
        QCOMPARE(actionTexts(), actions);
        QCOMPARE(view()->subHeaderText(), QStringLiteral("LIST_GROUP_HEADER / ") + shownName);
        QCOMPARE(view()->deviceSettingsWidget()->description(),
                 QStringLiteral("DEVICES_DESCRIPTION_%1_%2").arg(shownName, row.data(Zu::MyDevicesModel::UidRole).toString()));
        QCOMPARE(view()->deviceSettingsWidget()->activationNumber(), QStringLiteral("5566"));
        QCOMPARE(view()->deviceSettingsWidget()->activationCode(), QStringLiteral("9911"));
        // Shown in the login table, each after its caption.
        const Zu::LoginPasswordInfoWidget *table = view()->deviceSettingsWidget()->activationTable();
        QVERIFY(table->isVisible());
        QVERIFY(view()->deviceSettingsWidget()->rect().contains(table->geometry()));
        QCOMPARE(table->loginHeaderLabel()->text(), QStringLiteral("DEVICE_SETTINGS_LOGIN_HEADER"));
        QCOMPARE(table->loginLabel()->text(), QStringLiteral("5566"));
        QCOMPARE(table->passwordHeaderLabel()->text(), QStringLiteral("DEVICE_SETTINGS_PASSWORD_HEADER"));
        QCOMPARE(table->passwordLabel()->text(), QStringLiteral("9911"));
        QVERIFY(table->loginLabel()->x() > table->loginHeaderLabel()->geometry().right());
        // Back returns to the list, Back again leaves the screen.
        QSignalSpy exited(module.get(), &OrvApplicationModule::exit);
        key(BackKey);
        QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
        QCOMPARE(view()->currentWidget(), view()->listDeviceWidget());
        QCOMPARE(exited.count(), 0);
        key(Qt::Key_Home);
        QCOMPARE(state(), int(Zu::MultiScreenModule::InitialState));
        QCOMPARE(exited.count(), 1);
        QVERIFY(removals().isEmpty());
    }

    // The removal asks first; only "REMOVE_DEVICE_AGREE" sends it, for the
    // device chosen then, even when a reload has reordered the list since.
    void removal_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reloadBetween");
        QTest::addColumn<QString>("removedId"); // empty: nothing sent
        QTest::newRow("agree") << QStringLiteral("REMOVE_DEVICE_AGREE") << false << QStringLiteral("12");
        QTest::newRow("cancel") << QStringLiteral("CANCEL") << false << QString();
        QTest::newRow("reload before agreeing") << QStringLiteral("REMOVE_DEVICE_AGREE") << true << QStringLiteral("12");
    }
    void removal()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reloadBetween);
        QFETCH(QString, removedId);
        build();
        QVERIFY(open());
        choose(rowOf(QStringLiteral("ipad-2")));
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceSettingsState));
        QTRY_VERIFY(view()->deviceSettingsWidget()->listView()->hasFocus());
        key(Qt::Key_Return);
        QCOMPARE(noticeTexts(), QStringList{QStringLiteral("REMOVE_DEVICE_CAPTION|REMOVE_DEVICE_TEXT")});
        const OrvNotificationPtr notice = engine->notifications().first();
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QCOMPARE(notice->defaultAction().text, QStringLiteral("CANCEL"));
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceSettingsState));
        if (reloadBetween) {
            // The tablet moves to the end; the row it had shows another device.
            group.append(group.takeAt(1));
            QSignalSpy changed(devicesGroup(), &Orv::MyDevicesGroup::deviceListChanged);
            devicesGroup()->load();
            QVERIFY(changed.wait(10000));
            QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
            // The row the tablet had now shows the IPTV box, and is current.
            const QModelIndex sameRow = module->devicesModel()->index(2, 0);
            QCOMPARE(sameRow.data(Zu::MyDevicesModel::UidRole).toString(), QStringLiteral("stb-3"));
            view()->listDeviceWidget()->listView()->setCurrentIndex(sameRow);
        }
        QVERIFY(submit(answer));
        if (removedId.isEmpty()) {
            QTest::qWait(0);
            QVERIFY(removals().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(removals().size(), 1, 10000);
        QCOMPARE(removals().first().item(QStringLiteral("ID")), removedId);
        // The group drops the device once the platform agrees.
        QTRY_VERIFY_WITH_TIMEOUT(!rowOf(QStringLiteral("ipad-2")).isValid(), 10000);
        QCOMPARE(module->devicesModel()->rowCount(), int(group.size()));
    }

    // Failed group requests, by code, while the screen is active.
    void failures_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << 10200 << QStringLiteral("bad pin") << QStringLiteral("WRONG_PASSWORD");
        QTest::newRow("too many devices") << 10201 << QStringLiteral("limit") << QStringLiteral("TOO_MANY_DEVICE");
        QTest::newRow("other code") << 42 << QStringLiteral("X <i>y</i>") << QStringLiteral("UNKNOWN_ERROR_X <i>y</i>");
    }
    void failures()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, text);
        sim->setAnswer(QStringLiteral("ott/unlink_from_group"), SdpSimulator::errorAnswer(code, message));
        build();
        QVERIFY(open());
        choose(rowOf(QStringLiteral("tv-4")));
        QTRY_VERIFY(view()->deviceSettingsWidget()->listView()->hasFocus());
        key(Qt::Key_Return);
        QSignalSpy failed(devicesGroup(), &Orv::MyDevicesGroup::operationFailed);
        QVERIFY(submit(QStringLiteral("REMOVE_DEVICE_AGREE")));
        QVERIFY(failed.wait(10000));
        QCOMPARE(noticeTexts().last(), QStringLiteral("CONNECT_DEVICE_HEADER|") + text);
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceSettingsState));
        QVERIFY(rowOf(QStringLiteral("tv-4")).isValid());

        // Left, the screen reports nothing more.
        module->deactivate();
        const int notices = int(engine->notifications().size());
        Q_EMIT devicesGroup()->operationFailed(code, message);
        QCOMPARE(int(engine->notifications().size()), notices);
    }

    // A change of the group while a device is shown returns to the list,
    // described afresh.
    void groupChangeReturnsToTheList()
    {
        OrvSDPAPI::setDeviceType(Sdp::SetTopBox);
        build();
        QVERIFY(open());
        QCOMPARE(view()->listDeviceWidget()->description(), QStringLiteral("LIST_GROUP_IPTV_DESCRIPTION_5566_9911"));
        choose(rowOf(QStringLiteral("ipad-2")));
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceSettingsState));
        view()->listDeviceWidget()->setDescription(QString());
        group.removeLast();
        QSignalSpy changed(devicesGroup(), &Orv::MyDevicesGroup::deviceListChanged);
        devicesGroup()->load();
        QVERIFY(changed.wait(10000));
        QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
        QCOMPARE(view()->currentWidget(), view()->listDeviceWidget());
        QCOMPARE(view()->listDeviceWidget()->description(), QStringLiteral("LIST_GROUP_IPTV_DESCRIPTION_5566_9911"));
        QCOMPARE(module->devicesModel()->rowCount(), int(group.size()) + 1);
        QVERIFY(view()->listDeviceWidget()->currentIndex().isValid());
    }

    // A fixed row of type 0 leads to the device kinds and from there to the
    // activation entry: back returns to the kinds, "CONNECT" moves this box
    // to the account typed, "CANCEL" returns to the list.
    void moveThisBoxToAnotherAccount()
    {
        build(QString(), true);
        module->devicesModel()->addFixedItem(QStringLiteral("MOVE"), 0, QStringLiteral(":/style/pix/multiscreen/move"));
        QVERIFY(open());
        choose(module->devicesModel()->index(0, 0));
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceKindListState));
        Zu::MultiScreenListWidget *list = view()->listDeviceWidget();
        QCOMPARE(list->mode(), Zu::MultiScreenListWidget::DeviceKindListMode);
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->description(), QStringLiteral("MOVE_DEVICE_DESCRIPTION"));
        QCOMPARE(view()->subHeaderText(), QStringLiteral("LIST_GROUP_HEADER / Гостиная / MOVE_DEVICE_HEADER"));

        choose(list->model()->index(1, 0));
        QCOMPARE(state(), int(Zu::MultiScreenModule::ActivationState));
        Zu::MultiScreenInputActivationWidget *entry = view()->activationWidget();
        QCOMPARE(view()->currentWidget(), entry);
        QCOMPARE(entry->description(), QStringLiteral("INPUT_ACTIVATION_DESCRIPTION_FOR_STB_MULTISCREEN_STB"));
        QTRY_VERIFY(entry->activationNumberLineEdit()->hasFocus());
        // The device and its activation pictures beside the fields.
        QVERIFY(entry->pictures()->isVisible());
        QVERIFY(entry->rect().contains(entry->pictures()->geometry()));
        QVERIFY(entry->pictures()->geometry().left() > entry->activationNumberLineEdit()->geometry().right());
        key(BackKey);
        QCOMPARE(state(), int(Zu::MultiScreenModule::DeviceKindListState));
        QCOMPARE(list->currentIndex().row(), 1);
        key(Qt::Key_Return);
        QCOMPARE(state(), int(Zu::MultiScreenModule::ActivationState));

        sim->setAnswer(QStringLiteral("ott/link_to_group"), SdpSimulator::errorAnswer(10201, QStringLiteral("limit")));
        QTRY_VERIFY(entry->activationNumberLineEdit()->hasFocus());
        WindowKeys::type(window.get(), QStringLiteral("7700123"));
        key(Qt::Key_Down);
        QTRY_VERIFY(entry->activationCodeLineEdit()->hasFocus());
        WindowKeys::type(window.get(), QStringLiteral("5150"));
        key(Qt::Key_Down);
        QTRY_VERIFY(entry->buttonBox()->hasFocus());
        QSignalSpy failed(devicesGroup(), &Orv::MyDevicesGroup::operationFailed);
        key(Qt::Key_Return);
        QVERIFY(failed.wait(10000));
        const QList<SdpSimulator::Request> links = sim->requestsFor(QStringLiteral("ott/link_to_group"));
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first().item(QStringLiteral("activationNumber")), QStringLiteral("7700123"));
        QCOMPARE(links.first().item(QStringLiteral("pin")), QStringLiteral("5150"));
        QCOMPARE(noticeTexts().last(), QStringLiteral("CONNECT_DEVICE_HEADER|TOO_MANY_DEVICE"));
        QCOMPARE(state(), int(Zu::MultiScreenModule::ActivationState));

        module->onActivationButtonPressed(51);
        QCOMPARE(state(), int(Zu::MultiScreenModule::GroupListState));
        QCOMPARE(list->mode(), Zu::MultiScreenListWidget::GroupListMode);
        QCOMPARE(list->model(), static_cast<QAbstractItemModel *>(module->devicesModel()));
    }
};

QTEST_MAIN(tst_MultiScreenModule)
#include "tst_multiscreenmodule.moc"
