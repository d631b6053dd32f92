// The serial browser over content frames: the level machine's key table,
// the banner row's link, the path and sub-header in the header, opening a
// serial, season or episode directly, and the serial id lists. The models
// come from a maker double whose rows answer the banner roles.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/views/orvserialframecontroller.h"
#include "catalogue/views/serialmodelfactory.h"
#include "core/orvkeycodes.h"
#include "models/orvvodlistmodel.h"
#include "platform/typed/sdpseason.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "orvlogcapture.h"
#include "vodsourcedouble.h"
#include "windowkeys.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

const int DoctorId = 10;   // a serial with two seasons
const int NoSeasonsId = 11;
const int BannerId = 12;   // the banner row of the serials
const int HiddenId = 13;   // a serial outside the serials category
const int FirstSeasonId = 20;
const int SoonSeasonId = 21; // expected soon, no episodes yet
const int HiddenSeasonId = 40;
const QString DoctorName = QStringLiteral("Доктор Хаус & %1");
const QString FirstSeasonName = QStringLiteral("Сезон 1 / %2");

// The rows answer the banner roles (89, 590) once banners are on, and the
// top-level sub-header role (96).
class BannerVodModel : public OrvVodListModel
{
public:
    using OrvVodListModel::OrvVodListModel;
    bool banners = false;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        const OrvDataStorageItem item = itemForIndex(index);
        switch (role) {
        case 89: return banners && item.contains("link");
        case 590: return banners ? item.value("link") : QVariant();
        case 96: return QStringLiteral("sub:") + item.valueAsString("name");
        default: return OrvVodListModel::data(index, role);
        }
    }
};

class BannerModelFactory : public Zu::SerialModelFactory
{
public:
    int made = 0;
    BannerModelFactory() { setInstance(this); }
    ~BannerModelFactory() override { setInstance(nullptr); }
    OrvVodListModel *createModel(QObject *parent) override
    {
        ++made;
        return new BannerVodModel(parent);
    }
    void enableBanners(OrvVodListModel *model) override { static_cast<BannerVodModel *>(model)->banners = true; }
};

class SerialSourceDouble : public VodSourceDouble
{
public:
    QHash<int, OrvDataStorageItem> seasonOfEpisode;
    OrvDataStorageItem seasonForMovie(const OrvDataStorageItem &movie) const override
    {
        return seasonOfEpisode.value(movie.valueAsInt("id"));
    }
};

class SerialShellDouble : public Zu::ApplicationControllerInterface
{
public:
    QStringList requested;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool requestAction(const QString &action) override
    {
        requested << action;
        return true;
    }
};

OrvDataStorageItem serialSeason(int id, int serialId, const QString &name, bool soon = false)
{
    OrvDataStorageItem season = VodSourceDouble::record("season", id, name);
    season.insertNoSqueeze("series", QList<int>{serialId});
    if (soon)
        season.insert("skoro", true);
    return season;
}

QString currentName(OrvZuContentFrame *frame)
{
    return frame ? frame->currentIndex().data(0).toString() : QString();
}

} // namespace

class tst_OrvSerialFrameController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SerialSourceDouble> source;
    std::unique_ptr<BannerModelFactory> models;
    std::unique_ptr<Zu::ApplicationContext> context;
    SerialShellDouble shell;
    std::unique_ptr<QWidget> screen;
    OrvZuHeaderWidget *header = nullptr;
    OrvZuContentFrame *serialFrame = nullptr;
    OrvZuContentFrame *episodeFrame = nullptr;
    OrvSerialFrameController *controller = nullptr;

    // A key as the screen's frames pass it on; true when the controller took it.
    bool filterKey(OrvZuContentFrame *frame, int code)
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        return controller->eventFilter(frame->listView(), &press);
    }
    void makeController()
    {
        controller = new OrvSerialFrameController(screen.get());
        controller->setHeaderWidget(header);
        controller->setSerialSeasonFrame(serialFrame);
        controller->setEpisodeFrame(episodeFrame);
        serialFrame->setModel(controller->serialModel());
        episodeFrame->setModel(controller->episodeModel());
        // The screen makes the frame it is told active.
        connect(controller, &OrvSerialFrameController::activateFrame, screen.get(),
                [](OrvZuContentFrame *frame) { frame->setFocus(); });
    }

private Q_SLOTS:
    void init()
    {
        source = std::make_unique<SerialSourceDouble>();
        source->genreIds.insert(QStringLiteral("SERIALS"), 5);
        OrvDataStorageItem banner = VodSourceDouble::record("serie", BannerId, QStringLiteral("Смотрите премьеру"));
        banner.insert("link", QStringLiteral("linkTo?serialId=10"));
        const QList<OrvDataStorageItem> listed{VodSourceDouble::record("serie", DoctorId, DoctorName),
                                               VodSourceDouble::record("serie", NoSeasonsId, QStringLiteral("No seasons")),
                                               banner};
        source->byCategory.insert(QStringLiteral("5"), listed);
        source->serials = listed;
        source->serials << VodSourceDouble::record("serie", HiddenId, QStringLiteral("Hidden"));
        source->seasons.insert(DoctorId, {serialSeason(FirstSeasonId, DoctorId, FirstSeasonName),
                                          serialSeason(SoonSeasonId, DoctorId, QStringLiteral("Сезон 2"), true)});
        source->seasons.insert(HiddenId, {serialSeason(HiddenSeasonId, HiddenId, QStringLiteral("Hidden season"))});
        const QList<OrvDataStorageItem> episodes{VodSourceDouble::record("movie", 30, QStringLiteral("Эпизод 1")),
                                                 VodSourceDouble::record("movie", 31, QStringLiteral("Эпизод 2"))};
        source->episodesOf.insert(FirstSeasonId, episodes);
        source->episodesOf.insert(HiddenSeasonId, {VodSourceDouble::record("movie", 50, QStringLiteral("Hidden 1"))});
        for (const OrvDataStorageItem &episode : episodes) {
            source->movieById.insert(episode.valueAsInt("id"), episode);
            source->seasonOfEpisode.insert(episode.valueAsInt("id"), source->seasons.value(DoctorId).first());
        }
        source->movieById.insert(50, source->episodesOf.value(HiddenSeasonId).first());
        source->seasonOfEpisode.insert(50, source->seasons.value(HiddenId).first());

        models = std::make_unique<BannerModelFactory>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&shell);
        setGlobalApplicationContext(context.get());
        shell.requested.clear();

        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        header = new OrvZuHeaderWidget(screen.get());
        serialFrame = new OrvZuContentFrame(screen.get());
        serialFrame->setGeometry(0, 100, 600, 600);
        episodeFrame = new OrvZuContentFrame(screen.get());
        episodeFrame->setGeometry(640, 100, 600, 600);
        makeController();
        controller->enableBannerInSerials();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        controller->setActive(true);
        controller->serialModel()->updateData();
        QCOMPARE(controller->serialModel()->rowCount(), 3);
    }
    void cleanup()
    {
        screen.reset();
        setGlobalApplicationContext(nullptr);
        context.reset();
        models.reset();
        source.reset();
    }

    // The level machine as a table: where it stands, the row and key, then
    // whether the key was taken, the level, the row current in the active
    // frame and the actions requested.
    void keys_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("seasonTop");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QString>("levelName");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("requested");

        const int ok = Qt::Key_Return;
        const int back = Orv::Key_Back;
        QTest::newRow("serials: OK on a serial") << 0 << false << 0 << "" << ok << true << "SEASONS" << FirstSeasonName << QStringList{};
        QTest::newRow("serials: OK on a serial without seasons")
            << 0 << false << 1 << "" << ok << false << "" << "No seasons" << QStringList{};
        QTest::newRow("serials: OK on the banner") << 0 << false << 2 << "linkTo?serialId=10" << ok << true << ""
                                                   << "Смотрите премьеру" << QStringList{"linkTo?serialId=10"};
        QTest::newRow("serials: OK on the banner, link as banners write it")
            << 0 << false << 2 << "/linkTo?serialId=10" << ok << true << "" << "Смотрите премьеру"
            << QStringList{"/linkTo?serialId=10"};
        QTest::newRow("serials: banner with another action")
            << 0 << false << 2 << "rebootBox?" << ok << true << "" << "Смотрите премьеру" << QStringList{};
        QTest::newRow("serials: banner with linkTo later on")
            << 0 << false << 2 << "openModule?name=linkTo" << ok << true << "" << "Смотрите премьеру" << QStringList{};
        QTest::newRow("serials: Left") << 0 << false << 0 << "" << int(Qt::Key_Left) << false << "" << DoctorName << QStringList{};
        QTest::newRow("serials: Back") << 0 << false << 0 << "" << back << false << "" << DoctorName << QStringList{};
        QTest::newRow("seasons: OK") << 1 << false << 0 << "" << ok << true << "EPISODES" << "Эпизод 1" << QStringList{};
        QTest::newRow("seasons: OK on a season expected soon")
            << 1 << false << 1 << "" << ok << false << "SEASONS" << "Сезон 2" << QStringList{};
        QTest::newRow("seasons: Back") << 1 << false << 1 << "" << back << true << "" << DoctorName << QStringList{};
        QTest::newRow("seasons: Home") << 1 << false << 1 << "" << int(Qt::Key_Home) << true << "" << DoctorName << QStringList{};
        QTest::newRow("seasons: Left") << 1 << false << 1 << "" << int(Qt::Key_Left) << true << "" << DoctorName << QStringList{};
        QTest::newRow("seasons: Right") << 1 << false << 0 << "" << int(Qt::Key_Right) << false << "SEASONS" << FirstSeasonName
                                        << QStringList{};
        QTest::newRow("seasons as the top: Back")
            << 1 << true << 0 << "" << back << false << "SEASONS" << FirstSeasonName << QStringList{};
        QTest::newRow("seasons as the top: Left")
            << 1 << true << 0 << "" << int(Qt::Key_Left) << false << "SEASONS" << FirstSeasonName << QStringList{};
        QTest::newRow("seasons as the top: OK") << 1 << true << 0 << "" << ok << true << "EPISODES" << "Эпизод 1" << QStringList{};
        QTest::newRow("episodes: Back") << 2 << false << 1 << "" << back << true << "SEASONS" << FirstSeasonName << QStringList{};
        QTest::newRow("episodes: Home") << 2 << false << 1 << "" << int(Qt::Key_Home) << true << "SEASONS" << FirstSeasonName
                                        << QStringList{};
        QTest::newRow("episodes: Left") << 2 << false << 1 << "" << int(Qt::Key_Left) << true << "SEASONS" << FirstSeasonName
                                        << QStringList{};
        QTest::newRow("episodes: OK") << 2 << false << 1 << "" << ok << false << "EPISODES" << "Эпизод 2" << QStringList{};
        QTest::newRow("episodes: Right") << 2 << false << 1 << "" << int(Qt::Key_Right) << false << "EPISODES" << "Эпизод 2"
                                         << QStringList{};
    }
    void keys()
    {
        QFETCH(int, level);
        QFETCH(bool, seasonTop);
        QFETCH(int, row);
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(bool, consumed);
        QFETCH(QString, levelName);
        QFETCH(QString, current);
        QFETCH(QStringList, requested);
        if (!link.isEmpty()) {
            source->byCategory[QStringLiteral("5")][2].insert("link", link);
            controller->serialModel()->updateData();
        }
        controller->setSeasonLevelAsTopEnabled(seasonTop);
        if (level == 1)
            QVERIFY(controller->openSerial(OrvId(DoctorId)).isValid());
        if (level == 2)
            QVERIFY(controller->openSeason(Sdp::Season(source->seasons.value(DoctorId).first())).isValid());
        OrvZuContentFrame *frame = level == 2 ? episodeFrame : serialFrame;
        frame->setCurrentIndex(frame->model()->index(row, 0));
        QSignalSpy levels(controller, &OrvSerialFrameController::levelChanged);
        QCOMPARE(filterKey(frame, key), consumed);
        QCOMPARE(controller->header(), levelName);
        QCOMPARE(!levels.isEmpty(), consumed && link.isEmpty());
        OrvZuContentFrame *active = controller->lastActiveFrame() ? controller->lastActiveFrame() : frame;
        QCOMPARE(currentName(active), current);
        QCOMPARE(shell.requested, requested);
    }

    // The keys as the remote sends them, through the window system to the
    // frame the screen made active.
    void keysThroughTheWindowSystem()
    {
        QSignalSpy frames(controller, &OrvSerialFrameController::activateFrame);
        serialFrame->setCurrentIndex(serialFrame->model()->index(0, 0));
        serialFrame->setFocus();
        WindowKeys::press(screen.get(), Qt::Key_Return);
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
        QCOMPARE(frames.last().first().value<OrvZuContentFrame *>(), serialFrame);
        serialFrame->setCurrentIndex(serialFrame->model()->index(0, 0));
        WindowKeys::press(screen.get(), Qt::Key_Return);
        QCOMPARE(controller->header(), QStringLiteral("EPISODES"));
        QVERIFY(episodeFrame->isAncestorOf(QApplication::focusWidget()) || episodeFrame->hasFocus());
        QCOMPARE(currentName(episodeFrame), QStringLiteral("Эпизод 1"));
        WindowKeys::press(screen.get(), Orv::Key_Back);
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
        QVERIFY(serialFrame->isAncestorOf(QApplication::focusWidget()) || serialFrame->hasFocus());
        WindowKeys::press(screen.get(), Qt::Key_Left);
        QCOMPARE(controller->header(), QString());
        QCOMPARE(currentName(serialFrame), DoctorName);
        QCOMPARE(controller->serialModel()->rowCount(), 3);
    }

    // The top level shows role 96 of the current row after the path; going
    // into a serial hides it, and back shows it again without a path.
    void subHeaderAndPath()
    {
        serialFrame->setCurrentIndex(serialFrame->model()->index(0, 0));
        QVERIFY(controller->openSerial(OrvId(DoctorId)).isValid());
        QCOMPARE(header->subHeaderTextMode(), OrvZuHeaderWidget::NoSubHeader);
        QCOMPARE(header->subHeaderTextRole(), -1);
        QVERIFY(filterKey(serialFrame, Orv::Key_Back));
        QCOMPARE(header->subHeaderTextMode(), OrvZuHeaderWidget::RoleSubHeader);
        QCOMPARE(header->subHeaderTextRole(), 96);
        QCOMPARE(header->subHeaderText(), QStringLiteral("sub:") + DoctorName);
        // With the seasons as the top, the serial's name leads the sub-header.
        controller->setSeasonLevelAsTopEnabled(true);
        controller->openSerial(OrvId(DoctorId));
        serialFrame->setCurrentIndex(serialFrame->model()->index(0, 0));
        controller->processControllerStateEntered(1);
        QCOMPARE(header->subHeaderText(), DoctorName + QStringLiteral("sub:") + FirstSeasonName);
        // Into the season and back: the season's name leaves the path again.
        QVERIFY(filterKey(serialFrame, Qt::Key_Return));
        QVERIFY(filterKey(episodeFrame, Qt::Key_Left));
        serialFrame->setCurrentIndex(serialFrame->model()->index(0, 0));
        controller->processControllerStateEntered(1);
        QCOMPARE(header->subHeaderText(), DoctorName + QStringLiteral("sub:") + FirstSeasonName);
    }

    // activate() keeps the screen's own sub-header, deactivate() puts it back.
    void activationKeepsTheScreenHeader()
    {
        controller->setActive(false);
        header->setSubHeaderTextRole(33);
        header->setSubHeaderTextMode(OrvZuHeaderWidget::CounterSubHeader);
        controller->setActive(true);
        QVERIFY(controller->openSerial(OrvId(DoctorId)).isValid());
        controller->setActive(false);
        QCOMPARE(header->subHeaderTextRole(), 33);
        QCOMPARE(header->subHeaderTextMode(), OrvZuHeaderWidget::CounterSubHeader);
        // Active again: back at the serials.
        QSignalSpy levels(controller, &OrvSerialFrameController::levelChanged);
        controller->setActive(true);
        QCOMPARE(controller->header(), QString());
        QCOMPARE(levels.size(), 1);
        QCOMPARE(controller->serialModel()->rowCount(), 3);
        // Unchanged: nothing happens.
        controller->setActive(true);
        QCOMPARE(levels.size(), 1);
    }

    // Opening a serial where its seasons already show still updates the
    // header and signals.
    void openSerialTwice()
    {
        QSignalSpy levels(controller, &OrvSerialFrameController::levelChanged);
        QVERIFY(controller->openSerial(OrvId(DoctorId)).isValid());
        QVERIFY(controller->openSerial(OrvId(DoctorId)).isValid());
        QCOMPARE(levels.size(), 2);
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
        QCOMPARE(controller->serialModel()->rowCount(), 2);
        // A serial that is not listed opens nothing: the serials show.
        OrvLogCapture log;
        QVERIFY(!controller->openSerial(OrvId(99)).isValid());
        QCOMPARE(controller->serialModel()->rowCount(), 3);
        QCOMPARE(controller->header(), QString());
        QVERIFY(log.contains(QStringLiteral("not listed")));
    }

    // An episode of a serial outside a non-empty list adds the serial; an
    // empty list becomes the serial alone.
    void openEpisode_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("episode");
        QTest::addColumn<QList<int>>("idsAfter");
        QTest::addColumn<QString>("current");
        QTest::newRow("listed serial") << QList<int>{DoctorId} << 31 << QList<int>{DoctorId} << "Эпизод 2";
        QTest::newRow("serial added") << QList<int>{DoctorId} << 50 << QList<int>{DoctorId, HiddenId} << "Hidden 1";
        QTest::newRow("empty list") << QList<int>{} << 31 << QList<int>{DoctorId} << "Эпизод 2";
    }
    void openEpisode()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, episode);
        QFETCH(QList<int>, idsAfter);
        QFETCH(QString, current);
        controller->setSerialIds(ids);
        const QModelIndex opened = controller->openEpisode(OrvId(episode));
        QVERIFY(opened.isValid());
        QCOMPARE(opened.data(0).toString(), current);
        QCOMPARE(controller->serialModel()->contentIds(), idsAfter);
        QCOMPARE(currentName(episodeFrame), current);
        QCOMPARE(controller->header(), QStringLiteral("EPISODES"));
        QCOMPARE(controller->lastActiveFrame(), episodeFrame);
        // Back goes to the season the episode is in.
        QVERIFY(filterKey(episodeFrame, Orv::Key_Back));
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
        // An episode the catalogue does not know opens nothing.
        QVERIFY(!controller->openEpisode(OrvId(999)).isValid());
    }

    // Unchanged id lists reload nothing.
    void serialIds()
    {
        OrvVodListModel *model = controller->serialModel();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        controller->clearSerialIds();
        QCOMPARE(resets.size(), 0);
        controller->setSerialIds({DoctorId, HiddenId});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model->rowCount(), 2);
        controller->setSerialIds({DoctorId, HiddenId});
        QCOMPARE(resets.size(), 1);
        controller->setSerialIdsAndCorrentPersistentIndexes({DoctorId, HiddenId});
        QCOMPARE(resets.size(), 1);
        const QPersistentModelIndex hidden = model->index(1, 0);
        controller->setSerialIdsAndCorrentPersistentIndexes({HiddenId});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(hidden.row(), 0);
        controller->clearSerialIds();
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model->rowCount(), 3);
    }

    // A replaced frame is no longer watched; the search frame stands in for
    // the serial frame when search is on.
    void framesAndSearch()
    {
        auto *search = new OrvZuContentFrame(screen.get());
        search->setModel(controller->serialModel());
        controller->setSearchFrame(search);
        controller->setSearchEnabled(true);
        search->setCurrentIndex(search->model()->index(0, 0));
        serialFrame->setCurrentIndex(serialFrame->model()->index(1, 0));
        // OK looks at the search frame's row, whichever frame had the key.
        QVERIFY(filterKey(serialFrame, Qt::Key_Return));
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
        QVERIFY(filterKey(serialFrame, Orv::Key_Back));
        QCOMPARE(controller->lastActiveFrame(), search);
        QCOMPARE(currentName(search), DoctorName);

    }

    // A replaced frame is no longer watched.
    void replacedFrame()
    {
        QVERIFY(controller->openSeason(Sdp::Season(source->seasons.value(DoctorId).first())).isValid());
        auto *replacement = new OrvZuContentFrame(screen.get());
        replacement->setModel(controller->episodeModel());
        controller->setEpisodeFrame(replacement);
        episodeFrame->setFocus();
        WindowKeys::press(screen.get(), Qt::Key_Left);
        QCOMPARE(controller->header(), QStringLiteral("EPISODES"));
        replacement->setFocus();
        WindowKeys::press(screen.get(), Qt::Key_Left);
        QCOMPARE(controller->header(), QStringLiteral("SEASONS"));
    }

    // Without the catalogue's models there is no banner row to turn on.
    void withoutTheCatalogueModels()
    {
        models.reset();
        OrvLogCapture log;
        OrvSerialFrameController plain;
        plain.enableBannerInSerials();
        QVERIFY(log.contains(QStringLiteral("no banner row")));
        QVERIFY(plain.serialModel());
        QVERIFY(!dynamic_cast<BannerVodModel *>(plain.serialModel()));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_OrvSerialFrameController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvserialframecontroller.moc"
