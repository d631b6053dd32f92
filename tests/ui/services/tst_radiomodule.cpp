// The radio screen offscreen with keys through the window system: stations
// from the simulator's radio route, playback through the real player
// facade and manager down to the in-memory SDK, and a recording controller
// standing in for the shell that opens "VideoPlayback".

#include "services/radiomodule.h"

#include "playerrig.h"
#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "livetv/orvradiomodule.h"
#include "models/orvradiomodel.h"
#include "orvlogcapture.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const int Back = Orv::Key_Back;

struct Station
{
    int id;
    const char *name;
    const char *logo;
    const char *url;
};

// 21 has no address: the facade refuses it.
const Station s_stations[] = {
    {11, "Радио Один", "http://logo.example/1.png", "http://radio.example/11"},
    {12, "Rock & Roll = FM", "http://logo.example/a.png?size=2&dark=1", "http://radio.example/12"},
    {21, "Silent", "", ""},
};

QByteArray stationRows()
{
    QByteArray xml;
    for (const Station &s : s_stations) {
        const QByteArray id = QByteArray::number(s.id);
        xml += "<item><rpid>" + id + "</rpid><rpname>" + QString::fromUtf8(s.name).toHtmlEscaped().toUtf8() + "</rpname><logo>"
               + QString::fromUtf8(s.logo).toHtmlEscaped().toUtf8() + "</logo><rpdesc>About " + id + "</rpdesc><url>" + s.url
               + "</url><num>" + id + "</num></item>";
    }
    return xml;
}

} // namespace

class tst_RadioModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlayerRig> rig;
    OrvZuPlayerFacade *facade = nullptr;
    PlayerRig::Controller *shell = nullptr;

    struct Screen
    {
        ServicesHost host;
        RadioModule module;
        ~Screen() { delete module.view(); }
        int state() { return module.controller()->currentState(); }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
        int currentRow() { return module.window()->currentContentIndex(0).row(); }
    };

    int rowOf(int stationId)
    {
        OrvRadioModel model;
        model.onDataChanged();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(OrvRadioModel::RadioPointRole_Id).toInt() == stationId)
                return row;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<PlayerRig>();
        QVERIFY(rig->startPlatform());
        QCOMPARE(OrvSDP::instance(), rig->platform.client.get());
        rig->platform.routes.radioPoints.insert(QStringLiteral("77"), stationRows());
        OrvRadioModule *radio = OrvRadioModule::instance();
        QSignalSpy loaded(radio, &OrvRadioModule::initialLoadFinished);
        radio->setEnabled(true);
        radio->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(radio->channels().size(), 3);
        rig->startPlayer();
        facade = rig->facade.get();
        shell = rig->shell.get();
    }

    void cleanupTestCase() { rig.reset(); }

    // The screen is made before the interface language is installed, as at
    // the program's start: the next entry shows its texts in that language.
    void textsFollowTheLanguageOfEachEntry()
    {
        struct Marking : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // A translated text has no translation of its own.
                const QString id = QLatin1String(source);
                return id.startsWith(QLatin1String("ru:")) ? QString() : QStringLiteral("ru:") + id;
            }
        };
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        Marking russian;
        QCoreApplication::installTranslator(&russian);
        const auto removeTranslator = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
        screen.module.deactivate();
        screen.module.activate();
        OrvZuHeaderWidget *header = screen.module.window()->categoryPanel()->headerWidget();
        QCOMPARE(header->headerText(), QStringLiteral("ru:RADIO_MODULE"));
        QCOMPARE(header->subHeaderText(), QStringLiteral("ru:RADIO_GENRES"));
        QCOMPARE(screen.module.window()->categoryModel()->index(0, 0).data().toString(), QStringLiteral("ru:GENRE_ALL"));
    }

    void init() { rig->reset(); }

    // Right, Down, OK: the second station plays and the playback screen
    // gets its name and logo, encoded, which decode to the originals.
    void playsStationWithKeys()
    {
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        QCOMPARE(Zu::RadioModuleAccess::instance(), static_cast<Zu::RadioModuleAccess *>(&screen.module));
        QCOMPARE(screen.state(), int(RadioModule::CategoryState));
        QCOMPARE(screen.currentRow(), 0);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(RadioModule::StationState));
        const int target = rowOf(12);
        QVERIFY(target >= 0);
        for (int row = 0; row < target; ++row)
            screen.press(Qt::Key_Down);
        QCOMPARE(screen.currentRow(), target);
        screen.press(Qt::Key_Return);

        QCOMPARE(PlayerRig::lastSdkUrl(), QStringLiteral("http://radio.example/12"));
        QCOMPARE(facade->playingId(), 12);
        QCOMPARE(shell->switches.size(), 1);
        QCOMPARE(shell->switches.first().first, QStringLiteral("VideoPlayback"));
        const QUrl instruction(shell->switches.first().second);
        QCOMPARE(instruction.path(), QStringLiteral("radio"));
        const QUrlQuery query(instruction);
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("Rock & Roll = FM"));
        QCOMPARE(query.queryItemValue(QStringLiteral("logo"), QUrl::FullyDecoded),
                 QStringLiteral("http://logo.example/a.png?size=2&dark=1"));
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(screen.state(), int(RadioModule::StationState));
    }

    // A station without an address is refused: nothing plays, no screen
    // opens, the list stays.
    void refusedStationStays()
    {
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        screen.press(Qt::Key_Right);
        const int target = rowOf(21);
        for (int row = 0; row < target; ++row)
            screen.press(Qt::Key_Down);
        const int plays = int(DraloSdk::TestControl::plays().size());
        OrvLogCapture log(OrvLog::Warning);
        screen.press(Qt::Key_Return);
        QVERIFY(log.contains(QStringLiteral("couldn't play radio channel")));
        QVERIFY(shell->switches.isEmpty());
        QCOMPARE(int(DraloSdk::TestControl::plays().size()), plays);
        QCOMPARE(screen.state(), int(RadioModule::StationState));
        QVERIFY(!screen.module.view()->isHidden());
    }

    // The station that plays is the current row on opening; otherwise the first.
    void currentRowFollowsPlayingStation_data()
    {
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("expectedId");
        QTest::newRow("none plays") << -1 << -1;
        QTest::newRow("second plays") << 12 << 12;
        QTest::newRow("unknown id plays") << 99 << -1;
    }
    void currentRowFollowsPlayingStation()
    {
        QFETCH(int, playing);
        QFETCH(int, expectedId);
        facade->setPlayingId(playing);
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        QCOMPARE(screen.currentRow(), expectedId == -1 ? 0 : rowOf(expectedId));
    }

    // Keys on the two panels, as the transition table has them.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("exits");
        QTest::newRow("OK on the genres does nothing") << QList<int>{Qt::Key_Return} << int(RadioModule::CategoryState) << 0;
        QTest::newRow("Left returns") << QList<int>{Qt::Key_Right, Qt::Key_Left} << int(RadioModule::CategoryState) << 0;
        QTest::newRow("Back returns") << QList<int>{Qt::Key_Right, Back} << int(RadioModule::CategoryState) << 0;
        QTest::newRow("Home returns") << QList<int>{Qt::Key_Right, Qt::Key_Home} << int(RadioModule::CategoryState) << 0;
        QTest::newRow("Back on the genres leaves") << QList<int>{Back} << int(RadioModule::InactiveState) << 1;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, exits);
        Screen screen;
        QSignalSpy exit(&screen.module, &OrvApplicationModule::exit);
        QVERIFY(screen.host.open(&screen.module));
        for (int key : keys)
            screen.press(key);
        QCOMPARE(screen.state(), state);
        QCOMPARE(exit.size(), exits);
        QVERIFY(shell->switches.isEmpty());
    }

    // The controller's instruction puts the focus on the stations; others
    // are not taken.
    void instructions()
    {
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        QVERIFY(!screen.module.passInstructions(QStringLiteral("openRadioStationList?x=1")));
        QCOMPARE(screen.state(), int(RadioModule::CategoryState));
        QVERIFY(screen.module.passInstructions(QStringLiteral("openRadioStationList")));
        QCOMPARE(screen.state(), int(RadioModule::StationState));
        QCOMPARE(screen.module.window()->state(), int(RadioModule::StationState));
    }

    // The controller's station switch plays directly.
    void controllerPlaysStation()
    {
        Screen screen;
        QVERIFY(screen.host.open(&screen.module));
        OrvRadioModel model;
        model.onDataChanged();
        Zu::RadioModuleAccess::instance()->playRadioChannel(model.itemFromIndex(model.index(rowOf(11), 0)));
        QCOMPARE(PlayerRig::lastSdkUrl(), QStringLiteral("http://radio.example/11"));
        QCOMPARE(shell->switches.size(), 1);
        QCOMPARE(QUrlQuery(QUrl(shell->switches.first().second)).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded),
                 QStringLiteral("Радио Один"));
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_RadioModule>(argc, argv);
}

#include "tst_radiomodule.moc"
