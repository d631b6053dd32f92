#include "app/core/timezonescontroller.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "sdpsimulator.h"
#include "testsettingsstb.h"

#include <QtCore/QFile>
#include <QTest>

namespace {

const QString s_key = QStringLiteral("timezoneCity");

QByteArray fixture()
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/timezones/timezone_ru.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_TimezonesController : public QObject
{
    Q_OBJECT

    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<MemoryRegistry> registry;

private Q_SLOTS:
    void initTestCase()
    {
        sim = new SdpSimulator(this);
        QVERIFY(sim->listen());
        sim->setStaticFile(QStringLiteral("/timezones/timezone_ru.csv"), fixture());
        client = new OrvSDP(nullptr, this);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
    }

    void init()
    {
        stb.reset(new TestSettingsStb);
        registry.reset(new MemoryRegistry);
        client->account().timeZone.clear();
        sim->clearPathReplies();
    }

    void cleanup()
    {
        registry.reset();
        stb.reset();
    }

    void loadsTheListAndKeepsItOnFailure()
    {
        OrvLogCapture log(OrvLog::Debug);
        Zu::TimezonesController controller(client);
        QVERIFY(controller.timezoneCities().isEmpty());
        controller.load();
        QTRY_VERIFY2_WITH_TIMEOUT(controller.timezoneCities().size() == 4, qPrintable(log.lines().join('\n')), 10000);
        const Zu::TimezonesController::Cities cities = controller.timezoneCities();
        QCOMPARE(cities.at(0), qMakePair(QStringLiteral("Europe/Kaliningrad"), QStringLiteral("Калининград (UTC+2)")));
        QCOMPARE(cities.at(1).first, QStringLiteral("Europe/Moscow"));
        // The two-field line is skipped; a fourth field is ignored; lines are trimmed.
        QCOMPARE(cities.at(2), qMakePair(QStringLiteral("Asia/Yekaterinburg"), QStringLiteral("Екатеринбург (UTC+5)")));
        QCOMPARE(cities.at(3).first, QStringLiteral("Asia/Vladivostok"));

        SdpSimulator::PathReply failure;
        failure.status = 500;
        failure.reason = "Internal Server Error";
        failure.body = "Europe/Samara|Samara|(UTC+4)\n";
        sim->setPathReply(QStringLiteral("/timezones/timezone_ru.csv"), failure);
        controller.load();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Error loading timezones from server:")), 10000);
        QCOMPARE(controller.timezoneCities(), cities);
    }

    void choices_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("preauth");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen"); // empty: updateStbTimezone()
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("savedAfter");
        QTest::addColumn<int>("flushes");

        const QString moscow = QStringLiteral("Europe/Moscow");
        const QString samara = QStringLiteral("Europe/Samara");
        const QString omsk = QStringLiteral("Asia/Omsk");
        QTest::newRow("device zone chosen, other saved: only the saved value changes")
            << moscow << omsk << QString() << QString() << 0 << omsk << QStringList() << omsk << 1;
        QTest::newRow("device zone chosen and saved: nothing")
            << omsk << omsk << QString() << QString() << 0 << omsk << QStringList() << omsk << 0;
        QTest::newRow("Auto, none saved: zone cleared, network zone applied")
            << QString() << moscow << QString() << omsk << 0 << "Auto" << QStringList{"|1", "Asia/Omsk|0"} << QString() << 0;
        QTest::newRow("Auto, zone saved: removed, then the pre-authorization zone")
            << samara << samara << omsk << moscow << 0 << "Auto" << QStringList{"|1", "Asia/Omsk|0"} << QString() << 1;
        QTest::newRow("new zone accepted: applied and saved")
            << QString() << moscow << QString() << QString() << 0 << samara << QStringList{"Europe/Samara|1"} << samara << 1;
        QTest::newRow("new zone refused by the device: nothing saved")
            << moscow << moscow << QString() << QString() << int(OrvStb::Failed) << samara << QStringList{"Europe/Samara|1"}
            << moscow << 0;
        QTest::newRow("chosen text that is no zone name: refused")
            << QString() << moscow << QString() << QString() << 0 << "../../etc/localtime" << QStringList() << QString() << 0;
        QTest::newRow("network: pre-authorization before account")
            << QString() << moscow << samara << omsk << 0 << QString() << QStringList{"Europe/Samara|0"} << QString() << 0;
        QTest::newRow("network: account without pre-authorization")
            << QString() << moscow << QString() << omsk << 0 << QString() << QStringList{"Asia/Omsk|0"} << QString() << 0;
        QTest::newRow("network: a saved user zone wins")
            << moscow << moscow << samara << omsk << 0 << QString() << QStringList() << moscow << 0;
        QTest::newRow("network: zone already in force")
            << QString() << omsk << QString() << omsk << 0 << QString() << QStringList() << QString() << 0;
        QTest::newRow("network: no zone known")
            << QString() << moscow << QString() << QString() << 0 << QString() << QStringList() << QString() << 0;
        QTest::newRow("network: text that is no zone name refused")
            << QString() << moscow << "Europe/Moscow;reboot" << omsk << 0 << QString() << QStringList() << QString() << 0;
        QTest::newRow("network: leading slash refused")
            << QString() << moscow << QString() << "/etc/passwd" << 0 << QString() << QStringList() << QString() << 0;
    }

    void choices()
    {
        QFETCH(QString, saved);
        QFETCH(QString, device);
        QFETCH(QString, preauth);
        QFETCH(QString, account);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(QStringList, calls);
        QFETCH(QString, savedAfter);
        QFETCH(int, flushes);

        OrvLogCapture log(OrvLog::Info);
        if (!saved.isEmpty())
            registry->persistent.insert(s_key, saved);
        stb->zone = device;
        stb->zoneAnswer = OrvStb::Error(answer);
        client->account().timeZone = account;
        Zu::TimezonesController controller(client);
        controller.setPreauthTimezone(preauth);
        QCOMPARE(controller.currentTimezone(), saved.isEmpty() ? QStringLiteral("Auto") : saved);

        if (chosen.isEmpty())
            controller.updateStbTimezone();
        else
            controller.setTimezone(chosen);

        QStringList made;
        for (const auto &call : stb->zoneCalls)
            made.append(call.first + QLatin1Char('|') + QString::number(int(call.second)));
        QCOMPARE(made, calls);
        QCOMPARE(registry->persistent.value(s_key).toString(), savedAfter);
        QCOMPARE(registry->flushes, flushes);
        QCOMPARE(controller.currentTimezone(), savedAfter.isEmpty() ? QStringLiteral("Auto") : savedAfter);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const bool refusedName = tag.contains(QLatin1String("refused")) && !tag.contains(QLatin1String("device"));
        QCOMPARE(log.contains(QStringLiteral("TIMEZONE_CONTROLLER: refused")), refusedName);
    }

    void zoneNames_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("region/city") << "America/Argentina/Buenos_Aires" << true;
        QTest::newRow("signs") << "Etc/GMT+3" << true;
        QTest::newRow("dash") << "America/Port-au-Prince" << true;
        QTest::newRow("single segment") << "UTC" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot dot") << "Europe/../../etc" << false;
        QTest::newRow("leading slash") << "/Europe/Moscow" << false;
        QTest::newRow("trailing slash") << "Europe/" << false;
        QTest::newRow("empty segment") << "Europe//Moscow" << false;
        QTest::newRow("blank") << "Europe/New York" << false;
        QTest::newRow("shell") << "UTC;reboot" << false;
        QTest::newRow("newline") << "UTC\nx" << false;
        QTest::newRow("longest") << QString(64, QLatin1Char('A')) << true;
        QTest::newRow("too long") << QString(65, QLatin1Char('A')) << false;
        QTest::newRow("non-ASCII letter") << QStringLiteral("Europe/Москва") << false;
    }

    void zoneNames()
    {
        QFETCH(QString, zone);
        QFETCH(bool, accepted);
        QCOMPARE(Zu::TimezonesController::isAcceptableZone(zone), accepted);
    }
};

QTEST_GUILESS_MAIN(tst_TimezonesController)
#include "tst_timezonescontroller.moc"
