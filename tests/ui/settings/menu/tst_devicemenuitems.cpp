#include "settings/menu/devicemenuitems.h"

#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "settingsmenurig.h"

#include <QtTest/QSignalSpy>

class tst_DeviceMenuItems : public QObject
{
    Q_OBJECT

    OrvVideoOutputList desktop;
    std::unique_ptr<SettingsMenuRig> rig;

    OrvVideoOutput output(int type) const
    {
        for (const OrvVideoOutput &candidate : desktop) {
            if (candidate.type() == type)
                return candidate;
        }
        return desktop.first();
    }
    QString marks(const QStringList &path) const
    {
        QStringList out;
        for (const MenuItemBase *child : rig->item(path)->children)
            out << (child->value == MenuItemBase::Current ? "*" : "-");
        return out.join(QString());
    }

private Q_SLOTS:
    void initTestCase() { desktop = TestSettingsStb::desktopOutputs(); }
    void init() { rig.reset(new SettingsMenuRig(desktop)); }
    void cleanup() { rig.reset(); }

    void rfMarkMoves()
    {
        rig->stb->outputs = {output(OrvVideoOutput::HDMI), output(OrvVideoOutput::RF)};
        rig->stb->rfTable = {{21, 471.25f}, {22, 479.25f}, {23, 487.25f}};
        rig->stb->rfTuned = 22;
        OrvSettingsModel *model = rig->makeModel();
        const QStringList rf{"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "TYPE", output(OrvVideoOutput::RF).displayName()};
        QCOMPARE(marks(rf), QStringLiteral("-*-"));
        QVERIFY(model->setData(rig->find(rf + QStringList{"471.25 MHz"}), QVariant()));
        QCOMPARE(rig->stb->calls, QStringList{"rf 21"});
        QCOMPARE(marks(rf), QStringLiteral("*--"));
        QVERIFY(!model->setData(rig->find(rf + QStringList{"471.25 MHz"}), QVariant()));
        QCOMPARE(rig->stb->calls, QStringList{"rf 21"});
    }

    void outputRatioMarkMoves()
    {
        rig->stb->aspect = OrvStb::Aspect4x3;
        OrvSettingsModel *model = rig->makeModel();
        const QStringList ratios{"SYSTEM_SETTINGS", "OUTPUT_ASPECT_RATIO"};
        QCOMPARE(marks(ratios), QStringLiteral("*--"));
        QVERIFY(model->setData(model->index(2, 0, rig->find(ratios)), QVariant()));
        QCOMPARE(rig->stb->aspect, OrvStb::Aspect4x3Safe);
        QCOMPARE(marks(ratios), QStringLiteral("--*"));
        QVERIFY(!model->setData(model->index(2, 0, rig->find(ratios)), QVariant()));
        QCOMPARE(rig->stb->calls, QStringList{"aspect 4"});
    }

    void playerRatioFollowsThePlayer()
    {
        rig->player->ratios = {OrvPlayer::AspectRatio_Auto, OrvPlayer::AspectRatio_Source};
        rig->player->ratio = OrvPlayer::AspectRatio_Auto;
        OrvSettingsModel *model = rig->makeModel();
        const QStringList ratios{"SYSTEM_SETTINGS", "ASPECT_RATIO"};
        QCOMPARE(marks(ratios), QStringLiteral("*-"));
        // The module applies the ratio; the marks follow what the player says.
        rig->player->ratio = OrvPlayer::AspectRatio_Source;
        QVERIFY(model->setData(model->index(1, 0, rig->find(ratios)), QVariant()));
        QCOMPARE(marks(ratios), QStringLiteral("-*"));
        QCOMPARE(model->data(model->index(1, 0, rig->find(ratios)), OrvSettingsModel::IdRole), QVariant(2));
    }

    void outputsAndModes()
    {
        const OrvVideoOutput hdmi = output(OrvVideoOutput::HDMI);
        const OrvVideoOutput cvbs = output(OrvVideoOutput::CVBS);
        rig->stb->outputs = {hdmi, cvbs};
        rig->stb->selectedOutput = OrvVideoOutput::HDMI;
        rig->stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7), OrvStb::OutputMode(9)});
        rig->stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
        rig->stb->supportedModes.insert(OrvVideoOutput::CVBS, {OrvStb::OutputMode(2)});
        rig->stb->outputModes.insert(OrvVideoOutput::CVBS, OrvStb::OutputMode(2));
        OrvSettingsModel *model = rig->makeModel();
        const QStringList type{"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "TYPE"};
        const QStringList hdmiModes{"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION", hdmi.displayName()};
        const QStringList cvbsModes{"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION", cvbs.displayName()};
        QCOMPARE(marks(type), QStringLiteral("*-"));
        QCOMPARE(marks(hdmiModes), QStringLiteral("*-"));
        QCOMPARE(marks(cvbsModes), QStringLiteral("-")); // not the selected output

        // The module switches the device, then the marks follow it.
        rig->stb->selectedOutput = OrvVideoOutput::CVBS;
        QVERIFY(model->setData(model->index(1, 0, rig->find(type)), QVariant()));
        QCOMPARE(marks(type), QStringLiteral("-*"));
        QCOMPARE(marks({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"}), QStringLiteral("--"));

        // Modes follow the facade's current output and mode; other outputs keep theirs.
        rig->facade->setOutputResolution(OrvVideoOutput::HDMI, OrvStb::OutputMode(9));
        QVERIFY(model->setData(rig->find(hdmiModes + QStringList{OrvStb::outputModeToDetailString(OrvStb::OutputMode(9))}),
                               QVariant()));
        QCOMPARE(marks(hdmiModes), QStringLiteral("-*"));
        QCOMPARE(marks(cvbsModes), QStringLiteral("-"));
        QVERIFY(!model->setData(rig->find(hdmiModes + QStringList{OrvStb::outputModeToDetailString(OrvStb::OutputMode(9))}),
                                QVariant()));
    }

    void languages_data()
    {
        QTest::addColumn<QString>("profileLocale");
        QTest::addColumn<QString>("configLocale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Russian") << "ru_RU" << "" << "*-";
        QTest::newRow("English of another country") << "en_GB" << "" << "-*";
        QTest::newRow("language alone") << "en" << "" << "-*";
        QTest::newRow("from the configuration") << "" << "ru" << "*-";
        QTest::newRow("neither") << "" << "" << "--";
        QTest::newRow("unknown name") << "xx_YY" << "" << "--";
        QTest::newRow("a language word") << QStringLiteral("Русский") << "" << "--";
        QTest::newRow("a path") << "../../etc/passwd" << "" << "--";
        QTest::newRow("German") << "de_DE" << "ru_RU" << "--";
    }
    void languages()
    {
        QFETCH(QString, profileLocale);
        QFETCH(QString, configLocale);
        QFETCH(QString, expected);
        OrvConfig::instance()->insert("Profile", "locale", configLocale);
        rig->engine->currentProfile()->setLocaleName(profileLocale);
        rig->makeModel();
        MenuItemBase *languages = rig->item({"MY_SETTINGS", "LANGUAGE"});
        languages->refresh();
        QCOMPARE(marks({"MY_SETTINGS", "LANGUAGE"}), expected);
    }

    void choosingALanguage()
    {
        rig->engine->currentProfile()->setLocaleName("ru_RU");
        OrvSettingsModel *model = rig->makeModel();
        QSignalSpy wanted(rig->engine, &OrvUserProfileEngine::wantToUpdateLanguage);
        const QStringList at{"MY_SETTINGS", "LANGUAGE"};
        rig->item(at)->refresh();
        QVERIFY(!model->setData(rig->find(at + QStringList{QStringLiteral("Русский")}), QVariant()));
        QVERIFY(wanted.isEmpty());
        // The engine switches; the marks follow the profile's language.
        connect(rig->engine, &OrvUserProfileEngine::wantToUpdateLanguage, this,
                [this](const QString &name) { rig->engine->setLocaleName(name); });
        QVERIFY(model->setData(rig->find(at + QStringList{"English"}), QVariant()));
        QCOMPARE(wanted.size(), 1);
        QCOMPARE(QLocale(wanted.first().first().toString()).language(), QLocale::English);
        QCOMPARE(marks(at), QStringLiteral("-*"));
        LanguageSubMenuItem odd{QLocale(QLocale::German)};
        QVERIFY(odd.title.isEmpty());
        QCOMPARE(odd.getLocale(), QLocale());
    }

    void receiptHint()
    {
        OrvSettingsModel *model = rig->makeModel();
        const QModelIndex email = rig->find({"MY_SETTINGS", "RECEIPT_OPTION", "SEND_TO_EMAIL"});
        MenuItemBase *item = model->itemForIndex(email);
        QVERIFY(model->setData(email, QStringLiteral("me@mail.ru")));
        QCOMPARE(item->value, QStringLiteral("me@mail.ru"));
        QCOMPARE(item->data(), QVariant(QStringLiteral("me@mail.ru")));
        QCOMPARE(model->data(email, OrvSettingsModel::EditValueRole), QVariant(QStringLiteral("me@mail.ru")));
        QVERIFY(model->setData(email, QString()));
        QCOMPARE(model->data(email, Qt::UserRole).toString(), QStringLiteral("name@example.com"));
        QCOMPARE(item->data().toString(), QString());
        QCOMPARE(model->data(email, OrvSettingsModel::EditValueRole).toString(), QString());
        QVERIFY(model->data(email, OrvSettingsModel::EditValueRole).isValid());
    }

    void socialEntries()
    {
        OrvSettingsModel *model = rig->makeModel();
        const QStringList accounts{"MY_SETTINGS", "SOCIAL_NETWORK", "ACCOUNT"};
        const QStringList feedback{"MY_SETTINGS", "SOCIAL_NETWORK", "POSSIBILITY_EVALUATE"};
        model->refreshChildren(rig->find(accounts));
        model->refreshChildren(rig->find(feedback));
        QCOMPARE(rig->item(accounts + QStringList{"TWITTER"})->value, QStringLiteral("NOT_ACTIVE"));
        QCOMPARE(rig->item(feedback + QStringList{"FACEBOOK"})->value, QStringLiteral("NO"));

        // Activation starts a login; the value waits for the module.
        QVERIFY(model->setData(rig->find(accounts + QStringList{"TWITTER"}), QVariant()));
        QCOMPARE(rig->social.calls, QStringList{"activate 1"});
        QCOMPARE(rig->item(accounts + QStringList{"TWITTER"})->value, QStringLiteral("NOT_ACTIVE"));

        // An active network asks before it goes.
        rig->social.active.insert(2);
        QVERIFY(model->setData(rig->find(accounts + QStringList{"FACEBOOK"}), QVariant()));
        QCOMPARE(rig->item(accounts + QStringList{"FACEBOOK"})->value, QStringLiteral("ACTIVE"));
        const OrvNotification *confirm = rig->notifications.notifications().last().data();
        QCOMPARE(confirm->header(), QStringLiteral("DEACTIVATE_SOCIAL_NETWORK_HEADER"));
        bool found = false;
        for (const OrvNotification::Action &action : confirm->actions()) {
            if (action.command == QStringLiteral("DEACTIVATE_NETWORK?id=2")) {
                found = true;
                QCOMPARE(action.receiver.data(), &rig->social);
                QCOMPARE(action.slot, QByteArray("processCommand"));
                QVERIFY(!action.isDefault);
            }
        }
        QVERIFY(found);

        QVERIFY(model->setData(rig->find(feedback + QStringList{"FACEBOOK"}), QVariant()));
        QCOMPARE(rig->item(feedback + QStringList{"FACEBOOK"})->value, QStringLiteral("YES"));
        QCOMPARE(rig->social.calls.last(), QStringLiteral("feedback 2"));

        // Without a social-network source the entries read off and do nothing.
        OrvSocialModelSource::setInstance(nullptr);
        model->refreshChildren(rig->find(accounts));
        QCOMPARE(rig->item(accounts + QStringList{"FACEBOOK"})->value, QStringLiteral("NOT_ACTIVE"));
        QVERIFY(!model->setData(rig->find(accounts + QStringList{"FACEBOOK"}), QVariant()));
        QVERIFY(!model->setData(rig->find(feedback + QStringList{"FACEBOOK"}), QVariant()));
        OrvSocialModelSource::setInstance(&rig->social);
    }

    void nickname()
    {
        OrvSettingsModel *model = rig->makeModel();
        const QStringList at{"MY_SETTINGS", "SOCIAL_NETWORK", "ACCOUNT", "TELVORA", "SOCIAL_NETWORK_USER_NICKNAME"};
        OrvUserProfile *current = rig->engine->currentProfile();
        QVERIFY(model->setData(rig->find(at), QStringLiteral("Ёжик")));
        QCOMPARE(rig->item(at)->value, QStringLiteral("Ёжик"));
        QCOMPARE(model->data(rig->find(at), OrvSettingsModel::EditValueRole), QVariant(QStringLiteral("Ёжик")));

        rig->sim->setAnswer("Profile/update_new", SdpSimulator::errorAnswer(17, "nickname taken"));
        QVERIFY(!model->setData(rig->find(at), QStringLiteral("Taken")));
        QCOMPARE(rig->item(at)->value, QStringLiteral("Ёжик"));
        QCOMPARE(current->nickname(), QStringLiteral("Ёжик"));
        rig->item(at)->refresh();
        QCOMPARE(rig->item(at)->value, QStringLiteral("Ёжик"));
    }

    void aboutRows()
    {
        rig->stb->dnsServers = {QHostAddress("10.0.0.53"), QHostAddress("10.0.0.54")};
        rig->stb->gatewayAddress = QHostAddress("10.0.0.1");
        rig->stb->firmware = QStringLiteral("2.7.1");
        rig->client->account().activationNumber = QStringLiteral("777");
        rig->stb->runningSeconds = 2 * 3600 + 15 * 60;
        OrvSettingsModel *model = rig->makeModel();
        QVERIFY(model->activate(rig->find({"ABOUT"})));
        const QString rows = rig->children({"ABOUT"});
        QVERIFY2(rows.startsWith("DNS =10.0.0.53, IP =10.0.0.2, MASK_LABEL =255.255.255.0, GATEWAY_LABEL =10.0.0.1, "
                                 "MAC =00:11:22:33:44:55, VERSION =2.7.1, ACTIVATION_NUMBER_LABEL =777, UPTIME ="),
                 qPrintable(rows));
        QVERIFY2(!rig->item({"ABOUT", "UPTIME"})->value.isEmpty(), qPrintable(rows));
        // A box that cannot tell its running time shows no zero for it.
        rig->stb->runningSeconds = 0;
        QVERIFY(model->activate(rig->find({"ABOUT"})));
        QVERIFY2(rig->children({"ABOUT"}).endsWith("ACTIVATION_NUMBER_LABEL =777"), qPrintable(rig->children({"ABOUT"})));
        rig->stb->dnsServers.clear();
        rig->stb->gatewayAddress = QHostAddress();
        QVERIFY(model->activate(rig->find({"ABOUT"})));
        QVERIFY2(rig->children({"ABOUT"}).startsWith("DNS, IP =10.0.0.2, MASK_LABEL =255.255.255.0, GATEWAY_LABEL, MAC"),
                 qPrintable(rig->children({"ABOUT"})));
    }
};

QTEST_MAIN(tst_DeviceMenuItems)
#include "tst_devicemenuitems.moc"
