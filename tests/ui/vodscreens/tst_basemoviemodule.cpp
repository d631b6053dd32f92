// The base of the VOD screens offscreen under a small subclass, over the
// VOD module on the simulator's catalogue: instructions, OK on banner and
// movie rows, the future episode, the empty search frame, the card's
// buttons on reactivation and the promotion usage tracker. Keys reach the
// module through the window system.

#include "vodscreens/basemoviemodule.h"
#include "vodscreens/basemoviemodule_p.h"

#include "base/categorizedscreen.h"
#include "vodmodulerig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/vodbanneraccess.h"
#include "models/vodmodel.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppromotionlink.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QBuffer>
#include <QtCore/QStringListModel>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

using Zu::BaseMovieModule;

namespace {

const int Back = Orv::Key_Back;
const int Ok = Qt::Key_Return;
const int ViewRole = Qt::UserRole + 40;
// A frame of another list whose rows carry their own links, as the
// subclasses' lists do.
const int PromoView = 4;
enum CategoryRow { TutorialRow = 0, SearchRow = 1, PromoRow = 2, NamelessRow = 3, SerialsRow = 4 };

class BannersDouble : public Zu::VodBannerAccess
{
public:
    BannersDouble() { setInstance(this); }
    ~BannersDouble() override { setInstance(nullptr); }
    QHash<QString, OrvSdpBanner> banners;
    OrvSdpBanner topBanner(const QString &interfaceId) const override { return banners.value(interfaceId); }
};

class Services : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *module = nullptr;
    Zu::Analytics::PromotionUsageTracker tracker;
    OrvSDPVodModule *vodModule() const override { return module; }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override
    {
        return const_cast<Zu::Analytics::PromotionUsageTracker *>(&tracker);
    }
};

class TestMovieModulePrivate : public Zu::BaseMovieModulePrivate
{
public:
    QStringList journal;
    void openMovie(int id) override { journal << QStringLiteral("movie %1").arg(id); }
    void openSeason(int id) override { journal << QStringLiteral("season %1").arg(id); }
    void openSerial(int id) override { journal << QStringLiteral("serial %1").arg(id); }
    void onSearch(const QString &text) override { journal << QStringLiteral("search ") + text; }
};

class TestMovieModule : public BaseMovieModule
{
public:
    QStandardItemModel categories;
    QStandardItemModel promos;
    QStringListModel results;
    // Makes the serial controller and its frames.
    bool serials = false;

    TestMovieModule() : BaseMovieModule(*new TestMovieModulePrivate, nullptr)
    {
        const struct
        {
            const char *name;
            int id;
            const char *externalId;
            int view;
        } rows[] = {{"Обучение", 2, "TUTORIAL", MovieView},
                    {"Поиск", 7, "", SearchView},
                    {"Промо", 9, "promo", PromoView},
                    {"", 0, "nameless", PromoView},
                    {"Сериалы", 20, "serials", SeasonView}};
        for (const auto &row : rows) {
            auto *item = new QStandardItem(QString::fromUtf8(row.name));
            item->setData(row.id, CategoryIdRole);
            item->setData(QString::fromLatin1(row.externalId), CategoryExternalIdRole);
            item->setData(row.view, ViewRole);
            categories.appendRow(item);
        }
    }

    TestMovieModulePrivate *data() const { return static_cast<TestMovieModulePrivate *>(d_ptr.get()); }

protected:
    void onInitView(QWidget *parent) override
    {
        BaseMovieModule::onInitView(parent);
        vodModel()->enableBanners();
        vodModel()->setBannerInterfaceIdPrefix(QStringLiteral("vod_"));
        if (serials) {
            data()->createSerialController();
            data()->createSerialFrames();
        }
        data()->setSearchFrame(new OrvZuContentSearchFrame);
        window()->setContentModel(SearchView, &results);
        window()->setView(PromoView, new OrvZuContentFrame);
        window()->setContentModel(PromoView, &promos);
        window()->setCategoryModel(&categories);
        window()->categoryPanel()->setCurrentIndex(categories.index(TutorialRow, 0));
    }

    int viewIndexForCategory(const QModelIndex &index) const override
    {
        return index.isValid() ? index.data(ViewRole).toInt() : -1;
    }
};

OrvSdpBanner banner(const char *discriminator, int objectId)
{
    OrvDataStorageItem item;
    item.insert("id", 31);
    item.insert("name", QStringLiteral("Баннер"));
    item.insert("discr", QString::fromLatin1(discriminator));
    item.insert("c_id", objectId);
    return OrvSdpBanner(item, QStringLiteral("interfaceId=vod_TUTORIAL"));
}

QByteArray usageRule(int id)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000)
           + "</cur_id><cur_price>19900</cur_price><cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>";
}

} // namespace

class tst_BaseMovieModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodModuleRig> rig;
    std::unique_ptr<OrvVodModelSourceAdapter> source;
    std::unique_ptr<Services> services;
    std::unique_ptr<BannersDouble> banners;
    std::unique_ptr<Zu::Vod::Presentation::MovieCardModelMaker> cards;
    Zu::ApplicationContext *context = nullptr;
    // A movie of the tutorial genre announced as a future episode.
    int futureMovie = 0;

    struct Screen : CategorizedScreen<TestMovieModule>
    {
        // The row of the tutorial movies with the id.
        int rowOf(int movieId) const
        {
            Zu::VodModel *model = module.vodModel();
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 0).data(BaseMovieModule::RowIdRole).toInt() == movieId)
                    return row;
            }
            return -1;
        }
        // Opens the tutorial movies with the movie current.
        bool enterAt(int movieId)
        {
            press({Ok});
            const int row = rowOf(movieId);
            if (state() != BaseMovieModule::ContentState || row < 0)
                return false;
            pick(row);
            return true;
        }
    };

    QList<int> tutorialMovies() const
    {
        QList<int> ids;
        for (auto it = rig->routes.movies.cbegin(); it != rig->routes.movies.cend(); ++it) {
            if (it.value().vectors.value("genres").contains(2) && !it.value().fields.contains("skoro")
                && !it.value().fields.contains("isErotic"))
                ids << it.key();
        }
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        rig.reset(new VodModuleRig);
        QVERIFY(rig->start());
        for (int package : rig->routes.packageMovies.keys())
            rig->routes.usageRules[package] = usageRule(7001);
        const QList<int> tutorial = tutorialMovies();
        QVERIFY(tutorial.size() >= 4);
        futureMovie = tutorial.last();
        rig->routes.movies[futureMovie].fields["nextEpisode"] = "true";
        QVERIFY(rig->load());
        source.reset(new OrvVodModelSourceAdapter(rig->module.get()));
        OrvVodModelSource::setInstance(source.get());
        services.reset(new Services);
        services->module = rig->module.get();
        Zu::ApplicationServices::setInstance(services.get());
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        banners.reset(new BannersDouble);
        cards.reset(new Zu::Vod::Presentation::MovieCardModelMaker([this] {
            Zu::Vod::Presentation::MovieCardModelMaker::Parts parts;
            parts.vodModule = rig->module.get();
            return parts;
        }));
        Zu::MovieCardModelFactory::setInstance(cards.get());
    }

    void cleanupTestCase()
    {
        Zu::MovieCardModelFactory::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        Zu::ApplicationServices::setInstance(nullptr);
        OrvVodModelSource::setInstance(nullptr);
        banners.reset();
        source.reset();
        rig.reset();
    }

    void init() { banners->banners.clear(); }

    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("notFound");
        const QStringList none;
        QTest::newRow("genre") << "OpenGenre?vodGenreId=9" << none << int(PromoRow) << QString();
        QTest::newRow("genre encoded") << "OpenGenre?vodGenreId=%39" << none << int(PromoRow) << QString();
        QTest::newRow("genre 0") << "OpenGenre?vodGenreId=0" << none << int(NamelessRow) << QString();
        QTest::newRow("genre repeated: the first") << "OpenGenre?vodGenreId=9&vodGenreId=2" << none << int(PromoRow) << QString();
        QTest::newRow("genre missing") << "OpenGenre" << none << -1 << QString("\"\"");
        QTest::newRow("genre empty") << "OpenGenre?vodGenreId=" << none << -1 << QString("\"\"");
        QTest::newRow("genre huge") << "OpenGenre?vodGenreId=99999999999999999999" << none << -1
                                    << QString("\"99999999999999999999\"");
        QTest::newRow("genre by the external id item") << "OpenGenre?vodCategoryEId=promo" << none << -1 << QString("\"\"");
        QTest::newRow("category") << "OpenCategory?vodCategoryEId=promo" << none << int(PromoRow) << QString();
        QTest::newRow("category unknown") << "OpenCategory?vodCategoryEId=nope" << none << -1 << QString("\"nope\"");
        QTest::newRow("category by id is no external id") << "OpenCategory?vodCategoryEId=9" << none << -1
                                                         << QString("\"9\"");
        QTest::newRow("movie") << "showMovie?movieId=1001" << QStringList{"movie 1001"} << -1 << QString();
        QTest::newRow("movie encoded") << "showMovie?movieId=%31%30" << QStringList{"movie 10"} << -1 << QString();
        QTest::newRow("movie missing") << "showMovie" << QStringList{"movie 0"} << -1 << QString();
        QTest::newRow("movie not a number") << "showMovie?movieId=12ab" << QStringList{"movie 0"} << -1 << QString();
        QTest::newRow("movie huge") << "showMovie?movieId=99999999999" << QStringList{"movie 0"} << -1 << QString();
        QTest::newRow("season") << "showSeason?seasonId=100" << QStringList{"season 100"} << -1 << QString();
        QTest::newRow("serial") << "showSerial?serialId=5&serialId=6" << QStringList{"serial 5"} << -1 << QString();
        QTest::newRow("path with a slash") << "/OpenGenre?vodGenreId=9" << none << -1 << QString();
        QTest::newRow("other case") << "opengenre?vodGenreId=9" << none << -1 << QString();
        QTest::newRow("unknown") << "rebootBox" << none << -1 << QString();
        QTest::newRow("empty") << "" << none << -1 << QString();
    }

    // Every instruction counts as handled; a category opened takes the
    // focus into its content, one not found changes nothing.
    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(QStringList, journal);
        QFETCH(int, category);
        QFETCH(QString, notFound);
        Screen screen;
        QVERIFY(screen.open());
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(screen.module.passInstructions(instruction));
        QCOMPARE(screen.module.data()->journal, journal);
        QCOMPARE(screen.window()->currentCategoryIndex().row(), category == -1 ? int(TutorialRow) : category);
        QCOMPARE(screen.state(), category == -1 ? int(BaseMovieModule::CategoryState) : int(BaseMovieModule::ContentState));
        QCOMPARE(screen.window()->state(), screen.state());
        // Without serials the header is the category's name.
        QCOMPARE(screen.window()->headerWidget()->headerText(),
                 screen.module.categories.index(category == -1 ? int(TutorialRow) : category, 0).data().toString());
        if (category != -1) {
            QCOMPARE(screen.module.currentCategoryId().toString(),
                     screen.module.categories.index(category, 0).data(BaseMovieModule::CategoryIdRole).toString());
            QCOMPARE(screen.window()->activeViewIndex(),
                     screen.module.categories.index(category, 0).data(ViewRole).toInt());
        }
        const QString line = QStringLiteral("Category with id ") + notFound + QStringLiteral(" is not found.");
        QCOMPARE(log.lines().filter(line).size(), notFound.isEmpty() ? 0 : 1);
        if (!notFound.isEmpty())
            QVERIFY(log.lines().filter(line).first().contains(QLatin1String("BASE_MOVIE_MODULE")));
    }

    // A category on the seasons frame shows serials: its external id goes
    // to the serial controller's list, and the controller is active only
    // there.
    void serials()
    {
        Screen screen;
        screen.module.serials = true;
        QVERIFY(screen.open());
        Zu::BaseMovieModulePrivate *d = screen.module.data();
        QVERIFY(d->serialController);
        QVERIFY(!d->inSerialsNow());
        QVERIFY(screen.module.passInstructions(QStringLiteral("OpenCategory?vodCategoryEId=serials")));
        QCOMPARE(screen.window()->activeViewIndex(), int(BaseMovieModule::SeasonView));
        QVERIFY(d->inSerialsNow());
        QCOMPARE(d->lastSerialViewIndex(), int(BaseMovieModule::SeasonView));
        QCOMPARE(screen.module.vodModel()->categoryExternalId(), QStringLiteral("TUTORIAL"));
        // The serials' level has no header of its own.
        QCOMPARE(screen.window()->headerWidget()->headerText(), QStringLiteral("Сериалы"));
        QVERIFY(screen.module.passInstructions(QStringLiteral("OpenCategory?vodCategoryEId=TUTORIAL")));
        QVERIFY(!d->inSerialsNow());
        QCOMPARE(screen.window()->headerWidget()->headerText(), QStringLiteral("Обучение"));
    }

    // OK on a banner row follows its link only when it opens content, and
    // never opens the card; other rows pass the key on.
    void bannerRows_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("refused");
        QTest::newRow("linkTo") << true << "linkTo?movieId=5&linkSource=4" << true << false;
        QTest::newRow("linkTo with a slash") << true << "/linkTo?genreId=17" << true << false;
        QTest::newRow("rebootBox") << true << "rebootBox" << false << true;
        QTest::newRow("rebootBox with a slash") << true << "/rebootBox" << false << true;
        QTest::newRow("restartApp") << true << "restartApp?linkTo=1" << false << true;
        QTest::newRow("linkTo of a host") << true << "http://example.com/linkTo?x=1" << false << true;
        QTest::newRow("linkTo twice slashed") << true << "//linkTo?x=1" << false << true;
        QTest::newRow("linkToo") << true << "linkToo?x=1" << false << true;
        QTest::newRow("no link") << true << "" << false << false;
        QTest::newRow("not a banner") << false << "rebootBox" << false << false;
    }

    void bannerRows()
    {
        QFETCH(bool, banner);
        QFETCH(QString, link);
        QFETCH(bool, sent);
        QFETCH(bool, refused);
        Screen screen;
        auto *row = new QStandardItem(QStringLiteral("Акция"));
        row->setData(banner, BaseMovieModule::BannerRole);
        if (!link.isEmpty())
            row->setData(link, BaseMovieModule::LinkRole);
        screen.module.promos.appendRow(row);
        QVERIFY(screen.open());
        QSignalSpy actions(&screen.module, &OrvApplicationModule::requestAction);
        OrvLogCapture log(OrvLog::Info);
        screen.press({Qt::Key_Down, Qt::Key_Down, Ok});
        QCOMPARE(screen.state(), int(BaseMovieModule::ContentState));
        screen.pick(0);
        screen.press({Ok});
        QCOMPARE(actions.count(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(actions.first().first().toString(), link);
        QCOMPARE(log.lines().filter(QStringLiteral("banner link refused")).size(), refused ? 1 : 0);
        QCOMPARE(screen.state(), int(BaseMovieModule::ContentState));
    }

    // The movie list's own banner row: a genre's link goes to the shell, a
    // channel's is refused; neither opens the card.
    void vodBannerRow_data()
    {
        QTest::addColumn<QByteArray>("discriminator");
        QTest::addColumn<bool>("sent");
        QTest::newRow("genre") << QByteArray(OrvSdpServiceControl::GenreDiscriminator) << true;
        QTest::newRow("channel") << QByteArray(OrvSdpServiceControl::TvChannelDiscriminator) << false;
    }

    void vodBannerRow()
    {
        QFETCH(QByteArray, discriminator);
        QFETCH(bool, sent);
        banners->banners.insert(QStringLiteral("vod_TUTORIAL"), banner(discriminator.constData(), 17));
        Screen screen;
        QVERIFY(screen.open());
        QTRY_VERIFY(screen.module.vodModel()->rowCount() > 1);
        QVERIFY(screen.module.vodModel()->isBannerRow(screen.module.vodModel()->index(0, 0)));
        QSignalSpy actions(&screen.module, &OrvApplicationModule::requestAction);
        screen.press({Ok});
        screen.pick(0);
        screen.press({Ok});
        QCOMPARE(actions.count(), sent ? 1 : 0);
        if (sent)
            QVERIFY(actions.first().first().toString().startsWith(QLatin1String("/linkTo?vodGenreId=17&")));
        QCOMPARE(screen.state(), int(BaseMovieModule::ContentState));
    }

    // OK on a movie row keeps its link for the next purchase in place of
    // the one an instruction left.
    void linkForTheNextPurchase_data()
    {
        QTest::addColumn<bool>("okOnTheRow");
        QTest::addColumn<int>("movie");
        QTest::addColumn<QString>("recommended");
        QTest::addColumn<QString>("interfaceId");
        QTest::newRow("from the instruction") << false << 0 << "3" << "7";
        QTest::newRow("from the row") << true << 1 << "0" << "";
    }

    void linkForTheNextPurchase()
    {
        QFETCH(bool, okOnTheRow);
        QFETCH(int, movie);
        QFETCH(QString, recommended);
        QFETCH(QString, interfaceId);
        const int id = tutorialMovies().at(movie);
        Screen screen;
        QVERIFY(screen.open());
        QTRY_VERIFY(screen.rowOf(id) >= 0);
        QVERIFY(screen.module.passInstructions(QStringLiteral("showMovie?movieId=%1&linkSource=3&interfaceId=7").arg(id)));
        if (okOnTheRow) {
            QVERIFY(screen.enterAt(id));
            screen.press({Ok});
            QCOMPARE(screen.state(), int(BaseMovieModule::DetailsState));
        }
        rig->sim.clearRequests();
        QVERIFY(rig->module->purchaseMovie(id, 7001));
        QList<SdpSimulator::Request> sent;
        for (const SdpSimulator::Request &request : rig->sim.requests()) {
            if (request.service == QLatin1String("VideoMovie/purchase_no_content"))
                sent << request;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("isRecomended")), recommended);
        QCOMPARE(sent.first().item(QStringLiteral("interfaceId")), interfaceId);
    }

    // A future episode's card never opens; another movie's does.
    void futureEpisode_data()
    {
        QTest::addColumn<bool>("future");
        QTest::newRow("future episode") << true;
        QTest::newRow("movie") << false;
    }

    void futureEpisode()
    {
        QFETCH(bool, future);
        const int id = future ? futureMovie : tutorialMovies().at(2);
        Screen screen;
        QVERIFY(screen.open());
        QTRY_VERIFY(screen.rowOf(id) >= 0);
        QCOMPARE(screen.module.vodModel()->index(screen.rowOf(id), 0).data(BaseMovieModule::NextEpisodeRole).toBool(), future);
        QVERIFY(screen.enterAt(id));
        OrvLogCapture log(OrvLog::Info);
        screen.press({Ok});
        QCOMPARE(screen.state(), future ? int(BaseMovieModule::ContentState) : int(BaseMovieModule::DetailsState));
        QCOMPARE(log.lines().filter(QStringLiteral("Can't open the future episode.")).size(), future ? 1 : 0);
    }

    // The search frame is entered even while empty; an empty result keeps
    // the user there, and the leaving keys still leave.
    void emptySearch_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("state");
        const int Down = Qt::Key_Down;
        QTest::newRow("OK") << QList<int>{Down, Ok} << false << 1;
        QTest::newRow("Right") << QList<int>{Down, Qt::Key_Right} << false << 1;
        QTest::newRow("emptied again") << QList<int>{Down, Ok} << true << 1;
        QTest::newRow("back") << QList<int>{Down, Ok, Back} << false << 0;
        QTest::newRow("Home") << QList<int>{Down, Ok, Qt::Key_Home} << false << 0;
        QTest::newRow("back in the column leaves") << QList<int>{Down, Ok, Back, Back} << false << 3;
    }

    void emptySearch()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, reset);
        QFETCH(int, state);
        Screen screen;
        QVERIFY(screen.open());
        QSignalSpy exited(&screen.module, &OrvApplicationModule::exit);
        screen.press(keys);
        if (reset)
            screen.module.results.setStringList({});
        QCOMPARE(screen.window()->activeViewIndex(), int(BaseMovieModule::SearchView));
        QCOMPARE(screen.state(), state);
        QCOMPARE(exited.count(), state == 3 ? 1 : 0);
    }

    // A search shows the information text while nothing is found.
    void searchInformation()
    {
        Screen screen;
        QVERIFY(screen.open());
        screen.press({Qt::Key_Down, Ok});
        OrvZuContentSearchFrame *frame = screen.module.data()->searchFrame;
        QVERIFY(frame);
        screen.window()->setContentSubHeader(QStringLiteral("3 из 3"));
        screen.module.search(QStringLiteral("бег"));
        QVERIFY(frame->isInfoVisible());
        screen.module.results.setStringList({QStringLiteral("Бегущий")});
        frame->setText(QStringLiteral("бегу"));
        QVERIFY(!frame->isInfoVisible());
        QCOMPARE(screen.module.data()->journal, (QStringList{"search бег", "search бегу"}));
    }

    // Back on the screen with the card open works its buttons out again.
    void reactivationRebuildsTheCard_data()
    {
        QTest::addColumn<bool>("card");
        QTest::newRow("card open") << true;
        QTest::newRow("in the list") << false;
    }

    void reactivationRebuildsTheCard()
    {
        QFETCH(bool, card);
        const int id = tutorialMovies().at(2);
        rig->module->assetCache()->load(id);
        QTRY_VERIFY_WITH_TIMEOUT(rig->module->assetCache()->hasAssets(id), 10000);
        Screen screen;
        QVERIFY(screen.open());
        QTRY_VERIFY(screen.rowOf(id) >= 0);
        QVERIFY(screen.enterAt(id));
        if (card)
            screen.press({Ok});
        Zu::MovieCardModelAccess *buttons = screen.module.data()->actionController->presentationModel();
        QVERIFY(buttons);
        QSignalSpy rebuilt(buttons, &Zu::MovieCardModelAccess::buttonsUpdated);
        screen.module.deactivate();
        screen.module.activate();
        QCOMPARE(rebuilt.count() > 0, card);
        QCOMPARE(screen.state(), card ? int(BaseMovieModule::DetailsState) : int(BaseMovieModule::ContentState));
    }

    // The tracker hears of each card opened (with its movie) and closed;
    // the card shows that movie.
    void trackerFollowsTheCard_data()
    {
        QTest::addColumn<int>("movie");
        QTest::addColumn<int>("afterOpening");
        QTest::addColumn<int>("afterClosing");
        QTest::newRow("the linked movie") << 1 << 1 << 0;
        QTest::newRow("another movie") << 2 << 0 << 0;
    }

    void trackerFollowsTheCard()
    {
        QFETCH(int, movie);
        QFETCH(int, afterOpening);
        QFETCH(int, afterClosing);
        const int linked = tutorialMovies().at(1);
        const int id = tutorialMovies().at(movie);
        Screen screen;
        QVERIFY(screen.open());
        QTRY_VERIFY(screen.rowOf(id) >= 0);
        const Zu::Analytics::EventChainTrackerFsm *chain = services->tracker.stateMachine();
        services->tracker.onPromotionLinkOpened(
            Sdp::Analytics::PromotionLink(Sdp::Analytics::PromotionLink::BannerSource, 31, Sdp::LinkedMovie, linked));
        QCOMPARE(chain->currentState(), int(Zu::Analytics::EventChainTrackerFsm::MovieOpenedFromPromotion));
        QVERIFY(screen.enterAt(id));
        screen.press({Ok});
        QCOMPARE(screen.state(), int(BaseMovieModule::DetailsState));
        QCOMPARE(chain->currentState(), afterOpening);
        // The card shows the movie chosen.
        QCOMPARE(screen.module.data()->detailsWindow->contentIndex().data(BaseMovieModule::RowIdRole).toInt(), id);
        screen.press({Back});
        QCOMPARE(screen.state(), int(BaseMovieModule::ContentState));
        QCOMPARE(chain->currentState(), afterClosing);
    }
};

QTEST_MAIN(tst_BaseMovieModule)
#include "tst_basemoviemodule.moc"
