// The player settings model over the real player manager, player facade,
// live-TV module and in-memory SDK: the rows of each category for the media
// playing, their marks, and what choosing a row applies.

#include "../models/vodsourcedouble.h"
#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvzusettingsfacade.h"
#include "playback/multicastqualityselector.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayersettingsmodel.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/vodpreviewcontroller.h"
#include "platform/typed/sdpvodasset.h"
#include "platform/typed/sdpvodassettype.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QTranslator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

// Records each quality asked for and answers as told.
class RecordingQualitySelector : public Zu::MulticastQualitySelector
{
public:
    QList<int> asked;
    bool answer = true;
    bool setMulticastQuality(int quality, int) override
    {
        asked << quality;
        return answer;
    }
};

DraloSdk::TrackInfo sdkTrack(quint16 pid, const char *language, int codec)
{
    DraloSdk::TrackInfo track;
    track.pid = pid;
    track.language = QString::fromLatin1(language);
    track.codecType = codec;
    return track;
}

DraloSdk::TracksInfoMap sdkTracks(const QList<DraloSdk::TrackInfo> &tracks)
{
    DraloSdk::TracksInfoMap map;
    for (const DraloSdk::TrackInfo &track : tracks)
        map.insert(track.pid, track);
    return map;
}

// Every asset file has an address.
class SettingsModelVodSource : public VodSourceDouble
{
public:
    QString videoUrl(const QString &fileName, const QVector<int> &) const override
    {
        return QStringLiteral("http://vod.example/") + fileName;
    }
};

struct SettingsRow
{
    QString text;
    int id;
    bool active;
};

} // namespace

class tst_OrvPlayerSettingsModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<OrvZuSettingsFacade> settings;
    RecordingQualitySelector quality;
    QTranslator english;

    std::unique_ptr<OrvPlayerSettingsModel> makeModel()
    {
        OrvPlayerSettingsModel::Sources sources;
        sources.tvModule = platform->tv.get();
        sources.playerFacade = facade.get();
        sources.settingsFacade = settings.get();
        sources.quality = &quality;
        sources.playerManager = manager.get();
        sources.profiles = platform->engine();
        auto model = std::make_unique<OrvPlayerSettingsModel>(sources);
        model->setMode(OrvPlayerSettingsModel::SubMenuMode);
        return model;
    }

    // The category's rows as text, id and mark.
    static QList<SettingsRow> rows(OrvPlayerSettingsModel &model, int category)
    {
        model.setCategory(category);
        QList<SettingsRow> out;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            out.append({index.data(Qt::DisplayRole).toString(), index.data(Qt::UserRole).toInt(),
                        index.data(Qt::EditRole).toBool()});
        }
        return out;
    }

    static QStringList describe(const QList<SettingsRow> &list)
    {
        QStringList out;
        for (const SettingsRow &row : list)
            out << QStringLiteral("%1:%2%3").arg(row.text).arg(row.id).arg(row.active ? QStringLiteral("*") : QString());
        return out;
    }

    void playChannel(int id)
    {
        facade->playChannel(platform->channel(id));
        sdkStarted();
        QCOMPARE(manager->lastChannelId(), QString::number(id));
        QVERIFY(manager->isBTV());
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        QVERIFY(english.load(QStringLiteral(":/core/ZuUI_lang_en.qm")));
        QCoreApplication::installTranslator(&english);
        platform = std::make_unique<FacadePlatform>();
        // Channel 1 has operator tracks: two sound tracks and three
        // subtitles, two of them teletext pages (one not hexadecimal).
        platform->routes.audioPids =
            "<item><AudioPID_ID>11</AudioPID_ID><AudioPID_PID>101</AudioPID_PID><AudioPID_name>Main</AudioPID_name></item>"
            "<item><AudioPID_ID>12</AudioPID_ID><AudioPID_PID>102</AudioPID_PID><AudioPID_name>Commentary</AudioPID_name></item>";
        platform->routes.subtitlePids =
            "<item><SubtitlePID_ID>21</SubtitlePID_ID><SubtitlePID_PID>201</SubtitlePID_PID><SubtitlePID_name>DVB</SubtitlePID_name></item>"
            "<item><SubtitlePID_ID>22</SubtitlePID_ID><SubtitlePID_PID>202</SubtitlePID_PID><SubtitlePID_name>Bad page</SubtitlePID_name>"
            "<SubtitlePID_teletextPage>zz8</SubtitlePID_teletextPage></item>"
            "<item><SubtitlePID_ID>23</SubtitlePID_ID><SubtitlePID_PID>203</SubtitlePID_PID><SubtitlePID_name>Teletext</SubtitlePID_name>"
            "<SubtitlePID_teletextPage>888</SubtitlePID_teletextPage></item>";
        platform->routes.channelExtras.insert(
            2, "<audioPIDs><pid><id>11</id><loc><id>77</id></loc></pid><pid><id>12</id><loc><id>77</id></loc></pid></audioPIDs>"
               "<subtitlePIDs><pid><id>21</id><loc><id>77</id></loc></pid><pid><id>22</id><loc><id>77</id></loc></pid>"
               "<pid><id>23</id><loc><id>77</id></loc></pid></subtitlePIDs>");
        platform->routes.hqChannels = {4};
        QVERIFY(platform->start());
        QCOMPARE(platform->tv->audioTracksForChannel(OrvId(2)).size(), 2);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        context = std::make_unique<Zu::ApplicationContext>();
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        settings = std::make_unique<OrvZuSettingsFacade>(context.get(), platform->engine());
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        platform->profile()->setFeature(OrvUserProfile::Playback, true);
        platform->profile()->setFeature(OrvUserProfile::AdultPlayback, true);
    }

    void cleanupTestCase()
    {
        settings.reset();
        facade.reset();
        context.reset();
        manager.reset();
        platform.reset();
        QCoreApplication::removeTranslator(&english);
    }

    void init()
    {
        DraloSdk::TestControl::setTracks({}, {}, {});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), -1);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), -1);
        quality.asked.clear();
        quality.answer = true;
    }

    // Player tracks: language names, the original-language code, unknown
    // and empty codes, tracks of the other kind left out; the playing
    // track marked.
    void playerTracks()
    {
        playChannel(4);
        DraloSdk::TestControl::setTracks(
            sdkTracks({sdkTrack(301, "rus", 0x1004), sdkTrack(302, "qaa", 0x1000), sdkTrack(303, "", 0x1002),
                       sdkTrack(304, "xyz", 0x1000), sdkTrack(305, "eng", 0x2000)}),
            sdkTracks({sdkTrack(401, "", 0x3000), sdkTrack(402, "deu", 0x3000)}), {});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 303);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), 402);
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->collectPlayerSettings();
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SoundTracksCategory)),
                 (QStringList{"Russian:301", "Original:302", "Track2:303*", "xyz:304"}));
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SubtitlesCategory)),
                 (QStringList{"No subtitles:-1", "Subtitles0:401", "German:402*"}));
        QVERIFY(model->hasSoundtracks());
        QVERIFY(model->hasSubtitles());
        QCOMPARE(model->index(0, 0).data(Qt::DecorationRole).toString(),
                 QStringLiteral(":/style/pix/standardbuttons/radioButtons/Radiobutton_off.png"));
        QCOMPARE(model->index(2, 0).data(Qt::DecorationRole).toString(),
                 QStringLiteral(":/style/pix/standardbuttons/radioButtons/Radiobutton_on.png"));
    }

    // Operator rows win on a TV channel that has them; without a playing
    // subtitles track the no-subtitles row stays marked even when the
    // profile names one.
    void operatorTracks()
    {
        DraloSdk::TestControl::setTracks(sdkTracks({sdkTrack(301, "rus", 0x1004)}), {}, {});
        playChannel(2);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 102);
        DraloSdk::TestControl::setTracks(sdkTracks({sdkTrack(101, "rus", 0x1004), sdkTrack(102, "eng", 0x1004)}), {}, {});
        auto model = makeModel();
        model->collectPlayerSettings();
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SoundTracksCategory)),
                 (QStringList{"Main:101", "Commentary:102*"}));
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SubtitlesCategory)),
                 (QStringList{"No subtitles:-1*", "DVB:201", "Bad page:202", "Teletext:203"}));
    }

    // A channel without tracks after one with them: its sound category is
    // empty and not offered, its subtitles hold only the no-subtitles row.
    void emptyTracksEmptyTheCategory()
    {
        playChannel(4);
        DraloSdk::TestControl::setTracks(sdkTracks({sdkTrack(301, "rus", 0x1004), sdkTrack(302, "eng", 0x1004)}), {}, {});
        auto model = makeModel();
        model->collectPlayerSettings();
        QVERIFY(model->hasSoundtracks());
        DraloSdk::TestControl::setTracks({}, {}, {}, false);
        model->collectPlayerSettings();
        QVERIFY(!model->hasSoundtracks());
        QVERIFY(!model->hasSubtitles());
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QCOMPARE(rows(*model, OrvPlayerSettingsModel::SoundTracksCategory).size(), 0);
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SubtitlesCategory)), QStringList{"No subtitles:-1*"});
        model->setCategory(OrvPlayerSettingsModel::SoundTracksCategory);
        QVERIFY(!model->setData(model->index(0, 0), true, Qt::EditRole));
        QVERIFY(!model->setData(QModelIndex(), true, Qt::DisplayRole));
        QCOMPARE(changed.size(), 0);
    }

    // Choosing rows: another role repaints and refuses, the marked row
    // applies nothing, a new row is applied and becomes the only mark.
    void chooseSoundTrack()
    {
        playChannel(4);
        DraloSdk::TestControl::setTracks(sdkTracks({sdkTrack(301, "rus", 0x1004), sdkTrack(302, "eng", 0x1004)}), {}, {});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 301);
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->collectPlayerSettings();
        model->setCategory(OrvPlayerSettingsModel::SoundTracksCategory);
        QSignalSpy activated(model.get(), &OrvPlayerSettingsModel::itemActivated);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(!model->setData(model->index(1, 0), true, Qt::DisplayRole));
        QCOMPARE(changed.size(), 1);
        DraloSdk::TestControl::clearJournal();
        QVERIFY(model->setData(model->index(0, 0), true, Qt::EditRole));
        QCOMPARE(activated.size(), 0);
        QVERIFY(model->setData(model->index(1, 0), true, Qt::EditRole));
        QCOMPARE(activated.size(), 1);
        QVERIFY(DraloSdk::TestControl::journal().contains(QStringLiteral("setAudioTrack(302)")));
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SoundTracksCategory)),
                 (QStringList{"Russian:301", "English:302*"}));
    }

    // Channel qualities: the current one marked; a refused change keeps the
    // marks and activates nothing.
    void channelQuality_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void channelQuality()
    {
        QFETCH(bool, accepted);
        playChannel(4);
        auto model = makeModel();
        model->collectPlayerSettings();
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::ChannelQualityCategory)),
                 (QStringList{"Excellent quality:1*", "Good quality:0"}));
        QSignalSpy activated(model.get(), &OrvPlayerSettingsModel::itemActivated);
        quality.answer = accepted;
        QCOMPARE(model->setData(model->index(1, 0), true, Qt::EditRole), accepted);
        QCOMPARE(quality.asked, QList<int>{0});
        QCOMPARE(activated.size(), accepted ? 1 : 0);
        QCOMPARE(model->index(1, 0).data(Qt::EditRole).toBool(), accepted);
        QCOMPARE(model->index(0, 0).data(Qt::EditRole).toBool(), !accepted);
    }

    // Teletext subtitles: the page shown marks its row (a page text that is
    // not hexadecimal matches nothing); a saved page counts only when it is
    // the first teletext entry; choosing a page row only accepts it.
    void teletextPages()
    {
        playChannel(2);
        auto model = makeModel();
        model->collectPlayerSettings();
        OrvPlayer::player()->setTeletextPage(8, 0x88);
        model->updateCurrentTeletextIfNeed();
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::SubtitlesCategory)),
                 (QStringList{"No subtitles:-1", "DVB:201", "Bad page:202", "Teletext:203*"}));
        facade->saveTeletextPageForCurrentChannel(QStringLiteral("888"));
        QCOMPARE(model->savedTeletextPageForCurrentChannel(), QString());
        facade->saveTeletextPageForCurrentChannel(QStringLiteral("zz8"));
        QCOMPARE(model->savedTeletextPageForCurrentChannel(), QStringLiteral("zz8"));
        DraloSdk::TestControl::clearJournal();
        QVERIFY(model->setData(model->index(2, 0), true, Qt::EditRole));
        QVERIFY(!DraloSdk::TestControl::journal().join(' ').contains(QStringLiteral("setSubtitlesTrack")));
        OrvPlayer::player()->setTeletextPage(0xFF, 0xFF);
    }

    // 3D modes of a movie: the plain mode always, the movie's layout only
    // for a 3D asset whose layout the output takes; the mode set is marked.
    void stereoModes_data()
    {
        QTest::addColumn<QString>("layout"); // the movie's "is3d"
        QTest::addColumn<bool>("stereoAsset");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("expected");
        const int plain = OrvStb::Stereo2D;
        const int sideBySide = OrvStb::StereoSideBySide;
        const int topBottom = OrvStb::StereoTopBottom;
        QTest::newRow("side by side, output takes it")
            << "SbS" << true << QList<int>{plain, sideBySide} << plain
            << QStringList{"Turn off:1*", "Horizontal stereo pair:2"};
        QTest::newRow("top and bottom, set") << "TaB" << true << QList<int>{plain, topBottom} << topBottom
                                             << QStringList{"Turn off:1", "Vertical stereo pair:4*"};
        QTest::newRow("output without stereo") << "SbS" << true << QList<int>{plain} << plain
                                               << QStringList{"Turn off:1*"};
        QTest::newRow("output takes the other layout only")
            << "TaB" << true << QList<int>{plain, sideBySide} << plain << QStringList{"Turn off:1*"};
        QTest::newRow("plain asset of a 3D movie")
            << "SbS" << false << QList<int>{plain, sideBySide} << plain << QStringList{"Turn off:1*"};
    }

    void stereoModes()
    {
        QFETCH(QString, layout);
        QFETCH(bool, stereoAsset);
        QFETCH(QList<int>, supported);
        QFETCH(int, current);
        QFETCH(QStringList, expected);
        platform->stb.stereoModes.clear();
        for (int mode : std::as_const(supported))
            platform->stb.stereoModes << OrvStb::StereoMode(mode);
        platform->stb.stereo = OrvStb::StereoMode(current);
        SettingsModelVodSource vod;
        Zu::VodPreviewController preview(context.get(), manager.get());
        facade->setVodPreviewController(&preview);
        const OrvDataStorageItem movie =
            record({{"id", 700}, {"name", QStringLiteral("Film")}, {"al", QStringLiteral("1")},
                    {"packages", QStringLiteral("1")}, {"is3d", layout}});
        const Sdp::Vod::AssetTypePtr type = Sdp::Vod::AssetType::Builder()
                                                .format(stereoAsset ? Sdp::Vod::AssetType::Stereo3D
                                                                    : Sdp::Vod::AssetType::HD)
                                                .build();
        // A file of its own per row: an address that plays already is not
        // started again, and the player would keep the row before's movie.
        const QByteArray file = QByteArray(QTest::currentDataTag()).replace(' ', '-') + ".ts";
        const bool played =
            facade->playMovie(movie, Sdp::Vod::Asset::Builder().id(42).filename(file).type(type).build(), 0);
        facade->setVodPreviewController(nullptr);
        QVERIFY(played);
        sdkStarted();
        auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->collectPlayerSettings();
        QCOMPARE(describe(rows(*model, OrvPlayerSettingsModel::StereoModesCategory)), expected);
        QCOMPARE(model->hasStereoModes(), expected.size() > 1);
        platform->stb.stereoModes = {OrvStb::Stereo2D};
        platform->stb.stereo = OrvStb::Stereo2D;
    }

    // Category mode: the fixed rows with their translated names.
    void categoryRows()
    {
        auto model = makeModel();
        model->setMode(OrvPlayerSettingsModel::CategoriesMode);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<OrvDataStorageItem> categories;
        const char *ids[] = {"SOUNDTRACKS", "SUBTITLES", "CHANNEL_QUALITY", "STEREO_MODES"};
        for (int i = 0; i < 4; ++i)
            categories << record({{"playerSettings_name", QString::fromLatin1(ids[i])}, {"playerSettings_id", i}});
        model->setFixedItemsAndReset(categories);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("3D Mode"));
        QCOMPARE(model->index(2, 0).data(Qt::UserRole).toInt(), 2);
        QVERIFY(!model->setData(model->index(0, 0), true, Qt::EditRole));
        model->setCategory(OrvPlayerSettingsModel::SoundTracksCategory);
        QCOMPARE(model->currentCategory(), int(OrvPlayerSettingsModel::NoCategory));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvPlayerSettingsModel>(argc, argv);
}

#include "tst_orvplayersettingsmodel.moc"
