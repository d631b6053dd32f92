// "Video" and "Adult" as the program builds them, over the simulator's
// catalogue: the fixed categories by account and configuration, which
// films each screen lists, the top-ten rotation, a language change,
// "showMovie" and isEmpty().

#include "vodscreenrig.h"

#include "account/orvuserprofileengine.h"
#include "platform/client/orvsdpaccount.h"
#include "vod/orvtopmoviesorter.h"
#include "vod/sdptopratedmoviesconfiguration.h"
#include "vodscreens/categoriesbindingmodel.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>

using Zu::MovieModule;
using Zu::Vod::Presentation::CategoriesBindingModel;

namespace {

const int kBackKey = 0x0101000C;
// A movie of genre 4, on sale for 60 more days.
const int kGenreMovie = 1003;
// Its genres are taken away: no main genre.
const int kNoGenreMovie = 1004;
// Announced, not erotic.
const int kExpectedMovie = 1006;
// Of genre 4 as well, but in a subscription's package too: no screen of
// the catalogue lists it.
const int kSubscriptionMovie = 1009;
const int kSubscriptionPackage = 77;

class CatalogueTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray key = QByteArray(context) + '/' + source;
        if (key == "Zu::MovieModule/ALL")
            return QStringLiteral("Все фильмы");
        if (key == "Zu::MovieModule/MOVIES")
            return QStringLiteral("Фильмы");
        if (key == "QObject/CATEGORIES")
            return QStringLiteral("Категории");
        return QString();
    }
};

QStringList categoryIds(MovieModule *module)
{
    QStringList ids;
    QAbstractItemModel *model = module->categoriesModel();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data(CategoriesBindingModel::IdRole).toString();
    return ids;
}

void retranslate(OrvApplicationModule *module)
{
    QEvent event{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
    QCoreApplication::sendEvent(module, &event);
}

} // namespace

class tst_MovieModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodScreenRig> rig;

    MovieModule *module(const QString &name) const { return rig->movies(name); }
    int state(MovieModule *module) const { return module->controller()->currentState(); }
    QString currentCategory(MovieModule *module) const { return module->currentCategoryId().toString(); }
    int currentMovie(MovieModule *module) const
    {
        return module->window()->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt();
    }
    bool inColumn(MovieModule *module) const
    {
        return module->window()->categoryPanel()->isAncestorOf(QApplication::focusWidget());
    }
    // Back to the column from wherever the screen was left.
    void toColumn(MovieModule *module)
    {
        for (int i = 0; i < 2 && state(module) != Zu::BaseMovieModule::CategoryState; ++i)
            rig->press(kBackKey);
        QTRY_VERIFY(inColumn(module));
    }
    // Down in the column to the category, then OK.
    void enterCategory(MovieModule *module, const QString &id)
    {
        const int row = categoryIds(module).indexOf(id);
        QVERIFY2(row >= 0, qPrintable(id));
        toColumn(module);
        const int from = module->window()->currentCategoryIndex().row();
        for (int i = from; i < row; ++i)
            rig->press(Qt::Key_Down);
        for (int i = row; i < from; ++i)
            rig->press(Qt::Key_Up);
        rig->press(Qt::Key_Return);
        QCOMPARE(currentCategory(module), id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(10, 3600));
        rig = std::make_unique<VodScreenRig>();
        VodScreenRig *screens = rig.get();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [screens](SdpVodRoutes &routes) {
            routes.movies[kNoGenreMovie].vectors["genres"] = {};
            SdpVodRoutes::Row &bundled = routes.movies[kSubscriptionMovie];
            for (const char *field : {"skoro", "isErotic", "eDate", "mainGenre", "showAsVod"})
                bundled.fields.remove(field);
            bundled.vectors["genres"] = {4};
            bundled.vectors["packages"] << kSubscriptionPackage;
            OrvDataStorageItem subscription;
            subscription.insert("id", 977);
            subscription.insert("type", QStringLiteral("VODABONEMENT"));
            subscription.insert("packageId", kSubscriptionPackage);
            subscription.insert("subscribeMode", 1);
            screens->vod.factory.services->all[QStringLiteral("VODABONEMENT")] << subscription;
        }));
        QVERIFY(rig->vod.module->movie(OrvId(kSubscriptionMovie)).valueAsInt("abonementMask", 0) != 0);
    }

    // Fresh screens for every case, as the program builds them.
    void init()
    {
        QVERIFY(rig->buildScreens({QStringLiteral("Video"), QStringLiteral("Adult")}));
        QCOMPARE(module(QStringLiteral("Video"))->contentType(), MovieModule::Movies);
        QCOMPARE(module(QStringLiteral("Adult"))->contentType(), MovieModule::AdultMovies);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(10, 3600));
        for (const char *name : {"Video", "Adult"})
            retranslate(module(QLatin1String(name)));
    }

    void cleanupTestCase()
    {
        rig.reset();
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
    }

    void cleanup()
    {
        rig->window.reset();
        rig->vod.client->account().accountType.clear();
    }

    // The fixed categories come first, in their order, then the genres,
    // each holding films; the ones hidden while empty are absent.
    void fixedCategories_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::addColumn<bool>("topTen");
        QTest::addColumn<QStringList>("fixed");
        const QString all = OrvSDPVodModule::AllCategoryID;
        const QString fresh = OrvSDPVodModule::NewCategoryID;
        const QString top = OrvSDPVodModule::TopCategoryID;
        const QString expected = OrvSDPVodModule::ExpectedCategoryID;
        QTest::newRow("ordinary") << false << true << QStringList{all, fresh, top, expected};
        QTest::newRow("hotel") << true << true << QStringList{all, top, expected};
        QTest::newRow("top ten off") << false << false << QStringList{all, fresh, expected};
    }

    void fixedCategories()
    {
        QFETCH(bool, hotel);
        QFETCH(bool, topTen);
        QFETCH(QStringList, fixed);
        if (hotel)
            rig->vod.client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
        if (!topTen)
            Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
        MovieModule *video = module(QStringLiteral("Video"));
        retranslate(video);
        const QStringList ids = categoryIds(video);
        QCOMPARE(ids.mid(0, fixed.size()), fixed);
        // No bookmark: no bookmark category.
        QVERIFY(!ids.contains(OrvSDPVodModule::HoldCategoryID));
        QVERIFY(ids.size() > fixed.size());
        QAbstractItemModel *categories = video->categoriesModel();
        for (int row = fixed.size(); row < ids.size(); ++row) {
            bool number = false;
            QVERIFY(ids.at(row).toInt(&number) > 0 && number);
            QVERIFY(categories->index(row, 0).data(CategoriesBindingModel::CountRole).toInt() > 0);
        }
        QCOMPARE(categories->index(0, 0).data(CategoriesBindingModel::ExternalIdRole).toString(), QStringLiteral("ALL_MOVIES"));
        QCOMPARE(categories->index(0, 0).data().toString(), QStringLiteral("ALL"));
    }

    // Each screen lists its own films only, episodes only when shown as
    // films.
    void filmsOfEachScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erotic");
        QTest::newRow("Video") << "Video" << false;
        QTest::newRow("Adult") << "Adult" << true;
    }

    void filmsOfEachScreen()
    {
        QFETCH(QString, name);
        QFETCH(bool, erotic);
        MovieModule *screen = module(name);
        QVERIFY(rig->modules()->activateModule(name));
        enterCategory(screen, OrvSDPVodModule::AllCategoryID);
        QCOMPARE(state(screen), int(Zu::BaseMovieModule::ContentState));
        QAbstractItemModel *rows = screen->window()->modelOfActiveView();
        QVERIFY(rows);
        QList<int> ids;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            if (!index.data(Zu::BaseMovieModule::BannerRole).toBool())
                ids << index.data(Zu::BaseMovieModule::RowIdRole).toInt();
        }
        QVERIFY(!ids.isEmpty());
        QVERIFY(!ids.contains(kSubscriptionMovie));
        QCOMPARE(ids.size(), screen->categoriesModel()->index(0, 0).data(CategoriesBindingModel::CountRole).toInt());
        for (int id : ids) {
            // Episodes only when shown as films.
            QVERIFY2(rig->vod.routes.movies.contains(id), qPrintable(QString::number(id)));
            QVERIFY(id < 50000 || rig->vod.routes.movies[id].fields.value("showAsVod") == "1");
            QCOMPARE(rig->vod.routes.movies[id].fields.value("isErotic") == "true", erotic);
        }
        QVERIFY(!screen->isEmpty());
    }

    // The top ten rotates while it is shown on the active screen; the
    // hints follow the grid and the card.
    void topTenRotationAndHints()
    {
        MovieModule *video = module(QStringLiteral("Video"));
        Orv::TopMovieSorter *sorter = rig->catalog->topMovieSorter();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Video")));
        enterCategory(video, OrvSDPVodModule::TopCategoryID);
        QVERIFY(sorter->isRunning());
        QVERIFY(!rig->catalog->adultTopMovieSorter()->isRunning());
        QCOMPARE(video->tooltip().last().first, int(Qt::Key_Left));
        rig->press(Qt::Key_Return);
        QCOMPARE(state(video), int(Zu::BaseMovieModule::DetailsState));
        QCOMPARE(video->tooltip().size(), 2);
        QCOMPARE(video->tooltip().first().first, kBackKey);
        QCOMPARE(video->tooltip().last().first, int(Qt::Key_Return));
        rig->press(kBackKey);
        QCOMPARE(state(video), int(Zu::BaseMovieModule::ContentState));
        rig->press(Qt::Key_Left);
        enterCategory(video, OrvSDPVodModule::AllCategoryID);
        QVERIFY(!sorter->isRunning());
        rig->press(Qt::Key_Left);
        enterCategory(video, OrvSDPVodModule::TopCategoryID);
        QVERIFY(sorter->isRunning());
        // Leaving stops it; coming back on the top ten starts it again.
        rig->modules()->deactivateAllActive();
        QVERIFY(!sorter->isRunning());
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Video")));
        QCOMPARE(currentCategory(video), OrvSDPVodModule::TopCategoryID);
        QVERIFY(sorter->isRunning());
    }

    // A language change re-translates the header and the category names and
    // keeps the categories.
    void languageChange()
    {
        MovieModule *video = module(QStringLiteral("Video"));
        const QStringList before = categoryIds(video);
        // The card of a movie open: the screen's header names the category.
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Video")));
        enterCategory(video, OrvSDPVodModule::AllCategoryID);
        rig->press(Qt::Key_Return);
        QCOMPARE(state(video), int(Zu::BaseMovieModule::DetailsState));
        OrvZuHeaderWidget *content = video->window()->headerWidget();
        QCOMPARE(content->headerText(), QStringLiteral("ALL"));
        CatalogueTranslator translator;
        QCoreApplication::installTranslator(&translator);
        retranslate(video);
        QCOMPARE(video->categoriesModel()->index(0, 0).data().toString(), QStringLiteral("Все фильмы"));
        OrvZuHeaderWidget *header = video->window()->categoryPanel()->headerWidget();
        QCOMPARE(header->headerText(), QStringLiteral("Фильмы"));
        QCOMPARE(header->subHeaderText(), QStringLiteral("Категории"));
        QCOMPARE(content->headerText(), QStringLiteral("Все фильмы"));
        QCOMPARE(categoryIds(video), before);
        QCoreApplication::removeTranslator(&translator);
        retranslate(video);
        QCOMPARE(video->categoriesModel()->index(0, 0).data().toString(), QStringLiteral("ALL"));
        QCOMPARE(header->headerText(), QStringLiteral("MOVIES"));
        QCOMPARE(content->headerText(), QStringLiteral("ALL"));
        rig->modules()->deactivateAllActive();
    }

    // "showMovie" opens the movie's category and its card; a movie whose
    // category is not shown opens nothing, and an unknown one, or one only
    // a subscription holds, no card.
    void showMovie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("card");
        const QString all = OrvSDPVodModule::AllCategoryID;
        QTest::newRow("main genre") << "Video" << QStringLiteral("showMovie?movieId=%1").arg(kGenreMovie) << "4" << kGenreMovie;
        QTest::newRow("no genre") << "Video" << QStringLiteral("showMovie?movieId=%1").arg(kNoGenreMovie) << all << kNoGenreMovie;
        QTest::newRow("expected, hidden here") << "Adult" << QStringLiteral("showMovie?movieId=%1").arg(kExpectedMovie)
                                               << QString() << 0;
        QTest::newRow("expected") << "Video" << QStringLiteral("showMovie?movieId=%1").arg(kExpectedMovie)
                                  << OrvSDPVodModule::ExpectedCategoryID << kExpectedMovie;
        QTest::newRow("unknown") << "Video" << "showMovie?movieId=999999" << all << 0;
        QTest::newRow("only in a subscription") << "Video" << QStringLiteral("showMovie?movieId=%1").arg(kSubscriptionMovie)
                                                << "4" << 0;
    }

    void showMovie()
    {
        QFETCH(QString, name);
        QFETCH(QString, instruction);
        QFETCH(QString, category);
        QFETCH(int, card);
        MovieModule *screen = module(name);
        QVERIFY(rig->modules()->activateModule(name));
        toColumn(screen);
        const QString before = currentCategory(screen);
        const int stateBefore = state(screen);
        QVERIFY(screen->passInstructions(instruction));
        if (category.isEmpty()) {
            QCOMPARE(currentCategory(screen), before);
            QCOMPARE(state(screen), stateBefore);
            return;
        }
        QCOMPARE(currentCategory(screen), category);
        if (card) {
            QCOMPARE(state(screen), int(Zu::BaseMovieModule::DetailsState));
            QCOMPARE(currentMovie(screen), card);
        } else {
            QCOMPARE(state(screen), int(Zu::BaseMovieModule::ContentState));
        }
    }

    // Empty before the first fill and while the all-movies category counts
    // no film.
    void isEmpty()
    {
        QVERIFY(!module(QStringLiteral("Video"))->isEmpty());
        QVERIFY(!module(QStringLiteral("Adult"))->isEmpty());
        rig.reset();
        rig = std::make_unique<VodScreenRig>();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
            for (SdpVodRoutes::Row &row : routes.movies)
                row.fields.remove("isErotic");
        }));
        QVERIFY(rig->buildScreens({QStringLiteral("Video"), QStringLiteral("Adult")}));
        QVERIFY(module(QStringLiteral("Adult"))->isEmpty());
        QVERIFY(!module(QStringLiteral("Video"))->isEmpty());
        // An empty category says so over the content area; one with films
        // does not.
        for (const char *name : {"Adult", "Video"}) {
            MovieModule *screen = module(QLatin1String(name));
            QVERIFY(rig->modules()->activateModule(QLatin1String(name)));
            enterCategory(screen, OrvSDPVodModule::AllCategoryID);
            const bool empty = screen->isEmpty();
            QTRY_COMPARE(screen->window()->isInfoTextVisible(), empty);
            const auto *info = screen->window()->findChild<QLabel *>(QStringLiteral("InfoText"));
            QVERIFY(info);
            QCOMPARE(info->isVisibleTo(screen->window()), empty);
            if (empty)
                QCOMPARE(info->text(), QCoreApplication::translate("Zu::MovieModule", "NO_MOVIES_IN_CATEGORY"));
        }
        MovieModule unfilled(MovieModule::Movies);
        QVERIFY(unfilled.isEmpty());
    }
};

QTEST_MAIN(tst_MovieModule)
#include "tst_moviemodule.moc"
