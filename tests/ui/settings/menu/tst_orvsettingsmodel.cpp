#include "settings/menu/devicemenuitems.h"
#include "settings/menu/orvsettingsmodel.h"
#include "settings/menu/profilemenuitems.h"

#include "orvlogcapture.h"
#include "settingsmenurig.h"

#include <QtCore/QPersistentModelIndex>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

class tst_OrvSettingsModel : public QObject
{
    Q_OBJECT

    OrvVideoOutputList desktop;
    std::unique_ptr<SettingsMenuRig> rig;

    static QByteArray profilesAnswer(const QList<QPair<int, QString>> &profiles)
    {
        QList<QHash<QString, QString>> rows;
        for (const auto &profile : profiles)
            rows.append({{QStringLiteral("id"), QString::number(profile.first)},
                         {QStringLiteral("name"), profile.second},
                         {QStringLiteral("isMaster"), profile.first == 5 ? QStringLiteral("1") : QStringLiteral("0")},
                         {QStringLiteral("isCurrent"), profile.first == 5 ? QStringLiteral("1") : QStringLiteral("0")}});
        return SdpSimulator::okAnswer(rows);
    }

    QStringList titles(const QStringList &path) const
    {
        QStringList out;
        for (const MenuItemBase *child : rig->item(path)->children)
            out << child->title;
        return out;
    }

private Q_SLOTS:
    void initTestCase() { desktop = TestSettingsStb::desktopOutputs(); }
    void init() { rig.reset(new SettingsMenuRig(desktop)); }
    void cleanup() { rig.reset(); }

    void indexesAndParents()
    {
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->columnCount(), 1);
        const QModelIndex system = model->index(1, 0);
        QCOMPARE(model->data(system).toString(), QStringLiteral("SYSTEM_SETTINGS"));
        QVERIFY(!model->index(1, 1).isValid());
        QVERIFY(!model->index(4, 0).isValid());
        QVERIFY(!model->index(-1, 0).isValid());
        QVERIFY(!model->parent(system).isValid());
        QVERIFY(model->itemForIndex(system)->parent);
        QCOMPARE(model->systemSettings(), model->itemForIndex(system));
        const QModelIndex factory = rig->find({"SYSTEM_SETTINGS", "FACTORY_SETTINGS"});
        QCOMPARE(model->parent(factory), system);
        QCOMPARE(model->rowCount(factory), 0);
        QCOMPARE(model->indexFromItem(model->itemForIndex(factory)), factory);
        QVERIFY(!model->indexFromItem(nullptr).isValid());
        QCOMPARE(model->itemForIndex(QModelIndex()), model->itemForIndex(model->parent(system)));
    }

    void roles()
    {
        OrvSettingsModel *model = rig->makeModel();
        model->setImageUrlPrefix(QStringLiteral(":/style/pix/settingsmenu/"));
        const QModelIndex about = model->index(3, 0);
        QCOMPARE(model->data(about, Qt::DecorationRole).toString(), QStringLiteral(":/style/pix/settingsmenu/about_program.png"));
        QCOMPARE(model->data(about, OrvSettingsModel::SelectedImageRole).toString(),
                 QStringLiteral(":/style/pix/settingsmenu/about_program_selected.png"));
        const QModelIndex factory = rig->find({"SYSTEM_SETTINGS", "FACTORY_SETTINGS"});
        QCOMPARE(model->data(factory, Qt::DecorationRole).toString(), QStringLiteral(":/style/pix/settingsmenu/"));
        QCOMPARE(model->data(factory, OrvSettingsModel::IdRole), QVariant(12));
        QVERIFY(!model->data(factory, OrvSettingsModel::EditValueRole).isValid());
        QCOMPARE(model->data(factory, OrvSettingsModel::PasswordModeRole), QVariant(0));
        QCOMPARE(model->data(factory, OrvSettingsModel::KeyboardButtonGroupsRole), QVariant(uint(0xffffffffu)));
        QVERIFY(!model->data(factory, 545).isValid());
        QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());

        const QModelIndex phone = rig->find({"MY_SETTINGS", "RECEIPT_OPTION", "SEND_TO_PHONE_NUMBER"});
        QCOMPARE(model->data(phone, Qt::UserRole).toString(), QStringLiteral("9xx1234567"));
        QCOMPARE(model->data(phone, OrvSettingsModel::EditValueRole), QVariant(QString("")));
        QCOMPARE(model->data(phone, OrvSettingsModel::KeyboardButtonGroupsRole), QVariant(36u));

        // The editor's PIN entry: password mode, and an empty keyboard.
        const QModelIndex edit = rig->find({"USERS_MANAGMENT", "EDIT"});
        QVERIFY(model->activate(edit));
        const QModelIndex parents = rig->find({"USERS_MANAGMENT", "EDIT", "Parents"});
        QVERIFY(model->activate(parents));
        const QModelIndex pin = rig->find({"USERS_MANAGMENT", "EDIT", "Parents", "PIN_CODE"});
        QCOMPARE(model->data(pin, OrvSettingsModel::PasswordModeRole), QVariant(1));
        QCOMPARE(model->data(pin, OrvSettingsModel::EditValueRole), QVariant(QString("")));
        QCOMPARE(model->data(pin, Qt::UserRole).toString(), QStringLiteral("****"));
    }

    void diskSizesOnlyForCustomItems()
    {
        OrvSettingsModel *model = rig->makeModel();
        MenuItemBase *factory = rig->item({"SYSTEM_SETTINGS", "FACTORY_SETTINGS"});
        factory->value = QStringLiteral("shown");
        factory->type = MenuItemBase::CustomDataItemType; // id 12: no custom value
        QCOMPARE(model->data(model->indexFromItem(factory), Qt::UserRole).toString(), QStringLiteral("shown"));
        auto *capacity = new SimpleMenuItem(QStringLiteral("HDD_CAPACITY"), 32, MenuItemBase::CustomDataItemType);
        capacity->value = QStringLiteral("not shown");
        model->insertItem(factory, 0, capacity);
        QVERIFY(model->data(model->indexFromItem(capacity), Qt::UserRole).toString() != QStringLiteral("not shown"));
    }

    void refusedEdits()
    {
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(model->lastEditError().isEmpty());
        const QModelIndex email = rig->find({"MY_SETTINGS", "RECEIPT_OPTION", "SEND_TO_EMAIL"});
        QVERIFY(!model->setData(email, QStringLiteral("user@mail.r")));
        QCOMPARE(model->lastEditError(), QStringLiteral("EMAIL_IS_INCORRECT"));
        QCOMPARE(rig->item({"MY_SETTINGS", "RECEIPT_OPTION", "SEND_TO_EMAIL"})->value, QStringLiteral("name@example.com"));
        const QModelIndex nickname = rig->find({"MY_SETTINGS", "SOCIAL_NETWORK", "ACCOUNT", "TELVORA", "SOCIAL_NETWORK_USER_NICKNAME"});
        QVERIFY(!model->setData(nickname, QStringLiteral("ab")));
        QCOMPARE(model->lastEditError(), QStringLiteral("STRING_LENGTH_MUST_BE_IN_RANGE 3 100"));
        // An accepted edit leaves the text of the last refusal.
        QVERIFY(model->setData(email, QStringLiteral("USER@MAIL.RU")));
        QCOMPARE(model->lastEditError(), QStringLiteral("STRING_LENGTH_MUST_BE_IN_RANGE 3 100"));
        QVERIFY(!model->setData(QModelIndex(), QStringLiteral("x")));
        // Simple items refuse, switches take only a bool.
        QVERIFY(!model->setData(rig->find({"SYSTEM_SETTINGS", "FACTORY_SETTINGS"}), QVariant()));
        const QModelIndex notify = rig->find({"SYSTEM_SETTINGS", "FIRMWARE_SETTINGS", "NOTIFY_NEW_FIRMWARE"});
        const bool notifying = rig->facade->isNewFirmwareNotification();
        QCOMPARE(model->data(notify, Qt::UserRole).toString(), notifying ? QStringLiteral("YES") : QStringLiteral("NO"));
        QVERIFY(!model->setData(notify, QStringLiteral("true")));
        QVERIFY(!model->setData(notify, 1));
        QVERIFY(model->setData(notify, !notifying));
        QCOMPARE(model->data(notify, Qt::UserRole).toString(), notifying ? QStringLiteral("NO") : QStringLiteral("YES"));
    }

    void lookupsById()
    {
        OrvSettingsModel *model = rig->makeModel();
        MenuItemBase *system = model->systemSettings();
        const int factoryRow = system->childRowById(12);
        QVERIFY(factoryRow >= 0);
        QCOMPARE(system->childRowById(QStringLiteral("12")), factoryRow); // converted to the id's type
        QCOMPARE(system->childRowById(QStringLiteral("twelve")), -1);
        QCOMPARE(system->childRowById(QVariant()), -1);
        MenuItemBase *audio = new MenuItemBase(QStringLiteral("AUDIO_OUTPUT"), 51);
        audio->appendRow(new SimpleMenuItem(QStringLiteral("AUDIO_DOWNMIX_ENABLE"), true));
        audio->appendRow(new SimpleMenuItem(QStringLiteral("AUDIO_DOWNMIX_DISABLE"), false));
        QCOMPARE(audio->childRowById(false), 1);
        QCOMPARE(audio->childRowById(true), 0);
        delete audio;
    }

    void notificationsReachEveryItem()
    {
        OrvSettingsModel *model = rig->makeModel();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        // An RF list and ratio lists in different branches all hear one event.
        MenuItemBase *about = rig->item({"ABOUT"});
        auto *first = new OutputAspectRatioMenuItem;
        first->value = MenuItemBase::Current;
        model->insertItem(about, 0, first);
        about->notityToAll(MenuItemBase::OutputAspectRatioChanged);
        QVERIFY(first->value.isEmpty());
        for (const MenuItemBase *ratio : rig->item({"SYSTEM_SETTINGS", "OUTPUT_ASPECT_RATIO"})->children)
            QVERIFY(ratio->value.isEmpty());
        model->notify(model->systemSettings(), MenuItemBase::AspectRatioChanged);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model->index(0, 0));
        QCOMPARE(changed.first().at(1).value<QModelIndex>(), model->index(3, 0));
    }

    void activationWarnsWhenRefused()
    {
        OrvLogCapture log;
        OrvSettingsModel *model = rig->makeModel();
        rig->client->account().accountType = QString::fromLatin1(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        QVERIFY(!model->activate(model->index(1, 0)));
        QVERIFY2(log.lines().join('\n').contains(QStringLiteral("Settings item \"SYSTEM_SETTINGS\" couldn't be activated")),
                 qPrintable(log.lines().join('\n')));
    }

    void removeRows()
    {
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QModelIndex users = rig->find({"USERS_MANAGMENT"});
        QVERIFY(!model->removeRows(3, 2, users));
        QVERIFY(!model->removeRows(-1, 1, users));
        QVERIFY(model->removeRows(2, 2, users));
        QCOMPARE(titles({"USERS_MANAGMENT"}), (QStringList{"CHANGE", "EDIT"}));
    }

    // The whole tree under the tester while the account's profiles change
    // and the rebuilt lists are open; persistent indexes into a rebuilt
    // list become invalid instead of dangling.
    void rebuildsReachTheViews()
    {
        SettingsChannelDouble &channels = rig->channels;
        channels.setChannels({SettingsChannelDouble::channel(7, 7, "News"), SettingsChannelDouble::channel(8, 12, "Sport")});
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy refreshed(model, &OrvSettingsModel::profileMenuRefreshed);

        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "CHANGE"})));
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "DELETE"})));
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "EDIT"})));
        QCOMPARE(titles({"USERS_MANAGMENT", "CHANGE"}), (QStringList{"Parents", "Kids & co"}));
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "EDIT", "Kids & co"})));
        model->refreshChildren(rig->find({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL"}));
        QCOMPARE(titles({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "CHANNEL_ACCESS"}),
                 (QStringList{"007 News", "012 Sport"}));
        const QPersistentModelIndex kids = rig->find({"USERS_MANAGMENT", "CHANGE", "Kids & co"});
        const QPersistentModelIndex channel = rig->find({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "CHANNEL_ACCESS", "007 News"});
        QVERIFY(kids.isValid() && channel.isValid());
        QVERIFY(inserted.size() > 0);

        // Added, renamed and removed on the platform, then reloaded.
        rig->sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                            profilesAnswer({{5, "Parents"}, {9, "Kids"}, {11, "Guests"}}));
        inserted.clear();
        rig->engine->reloadProfilesAndNotify();
        QCOMPARE(refreshed.size(), 1);
        QVERIFY(!kids.isValid());
        QVERIFY(!channel.isValid());
        QVERIFY(inserted.size() > 0 && removed.size() > 0);
        QCOMPARE(titles({"USERS_MANAGMENT", "CHANGE"}), (QStringList{"Parents", "Kids", "Guests"}));
        QCOMPARE(titles({"USERS_MANAGMENT", "EDIT"}), (QStringList{"Parents", "Kids", "Guests"}));
        QCOMPARE(titles({"USERS_MANAGMENT", "DELETE"}), (QStringList{"Parents", "Kids", "Guests"}));

        rig->sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"), profilesAnswer({{5, "Parents"}}));
        rig->engine->reloadProfilesAndNotify();
        QCOMPARE(titles({"USERS_MANAGMENT", "CHANGE"}), QStringList{"Parents"});

        // The device information rows are rebuilt on every opening.
        const QModelIndex about = rig->find({"ABOUT"});
        QVERIFY(model->activate(about));
        const QPersistentModelIndex mac = rig->find({"ABOUT", "MAC"});
        QVERIFY(mac.isValid());
        QVERIFY(model->activate(about));
        QVERIFY(!mac.isValid());
        QCOMPARE(model->rowCount(about), 8);
    }

    void removedProfileLeavesOnlyItsEntry()
    {
        rig->sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"),
                            profilesAnswer({{5, "Parents"}, {12, "Twelve"}, {120, "Hundred twenty"}}));
        rig->engine->reloadProfilesAndNotify();
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "DELETE"})));
        QCOMPARE(titles({"USERS_MANAGMENT", "DELETE"}), (QStringList{"Parents", "Twelve", "Hundred twenty"}));
        // No entry is "REMOVE_PROFILE?id=1" exactly: nothing goes.
        model->onProfileRemoved(OrvId(1));
        QCOMPARE(titles({"USERS_MANAGMENT", "DELETE"}), (QStringList{"Parents", "Twelve", "Hundred twenty"}));
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QVERIFY(rig->engine->deleteProfile(OrvId(12)));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(titles({"USERS_MANAGMENT", "DELETE"}), (QStringList{"Parents", "Hundred twenty"}));
    }

    void socialDeactivationRefreshesAccounts()
    {
        OrvSettingsModel *model = rig->makeModel();
        MenuItemBase *twitter = rig->item({"MY_SETTINGS", "SOCIAL_NETWORK", "ACCOUNT", "TWITTER"});
        twitter->refresh();
        QCOMPARE(twitter->value, QStringLiteral("NOT_ACTIVE"));
        rig->social.active.insert(1);
        Q_EMIT rig->social.deactivationFinished(2);
        QCOMPARE(twitter->value, QStringLiteral("ACTIVE"));
        Q_UNUSED(model);
    }

    void driveStatus()
    {
        OrvSettingsModel *model = rig->makeModel();
        model->setInternalDriveStatus(QStringLiteral("FORMATING...")); // no disk menu: nothing
        QVERIFY(!rig->item({"SYSTEM_SETTINGS", "INTERNAL_HARDDRIVE"}));
        auto *status = new HddStatusMenuItem(QStringLiteral("HDD_STATUS"));
        QCOMPARE(status->value, QStringLiteral("INVALID"));
        status->setCurrentOperation(QStringLiteral("FORMATING..."));
        QCOMPARE(status->value, QStringLiteral("FORMATING..."));
        QVERIFY(!status->setData(QStringLiteral("x")));
        status->setCurrentOperation(QString());
        QCOMPARE(status->value, QStringLiteral("INVALID"));
        delete status;
    }
};

QTEST_MAIN(tst_OrvSettingsModel)
#include "tst_orvsettingsmodel.moc"
