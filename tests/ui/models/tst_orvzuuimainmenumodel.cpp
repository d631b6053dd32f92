// The home screen's main menu: which entries each box, account and
// configuration get, their roles and names after a language change.

#include "models/orvzuuimainmenumodel.h"

#include "core/orvconfig.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

using Model = OrvZuUIMainMenuModel;

QStringList ids(const Model &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(Model::IdRole).toString();
    return list;
}

// Every menu name, in its own words.
class MenuTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("OrvZuUIMainMenuModel"))
            return QString();
        return QStringLiteral("«%1»").arg(QString::fromLatin1(source).mid(10).toLower());
    }
};

} // namespace

class tst_OrvZuUIMainMenuModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlatformTestStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<OrvSDP> client;

    void configure(const QString &section, const QString &key, const QString &value)
    {
        OrvConfig::instance()->insert(section, key, value);
    }

private Q_SLOTS:
    void init()
    {
        stb = std::make_unique<PlatformTestStb>();
        OrvStb::resetBoardTypeCache();
        factory = std::make_unique<TestSubsystemFactory>();
        client = std::make_unique<OrvSDP>(factory.get());
    }

    void cleanup()
    {
        for (const char *key : {"extraItems", "defaultItem"})
            configure(QStringLiteral("MainMenu"), QLatin1String(key), QString());
        configure(QStringLiteral("Feature"), QStringLiteral("deviceGroupVisible"), QString());
        client.reset();
        factory.reset();
        stb.reset();
        OrvStb::resetBoardTypeCache();
    }

    void entriesPerBoxAndAccount_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("deviceGroup");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<QString>("defaultItem");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("defaultRow");

        const QStringList every{"tv", "epg", "video", "services", "internet", "media", "settings"};
        QTest::newRow("box with USB") << "orv-b200" << 2 << ""
                                      << ""
                                      << "" << every << 0;
        // Board type 10 has no USB: no media entry.
        QTest::newRow("box without USB") << "ext-m09" << 2 << ""
                                         << ""
                                         << "" << QStringList{"tv", "epg", "video", "services", "internet", "settings"} << 0;
        // Device type 1 is the radio box.
        QTest::newRow("radio box") << "orv-b200" << 1 << ""
                                   << ""
                                   << ""
                                   << QStringList{"tv", "epg", "video", "services", "internet", "media", "radio", "settings"}
                                   << 0;
        // A household account sees its devices; a limited one's overlay
        // turns them off.
        QTest::newRow("household account") << "orv-b200" << 2 << "true"
                                           << ""
                                           << "" << QStringList{"tv",       "epg",   "video",   "services",
                                                                "internet", "media", "devices", "settings"}
                                           << 0;
        QTest::newRow("limited account") << "orv-b200" << 2 << "false"
                                         << ""
                                         << "" << every << 0;
        QTest::newRow("configured entries and default")
            << "orv-b200" << 2 << ""
            << " karaoke, search ,unknown"
            << "video" << QStringList{"tv", "epg", "video", "services", "internet", "media", "search", "karaoke", "settings"}
            << 2;
        QTest::newRow("default that is not shown")
            << "ext-m09" << 2 << ""
            << ""
            << "media" << QStringList{"tv", "epg", "video", "services", "internet", "settings"} << 0;
    }

    void entriesPerBoxAndAccount()
    {
        QFETCH(QString, board);
        QFETCH(int, deviceType);
        QFETCH(QString, deviceGroup);
        QFETCH(QString, extras);
        QFETCH(QString, defaultItem);
        QFETCH(QStringList, expected);
        QFETCH(int, defaultRow);
        stb->board = board;
        client->setDeviceType(deviceType);
        configure(QStringLiteral("Feature"), QStringLiteral("deviceGroupVisible"), deviceGroup);
        configure(QStringLiteral("MainMenu"), QStringLiteral("extraItems"), extras);
        configure(QStringLiteral("MainMenu"), QStringLiteral("defaultItem"), defaultItem);

        Model model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.defaultMenuItem(), -1);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.load(OrvConfig::instance());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(ids(model), expected);
        QCOMPARE(model.defaultMenuItem(), defaultRow);
    }

    void roles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("action");
        QTest::newRow("tv") << "tv"
                            << "TV";
        QTest::newRow("guide") << "epg"
                               << "EPG";
        QTest::newRow("video") << "video"
                               << "VideoMenu";
        QTest::newRow("services") << "services"
                                  << "Service";
        QTest::newRow("internet") << "internet"
                                  << "Internet";
        QTest::newRow("media") << "media"
                               << "Devices";
        QTest::newRow("settings") << "settings"
                                  << "Settings";
    }

    void roles()
    {
        QFETCH(QString, id);
        QFETCH(QString, action);
        stb->board = QStringLiteral("orv-b200");
        Model model;
        model.load(OrvConfig::instance());
        const QModelIndex entry = model.index(model.rowOf(id));
        QVERIFY(entry.isValid());
        QCOMPARE(entry.data(Model::ActionRole).toString(), action);
        QCOMPARE(entry.data(Model::LogoRole).toString(), QStringLiteral(":/style/pix/mainmenu/%1.png").arg(id));
        QCOMPARE(entry.data(Model::SelectedLogoRole).toString(), QStringLiteral(":/style/pix/mainmenu/%1_selected.png").arg(id));
        QVERIFY(!entry.data(Model::CounterRole).isValid());
        // Without a translation the name is its text id.
        QVERIFY(entry.data().toString().startsWith(QStringLiteral("MAIN_MENU_")));
    }

    void namesFollowTheLanguage()
    {
        Model model;
        model.load(nullptr);
        QCOMPARE(ids(model).first(), QStringLiteral("tv"));
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        MenuTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The change is announced through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), 5000);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), model.rowCount() - 1);
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("«tv»"));
        QCOMPARE(model.index(model.rowOf(QStringLiteral("settings"))).data().toString(), QStringLiteral("«settings»"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(model.index(0).data().toString(), QStringLiteral("MAIN_MENU_TV"), 5000);
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuUIMainMenuModel)
#include "tst_orvzuuimainmenumodel.moc"
