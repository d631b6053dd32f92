#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"
#include "platform/client/orvsdpapi.h"
#include "settings/menu/orvsettingsmodel.h"

#include "fakemassstorage.h"
#include "orvlogcapture.h"
#include "settingsmenurig.h"

#include <QtTest/QAbstractItemModelTester>

// The settings tree for each device and configuration shape, as text: the
// entries of "SYSTEM_SETTINGS" and "MY_SETTINGS" and of one probed entry,
// each "title id tType =value".
class tst_SettingsTree : public QObject
{
    Q_OBJECT

    OrvVideoOutputList desktop;
    std::unique_ptr<SettingsMenuRig> rig;
    FakeMassStorage disk;

    static QString system(const QStringList &middle, const QStringList &tail = {})
    {
        QStringList all{"VIDEO_OUTPUT"};
        all += middle;
        all += QStringList{"FIRMWARE_SETTINGS 9"};
        all += tail;
        all += QStringList{"FACTORY_SETTINGS 12"};
        return all.join(", ");
    }
    static QString my(const QStringList &entries) { return entries.join(", "); }

private Q_SLOTS:
    void initTestCase() { desktop = TestSettingsStb::desktopOutputs(); }
    void init() { rig.reset(new SettingsMenuRig(desktop)); }
    void cleanup()
    {
        rig.reset();
        Helpers::setMassStorage(nullptr);
        Helpers::DiskState::reset();
    }

    void shapes_data()
    {
        const QString ratios = "ASPECT_RATIO 39, OUTPUT_ASPECT_RATIO, SCREEN_MARGINS 6";
        const QString hd = "GRAPHIC_RESOLUTION 20";
        const QStringList plainSystem{ratios, hd};
        const QStringList plainMy{"SAVE_PAUSE_LIVE_POSITION 21 =ENABLE", "TV_QUALITY_MONITORING 22 t1",
                                  "CHANNEL_PREVIEW_ENABLED 23 t1", "RATE_MOVIE 24 t1",
                                  "SOCIAL_NETWORK", "LANGUAGE", "TIMEZONE_CITIES 14", "MESSAGES_BAN 35 t1", "RECEIPT_OPTION 48"};
        const QStringList videoPath{"SYSTEM_SETTINGS", "VIDEO_OUTPUT"};
        const QString plainVideo = "TYPE 38, RESOLUTION";

        QTest::addColumn<QStringList>("shape");
        QTest::addColumn<QString>("systemEntries");
        QTest::addColumn<QString>("myEntries");
        QTest::addColumn<QStringList>("probe");
        QTest::addColumn<QString>("probeEntries");

        QTest::newRow("plain box") << QStringList() << system(plainSystem) << my(plainMy) << videoPath << plainVideo;
        QTest::newRow("board 4 has network settings")
            << QStringList{"board=orv-b200"} << system({ratios, hd, "NETWORK_SETTINGS 8 t1"}) << my(plainMy) << videoPath
            << plainVideo;
        for (const char *board : {"ext-m09", "ext-m10", "ext-m14"}) {
            QTest::addRow("board %s has no HD graphics", board)
                << QStringList{QStringLiteral("board=%1").arg(QLatin1String(board))} << system({ratios}) << my(plainMy)
                << videoPath << plainVideo;
        }
        QTest::newRow("Wi-Fi") << QStringList{"wifi"} << system({ratios, hd, "NETWORK_SETTINGS 8 t1"}) << my(plainMy)
                               << videoPath << plainVideo;
        QTest::newRow("over the top")
            << QStringList{"ott"} << system({ratios, hd, "NETWORK_SPEED_TEST 45"}, {"DIAGNOSTICS 47 t1"}) + ", LOCATION 15 t1"
            << my(plainMy) << videoPath << plainVideo;
        QTest::newRow("over the top on board 10, no Wi-Fi")
            << QStringList{"ott", "board=ext-m09"} << system({ratios, "NETWORK_SPEED_TEST 45"}, {"DIAGNOSTICS 47 t1"}) + ", LOCATION 15 t1"
            << my(plainMy) << videoPath << plainVideo;
        QTest::newRow("CEC") << QStringList{"cec"} << system(plainSystem) << my(plainMy) << videoPath
                             << "TYPE 38, RESOLUTION, VIDEO_OUTPUT_POWER_CONTROL 52";
        QTest::newRow("CEC power control off")
            << QStringList{"cec"} << system(plainSystem) << my(plainMy)
            << QStringList{"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "VIDEO_OUTPUT_POWER_CONTROL"}
            << "VIDEO_OUTPUT_POWER_CONTROL_ENABLE true, VIDEO_OUTPUT_POWER_CONTROL_DISABLE false =CURRENT";
        QTest::newRow("downmix 1") << QStringList{"downmix=1"} << system({"AUDIO_OUTPUT 51", ratios, hd}) << my(plainMy)
                                   << QStringList{"SYSTEM_SETTINGS", "AUDIO_OUTPUT"}
                                   << "AUDIO_DOWNMIX_ENABLE true, AUDIO_DOWNMIX_DISABLE false =CURRENT";
        QTest::newRow("downmix 2") << QStringList{"downmix=2"} << system({"AUDIO_OUTPUT 51", ratios, hd}) << my(plainMy)
                                   << QStringList{"SYSTEM_SETTINGS", "AUDIO_OUTPUT"}
                                   << "AUDIO_DOWNMIX_ENABLE true =CURRENT, AUDIO_DOWNMIX_DISABLE false";
        QTest::newRow("remote control") << QStringList{"rcu", "downmix=1"}
                                        << system({"AUDIO_OUTPUT 51", "RCU_FILTER 53", ratios, hd}) << my(plainMy)
                                        << videoPath << plainVideo;
        QTest::newRow("internal disk") << QStringList{"disk"} << system({ratios, hd, "INTERNAL_HARDDRIVE"}) << my(plainMy)
                                       << QStringList{"SYSTEM_SETTINGS", "INTERNAL_HARDDRIVE"}
                                       << "HDD_STATUS =OK, FORMAT_HDD 31 t1, HDD_CAPACITY 32 t3, HDD_USED_CAPACITY 33 t3";
        QTest::newRow("infra-red port") << QStringList{"infrared"} << system({ratios, hd, "INFARED_PORT 37"}) << my(plainMy)
                                        << videoPath << plainVideo;
        QStringList noSocial = plainMy;
        noSocial.removeAll("SOCIAL_NETWORK");
        QTest::newRow("no social networks") << QStringList{"noSocialNetwork"} << system(plainSystem) << my(noSocial)
                                            << videoPath << plainVideo;
        QStringList commerce = noSocial;
        commerce.insert(4, "GETSHOPTV_IN_PLAYER 36 t1");
        QTest::newRow("TV commerce, no social networks")
            << QStringList{"getShopTv", "noSocialNetwork"} << system(plainSystem) << my(commerce) << videoPath << plainVideo;
        QStringList waiting = plainMy;
        waiting.insert(6, "WAITMODE_PARAM 7 t1 =ENABLE");
        QTest::newRow("wait mode") << QStringList{"waitMode"} << system(plainSystem) << my(waiting) << videoPath << plainVideo;
        QTest::newRow("weather is off on every device") << QStringList{"weather"} << system(plainSystem) << my(plainMy)
                                                        << videoPath << plainVideo;
        QStringList group = plainMy;
        group.insert(8, "MURLA_ACCOUNT 46 t1");
        QTest::newRow("device group") << QStringList{"deviceGroup"} << system(plainSystem) << my(group) << videoPath << plainVideo;
        QStringList sorting = plainMy;
        sorting.prepend("CONTENT_SORT 5");
        QTest::newRow("content sorting") << QStringList{"sorting"} << system(plainSystem) << my(sorting) << videoPath << plainVideo;
    }

    void shapes()
    {
        QFETCH(QStringList, shape);
        QFETCH(QString, systemEntries);
        QFETCH(QString, myEntries);
        QFETCH(QStringList, probe);
        QFETCH(QString, probeEntries);

        OrvConfig *config = OrvConfig::instance();
        bool wifi = false;
        for (const QString &flag : shape) {
            if (flag.startsWith("board="))
                rig->stb->board = flag.mid(6);
            else if (flag == "wifi")
                wifi = true;
            else if (flag == "ott")
                rig->client->setDeviceType(Sdp::OttSetTopBox);
            else if (flag == "cec")
                rig->stb->cec = true;
            else if (flag.startsWith("downmix="))
                rig->stb->downmix = OrvStb::AudioDownmix(flag.mid(8).toInt());
            else if (flag == "rcu")
                rig->stb->rcuSupported = true;
            else if (flag == "infrared")
                rig->stb->infrared = 1;
            else if (flag == "disk") {
                FakeMassStorage::Device internal;
                internal.type = OrvMassStorage::Internal;
                internal.mountPoints = QStringList{"/media/hdd"};
                internal.partitions = {1};
                disk.devices.insert("sda", internal);
                Helpers::setMassStorage(&disk);
                Helpers::DiskState::reset();
            } else if (flag == "noSocialNetwork")
                config->insert("Feature", "noSocialNetwork", true);
            else if (flag == "getShopTv")
                config->insert("Server", "getShopTvEnabled", true);
            else if (flag == "waitMode")
                config->insert("Server", "waitModeEnabled", true);
            else if (flag == "weather")
                config->insert("Feature", "weatherEnabled", true);
            else if (flag == "deviceGroup")
                config->insert("Feature", "deviceGroupVisible", true);
            else if (flag == "sorting")
                config->insert("VoD", "allowUserVodContentSorting", true);
            else
                QFAIL(qPrintable("unknown shape flag " + flag));
        }
        OrvSettingsModel *model = rig->makeModel(wifi);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rig->children({}), QStringLiteral("MY_SETTINGS 0 t2, SYSTEM_SETTINGS, USERS_MANAGMENT, ABOUT"));
        QCOMPARE(rig->children({"SYSTEM_SETTINGS"}), systemEntries);
        QCOMPARE(rig->children({"MY_SETTINGS"}), myEntries);
        QCOMPARE(rig->children(probe), probeEntries);
        QCOMPARE(rig->children({"USERS_MANAGMENT"}), QStringLiteral("CHANGE, EDIT 2, CREATE 1, DELETE"));
        QCOMPARE(rig->model->itemForIndex(rig->find({"MY_SETTINGS", "SOCIAL_NETWORK"})) != rig->model->itemForIndex(QModelIndex()),
                 !shape.contains("noSocialNetwork"));
    }

    // The device lists in full: outputs with the RF channels, the modes of
    // each adjustable output, the ratios, the social and language entries.
    void deviceLists()
    {
        OrvVideoOutputList outputs;
        for (const OrvVideoOutput &output : desktop) {
            if (output.type() == OrvVideoOutput::HDMI || output.type() == OrvVideoOutput::CVBS || output.type() == OrvVideoOutput::RF)
                outputs << output;
        }
        QCOMPARE(outputs.size(), 3);
        rig->stb->outputs = outputs;
        rig->stb->selectedOutput = OrvVideoOutput::HDMI;
        rig->stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7), OrvStb::OutputMode(9)});
        rig->stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(9));
        rig->stb->supportedModes.insert(OrvVideoOutput::CVBS, {OrvStb::OutputMode(9)});
        rig->stb->outputModes.insert(OrvVideoOutput::CVBS, OrvStb::OutputMode(9));
        rig->stb->rfTable = {{21, 471.25f}, {22, 479.25f}, {23, std::numeric_limits<float>::quiet_NaN()}, {24, 1e30f}};
        rig->stb->rfTuned = 22;
        rig->stb->aspect = OrvStb::Aspect16x9;
        rig->player->ratios = {OrvPlayer::AspectRatio_Auto, OrvPlayer::AspectRatio_16x9_Stretch};
        rig->player->ratio = OrvPlayer::AspectRatio_16x9_Stretch;
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QStringList lines;
        SettingsMenuRig::outline(model->systemSettings(), 0, &lines);
        const QString hdmi = OrvStb::outputModeToDetailString(OrvStb::OutputMode(7));
        const QString hdmi9 = OrvStb::outputModeToDetailString(OrvStb::OutputMode(9));
        const QString auto_ = OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio_Auto);
        const QString stretch = OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio_16x9_Stretch);
        QString hdmiName, cvbsName, rfName;
        for (const OrvVideoOutput &output : outputs) {
            (output.type() == OrvVideoOutput::HDMI ? hdmiName : output.type() == OrvVideoOutput::CVBS ? cvbsName : rfName) =
                output.displayName();
        }
        const QString hash = QStringLiteral("");
        QStringList expected{
            "VIDEO_OUTPUT",
            "  TYPE 38",
            QStringLiteral("    %1 64 =CURRENT").arg(hdmiName),
            QStringLiteral("    %1 32").arg(cvbsName),
            QStringLiteral("    %1 40").arg(rfName),
            "      471.25 MHz",
            "      479.25 MHz =CURRENT",
            "      ? MHz",
            "      1e+30 MHz",
            "  RESOLUTION",
            QStringLiteral("    %1 34").arg(hdmiName),
            QStringLiteral("      %1").arg(hdmi),
            QStringLiteral("      %1 =CURRENT").arg(hdmi9),
            QStringLiteral("    %1 34").arg(cvbsName),
            QStringLiteral("      %1").arg(hdmi9),
            QStringLiteral("    %1 34").arg(rfName),
            "ASPECT_RATIO 39",
            QStringLiteral("  %1 1").arg(auto_),
            QStringLiteral("  %1 64 =CURRENT").arg(stretch),
            "OUTPUT_ASPECT_RATIO",
            QStringLiteral("  %1").arg(OrvStb::outputAspectRatioToString(OrvStb::Aspect4x3)),
            QStringLiteral("  %1 =CURRENT").arg(OrvStb::outputAspectRatioToString(OrvStb::Aspect16x9)),
            QStringLiteral("  %1").arg(OrvStb::outputAspectRatioToString(OrvStb::Aspect4x3Safe)),
            "SCREEN_MARGINS 6",
            "GRAPHIC_RESOLUTION 20",
            "FIRMWARE_SETTINGS 9",
            QStringLiteral("  NOTIFY_NEW_FIRMWARE 11 =%1").arg(rig->facade->isNewFirmwareNotification() ? "YES" : "NO"),
            "  UPDATE_FIRMWARE 10",
            "FACTORY_SETTINGS 12",
        };
        QCOMPARE(lines, expected);
        // Output modes carry their output and mode as the id.
        const MenuItemBase *mode = model->systemSettings()->children.first()->children.at(1)->children.first()->children.first();
        QCOMPARE(mode->id.toHash().value("outType"), QVariant(64));
        QCOMPARE(mode->id.toHash().value("outMode"), QVariant(7));

        lines.clear();
        SettingsMenuRig::outline(rig->item({"MY_SETTINGS", "SOCIAL_NETWORK"}), 0, &lines);
        QCOMPARE(lines, (QStringList{"ACCOUNT", "  TELVORA", "    SOCIAL_NETWORK_USER_NICKNAME", "  TWITTER DEACTIVATE_NETWORK?id=1",
                                     "  FACEBOOK DEACTIVATE_NETWORK?id=2", "  VKONTAKTE DEACTIVATE_NETWORK?id=4",
                                     "  MAILRU DEACTIVATE_NETWORK?id=8", "POSSIBILITY_EVALUATE", "  TWITTER", "  FACEBOOK",
                                     "  VKONTAKTE", "  MAILRU"}));
        QCOMPARE(rig->children({"MY_SETTINGS", "LANGUAGE"}), QStringLiteral("Русский, English"));
        QCOMPARE(rig->children({"MY_SETTINGS", "RECEIPT_OPTION"}),
                 QStringLiteral("SEND_TO_EMAIL 49 =name@example.com, SEND_TO_PHONE_NUMBER 50 =9xx1234567"));
        Q_UNUSED(hash);
    }

    void badDeviceAnswers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no outputs") << 0;
        QTest::newRow("outputs without modes") << 1;
        QTest::newRow("duplicate outputs") << 2;
        QTest::newRow("current mode 0") << 3;
        QTest::newRow("unknown ratios") << 4;
    }
    void badDeviceAnswers()
    {
        QFETCH(int, kind);
        OrvVideoOutput hdmi = desktop.first();
        for (const OrvVideoOutput &output : desktop) {
            if (output.type() == OrvVideoOutput::HDMI)
                hdmi = output;
        }
        switch (kind) {
        case 0:
            rig->stb->outputs.clear();
            break;
        case 1:
            rig->stb->supportedModes.clear();
            break;
        case 2:
            rig->stb->outputs = {hdmi, hdmi};
            rig->stb->selectedOutput = OrvVideoOutput::HDMI;
            rig->stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7)});
            rig->stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::OutputMode(7));
            break;
        case 3:
            rig->stb->outputs = {hdmi};
            rig->stb->selectedOutput = OrvVideoOutput::HDMI;
            rig->stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::OutputMode(7)});
            break;
        case 4:
            rig->stb->outputRatios = {OrvStb::OutputAspectRatio(77), OrvStb::AspectUnknown};
            rig->player->ratios = {OrvPlayer::AspectRatio(3)};
            break;
        }
        OrvSettingsModel *model = rig->makeModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int outputs = rig->stb->outputs.size();
        QCOMPARE(model->rowCount(rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "TYPE"})), outputs);
        QCOMPARE(model->rowCount(rig->find({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"})), outputs);
        const MenuItemBase *type = rig->item({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "TYPE"});
        int marked = 0;
        for (const MenuItemBase *output : type->children)
            marked += output->value == MenuItemBase::Current;
        QCOMPARE(marked, kind == 2 ? 2 : (kind == 3 ? 1 : 0));
        if (kind == 3) {
            // The current mode 0 is no supported mode: nothing is marked.
            const MenuItemBase *modes = rig->item({"SYSTEM_SETTINGS", "VIDEO_OUTPUT", "RESOLUTION"})->children.first();
            QCOMPARE(SettingsMenuRig::describe(modes->children.first()).contains("CURRENT"), false);
        }
        if (kind == 4) {
            QCOMPARE(model->rowCount(rig->find({"SYSTEM_SETTINGS", "OUTPUT_ASPECT_RATIO"})), 2);
            QCOMPARE(model->rowCount(rig->find({"SYSTEM_SETTINGS", "ASPECT_RATIO"})), 1);
        }
    }

    void buildLogLines()
    {
        OrvLogCapture log;
        rig->makeModel();
        const QString text = log.lines().join('\n');
        QVERIFY(text.contains("void OrvSettingsModelPrivate::init(bool) audio downmixing is not supported on this platform"));
        QVERIFY(text.contains("void OrvSettingsModelPrivate::init(bool) RCU exclusive mode is not supported"));
        QVERIFY(text.contains("CEC power control is not supported"));
    }
};

QTEST_MAIN(tst_SettingsTree)
#include "tst_settingstree.moc"
