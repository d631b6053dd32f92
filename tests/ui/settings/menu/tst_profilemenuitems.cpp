#include "account/orvadultdurationlimit.h"
#include "account/orvplaybackdurationlimit.h"
#include "settings/menu/profilemenuitems.h"

#include "orvlogcapture.h"
#include "settingsmenurig.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

class tst_ProfileMenuItems : public QObject
{
    Q_OBJECT

    OrvVideoOutputList desktop;
    std::unique_ptr<SettingsMenuRig> rig;

    struct ProfileRow
    {
        int id;
        const char *name;
        bool master;
        bool current;
        const char *pin;
    };
    void setProfiles(const QList<ProfileRow> &profiles)
    {
        QList<QHash<QString, QString>> rows;
        for (const ProfileRow &p : profiles)
            rows.append({{"id", QString::number(p.id)},
                         {"name", QString::fromUtf8(p.name)},
                         {"isMaster", p.master ? "1" : "0"},
                         {"isCurrent", p.current ? "1" : "0"},
                         {"pin", QString::fromLatin1(p.pin)}});
        rig->sim->setAnswer("ServiceAccount/list_profiles", SdpSimulator::okAnswer(rows));
        rig->engine->reloadProfilesAndNotify();
    }
    // Records queued by pointer land in the double's list, shared ones in
    // the engine's own queue.
    const OrvNotification *lastRecord() const
    {
        const QList<OrvNotificationPtr> shared = rig->notifications.notifications();
        if (!shared.isEmpty())
            return shared.last().data();
        return rig->notifications.queue.isEmpty() ? nullptr : rig->notifications.queue.last();
    }
    QString lastNotice() const
    {
        const OrvNotification *last = lastRecord();
        return last ? last->header() + " / " + last->text() : QString();
    }
    void clearNotices()
    {
        qDeleteAll(rig->notifications.queue);
        rig->notifications.queue.clear();
        for (const OrvNotificationPtr &shared : rig->notifications.notifications())
            static_cast<OrvNotificationEngine &>(rig->notifications).remove(shared);
    }
    MenuItemBase *openEditor(const QString &profile)
    {
        MenuItemBase *edit = rig->item({"USERS_MANAGMENT", "EDIT"});
        if (!rig->model->activate(rig->model->indexFromItem(edit)))
            return nullptr;
        MenuItemBase *entry = rig->item({"USERS_MANAGMENT", "EDIT", profile});
        return entry && rig->model->activate(rig->model->indexFromItem(entry)) ? entry : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { desktop = TestSettingsStb::desktopOutputs(); }
    void init() { rig.reset(new SettingsMenuRig(desktop)); }
    void cleanup() { rig.reset(); }

    void purchasePermissions()
    {
        QCOMPARE(purchasePermissionText(OrvUserProfile::PurchaseDenied), QStringLiteral("NOT_ALLOWED"));
        QCOMPARE(purchasePermissionText(OrvUserProfile::PurchaseWithPin), QStringLiteral("WITH_CONFIRMATION"));
        QCOMPARE(purchasePermissionText(OrvUserProfile::PurchaseAllowed), QStringLiteral("ALLOWED"));
        QCOMPARE(purchasePermissionText(OrvUserProfile::PurchaseAllow(7)), QString());
        QCOMPARE(nextPurchasePermission(OrvUserProfile::PurchaseDenied), OrvUserProfile::PurchaseWithPin);
        QCOMPARE(nextPurchasePermission(OrvUserProfile::PurchaseWithPin), OrvUserProfile::PurchaseAllowed);
        QCOMPARE(nextPurchasePermission(OrvUserProfile::PurchaseAllowed), OrvUserProfile::PurchaseDenied);
        QCOMPARE(nextPurchasePermission(OrvUserProfile::PurchaseAllow(-3)), OrvUserProfile::PurchaseDenied);
        QCOMPARE(nextPurchaseVodPermission(OrvUserProfile::PurchaseDenied), OrvUserProfile::PurchaseWithPin);
        QCOMPARE(nextPurchaseVodPermission(OrvUserProfile::PurchaseWithPin), OrvUserProfile::PurchaseAllowed);
        QCOMPARE(nextPurchaseVodPermission(OrvUserProfile::PurchaseAllowed), OrvUserProfile::PurchaseWithPin);
    }

    void listsAndMarks()
    {
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char *list : {"CHANGE", "EDIT", "DELETE"})
            QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", QLatin1String(list)})));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co"));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "EDIT"}), QStringLiteral("Parents 5 =CURRENT, Kids & co 9"));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "DELETE"}),
                 QStringLiteral("Parents REMOVE_PROFILE?id=5 =CURRENT, Kids & co REMOVE_PROFILE?id=9"));
        QCOMPARE(static_cast<RemoveProfileAction *>(rig->item({"USERS_MANAGMENT", "DELETE", "Kids & co"}))->profileId, QStringLiteral("9"));

        // Kids ask for their PIN first: the mark stays until they are current.
        const QModelIndex kids = rig->find({"USERS_MANAGMENT", "CHANGE", "Kids & co"});
        QVERIFY(model->setData(kids, QVariant()));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents =CURRENT, Kids & co"));
        QVERIFY(!model->setData(rig->find({"USERS_MANAGMENT", "CHANGE", "Parents"}), QVariant()));

        // Without a PIN the switch happens, and both lists move their marks.
        setProfiles({{5, "Parents", true, true, "1111"}, {9, "Kids & co", false, false, ""}});
        QVERIFY(model->setData(rig->find({"USERS_MANAGMENT", "CHANGE", "Kids & co"}), QVariant()));
        QTRY_COMPARE(rig->children({"USERS_MANAGMENT", "CHANGE"}), QStringLiteral("Parents, Kids & co =CURRENT"));
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "EDIT"})));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "EDIT"}), QStringLiteral("Parents 5, Kids & co 9 =CURRENT"));
    }

    void editorOnlyForTheMaster()
    {
        rig->makeModel();
        MenuItemBase *parents = openEditor("Parents");
        QVERIFY(parents);
        QCOMPARE(rig->children({"USERS_MANAGMENT", "EDIT", "Parents"}),
                 QStringLiteral("NAME =Parents, PIN_ENTER =NO, SUBSCRIBE_PERMISSION 29 =NOT_ALLOWED, PIN_CODE =****, "
                                "VOD_PURCHASE =NOT_ALLOWED, PARENTAL_CONTROL =Level 4, SHOW_EROTIC 30 =YES"));
        QVERIFY(openEditor("Kids & co"));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "EDIT", "Kids & co"}),
                 QStringLiteral("NAME =Kids & co, PIN_ENTER =YES, PIN_CODE =****, VOD_PURCHASE =NOT_ALLOWED, "
                                "PARENTAL_CONTROL =Level 3, SHOW_EROTIC 30 =YES"));
        QCOMPARE(rig->children({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL"}),
                 QStringLiteral("MAX_ACCESS_LEVEL 3, ACCESS_LEVEL 4, ADULT_COUNTER =120 (120), CHANNEL_ACCESS, "
                                "RANGE_WATCH 16, TIME_COUNTER =VIDEO_COUNTER_NOT_SET, PURCHASE_LIMIT 25"));

        QVERIFY(rig->engine->setCurrentProfileNoPinCheck(rig->engine->profile(OrvId(9))));
        QTRY_VERIFY(rig->engine->currentProfile() && rig->engine->currentProfile()->id() == OrvId(9));
        QVERIFY(!openEditor("Kids & co"));
        QCOMPARE(lastNotice(), QStringLiteral("PROFILE_EDIT_ERROR_CAPTION / ONLY_MASTER_HAVE_TO_EDIT_PROFILE"));
    }

    void editorValues()
    {
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(openEditor("Kids & co"));
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        const QStringList at{"USERS_MANAGMENT", "EDIT", "Kids & co"};

        QVERIFY(model->setData(rig->find(at + QStringList{"NAME"}), QStringLiteral("Дети")));
        QCOMPARE(kids->name(), QStringLiteral("Дети"));
        QCOMPARE(rig->item(at + QStringList{"NAME"})->value, QStringLiteral("Дети"));

        QVERIFY(model->setData(rig->find(at + QStringList{"PIN_ENTER"}), QVariant()));
        QCOMPARE(rig->item(at + QStringList{"PIN_ENTER"})->value, QStringLiteral("NO"));
        QVERIFY(!kids->pinEnabled());

        // A typed PIN replaces the old one, four characters at most; an
        // empty entry keeps it.
        const QModelIndex pin = rig->find(at + QStringList{"PIN_CODE"});
        QCOMPARE(model->data(pin, OrvSettingsModel::EditValueRole), QVariant(QString("")));
        QVERIFY(model->setData(pin, QStringLiteral("987654")));
        QCOMPARE(kids->pin(), QStringLiteral("9876"));
        QVERIFY(!model->setData(pin, QString()));
        QCOMPARE(kids->pin(), QStringLiteral("9876"));
        QCOMPARE(rig->item(at + QStringList{"PIN_CODE"})->value, QStringLiteral("****"));

        const QModelIndex vod = rig->find(at + QStringList{"VOD_PURCHASE"});
        QStringList steps;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(model->setData(vod, QVariant()));
            steps << rig->item(at + QStringList{"VOD_PURCHASE"})->value;
        }
        QCOMPARE(steps, (QStringList{"WITH_CONFIRMATION", "ALLOWED", "WITH_CONFIRMATION"}));

        // Leaving the editor hands the changed profile to the PIN-checked send.
        QVERIFY(kids->hasUpdatedValues());
        QSignalSpy send(rig->engine, &OrvUserProfileEngine::wantToChangeProfileData);
        model->deactivate(rig->find(at));
        QCOMPARE(send.size(), 1);
        QCOMPARE(send.first().at(0).value<OrvId>(), OrvId(9));
        QCOMPARE(send.first().at(1).toBool(), false);
        kids->clearUpdatedValuesStatus();
        model->deactivate(rig->find(at));
        QCOMPARE(send.size(), 1);
    }

    // The parental controls' row names the highest level, as the rows
    // around it show their values; it follows a change on the way back.
    void parentalControlValue()
    {
        OrvSettingsModel *model = rig->makeModel();
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        const QList<OrvDataStorageItem> levels = rig->engine->accessLevels(false, false);
        QVERIFY(levels.size() >= 2);
        const auto levelId = [&levels](int row) { return OrvId(qint64(levels.at(row).value("AccessLevelDictionary_ID").toInt())); };
        kids->setMaxAccessLevel(OrvId());
        QVERIFY(openEditor("Kids & co"));
        const QStringList entry{"USERS_MANAGMENT", "EDIT", "Kids & co"};
        const QStringList parental = entry + QStringList{"PARENTAL_CONTROL"};
        QCOMPARE(rig->item(parental)->value, QStringLiteral("ACCESS_LEVEL_NOT_SET"));

        for (int row : {0, int(levels.size()) - 1}) {
            kids->setMaxAccessLevel(levelId(row));
            model->refreshChildren(rig->find(entry));
            const QString name = rig->engine->accessLevelName(levelId(row));
            QVERIFY(!name.isEmpty());
            QCOMPARE(rig->item(parental)->value, name);
            QCOMPARE(model->data(rig->find(parental), Qt::UserRole).toString(), name);
        }
    }

    void counters_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("limitSeconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("viewing: 0 switches off") << "TIME_COUNTER" << "0" << true << 0 << "VIDEO_COUNTER_NOT_SET";
        QTest::newRow("viewing: 90 minutes") << "TIME_COUNTER" << "90" << true << 5400 << "90 (90)";
        QTest::newRow("adult: 5 minutes") << "ADULT_COUNTER" << "5" << true << 300 << "5 (5)";
        QTest::newRow("adult: upper bound") << "ADULT_COUNTER" << "7200000" << true << 432000000 << "7200000 (7200000)";
        QTest::newRow("refused: beyond the bound") << "TIME_COUNTER" << "7200001" << false << 0 << "VIDEO_COUNTER_NOT_SET";
        QTest::newRow("refused: negative") << "ADULT_COUNTER" << "-1" << false << 0 << "VIDEO_COUNTER_NOT_SET";
        QTest::newRow("refused: text") << "TIME_COUNTER" << "ten" << false << 0 << "VIDEO_COUNTER_NOT_SET";
    }
    void counters()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, limitSeconds);
        QFETCH(QString, shown);
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(openEditor("Kids & co"));
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        const OrvUserProfile::Feature feature = entry == "TIME_COUNTER" ? OrvUserProfile::Playback : OrvUserProfile::AdultPlayback;
        kids->setFetureTimeInterval(feature, QTime(8, 0), QTime(20, 0));
        const QModelIndex at = rig->find({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", entry});
        const OrvPlaybackDurationLimit &limit =
            feature == OrvUserProfile::Playback ? kids->playbackDurationLimit() : kids->adultPlaybackDurationLimit();
        const int before = limit.limit();
        const QString shownBefore = model->itemForIndex(at)->value;
        QCOMPARE(model->setData(at, typed), accepted);
        QCOMPARE(limit.limit(), accepted ? limitSeconds : before);
        QCOMPARE(model->itemForIndex(at)->value, accepted ? shown : shownBefore);
        QCOMPARE(kids->isFeatureTimeInterval(feature), !accepted);
        if (!accepted)
            QCOMPARE(model->lastEditError(), QStringLiteral("VALUE_MUST_BE_IN_RANGE 0 7200000"));
        QCOMPARE(model->data(at, OrvSettingsModel::EditValueRole), QVariant(limit.limit() / 60));
        QCOMPARE(model->data(at, OrvSettingsModel::KeyboardButtonGroupsRole), QVariant(36u));
    }

    void counterInWholeMinutes()
    {
        rig->makeModel();
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        kids->playbackDurationLimit().setLimit(90);
        QVERIFY(openEditor("Kids & co"));
        const QString shown = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "TIME_COUNTER"})->value;
        QVERIFY2(shown.startsWith("1 ("), qPrintable(shown));
    }

    void channelAccess()
    {
        QList<OrvDataStorageItem> list{SettingsChannelDouble::channel(7, 7, "News"),
                                       SettingsChannelDouble::channel(8, 1234, QStringLiteral("Первый")),
                                       SettingsChannelDouble::channel(9, -1, "No number"),
                                       SettingsChannelDouble::channel(10, 3, QString())};
        OrvDataStorageItem noId(SettingsChannelDouble::schema());
        noId.insert("bcname", "No id");
        list << noId;
        rig->channels.setChannels(list);
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(openEditor("Kids & co"));
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        kids->insertForbidden(OrvId(8));
        kids->addToCustomSet(OrvUserProfile::ProtectedChannels, "9");
        const QStringList parental{"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL"};
        model->refreshChildren(rig->find(parental));
        QCOMPARE(rig->children(parental + QStringList{"CHANNEL_ACCESS"}),
                 QStringLiteral("007 News =ALLOWED, 1234 Первый =NOT_ALLOWED, 000 No number =WITH_CONFIRMATION, 003  =ALLOWED"));

        const QModelIndex news = rig->find(parental + QStringList{"CHANNEL_ACCESS", "007 News"});
        QStringList cycle;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(model->setData(news, QVariant()));
            cycle << model->itemForIndex(news)->value + (kids->forbidden().contains(OrvId(7)) ? " forbidden" : "")
                         + (kids->customSetContains(OrvUserProfile::ProtectedChannels, "7") ? " confirm" : "");
        }
        QCOMPARE(cycle, (QStringList{"NOT_ALLOWED forbidden", "WITH_CONFIRMATION confirm", "ALLOWED"}));

        // An item built from the id alone looks the channel up.
        ProfileChannelMenuItem single(kids, OrvId(8));
        QCOMPARE(single.title, QStringLiteral("1234 Первый"));
        QCOMPARE(single.value, QStringLiteral("NOT_ALLOWED"));
        ProfileChannelMenuItem unknown(kids, OrvId(99));
        QCOMPARE(unknown.title, QStringLiteral("000 "));
    }

    void manyChannels()
    {
        QList<OrvDataStorageItem> list;
        for (int i = 0; i < 3000; ++i)
            list << SettingsChannelDouble::channel(100 + i, i + 1, QStringLiteral("Channel %1").arg(i + 1));
        rig->channels.setChannels(list);
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(openEditor("Kids & co"));
        OrvUserProfile *kids = rig->engine->profile(OrvId(9));
        kids->insertForbidden(OrvId(100));
        kids->addToCustomSet(OrvUserProfile::ProtectedChannels, "3099");
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        model->refreshChildren(rig->find({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL"}));
        const MenuItemBase *access = rig->item({"USERS_MANAGMENT", "EDIT", "Kids & co", "PARENTAL_CONTROL", "CHANNEL_ACCESS"});
        QCOMPARE(access->children.size(), 3000);
        QCOMPARE(inserted.size(), 1); // one insertion for the whole list
        QCOMPARE(SettingsMenuRig::describe(access->children.first()), QStringLiteral("001 Channel 1 =NOT_ALLOWED"));
        QCOMPARE(SettingsMenuRig::describe(access->children.last()), QStringLiteral("3000 Channel 3000 =WITH_CONFIRMATION"));
        QCOMPARE(SettingsMenuRig::describe(access->children.at(1)), QStringLiteral("002 Channel 2 =ALLOWED"));
    }

    void removal_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("masterPin");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<QString>("notice");
        QTest::newRow("the current profile") << 5 << 5 << "1111" << QStringList() << false << 0
                                             << "DELETING_PROFILE / YOU_CANNOT_DELETE_CURRENT_PROFILE";
        QTest::newRow("the master profile") << 9 << 5 << "1111" << QStringList() << false << 0
                                            << "DELETING_PROFILE / YOU_CANNOT_DELETE_MASTER_PROFILE";
        QTest::newRow("not by another than the master") << 9 << 11 << "1111" << QStringList() << false << 0
                                                        << "DELETING_PROFILE / ONLY_MASTER_HAVE_TO_DELETE_PROFILE";
        QTest::newRow("right PIN") << 5 << 9 << "1111" << QStringList{"1111"} << true << 1 << "DELETING_PROFILE / DELETE_PROFILE?";
        QTest::newRow("wrong, then right PIN")
            << 5 << 9 << "1111" << QStringList{"1234", "1111"} << true << 2 << "DELETING_PROFILE / DELETE_PROFILE?";
        QTest::newRow("cancelled") << 5 << 9 << "1111" << QStringList() << false << 1 << "";
        QTest::newRow("locked out") << 5 << 9 << "1111" << QStringList{"1", "2", "3"} << false << 3
                                    << "PIN_DIALOG_HEADER / PIN_ENTRY_LOCKED_FOR_30_SECONDS";
        QTest::newRow("master without PIN") << 5 << 9 << "" << QStringList() << true << 0 << "DELETING_PROFILE / DELETE_PROFILE?";
    }
    void removal()
    {
        QFETCH(int, current);
        QFETCH(int, target);
        QFETCH(QString, masterPin);
        QFETCH(QStringList, typed);
        QFETCH(bool, accepted);
        QFETCH(int, prompts);
        QFETCH(QString, notice);
        const QByteArray pin = masterPin.toLatin1();
        setProfiles({{5, "Parents", true, current == 5, pin.constData()},
                     {9, "Kids", false, current == 9, "2222"},
                     {11, "Guests", false, false, ""}});
        OrvLogCapture log;
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(model->activate(rig->find({"USERS_MANAGMENT", "DELETE"})));
        MenuItemBase *entry = rig->model->itemForIndex(rig->model->index(
            rig->item({"USERS_MANAGMENT", "DELETE"})->childRowById(QStringLiteral("REMOVE_PROFILE?id=%1").arg(target)), 0,
            rig->find({"USERS_MANAGMENT", "DELETE"})));
        QCOMPARE(static_cast<RemoveProfileAction *>(entry)->profileId, QString::number(target));
        rig->prompt.entries = typed;
        QCOMPARE(model->activate(model->indexFromItem(entry)), accepted);
        QCOMPARE(rig->prompt.headers.size(), prompts);
        QCOMPARE(lastNotice(), notice);
        if (accepted) {
            const QList<OrvNotification::Action> actions = lastRecord()->actions();
            QCOMPARE(actions.size(), 2);
            QCOMPARE(actions.first().command, QString::number(target));
            QCOMPARE(actions.first().receiver.data(), rig->engine);
            QCOMPARE(actions.first().slot, QByteArray("deleteProfile"));
        }
        if (!accepted && prompts > 0)
            QVERIFY(log.lines().join('\n').contains("Pin verification is failed for remove user's profile \"Kids\""));
        QVERIFY(rig->engine->profile(OrvId(target))); // deleted only when the user agrees
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains("1111") && !line.contains("2222"), qPrintable(line));
    }

    void administratorPin_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("not a hotel") << false << "4711" << QStringList() << true << "";
        QTest::newRow("hotel, right PIN") << true << "4711" << QStringList{"4711"} << true << "";
        QTest::newRow("hotel, wrong three times") << true << "4711" << QStringList{"0", "47", "47111"} << false
                                                  << "Pin verification is failed for";
        QTest::newRow("hotel, cancelled") << true << "4711" << QStringList() << false << "Pin verification is failed for";
        QTest::newRow("hotel, no PIN configured") << true << "" << QStringList() << false << "is empty. Check \"hotelAdministratorPinCode\" in settings.cfg";
        QTest::newRow("hotel, blank PIN configured") << true << "   " << QStringList() << false << "is empty.";
    }
    void administratorPin()
    {
        QFETCH(bool, hotel);
        QFETCH(QString, configured);
        QFETCH(QStringList, typed);
        QFETCH(bool, opens);
        QFETCH(QString, logLine);
        OrvConfig::instance()->insert("UI", "hotelAdministratorPinCode", configured);
        if (hotel)
            rig->client->account().accountType = QString::fromLatin1(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        OrvSettingsModel *model = rig->makeModel();
        for (const char *branch : {"SYSTEM_SETTINGS", "USERS_MANAGMENT"}) {
            OrvPinCheck::resetForTest();
            OrvLogCapture log;
            clearNotices();
            rig->prompt.headers.clear();
            rig->prompt.entries = typed;
            QCOMPARE(model->activate(rig->find({QLatin1String(branch)})), opens);
            const bool asked = hotel && !configured.trimmed().isEmpty();
            QCOMPARE(rig->prompt.headers.isEmpty(), !asked);
            if (asked)
                QCOMPARE(rig->prompt.headers.first(), branch == QLatin1String("SYSTEM_SETTINGS") ? QStringLiteral("PIN_DIALOG_SYSTEM_SETTINGS_TEXT")
                                                                                                : QStringLiteral("PIN_DIALOG_USERS_MANAGMENT_TEXT"));
            const bool warned = opens && branch == QLatin1String("SYSTEM_SETTINGS");
            QCOMPARE(lastNotice() == QStringLiteral("WARNING / SYSTEM_MENU_WARNING"), warned);
            if (!logLine.isEmpty())
                QVERIFY2(log.lines().join('\n').contains(logLine), qPrintable(log.lines().join('\n')));
            for (const QString &line : log.lines())
                QVERIFY2(!line.contains("4711"), qPrintable(line));
        }
    }
};

QTEST_MAIN(tst_ProfileMenuItems)
#include "tst_profilemenuitems.moc"
