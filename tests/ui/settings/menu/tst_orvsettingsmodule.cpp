// The settings module over the settings tree, the platform simulator's
// account and the real facade: dispatch by item id, the device actions, the
// remote-control filter and the profile actions, with notices pressed the
// way the presenter presses them and modal dialogs answered by keys.
#include "account/orvpincheck.h"
#include "account/orvuserprofile.h"
#include "app/core/timezonescontroller.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "settings/menu/orvsettingstreepage.h"
#include "settings/menu/profilemenuitems.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzucountdowndialog.h"
#include "widgets/orvzudatetimedialog.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/orvzuuidialogs.h"

#include "orvlogcapture.h"
#include "settingsmodulerig.h"
#include "testhddstoragecontroller.h"
#include "windowkeys.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

namespace {

// A disk whose formatting is only counted.
class SettingsFormattingDisk : public TestHddStorageController
{
public:
    ~SettingsFormattingDisk() override { Helpers::setStorageController(nullptr); }
    int formats = 0;
    void formatHDD() override { ++formats; }
};

QString childrenOf(const MenuItemBase *parent)
{
    QStringList out;
    for (const MenuItemBase *child : parent->children)
        out << SettingsMenuRig::describe(child);
    return out.join(QStringLiteral(", "));
}

// Answers the next modal dialog with the keys once it shows.
void answerNextDialog(const QList<int> &keys)
{
    QTimer::singleShot(0, qApp, [keys] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        for (int key : keys)
            WindowKeys::press(dialog, key);
    });
}

// The HDMI output below "RESOLUTION", with its two modes 7 and 9 (7 in use).
MenuItemBase *hdmiModes(SettingsModuleRig *rig)
{
    MenuItemBase *resolution = rig->item({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"});
    for (MenuItemBase *output : resolution->children) {
        if (output->children.size() == 2)
            return output;
    }
    return nullptr;
}

void prepareHdmiModes(SettingsMenuStb *stb)
{
    stb->selectedOutput = OrvVideoOutput::HDMI;
    stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7), OrvStb::OutputMode(9)});
    stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
}

int requestCount(const SdpSimulator &sim, const QString &service)
{
    return int(sim.requestsFor(service).size());
}

// The value the list's row of that title shows (the renders' role 32).
QString shownValue(const OrvListView *list, const QString &title)
{
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
        const QModelIndex at = list->model()->index(row, 0, root);
        if (at.data().toString() == title)
            return at.data(32).toString();
    }
    return QStringLiteral("(no row %1)").arg(title);
}

// Down until the list's current row has that title.
void moveTo(QWidget *window, const OrvListView *list, const QString &title)
{
    for (int step = 0; step < 20 && list->currentIndex().data().toString() != title; ++step)
        WindowKeys::press(window, Qt::Key_Down);
    QCOMPARE(list->currentIndex().data().toString(), title);
}

} // namespace

class tst_OrvSettingsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsModuleRig> rig;

    // The zone list of the platform, loaded as the program loads it.
    void serveTimezones()
    {
        rig->menu.client->setInsecureConnectionSettings(rig->menu.client->connectionSettings());
        rig->menu.sim->setStaticFile(QStringLiteral("/timezones/timezone_ru.csv"),
                                     QStringLiteral("Europe/Moscow|Москва|(UTC+3)\nAsia/Omsk|Омск|(UTC+6)\n").toUtf8());
        Zu::TimezonesController *zones = rig->modules.timezones();
        QVERIFY(zones);
        zones->load();
        QTRY_COMPARE(zones->timezoneCities().size(), 2);
    }

private Q_SLOTS:
    void init() { rig.reset(new SettingsModuleRig); }

    void cleanup()
    {
        rig.reset();
        orv_setFastTimeMultiplyer(0);
        OrvZuCountdownDialog::setTickIntervalForTest(1000);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noProfileCreate"), false);
    }

    void actions_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("network settings") << QVariant(8) << "openOverlappingModule?name=NetworkSettings";
        QTest::newRow("diagnostics") << QVariant(47) << "activate Diagnostics";
        QTest::newRow("older video account") << QVariant(46) << "ACCOUNT_MODULE";
        QTest::newRow("format asks") << QVariant(31) << "note FORMAT_HDD_HEADER";
        QTest::newRow("unknown id") << QVariant(99) << "";
        QTest::newRow("id as text") << QVariant(QStringLiteral("8")) << "";
        QTest::newRow("id as double") << QVariant(8.0) << "";
        QTest::newRow("no id") << QVariant() << "";
    }
    void actions()
    {
        QFETCH(QVariant, id);
        QFETCH(QString, expected);
        rig->start();
        const QString account = rig->menu.client->isOtt()
                                    ? (rig->menu.client->murlaBound() ? QStringLiteral("MurlaLogout") : QStringLiteral("MurlaLogin"))
                                    : QStringLiteral("MultiScreen");
        expected.replace(QStringLiteral("ACCOUNT_MODULE"), QStringLiteral("activate without animation ") + account);
        rig->effects();
        rig->activate(rig->addEntry(QVariant(), id, QString(), MenuItemBase::ActionItemType));
        QCOMPARE(rig->effects(), expected);
    }

    // Each switch of the personal page flips its value on each choice.
    void personalSwitches_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("messages") << "MESSAGES_BAN" << "NOT_RECEIVE" << "RECEIVE";
        QTest::newRow("quality") << "TV_QUALITY_MONITORING" << "ENABLE" << "DISABLE";
        QTest::newRow("preview") << "CHANNEL_PREVIEW_ENABLED" << "ENABLE" << "DISABLE";
        QTest::newRow("rating") << "RATE_MOVIE" << "ENABLE" << "DISABLE";
    }
    void personalSwitches()
    {
        QFETCH(QString, title);
        QFETCH(QString, on);
        QFETCH(QString, off);
        rig->start();
        MenuItemBase *mySettings = rig->item({"MY_SETTINGS"});
        MenuItemBase *item = rig->item({"MY_SETTINGS", title});
        QVERIFY(item);
        Q_EMIT rig->widget()->startPageActivated(rig->index(mySettings));
        const QString before = item->value;
        QVERIFY(before == on || before == off);
        rig->activate(item);
        QCOMPARE(item->value, before == on ? off : on);
        rig->activate(item);
        QCOMPARE(item->value, before);
        // Nothing reaches the platform before the menu is left.
        QCOMPARE(rig->profileUpdates(), 0);
    }

    void submenus_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sort orders, no VOD module") << 5 << "SORT_BY_NAME 1, SORT_BY_RATING 3, SORT_BY_START_DATE 4" << "";
        QTest::newRow("graphic resolutions") << 20 << "SD 0 =CURRENT, HD 2" << "";
        QTest::newRow("infra-red ports") << 37 << "Internal IRDA 1, External IRDA 2" << "";
        QTest::newRow("factory settings asks") << 12 << "" << "note SETUP_FACTORY_SETTINGS_HEADER";
        QTest::newRow("unknown id") << 99 << "" << "";
    }
    void submenus()
    {
        QFETCH(int, id);
        QFETCH(QString, children);
        QFETCH(QString, expected);
        rig->start();
        rig->effects();
        MenuItemBase *entry = rig->addEntry(QVariant(), id, QString(), MenuItemBase::SubmenuItemType);
        rig->activate(entry);
        QCOMPARE(childrenOf(entry), children);
        QCOMPARE(rig->effects(), expected);
    }

    void listEntries_data()
    {
        QTest::addColumn<QVariant>("parentId");
        QTest::addColumn<QVariant>("entryId");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("valueAfter");
        const QString current = MenuItemBase::Current;
        QTest::newRow("graphic resolution asks") << QVariant(20) << QVariant(2) << "" << "note SET_GRAPHIC_RESOLUTION_HEADER 2" << "";
        QTest::newRow("graphic resolution current") << QVariant(20) << QVariant(2) << current << "" << current;
        QTest::newRow("external infra-red") << QVariant(37) << QVariant(2) << "" << "infrared 2, note EXTERNAL_IRDA_HEADER" << current;
        QTest::newRow("internal infra-red") << QVariant(37) << QVariant(1) << "" << "infrared 1" << current;
        QTest::newRow("infra-red current") << QVariant(37) << QVariant(2) << current << "" << current;
        QTest::newRow("infra-red without id") << QVariant(37) << QVariant() << "" << "" << "";
        QTest::newRow("RF output opens its list") << QVariant(38) << QVariant(40) << "" << "" << "";
        QTest::newRow("video output") << QVariant(38) << QVariant(32) << "" << "select 32" << "";
        QTest::newRow("video output current") << QVariant(38) << QVariant(32) << current << "" << current;
        QTest::newRow("RF channel") << QVariant(40) << QVariant() << "" << "select 1024" << "";
        QTest::newRow("RF channel current") << QVariant(40) << QVariant() << current << "" << current;
        QTest::newRow("aspect ratio current") << QVariant(39) << QVariant(1) << current << "" << current;
        QTest::newRow("downmix on") << QVariant(51) << QVariant(true) << "" << "downmix 2" << current;
        QTest::newRow("downmix off") << QVariant(51) << QVariant(false) << "" << "downmix 1" << current;
        QTest::newRow("downmix again") << QVariant(51) << QVariant(false) << current << "downmix 1" << current;
        QTest::newRow("unlisted parent: own id") << QVariant(77) << QVariant(12) << "" << "note SETUP_FACTORY_SETTINGS_HEADER" << "";
        QTest::newRow("parent id as text: own id") << QVariant(QStringLiteral("20")) << QVariant(12) << ""
                                                   << "note SETUP_FACTORY_SETTINGS_HEADER" << "";
        QTest::newRow("parent id 0") << QVariant(0) << QVariant(12) << "" << "note SETUP_FACTORY_SETTINGS_HEADER" << "";
    }
    void listEntries()
    {
        QFETCH(QVariant, parentId);
        QFETCH(QVariant, entryId);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(QString, valueAfter);
        rig->start();
        rig->effects();
        MenuItemBase *entry = rig->addEntry(parentId, entryId, value);
        rig->activate(entry);
        QCOMPARE(rig->effects(), expected);
        QCOMPARE(entry->value, valueAfter);
    }

    // The rows of a profile's editor are not entries of a list, whatever
    // the profile's id says: "SUBSCRIBE_PERMISSION" of profile 5 steps the
    // permission instead of choosing a sort order.
    void profileEditorRowsUnderAProfileWithAListId()
    {
        rig->start();
        MenuItemBase *edit = rig->item({"USERS_MANAGMENT", "EDIT"});
        QVERIFY(rig->model()->activate(rig->index(edit)));
        MenuItemBase *parents = rig->item({"USERS_MANAGMENT", "EDIT", "Parents"});
        QVERIFY(parents);
        QCOMPARE(parents->id, QVariant(5));
        rig->activate(parents);
        QVERIFY(rig->model()->activate(rig->index(parents)));
        MenuItemBase *subscribe = rig->item({"USERS_MANAGMENT", "EDIT", "Parents", "SUBSCRIBE_PERMISSION"});
        QVERIFY(subscribe);
        const QString before = subscribe->value;
        rig->activate(subscribe);
        QVERIFY(subscribe->value != before);
        QCOMPARE(subscribe->children.size(), 0);
    }

    void screenMargins_data()
    {
        QTest::addColumn<QVariantList>("margins");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("children");
        QTest::newRow("none") << QVariantList() << QVariant(20) << "";
        QTest::newRow("marked from the registry") << QVariantList{0, 20, 40} << QVariant(20)
                                                  << "0 PIXELS 0, 20 PIXELS 20 =CURRENT, 40 PIXELS 40";
        QTest::newRow("stored as text") << QVariantList{20, 40} << QVariant(QStringLiteral("40"))
                                        << "20 PIXELS 20, 40 PIXELS 40 =CURRENT";
        QTest::newRow("stored garbage") << QVariantList{20} << QVariant(QStringLiteral("abc")) << "20 PIXELS 20";
        QTest::newRow("nothing stored") << QVariantList{20} << QVariant() << "20 PIXELS 20";
        QTest::newRow("bad margins skipped") << QVariantList{QStringLiteral("abc"), -5, QStringLiteral("30")}
                                             << QVariant(30) << "30 PIXELS 30 =CURRENT";
    }
    void screenMargins()
    {
        QFETCH(QVariantList, margins);
        QFETCH(QVariant, stored);
        QFETCH(QString, children);
        if (stored.isValid())
            rig->registry.persistent.insert(QStringLiteral("screenMargin"), stored);
        rig->start(margins);
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "SCREEN_MARGINS"});
        QVERIFY(list);
        rig->activate(list);
        QCOMPARE(childrenOf(list), children);
    }

    void screenMarginChosen()
    {
        rig->start({0, 20});
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "SCREEN_MARGINS"});
        rig->activate(list);
        rig->activate(list->children.at(1));
        QCOMPARE(rig->registry.persistent.value(QStringLiteral("screenMargin")), QVariant(20));
        QCOMPARE(rig->window.contentsMargins(), QMargins(20, 20, 20, 20));
        QCOMPARE(childrenOf(list), QStringLiteral("0 PIXELS 0, 20 PIXELS 20 =CURRENT"));
    }

    // A resolution that needs no reboot is applied, and comes back unless
    // "ACCEPT" is pressed within the countdown.
    void resolutionConfirmation_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("ignored") << "" << 7;
        QTest::newRow("accepted") << "ACCEPT" << 9;
        QTest::newRow("cancelled") << "CANCEL" << 7;
    }
    void resolutionConfirmation()
    {
        QFETCH(QString, answer);
        QFETCH(int, modeAfter);
        SettingsMenuStb *stb = rig->menu.stb.get();
        stb->selectedOutput = OrvVideoOutput::HDMI;
        stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7), OrvStb::OutputMode(9)});
        stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
        rig->start();
        MenuItemBase *modes = nullptr;
        for (MenuItemBase *output : rig->item({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"})->children) {
            if (output->children.size() == 2)
                modes = output;
        }
        QVERIFY(modes);
        auto *timer = rig->module->findChild<QTimer *>(QStringLiteral("resolutionConfirmTimer"));
        QVERIFY(timer);
        orv_setFastTimeMultiplyer(100); // 100 ms instead of 10 s
        rig->effects();
        rig->activate(modes->children.at(1));
        QCOMPARE(stb->outputModes.value(OrvVideoOutput::HDMI), OrvStb::OutputMode(9));
        QVERIFY(timer->isActive());
        const OrvNotificationPtr note = rig->notices.notificationById(QStringLiteral("NewResolutionNote"));
        QVERIFY(note);
        QCOMPARE(note->header(), QStringLiteral("RESOLUTION_CONFIRM_HEADER"));
        QCOMPARE(note->defaultAction().text, QStringLiteral("CANCEL"));
        if (!answer.isEmpty())
            QVERIFY(rig->press(QStringLiteral("RESOLUTION_CONFIRM_HEADER"), answer));
        QTRY_VERIFY(!timer->isActive());
        QCOMPARE(stb->outputModes.value(OrvVideoOutput::HDMI), OrvStb::OutputMode(modeAfter));
        QVERIFY(!rig->notices.contains(QStringLiteral("NewResolutionNote")));
        if (modeAfter == 7)
            QCOMPARE(modes->children.at(0)->value, MenuItemBase::Current);
    }

    void resolutionCountdownIsTenSeconds()
    {
        prepareHdmiModes(rig->menu.stb.get());
        rig->start();
        MenuItemBase *modes = hdmiModes(rig.get());
        QVERIFY(modes);
        rig->activate(modes->children.at(1));
        auto *timer = rig->module->findChild<QTimer *>(QStringLiteral("resolutionConfirmTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        QVERIFY(rig->press(QStringLiteral("RESOLUTION_CONFIRM_HEADER"), QStringLiteral("ACCEPT")));
    }

    void resolutionWithReboot_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("disagree") << "DISAGREE" << "";
        QTest::newRow("agree") << "AGREE" << "mode 64 9 1, reboot";
    }
    void resolutionWithReboot()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        prepareHdmiModes(rig->menu.stb.get());
        rig->menu.stb->rebootOutputs = {OrvVideoOutput::HDMI};
        rig->start();
        rig->effects();
        MenuItemBase *modes = hdmiModes(rig.get());
        QVERIFY(modes);
        rig->activate(modes->children.at(1));
        QVERIFY(rig->notice(QStringLiteral("RESOLUTION_REBOOT_HEADER")));
        QCOMPARE(rig->notice(QStringLiteral("RESOLUTION_REBOOT_HEADER"))->defaultAction().text, QStringLiteral("DISAGREE"));
        QVERIFY(rig->press(QStringLiteral("RESOLUTION_REBOOT_HEADER"), answer));
        QCOMPARE(rig->effects(), expected);
        QVERIFY(!rig->module->findChild<QTimer *>(QStringLiteral("resolutionConfirmTimer"))->isActive());
    }

    void resolutionHashWithoutKeys_data()
    {
        QTest::addColumn<QVariant>("vout");
        QTest::newRow("empty hash") << QVariant(QVariantHash());
        QTest::newRow("no mode") << QVariant(QVariantHash{{QStringLiteral("outType"), 64}});
        QTest::newRow("type 0") << QVariant(QVariantHash{{QStringLiteral("outType"), 0}, {QStringLiteral("outMode"), 9}});
        QTest::newRow("not a hash") << QVariant(QStringLiteral("64"));
        QTest::newRow("nothing") << QVariant();
    }
    void resolutionHashWithoutKeys()
    {
        QFETCH(QVariant, vout);
        rig->start();
        rig->effects();
        QVERIFY(!rig->module->setOutputResolution(vout));
        MenuItemBase *entry = rig->addEntry(34, vout);
        rig->activate(entry);
        QCOMPARE(rig->effects(), QString());
        QVERIFY(!rig->module->findChild<QTimer *>(QStringLiteral("resolutionConfirmTimer"))->isActive());
    }

    void graphicResolution_data()
    {
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with reboot") << true << "graphics 2, rebootBox?";
        QTest::newRow("without reboot") << false << "graphics 2";
    }
    void graphicResolution()
    {
        QFETCH(bool, reboot);
        QFETCH(QString, expected);
        if (!reboot)
            rig->menu.stb->graphicsReboot.clear();
        rig->start();
        rig->effects();
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "GRAPHIC_RESOLUTION"});
        QVERIFY(list);
        rig->activate(list);
        rig->activate(list->children.at(1));
        QVERIFY(rig->press(QStringLiteral("SET_GRAPHIC_RESOLUTION_HEADER"), QStringLiteral("AGREE")));
        QCOMPARE(rig->effects(), expected);
    }

    void remoteList_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("markedRow");
        QTest::newRow("nothing stored") << QVariant() << 0;
        QTest::newRow("all remotes") << QVariant(QString()) << 0;
        QTest::newRow("a known remote") << QVariant(QStringLiteral("Zu_0x20FD")) << 2;
        QTest::newRow("no known remote") << QVariant(QStringLiteral("Zu_0xFFFF")) << 0;
        QTest::newRow("not a text") << QVariant(3221) << 0;
    }
    void remoteList()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, markedRow);
        rig->menu.stb->rcuSupported = true;
        if (stored.isValid())
            rig->registry.persistent.insert(QStringLiteral("exclusiveRCU"), stored);
        rig->start();
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "RCU_FILTER"});
        QVERIFY(list);
        rig->activate(list);
        QCOMPARE(list->children.size(), 6);
        QCOMPARE(list->children.at(0)->id, QVariant(QString()));
        QCOMPARE(list->children.at(2)->title, QStringLiteral("RCU_CODE_SET 3221"));
        for (int row = 0; row < list->children.size(); ++row)
            QCOMPARE(list->children.at(row)->value, row == markedRow ? MenuItemBase::Current : QString());
    }

    // The chosen remote is put in force before the countdown; only a
    // confirmation keeps it.
    void remoteChosen_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("kept");
        QTest::newRow("confirmed") << QList<int>{Qt::Key_Return} << true;
        QTest::newRow("Home") << QList<int>{Qt::Key_Home} << false;
        QTest::newRow("Back") << QList<int>{int(Orv::Key_Back)} << false;
        QTest::newRow("timed out") << QList<int>() << false;
    }
    void remoteChosen()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, kept);
        rig->menu.stb->rcuSupported = true;
        rig->start();
        QVERIFY(OrvZuUIDialogs::createDialogs(&rig->window));
        OrvPinPrompt::setInstance(&rig->menu.prompt);
        OrvZuCountdownDialog::setTickIntervalForTest(1);
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "RCU_FILTER"});
        rig->activate(list);
        rig->effects();
        if (!keys.isEmpty())
            answerNextDialog(keys);
        rig->activate(list->children.at(2));
        QCOMPARE(rig->effects(), kept ? QStringLiteral("rcu 3221") : QStringLiteral("rcu 3221, rcu 0"));
        QCOMPARE(list->children.at(2)->value, kept ? MenuItemBase::Current : QString());
        QCOMPARE(list->children.at(0)->value, kept ? QString() : MenuItemBase::Current);
        QCOMPARE(rig->registry.persistent.value(QStringLiteral("exclusiveRCU")),
                 kept ? QVariant(QStringLiteral("Zu_0x20FD")) : QVariant());
    }

    void remoteChoicesThatAskNothing()
    {
        rig->menu.stb->rcuSupported = true;
        rig->registry.persistent.insert(QStringLiteral("exclusiveRCU"), QStringLiteral("Zu_0x20FD"));
        rig->start();
        QCOMPARE(int(rig->menu.stb->rcuCode), 3221); // put in force at start-up
        QVERIFY(OrvZuUIDialogs::createDialogs(&rig->window));
        OrvPinPrompt::setInstance(&rig->menu.prompt);
        QSignalSpy countdowns(OrvZuUIDialogs::rcuCountdownDialog(), &QDialog::finished);
        MenuItemBase *list = rig->item({"SYSTEM_SETTINGS", "RCU_FILTER"});
        rig->activate(list);
        rig->effects();
        // The remote in force: nothing asked, nothing stored.
        rig->activate(list->children.at(2));
        QCOMPARE(rig->effects(), QStringLiteral("rcu 3221"));
        QCOMPARE(rig->registry.persistent.value(QStringLiteral("exclusiveRCU")), QVariant(QStringLiteral("Zu_0x20FD")));
        // All remotes: stored at once.
        rig->activate(list->children.at(0));
        QCOMPARE(rig->effects(), QStringLiteral("rcu 0"));
        QCOMPARE(rig->registry.persistent.value(QStringLiteral("exclusiveRCU")), QVariant(QString()));
        QCOMPARE(list->children.at(0)->value, MenuItemBase::Current);
        QCOMPARE(countdowns.count(), 0);
    }

    void creationRefused_data()
    {
        QTest::addColumn<bool>("childCurrent");
        QTest::addColumn<bool>("forbidden");
        QTest::addColumn<QString>("text");
        QTest::newRow("not the master") << true << false << "ONLY_MASTER_PROFILE_HAVE_TO_DO_IT";
        QTest::newRow("forbidden") << false << true << "PROFILE_CREATION_FORBIDDEN";
    }
    void creationRefused()
    {
        QFETCH(bool, childCurrent);
        QFETCH(bool, forbidden);
        QFETCH(QString, text);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noProfileCreate"), forbidden);
        if (childCurrent)
            QVERIFY(rig->menu.engine->setCurrentProfileNoPinCheck(rig->menu.engine->profile(OrvId(qint64(9)))));
        rig->start();
        MenuItemBase *create = rig->item({"USERS_MANAGMENT", "CREATE"});
        rig->activate(create);
        QCOMPARE(create->children.size(), 0);
        const OrvNotificationPtr note = rig->notice(QStringLiteral("CREATING_PROFILE"));
        QVERIFY(note);
        QCOMPARE(note->text(), text);
    }

    void creation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pinRequest");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("inserts");
        QTest::newRow("right PIN") << "Гости" << false << QStringList{"1111"} << false << "" << 1 << 1;
        QTest::newRow("wrong PIN, then cancelled") << "Гости" << false << QStringList{"0000"} << false << "" << 2 << 0;
        QTest::newRow("locked out") << "Гости" << false << QStringList{"1", "2", "3"} << false << "" << 3 << 0;
        QTest::newRow("platform refuses") << "Гости" << false << QStringList{"1111"} << true << "" << 1 << 1;
        QTest::newRow("empty name") << "" << false << QStringList{"1111"} << false << "EMPTY_NAME_ERROR_TEXT" << 0 << 0;
        QTest::newRow("existing name") << "Parents" << false << QStringList{"1111"} << false
                                       << "PROFILENAME_Parents_EXISTS_ERROR_TEXT" << 0 << 0;
        QTest::newRow("PIN request without a PIN") << "Гости" << true << QStringList{"1111"} << false
                                                   << "NEW_PROFILE_PIN_MISSING_ERROR_TEXT" << 0 << 0;
    }
    void creation()
    {
        QFETCH(QString, name);
        QFETCH(bool, pinRequest);
        QFETCH(QStringList, pins);
        QFETCH(bool, refused);
        QFETCH(QString, error);
        QFETCH(int, prompts);
        QFETCH(int, inserts);
        rig->menu.sim->setAnswer(QStringLiteral("Profile/insert_new"),
                                 refused ? SdpSimulator::errorAnswer(7, QStringLiteral("refused"))
                                         : SdpSimulator::okAnswer({{{QStringLiteral("IDS"), QStringLiteral("12")}}}));
        rig->menu.prompt.entries = pins;
        OrvLogCapture log;
        rig->start();
        MenuItemBase *create = rig->item({"USERS_MANAGMENT", "CREATE"});
        rig->activate(create);
        QVERIFY(create->children.size() > 0);
        auto *nameRow = static_cast<ProfileMenuItemBase *>(rig->item({"USERS_MANAGMENT", "CREATE", "NAME"}));
        QVERIFY(nameRow && nameRow->profile);
        // A new profile has neither a PIN nor a PIN request.
        QVERIFY(nameRow->profile->pin().isEmpty());
        QVERIFY(!nameRow->profile->pinEnabled());
        QCOMPARE(nameRow->profile->name(), QStringLiteral("USER"));
        nameRow->profile->setName(name);
        nameRow->profile->setPinEnabled(pinRequest);
        rig->effects();
        rig->leave(create);
        QCOMPARE(create->children.size(), 0);
        QCOMPARE(rig->menu.prompt.headers.size(), prompts);
        QCOMPARE(requestCount(*rig->menu.sim, QStringLiteral("Profile/insert_new")), inserts);
        const OrvNotificationPtr errorNote = rig->notice(QStringLiteral("ERROR"));
        QCOMPARE(errorNote ? errorNote->text() : QString(), error);
        if (refused)
            QVERIFY(!rig->notices.notifications().isEmpty());
        QCOMPARE(rig->menu.engine->profileNameExists(name), !name.isEmpty() && (name == "Parents" || (inserts == 1 && !refused)));
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QStringLiteral("1111")), qPrintable(line));
    }

    void leavingTheMenuDropsTheNewProfile()
    {
        rig->start();
        MenuItemBase *create = rig->item({"USERS_MANAGMENT", "CREATE"});
        rig->activate(create);
        QVERIFY(create->children.size() > 0);
        rig->module->deactivate();
        QCOMPARE(requestCount(*rig->menu.sim, QStringLiteral("Profile/insert_new")), 0);
        // The editor's rows went with the profile they edited.
        QCOMPARE(create->children.size(), 0);
        // Leaving "CREATE" afterwards finds nothing to send.
        rig->leave(create);
        QCOMPARE(rig->menu.prompt.headers.size(), 0);
    }

    // The editor of profile 9: quota in roubles, kept in kopecks.
    void purchaseLimit()
    {
        rig->start();
        MenuItemBase *edit = rig->item({"USERS_MANAGMENT", "EDIT"});
        QVERIFY(rig->model()->activate(rig->index(edit)));
        MenuItemBase *kids = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co"});
        rig->activate(kids);
        QVERIFY(rig->model()->activate(rig->index(kids)));
        OrvUserProfile *profile = rig->menu.engine->profile(OrvId(qint64(9)));
        QVERIFY(profile);
        profile->clearUpdatedValuesStatus();
        MenuItemBase *limit = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "PURCHASE_LIMIT"});
        QVERIFY(limit);
        rig->activate(limit);
        QCOMPARE(limit->children.size(), 5);
        MenuItemBase *isLimit = limit->children.at(0);
        MenuItemBase *period = limit->children.at(1);
        MenuItemBase *quota = limit->children.at(2);
        QCOMPARE(SettingsMenuRig::describe(isLimit), QStringLiteral("IS_LIMIT 26 =YES"));
        QCOMPARE(SettingsMenuRig::describe(quota), QStringLiteral("QUOTA 27 =500"));
        QCOMPARE(SettingsMenuRig::describe(limit->children.at(3)), QStringLiteral("CHANGE_DATE =-/-"));

        rig->edit(quota, QStringLiteral("150"));
        QCOMPARE(profile->purchaseLimitedQuota(), 15000);
        QCOMPARE(quota->value, QStringLiteral("150"));
        QVERIFY(profile->updatedValues().contains(OrvUserProfile::PurchaseLimitedQuota));

        // The largest quota still fits; one rouble more is refused.
        rig->edit(quota, QStringLiteral("1000000"));
        QCOMPARE(profile->purchaseLimitedQuota(), 100000000);
        QVERIFY(!rig->model()->setData(rig->index(quota), QStringLiteral("1000001")));

        // An unchanged period marks nothing.
        rig->edit(period, QString::number(profile->purchaseLimitedPeriod()));
        QVERIFY(!profile->updatedValues().contains(OrvUserProfile::PurchaseLimitedPeriod));
        QVERIFY(!rig->model()->setData(rig->index(period), QStringLiteral("5001")));
        rig->edit(period, QStringLiteral("5000"));
        QCOMPARE(profile->purchaseLimitedPeriod(), 5000);
        QVERIFY(profile->updatedValues().contains(OrvUserProfile::PurchaseLimitedPeriod));

        rig->activate(isLimit);
        QCOMPARE(isLimit->value, QStringLiteral("NO"));
        QCOMPARE(profile->isPurchaseLimited(), 0);
        rig->activate(isLimit);
        QCOMPARE(isLimit->value, QStringLiteral("YES"));

        // The changes go to the profile engine's PIN-checked sending once.
        QSignalSpy sending(rig->menu.engine, &OrvUserProfileEngine::wantToChangeProfileData);
        rig->module->deactivate();
        QCOMPARE(sending.count(), 1);
    }

    void watchingRange_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("accepted") << QList<int>{Qt::Key_0, Qt::Key_7, Qt::Key_3, Qt::Key_0, Qt::Key_Return}
                                  << "07:30" << "00:00";
        QTest::newRow("cancelled") << QList<int>{Qt::Key_0, Qt::Key_7, Qt::Key_Home} << "NOT_SET" << "NOT_SET";
    }
    void watchingRange()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, start);
        QFETCH(QString, end);
        rig->start();
        MenuItemBase *edit = rig->item({"USERS_MANAGMENT", "EDIT"});
        QVERIFY(rig->model()->activate(rig->index(edit)));
        MenuItemBase *kids = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co"});
        rig->activate(kids);
        QVERIFY(rig->model()->activate(rig->index(kids)));
        MenuItemBase *range = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "RANGE_WATCH"});
        QVERIFY(range);
        rig->activate(range);
        QCOMPARE(childrenOf(range), QStringLiteral("START_WATCH 17 =NOT_SET, END_WATCH 18 =NOT_SET, RESET_RANGE_WATCH_VIDEO 19 =RESET"));
        answerNextDialog(keys);
        rig->activate(range->children.at(0));
        QCOMPARE(range->children.at(0)->value, start);
        QCOMPARE(range->children.at(1)->value, end);
        OrvUserProfile *profile = rig->menu.engine->profile(OrvId(qint64(9)));
        QCOMPARE(profile->featureStartTime(OrvUserProfile::Playback).isValid(), start != QStringLiteral("NOT_SET"));

        rig->activate(range->children.at(2));
        QCOMPARE(childrenOf(range), QStringLiteral("START_WATCH 17 =NOT_SET, END_WATCH 18 =NOT_SET, RESET_RANGE_WATCH_VIDEO 19 =RESET"));
        QVERIFY(!profile->featureStartTime(OrvUserProfile::Playback).isValid());
    }

    void sortOrders()
    {
        rig->start();
        MenuItemBase *entry = rig->addEntry(QVariant(), 5, QString(), MenuItemBase::SubmenuItemType);
        rig->activate(entry);
        rig->activate(entry->children.at(1));
        QCOMPARE(childrenOf(entry), QStringLiteral("SORT_BY_NAME 1, SORT_BY_RATING 3 =CURRENT, SORT_BY_START_DATE 4"));
    }

    // Leaving the menu sends the current profile once, and only when it changed.
    void deactivationSendsChangesOnce()
    {
        rig->start();
        rig->module->deactivate();
        QCOMPARE(rig->profileUpdates(), 0);
        rig->module->activate();
        rig->activate(rig->item({"MY_SETTINGS", "MESSAGES_BAN"}));
        QCOMPARE(rig->profileUpdates(), 0);
        rig->module->deactivate();
        QCOMPARE(rig->profileUpdates(), 1);
        rig->module->activate();
        rig->module->deactivate();
        QCOMPARE(rig->profileUpdates(), 1);
        QVERIFY(rig->registry.flushes >= 3);
    }

    // From a child profile, erasing the disk or resetting the device takes
    // the master's PIN; with no master profile loaded, the account's.
    void deviceResetsFromAChildProfile_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<bool>("masterLoaded");
        QTest::addColumn<QString>("accountPin");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("prompts");
        QTest::newRow("master") << false << true << "4321" << QStringList() << true << 0;
        QTest::newRow("child, right PIN") << true << true << "4321" << QStringList{"1111"} << true << 1;
        QTest::newRow("child, child's PIN") << true << true << "4321" << QStringList{"2222"} << false << 2;
        QTest::newRow("child, cancelled") << true << true << "4321" << QStringList() << false << 1;
        QTest::newRow("no master: account PIN") << true << false << "4321" << QStringList{"4321"} << true << 1;
        QTest::newRow("no master: the child's PIN") << true << false << "4321" << QStringList{"2222"} << false << 2;
        QTest::newRow("no master, no account PIN: refused") << true << false << "" << QStringList{"2222"} << false << 0;
    }
    void deviceResetsFromAChildProfile()
    {
        QFETCH(bool, child);
        QFETCH(bool, masterLoaded);
        QFETCH(QString, accountPin);
        QFETCH(QStringList, pins);
        QFETCH(bool, done);
        QFETCH(int, prompts);
        SettingsFormattingDisk disk;
        rig->menu.client->account().pin = accountPin;
        const auto forgetPin = qScopeGuard([this] { rig->menu.client->account().pin.clear(); });
        if (!masterLoaded) {
            // The platform lists the child alone.
            rig->menu.sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                                     SdpSimulator::okAnswer({{{QStringLiteral("id"), QStringLiteral("9")},
                                                              {QStringLiteral("name"), QStringLiteral("Kids & co")},
                                                              {QStringLiteral("isMaster"), QStringLiteral("0")},
                                                              {QStringLiteral("isCurrent"), QStringLiteral("1")},
                                                              {QStringLiteral("pin"), QStringLiteral("2222")}}}));
            rig->menu.engine->load();
            QVERIFY(!rig->menu.engine->masterProfile());
        }
        if (child)
            QVERIFY(rig->menu.engine->setCurrentProfileNoPinCheck(rig->menu.engine->profile(OrvId(qint64(9)))));
        OrvLogCapture log;
        rig->start();
        for (const char *header : {"FORMAT_HDD_HEADER", "SETUP_FACTORY_SETTINGS_HEADER"}) {
            OrvPinCheck::resetForTest();
            rig->menu.prompt.entries = pins;
            rig->menu.prompt.headers.clear();
            if (QByteArray(header) == "FORMAT_HDD_HEADER")
                rig->activate(rig->addEntry(QVariant(), 31, QString(), MenuItemBase::ActionItemType));
            else
                rig->activate(rig->addEntry(QVariant(), 12));
            QVERIFY(rig->press(QString::fromLatin1(header), QStringLiteral("AGREE")));
            QCOMPARE(rig->menu.prompt.headers.size(), prompts);
        }
        QCOMPARE(disk.formats, done ? 1 : 0);
        QCOMPARE(rig->menu.stb->resets, done ? 1 : 0);
        QCOMPARE(rig->actions, done ? QStringList{"rebootBox?"} : QStringList());
        for (const QString &line : log.lines()) {
            for (const char *pin : {"1111", "2222", "4321"})
                QVERIFY2(!line.contains(QLatin1String(pin)), qPrintable(line));
        }
    }

    void formatResults()
    {
        SettingsFormattingDisk disk;
        rig->start();
        rig->effects();
        Q_EMIT disk.formatFailed(QStringLiteral("bad sector"));
        const OrvNotificationPtr failed = rig->notice(QStringLiteral("FORMAT_HDD_HEADER"));
        QVERIFY(failed);
        QCOMPARE(failed->text(), QStringLiteral("FORMAT_HDD_ERROR bad sector"));
        rig->effects();
        Q_EMIT disk.formatSuccess();
        QCOMPARE(rig->notice(QStringLiteral("FORMAT_HDD_HEADER"))->text(), QStringLiteral("FORMAT_HDD_SUCCESS"));
    }

    void noNewFirmware()
    {
        rig->start();
        rig->effects();
        QVERIFY(QMetaObject::invokeMethod(rig->module.get(), "onFirmwareChecked", Q_ARG(bool, false)));
        QCOMPARE(rig->effects(), QStringLiteral("note NO_NEW_FIRMWARE_HEADER"));
    }

    // The language, time zone and social networks entries show what is in
    // use, as the switches beside them do, from the page's first look.
    void personalValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("networks");
        QTest::addColumn<QString>("savedZone");
        QTest::addColumn<QString>("deviceZone");
        QTest::addColumn<QStringList>("expected"); // language, time zone, social networks
        QTest::newRow("zone given to the device, one network")
            << "ru_RU" << QList<int>{4} << "" << "Europe/Moscow"
            << QStringList{QStringLiteral("Русский"), QStringLiteral("Москва (UTC+3)"), "VKONTAKTE"};
        QTest::newRow("chosen zone, networks in menu order")
            << "en_GB" << QList<int>{8, 1} << "Asia/Omsk" << "Asia/Omsk"
            << QStringList{"English", QStringLiteral("Омск (UTC+6)"), "TWITTER, MAILRU"};
        QTest::newRow("zone without a label, no network")
            << "ru_RU" << QList<int>{} << "" << "Europe/Paris"
            << QStringList{QStringLiteral("Русский"), "Europe/Paris", "NO_ACTIVE_NETWORKS"};
        QTest::newRow("no zone, unknown language") << "xx" << QList<int>{} << "" << ""
                                                   << QStringList{"", "AUTO", "NO_ACTIVE_NETWORKS"};
    }
    void personalValues()
    {
        QFETCH(QString, locale);
        QFETCH(QList<int>, networks);
        QFETCH(QString, savedZone);
        QFETCH(QString, deviceZone);
        QFETCH(QStringList, expected);
        serveTimezones();
        rig->menu.engine->currentProfile()->setLocaleName(locale);
        rig->menu.social.active = QSet<int>(networks.cbegin(), networks.cend());
        if (!savedZone.isEmpty())
            rig->registry.setValue(QStringLiteral("timezoneCity"), savedZone, OrvRegistry::Persistent);
        rig->menu.stb->zone = deviceZone;
        rig->start();
        WindowKeys::press(&rig->window, Qt::Key_Return); // "MY_SETTINGS"
        const OrvListView *list = rig->widget()->treePage()->listView();
        const QStringList shown{shownValue(list, "LANGUAGE"), shownValue(list, "TIMEZONE_CITIES"),
                                shownValue(list, "SOCIAL_NETWORK")};
        QCOMPARE(shown, expected);
    }

    // A choice made below an entry shows on it when the user comes back.
    void personalValuesFollowChoices()
    {
        serveTimezones();
        rig->menu.engine->currentProfile()->setLocaleName(QStringLiteral("ru_RU"));
        connect(rig->menu.engine, &OrvUserProfileEngine::wantToUpdateLanguage, this,
                [this](const QString &name) { rig->menu.engine->setLocaleName(name); });
        rig->menu.stb->zone = QStringLiteral("Europe/Moscow");
        rig->start();
        QWidget *window = &rig->window;
        WindowKeys::press(window, Qt::Key_Return); // "MY_SETTINGS"
        const OrvListView *list = rig->widget()->treePage()->listView();

        moveTo(window, list, "TIMEZONE_CITIES");
        WindowKeys::press(window, Qt::Key_Return);
        moveTo(window, list, QStringLiteral("Омск (UTC+6)"));
        WindowKeys::press(window, Qt::Key_Return);
        WindowKeys::press(window, Qt::Key_Left);
        QCOMPARE(shownValue(list, "TIMEZONE_CITIES"), QStringLiteral("Омск (UTC+6)"));

        WindowKeys::press(window, Qt::Key_Up);
        moveTo(window, list, "LANGUAGE");
        WindowKeys::press(window, Qt::Key_Return);
        moveTo(window, list, "English");
        WindowKeys::press(window, Qt::Key_Return);
        WindowKeys::press(window, Qt::Key_Left);
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("LANGUAGE"));
        QCOMPARE(shownValue(list, "LANGUAGE"), QStringLiteral("English"));
    }

    // Back and Home leave from the start page only; Return never reaches
    // the module base; the page stays after the network settings.
    void keysAndActivation()
    {
        rig->start();
        OrvSettingsWidget *widget = rig->widget();
        QVERIFY(widget->startPage()->isVisible());
        WindowKeys::press(&rig->window, Qt::Key_Return); // opens "MY_SETTINGS"
        QVERIFY(widget->treePage()->isVisible());
        WindowKeys::press(&rig->window, Qt::Key_Home);
        QVERIFY(widget->startPage()->isVisible());
        QCOMPARE(rig->exits, 0);
        WindowKeys::press(&rig->window, int(Orv::Key_Back));
        QCOMPARE(rig->exits, 1);
        WindowKeys::press(&rig->window, Qt::Key_Home);
        QCOMPARE(rig->exits, 2);

        WindowKeys::press(&rig->window, Qt::Key_Right); // "SYSTEM_SETTINGS"
        WindowKeys::press(&rig->window, Qt::Key_Return);
        QVERIFY(widget->treePage()->isVisible());
        rig->activate(rig->addEntry(QVariant(), 8, QString(), MenuItemBase::ActionItemType));
        // The shell hides the view on leaving and shows it on coming back.
        rig->module->deactivate();
        rig->module->activate();
        QVERIFY(widget->treePage()->isVisibleTo(widget));
        QVERIFY(!widget->startPage()->isVisibleTo(widget));
        rig->module->deactivate();
        rig->module->activate();
        QVERIFY(widget->startPage()->isVisibleTo(widget));
        QVERIFY(!widget->treePage()->isVisibleTo(widget));
    }
};

QTEST_MAIN(tst_OrvSettingsModule)
#include "tst_orvsettingsmodule.moc"
