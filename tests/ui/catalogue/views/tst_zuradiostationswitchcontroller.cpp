// The radio station switch over the radio module loaded from the simulator:
// next and previous in the module's order, wrapping at both ends, one
// station, stations sharing an id, a playing id not in the list, and the
// keys before the first load.
#include "catalogue/views/zuradiostationswitchcontroller.h"

#include "core/orvconfig.h"
#include "livetv/orvradiomodule.h"
#include "livetvplatform.h"
#include "orvlogcapture.h"

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

struct RadioRow
{
    int id;
    const char *name;
};

QByteArray radioRows(const QList<RadioRow> &rows)
{
    QByteArray xml;
    for (const RadioRow &row : rows) {
        const QByteArray id = QByteArray::number(row.id);
        xml += "<item><rpid>" + id + "</rpid><rpname>" + row.name + "</rpname><logo></logo><rpdesc>About " + id
               + "</rpdesc><url>http://radio/" + id + "</url><num>" + id + "</num></item>";
    }
    return xml;
}

int stationId(const OrvDataStorageItem &station)
{
    return OrvRadioModule::channelId(station).toInt();
}

} // namespace

class tst_ZuRadioStationSwitchController : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;

    // A module loaded with the rows, with a controller made before the load.
    struct Rig
    {
        OrvRadioModule module;
        int playing = -1;
        Zu::ZuRadioStationSwitchController controller;
        QSignalSpy played;

        explicit Rig(OrvSDP *client)
            : module(client)
            , controller(&module, [this] { return playing; })
            , played(&controller, &Zu::ZuRadioStationSwitchController::playRadioStation)
        { }
        bool load()
        {
            QSignalSpy loaded(&module, &OrvRadioModule::initialLoadFinished);
            module.setEnabled(true);
            module.load();
            return loaded.wait(10000);
        }
        QList<int> ids() const
        {
            QList<int> out;
            for (const OrvDataStorageItem &station : module.channels())
                out << stationId(station);
            return out;
        }
        QList<int> playedIds() const
        {
            QList<int> out;
            for (const QList<QVariant> &call : played)
                out << stationId(call.first().value<OrvDataStorageItem>());
            return out;
        }
    };

    std::unique_ptr<Rig> loadedRig(const QList<RadioRow> &rows)
    {
        platform->routes.radioPoints.insert(QStringLiteral("77"), radioRows(rows));
        auto rig = std::make_unique<Rig>(platform->client.get());
        if (!rig->load())
            return nullptr;
        return rig;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        platform = std::make_unique<LiveTvPlatform>();
        QVERIFY(platform->start());
    }
    void cleanupTestCase() { platform.reset(); }

    // Positions in the module's order: the playing one, then what each key plays.
    void switching_data()
    {
        QTest::addColumn<int>("playingAt");
        QTest::addColumn<int>("nextAt");
        QTest::addColumn<int>("prevAt");
        QTest::newRow("middle") << 2 << 3 << 1;
        QTest::newRow("last wraps to the first") << 4 << 0 << 3;
        QTest::newRow("first wraps to the last") << 0 << 1 << 4;
    }
    void switching()
    {
        QFETCH(int, playingAt);
        QFETCH(int, nextAt);
        QFETCH(int, prevAt);
        auto rig = loadedRig({{11, "Radio A"}, {12, "Radio B"}, {13, "Radio C"}, {14, "Radio D"}, {15, "Радио Е"}});
        QVERIFY(rig);
        const QList<int> ids = rig->ids();
        QCOMPARE(ids.size(), 5);
        rig->playing = ids.at(playingAt);
        OrvLogCapture log(OrvLog::Info);
        rig->controller.switchToNext();
        rig->controller.switchToPrev();
        QCOMPARE(rig->playedIds(), (QList<int>{ids.at(nextAt), ids.at(prevAt)}));
        QCOMPARE(log.count(QStringLiteral("RADIO_SWITCHER: switch from station (id %1 index %2").arg(ids.at(playingAt)).arg(playingAt)), 2);
        QCOMPARE(log.count(QStringLiteral("Warning:")), 0);
    }

    void oneStationPlaysItselfAgain()
    {
        auto rig = loadedRig({{7, "Only"}});
        QVERIFY(rig);
        rig->playing = 7;
        rig->controller.switchToNext();
        rig->controller.switchToPrev();
        QCOMPARE(rig->playedIds(), (QList<int>{7, 7}));
    }

    void sharedIdStartsFromTheLaterStation()
    {
        auto rig = loadedRig({{21, "Radio A"}, {22, "Radio B"}, {21, "Radio C"}, {23, "Radio D"}});
        QVERIFY(rig);
        const QList<int> ids = rig->ids();
        const int later = int(ids.lastIndexOf(21));
        QVERIFY(later > ids.indexOf(21));
        rig->playing = 21;
        rig->controller.switchToNext();
        rig->controller.switchToPrev();
        const int count = int(ids.size());
        QCOMPARE(rig->playedIds(), (QList<int>{ids.at((later + 1) % count), ids.at((later + count - 1) % count)}));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("playing");
        QTest::addColumn<QString>("warning");
        QTest::newRow("before the first load") << false << 11
                                               << "Warning: RADIO_SWITCHER: couldn't switch radio station: stations list is empty";
        QTest::newRow("playing id not listed")
            << true << 99 << "Warning: RADIO_SWITCHER: couldn't switch radio station: stations list doesn't contain id 99 total stations count - 2";
        QTest::newRow("nothing plays")
            << true << -1 << "Warning: RADIO_SWITCHER: couldn't switch radio station: stations list doesn't contain id -1";
    }
    void refusals()
    {
        QFETCH(bool, loaded);
        QFETCH(int, playing);
        QFETCH(QString, warning);
        platform->routes.radioPoints.insert(QStringLiteral("77"), radioRows({{11, "Radio A"}, {12, "Radio B"}}));
        Rig rig(platform->client.get());
        if (loaded)
            QVERIFY(rig.load());
        rig.playing = playing;
        OrvLogCapture log(OrvLog::Info);
        rig.controller.switchToNext();
        rig.controller.switchToPrev();
        QVERIFY(rig.played.isEmpty());
        QCOMPARE(log.count(warning), 2);
    }

    void listIsACopyUntilRefreshed()
    {
        auto rig = loadedRig({{31, "Radio A"}, {32, "Radio B"}});
        QVERIFY(rig);
        // The module reloads its list; the controller keeps its copy until asked.
        rig->module.storage()->clear();
        rig->playing = rig->ids().isEmpty() ? 31 : rig->ids().first();
        rig->controller.switchToNext();
        QCOMPARE(rig->played.size(), 1);
        rig->controller.refreshData();
        OrvLogCapture log(OrvLog::Info);
        rig->controller.switchToNext();
        QCOMPARE(rig->played.size(), 1);
        QCOMPARE(log.count(QStringLiteral("stations list is empty")), 1);
    }
};

QTEST_MAIN(tst_ZuRadioStationSwitchController)
#include "tst_zuradiostationswitchcontroller.moc"
