// The programme action controller over a recording programme model, the
// live-TV module of the playback platform (channel 42 with a time-shift
// archive, 43 without), the program's player manager, the notification
// queue and a recording application controller.

#include "playbackplatform.h"
#include "playbacktestrig.h"
#include "recordinguishell.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "commerce/analyticslogger.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpprogram.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QAbstractListModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace PlaybackTestRig;
using SB = OrvZuStandardButtons;

namespace {

// Roles of the programme rows.
enum {
    IdRole = 32,
    EndedRole = 46,
    NpvrRole = 55,
    CanNpvrRole = 65,
    CanLpvrRole = 66,
    ItemRole = 89,
    ChannelRole = 10005
};

// Programmes of the module's guide: 5100 past (inside the hour of the
// archive) and the platform's 5001 on air on channel 42, 6000 past and 6001
// on air on channel 43.
const int PastArchived = 5100;
const int OnAirArchived = 5001;
const int PastPlain = 6000;
const int OnAirPlain = 6001;

// Rows of role values; every write is journalled, refused roles answer false.
class RecordingProgramModel : public QAbstractListModel
{
public:
    QList<QHash<int, QVariant>> rows;
    QList<int> refused;
    QStringList *journal = nullptr;

    void setRows(const QList<QHash<int, QVariant>> &values)
    {
        beginResetModel();
        rows = values;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.isValid() ? rows.at(index.row()).value(role) : QVariant();
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        *journal << QStringLiteral("set %1=%2").arg(role).arg(value.toString());
        if (refused.contains(role))
            return false;
        rows[index.row()].insert(role, value);
        return true;
    }
};

class RecordingAppController : public QObject, public Zu::ApplicationControllerInterface
{
public:
    QStringList *journal = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void playTimeShiftProgram(const OrvSdpProgram &program, Zu::Tv::PastProgramPlayMode mode) override
    {
        *journal << QStringLiteral("timeShift %1 mode %2").arg(program.id()).arg(int(mode));
    }
    void playPauseLiveProgramFromStart(int programId) override
    {
        *journal << QStringLiteral("fromStart %1").arg(programId);
    }
    void offerToSubscribePlaybackManagement(const QString &source, int timeKind) override
    {
        *journal << QStringLiteral("offerPlayback [%1] %2").arg(source).arg(timeKind);
    }
    void offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo, const QString &source) override
    {
        *journal << QStringLiteral("offerChannel %1 [%2] [%3]").arg(channelId.toString(), packageInfo, source);
    }
};

} // namespace

class tst_OrvZuProgramActionController : public QObject
{
    Q_OBJECT

    PlaybackPlatform platform;
    RecordingUiShell shell;
    OrvNotificationEngine engine;
    RecordingAppController controllerDouble;
    Zu::ApplicationContext context;
    RecordingProgramModel model;
    QStringList journal;

    OrvDataStorageItem programme(int id, int channel, quint32 sdate, quint32 fdate) const
    {
        OrvDataStorageItem p(platform.module->epgStorage()->storage());
        p.insert("id", id);
        p.insert("s_id", id);
        p.insert("c_id", channel);
        p.insert("sdate", sdate);
        p.insert("fdate", fdate);
        return p;
    }

    QHash<int, QVariant> row(int id)
    {
        const OrvDataStorageItem item = platform.programmeForId(id);
        return {{IdRole, id},
                {ItemRole, QVariant::fromValue(item)},
                {ChannelRole, item.valueAsInt("c_id")},
                {EndedRole, id == PastArchived || id == PastPlain}};
    }

    // What the press left: writes, shell calls, actions and notices.
    QStringList press(OrvZuProgramActionController &controller, int button)
    {
        QSignalSpy actions(&controller, &OrvZuProgramActionController::requestAction);
        controller.processAction(button);
        QStringList result = journal;
        for (const QList<QVariant> &action : actions)
            result << QStringLiteral("action ") + action.first().toString();
        for (const OrvUiNotification &notice : shell.notifications)
            result << QStringLiteral("notice %1/%2").arg(notice.header, notice.text);
        for (const OrvNotificationPtr &notice : engine.notifications()) {
            QStringList texts;
            for (const OrvNotification::Action &action : notice->actions())
                texts << action.text + (action.isDefault ? QStringLiteral("*") : QString());
            result << QStringLiteral("ask %1/%2 %3").arg(notice->header(), notice->text(), texts.join(QLatin1Char(',')));
        }
        return result;
    }

    void playItemWithId(int id)
    {
        OrvPlayerManager::instance()->play(
            Orv::PlayArgs(QStringLiteral("http://127.0.0.1:1/npvr%1.ts").arg(id), OrvPlayerManager::NetworkRecording,
                          record({{QStringLiteral("id"), id}})));
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        QVERIFY(platform.start());
        const quint32 start = PlaybackPlatform::Start;
        platform.module->epgStorage()->insertPrograms({programme(PastArchived, 42, start - 1700, start - 100),
                                                        programme(PastPlain, 43, start - 7200, start),
                                                        programme(OnAirPlain, 43, start, PlaybackPlatform::Next)});
        QVERIFY(!platform.programmeForId(PastPlain).isEmpty());
        QVERIFY(OrvSdpProgram(platform.programmeForId(PastArchived)).isRecorded());
        OrvNotificationEngine::setInstance(&engine);
        controllerDouble.journal = &journal;
        context.setAppController(&controllerDouble);
        setGlobalApplicationContext(&context);
        model.journal = &journal;
    }
    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
    }
    void init()
    {
        journal.clear();
        shell.notifications.clear();
        for (const OrvNotificationPtr &notice : engine.notifications())
            engine.remove(notice);
        model.refused.clear();
        // Something other than the rows' programmes plays.
        playItemWithId(-1);
    }

    // One row per button and state: the programme, the roles set on its
    // row, the root module, the roles the model refuses, the id of the item
    // playing, and what the press leaves.
    void buttons_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QVariantMap>("roles");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("expected");
        const QVariantMap none;
        const QList<int> accepts;
        const QString noRoot;
        const QString olympic = QStringLiteral("sourceType=Program&sourceId=%1&location=Olympics");

        QTest::newRow("like") << PastArchived << none << noRoot << accepts << 0 << int(SB::LIKE) << QStringList{"set 48=1"};
        QTest::newRow("dislike") << PastArchived << none << noRoot << accepts << 0 << int(SB::DISLIKE) << QStringList{"set 48=-1"};
        QTest::newRow("unmark like") << PastArchived << none << noRoot << accepts << 0 << int(SB::UNMARKLIKE) << QStringList{"set 48=0"};
        QTest::newRow("about") << PastArchived << none << noRoot << accepts << 0 << int(SB::ABOUT_PROGRAM)
                               << QStringList{"action linkTo?programId=5100"};
        QTest::newRow("about a recording") << PastArchived << QVariantMap{{"55", true}} << noRoot << accepts << 0
                                           << int(SB::ABOUT_PROGRAM) << QStringList{"action linkTo?recordedProgramId=5100"};
        // Record: the destination by what each recorder can take.
        QTest::newRow("record, both recorders") << OnAirArchived << QVariantMap{{"65", true}, {"66", true}} << noRoot
                                                << accepts << 0 << int(SB::RECORD_PROGRAM)
                                                << QStringList{"ask RECORD_DESTINATION_HEADER/RECORD_DESTINATION_TEXT "
                                                               "RECORD_NPVR*,RECORD_LPVR"};
        QTest::newRow("record, network only") << OnAirArchived << QVariantMap{{"65", true}} << noRoot << accepts << 0
                                              << int(SB::RECORD_PROGRAM) << QStringList{"set 55=true"};
        QTest::newRow("record, local only") << OnAirArchived << QVariantMap{{"66", true}} << noRoot << accepts << 0
                                            << int(SB::RECORD_PROGRAM) << QStringList{"set 56=true"};
        QTest::newRow("record, no recorder") << OnAirArchived << none << noRoot << accepts << 0 << int(SB::RECORD_PROGRAM)
                                             << QStringList();
        QTest::newRow("record locally") << OnAirArchived << none << noRoot << accepts << 0 << int(SB::RECORD_LOCAL_PROGRAM)
                                        << QStringList{"set 56=true"};
        // Erase: refused while the very programme plays.
        QTest::newRow("erase") << PastArchived << none << noRoot << accepts << 0 << int(SB::ERISE_RECORDED_PROGRAM)
                               << QStringList{"set 55=false"};
        QTest::newRow("erase, another plays") << PastArchived << none << noRoot << accepts << PastPlain
                                              << int(SB::ERISE_RECORDED_PROGRAM) << QStringList{"set 55=false"};
        QTest::newRow("erase while playing") << PastArchived << none << noRoot << accepts << PastArchived
                                             << int(SB::ERISE_RECORDED_PROGRAM)
                                             << QStringList{"notice REC_PROGRAM_ERASE_HEADER/REC_PROGRAM_NOT_ERASE"};
        QTest::newRow("erase local while playing") << PastArchived << none << noRoot << accepts << PastArchived
                                                   << int(SB::ERISE_RECORDED_LOCAL_PROGRAM) << QStringList{"set 56=false"};
        // Series.
        QTest::newRow("series of an ended one") << PastArchived << none << noRoot << accepts << 0
                                                << int(SB::RECORD_PROGRAM_BUNDLE)
                                                << QStringList{"set 61=true",
                                                               "notice RECORD_BUNDLE_HEADER/RECORD_BUNDLE_MESSAGE"};
        QTest::newRow("series of one on air") << OnAirArchived << none << noRoot << accepts << 0
                                              << int(SB::RECORD_PROGRAM_BUNDLE) << QStringList{"set 55=true", "set 61=true"};
        QTest::newRow("cancel series") << OnAirArchived << none << noRoot << accepts << 0 << int(SB::CANCEL_RECORDED_BUNDLE)
                                       << QStringList{"set 61=false"};
        // Reminders: the notice only when the model took it.
        QTest::newRow("remind") << OnAirArchived << none << noRoot << accepts << 0 << int(SB::REMIND_ABOUT_PROGRAM)
                                << QStringList{"set 45=true", "notice NEW_REMINDER/NEW_REMINDER_TEXT"};
        QTest::newRow("remind, refused") << OnAirArchived << none << noRoot << QList<int>{45} << 0
                                         << int(SB::REMIND_ABOUT_PROGRAM) << QStringList{"set 45=true"};
        QTest::newRow("no reminder") << OnAirArchived << none << noRoot << accepts << 0 << int(SB::NO_REMIND_ABOUT_PROGRAM)
                                     << QStringList{"set 45=false"};
        QTest::newRow("archive") << PastArchived << none << noRoot << accepts << 0 << int(SB::ADD_PROGRAM_TO_ARCHIVE)
                                 << QStringList{"set 69=true"};
        QTest::newRow("unarchive") << PastArchived << none << noRoot << accepts << 0 << int(SB::REMOVE_PROGRAM_FROM_ARCHIVE)
                                   << QStringList{"set 69=false"};
        // Watching.
        QTest::newRow("past from start") << PastArchived << none << noRoot << accepts << 0 << int(SB::VIEW_PROGRAM)
                                         << QStringList{"timeShift 5100 mode 1"};
        QTest::newRow("past from offset") << PastArchived << none << noRoot << accepts << 0 << int(SB::VIEW_PROGRAM_OFFSET)
                                          << QStringList{"timeShift 5100 mode 2"};
        QTest::newRow("past, not recorded") << PastPlain << none << noRoot << accepts << 0 << int(SB::VIEW_PROGRAM)
                                            << QStringList();
        QTest::newRow("on air from start") << OnAirArchived << none << noRoot << accepts << 0
                                           << int(SB::VIEW_PROGRAM_FROM_START) << QStringList{"fromStart 5001"};
        QTest::newRow("on air, no archive") << OnAirPlain << none << noRoot << accepts << 0
                                            << int(SB::VIEW_PROGRAM_FROM_START) << QStringList{"offerPlayback [] 2"};
        QTest::newRow("on air, no archive, Olympics") << OnAirPlain << none << QStringLiteral("Olympics") << accepts << 0
                                                      << int(SB::VIEW_PROGRAM_FROM_START)
                                                      << QStringList{"offerPlayback [" + olympic.arg(OnAirPlain) + "] 2"};
        QTest::newRow("channel") << OnAirPlain << none << noRoot << accepts << 0 << int(SB::SWITCH_ON_CHANNEL)
                                 << QStringList{"action playChannel?id=43"};
        QTest::newRow("subscribe") << OnAirPlain << none << noRoot << accepts << 0 << int(SB::SUBSCRIBE_OFFER)
                                   << QStringList{"offerChannel 43 [] []"};
        QTest::newRow("subscribe, Olympics") << OnAirPlain << none << QStringLiteral("Olympics") << accepts << 0
                                             << int(SB::SUBSCRIBE_OFFER)
                                             << QStringList{"offerChannel 43 [] [" + olympic.arg(OnAirPlain) + "]"};
        QTest::newRow("guide") << OnAirPlain << none << noRoot << accepts << 0 << int(SB::TV_PROGRAM)
                               << QStringList{"action linkTo?epgForChannelId=43"};
        // Ids stay one item of the link whatever they hold.
        QTest::newRow("about, id with separators") << PastArchived << QVariantMap{{"32", "51&epgForChannelId=9#x"}}
                                                   << noRoot << accepts << 0 << int(SB::ABOUT_PROGRAM)
                                                   << QStringList{"action linkTo?programId=51%26epgForChannelId%3D9%23x"};
        QTest::newRow("guide, channel id with a space") << OnAirPlain << QVariantMap{{"10005", "4 3&programId=1"}}
                                                        << noRoot << accepts << 0 << int(SB::TV_PROGRAM)
                                                        << QStringList{"action linkTo?epgForChannelId=4%203%26programId%3D1"};
        QTest::newRow("unlisted button") << OnAirPlain << none << noRoot << accepts << 0 << int(SB::PLAY) << QStringList();
        QTest::newRow("no button") << OnAirPlain << none << noRoot << accepts << 0 << -1 << QStringList();
    }
    void buttons()
    {
        QFETCH(int, program);
        QFETCH(QVariantMap, roles);
        QFETCH(QString, root);
        QFETCH(QList<int>, refused);
        QFETCH(int, playing);
        QFETCH(int, button);
        QFETCH(QStringList, expected);

        QHash<int, QVariant> values = row(program);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            values.insert(it.key().toInt(), it.value());
        model.setRows({row(PastPlain), values});
        model.refused = refused;
        if (playing)
            playItemWithId(playing);

        OrvZuProgramActionController controller;
        controller.setModel(&model);
        controller.setRootModule(root);
        controller.setCurrentIndex(model.index(1, 0));
        QCOMPARE(press(controller, button), expected);
    }

    // The destination question's answers act on the programme current at
    // the moment of the answer.
    void destinationAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("network") << 0 << "set 55=true";
        QTest::newRow("local") << 1 << "set 56=true";
    }
    void destinationAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QString, expected);
        QHash<int, QVariant> both = row(OnAirArchived);
        both.insert(CanNpvrRole, true);
        both.insert(CanLpvrRole, true);
        model.setRows({both, row(OnAirPlain)});
        OrvZuProgramActionController controller;
        controller.setModel(&model);
        controller.setCurrentIndex(model.index(0, 0));
        controller.processAction(SB::RECORD_PROGRAM);
        QCOMPARE(engine.notifications().size(), 1);
        const OrvNotificationPtr question = engine.notifications().first();
        QCOMPARE(question->priority(), OrvNotification::Highest);
        controller.setCurrentIndex(model.index(1, 0));
        engine.submit(question, question->actions().at(answer));
        QCOMPARE(journal, QStringList{expected});
        QCOMPARE(model.rows.at(1).value(expected.mid(4, 2).toInt()), QVariant(true));
        QVERIFY(engine.notifications().isEmpty());
    }

    // Playbacks started from the Olympics section reach the analytics;
    // from elsewhere, or offers, nothing is sent.
    void olympicsPlaybacksAreLogged_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("events");
        const QString olympics = QStringLiteral("Olympics");
        QTest::newRow("past programme") << PastArchived << olympics << int(SB::VIEW_PROGRAM)
                                        << QStringList{"TstvProgramStarted 5100  Olympics"};
        QTest::newRow("channel") << OnAirPlain << olympics << int(SB::SWITCH_ON_CHANNEL)
                                 << QStringList{"ChannelFromProgramStarted 6001 43 Olympics"};
        QTest::newRow("not recorded") << PastPlain << olympics << int(SB::VIEW_PROGRAM) << QStringList();
        QTest::newRow("another section") << PastArchived << QStringLiteral("Favourites") << int(SB::VIEW_PROGRAM)
                                         << QStringList();
        QTest::newRow("no section") << OnAirPlain << QString() << int(SB::SWITCH_ON_CHANNEL) << QStringList();
    }
    void olympicsPlaybacksAreLogged()
    {
        QFETCH(int, program);
        QFETCH(QString, root);
        QFETCH(int, button);
        QFETCH(QStringList, events);
        SdpSimulator &sim = platform.live->sim;
        Zu::Analytics::Logger::setSDP(platform.live->client.get());
        sim.clearRequests();
        model.setRows({row(program)});
        OrvZuProgramActionController controller;
        controller.setModel(&model);
        controller.setRootModule(root);
        controller.setCurrentIndex(model.index(0, 0));
        controller.processAction(button);
        // A marker sent after the press closes what it sent (requests may
        // arrive in any order: the expected ones are waited for too).
        Zu::Analytics::Logger::logTstvProgramStarted(QStringLiteral("marker"), -1);
        const auto collected = [&sim] {
            QStringList seen;
            for (const SdpSimulator::Request &request : sim.requests()) {
                if (!request.path.contains(QLatin1String("spyStat/collect")))
                    continue;
                seen << QStringLiteral("%1 %2 %3 %4")
                            .arg(request.query.queryItemValue(QStringLiteral("event")),
                                 request.query.queryItemValue(QStringLiteral("programId")),
                                 request.query.queryItemValue(QStringLiteral("channelId")),
                                 request.query.queryItemValue(QStringLiteral("location")));
            }
            return seen;
        };
        const auto arrived = [&collected, &events] {
            const QStringList seen = collected();
            for (const QString &event : events) {
                if (!seen.contains(event))
                    return false;
            }
            return seen.contains(QStringLiteral("TstvProgramStarted -1  marker"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), 10000);
        Zu::Analytics::Logger::setSDP(nullptr);
        QStringList sent = collected();
        sent.removeAll(QStringLiteral("TstvProgramStarted -1  marker"));
        QCOMPARE(sent, events);
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_OrvZuProgramActionController>(argc, argv);
}

#include "tst_orvzuprogramactioncontroller.moc"
