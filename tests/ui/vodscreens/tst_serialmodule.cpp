// "Serials" as the program builds it over the simulator's catalogue: the
// fixed categories by account, the new episodes as a flat list with their
// counter and in natural order by name, the expected seasons, a genre's
// serials, and the instructions opening a serial, a season and an episode
// (with bad ids too).

#include "vodbrowserig.h"

#include "models/orvserialcategorymodel.h"
#include "vodscreens/serialmodule.h"
#include "platform/client/orvsdpaccount.h"
#include "vod/sdpvodsortorder.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>

#include <algorithm>

using Zu::SerialModule;
using namespace VodBrowse;

namespace {

// Serial 3 has no genre; season 102 (of the hidden serial 2) names no
// serial; season 103 is expected.
const int kNoGenreSerial = 3;
const int kOrphanSeason = 102;
const int kExpectedSeason = 103;

// The new episodes (the first of each season) renamed so that plain text
// order and number order differ.
const struct
{
    int id;
    int number;
} s_newEpisodeNames[] = {{50000, 10}, {50003, 9}, {50006, 11}, {50009, 3}, {50012, 2}, {50015, 20}, {50018, 1}, {50021, 100}};

// The number after "Серия " in an episode's name.
int episodeNumber(const SdpVodRoutes &routes, int id)
{
    return QString::fromUtf8(routes.movies.value(id).fields.value("name")).section(QLatin1Char(' '), 1).toInt();
}

} // namespace

class tst_SerialModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodBrowseRig> rig;

    SerialModule *screen() const { return qobject_cast<SerialModule *>(rig->modules()->module(QStringLiteral("Serials"))); }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<VodBrowseRig>();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
            routes.serials[kNoGenreSerial].vectors["genres"] = {};
            routes.seasons[kOrphanSeason].vectors["series"] = {};
            routes.seasons[kExpectedSeason].fields["skoro"] = "1";
            for (const auto &episode : s_newEpisodeNames)
                routes.movies[episode.id].fields["name"] = QStringLiteral("Серия %1").arg(episode.number).toUtf8();
        }));
    }

    void init() { QVERIFY(rig->buildScreens({QStringLiteral("Serials")})); }
    void cleanup()
    {
        rig->window.reset();
        rig->vod.client->account().accountType.clear();
    }
    void cleanupTestCase() { rig.reset(); }

    // A language change renames the screen's header: the category, and the
    // level of an open serial.
    void headerFollowsTheLanguage()
    {
        struct Russian : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                const QByteArray key = QByteArray(context) + '/' + source;
                if (key == "OrvSerialCategoryModel/ALL")
                    return QStringLiteral("Все сериалы");
                if (key == "OrvSerialFrameController/SEASONS")
                    return QStringLiteral("Сезоны");
                return QString();
            }
        } russian;
        SerialModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        QVERIFY(enterCategory(*rig, module, OrvSDPVodModule::SerialCategoryID));
        OrvZuHeaderWidget *header = module->window()->headerWidget();
        QCOMPARE(header->headerText(), QStringLiteral("ALL"));
        const auto retranslate = [module] {
            QEvent event{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
            QCoreApplication::sendEvent(module, &event);
        };
        QCoreApplication::installTranslator(&russian);
        retranslate();
        QCOMPARE(header->headerText(), QStringLiteral("Все сериалы"));
        QCoreApplication::removeTranslator(&russian);
        retranslate();
        QCOMPARE(header->headerText(), QStringLiteral("ALL"));
        rig->modules()->deactivateAllActive();
    }

    // All serials first; the new seasons never for a hotel; genres after
    // the fixed categories, only those holding a visible serial.
    void categories_data()
    {
        QTest::addColumn<bool>("hotel");
        QTest::newRow("ordinary") << false;
        QTest::newRow("hotel") << true;
    }

    void categories()
    {
        QFETCH(bool, hotel);
        if (hotel) {
            rig->vod.client->account().accountType = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_HOTEL);
            QVERIFY(rig->buildScreens({QStringLiteral("Serials")}));
        }
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        const QStringList ids = categoryIds(screen());
        QVERIFY(!ids.isEmpty());
        QCOMPARE(ids.first(), OrvSDPVodModule::SerialCategoryID);
        QCOMPARE(screen()->window()->categoryModel()->index(0, 0).data().toString(), QStringLiteral("ALL"));
        if (hotel)
            QVERIFY(!ids.contains(OrvSDPVodModule::NewSeasonsCategoryID));
        // Genre 20 holds the visible serial 1; genre 21 only hidden ones.
        QVERIFY(ids.contains(QStringLiteral("20")));
        QVERIFY(!ids.contains(QStringLiteral("21")));
        QVERIFY(ids.indexOf(QStringLiteral("20")) > ids.indexOf(OrvSDPVodModule::NewEpisodesCategoryID));
    }

    // The new episodes: a flat list in the movie frame, counted in the
    // column; a genre: exactly its serials, in the serial frame.
    void newEpisodesAndGenre()
    {
        SerialModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        QVERIFY(enterCategory(*rig, module, OrvSDPVodModule::NewEpisodesCategoryID));
        QCOMPARE(module->window()->activeViewIndex(), int(Zu::BaseMovieModule::MovieView));
        const QList<int> episodes = shownIds(module);
        QVERIFY(!episodes.isEmpty());
        for (int id : episodes)
            QVERIFY2(rig->vod.routes.movies.value(id).vectors.contains("bundles"), qPrintable(QString::number(id)));
        const int row = categoryIds(module).indexOf(OrvSDPVodModule::NewEpisodesCategoryID);
        QCOMPARE(module->window()->categoryModel()->index(row, 0).data(33).toInt(), episodes.size());

        QVERIFY(enterCategory(*rig, module, QStringLiteral("20")));
        QCOMPARE(module->window()->activeViewIndex(), int(Zu::BaseMovieModule::SeasonView));
        QList<int> serials = shownIds(module);
        std::sort(serials.begin(), serials.end());
        QCOMPARE(serials, QList<int>{1});
    }

    // By name (sort order 1) the new episodes go in the natural order of
    // their names, numbers as numbers; the expected seasons are listed as
    // the top level.
    void episodeOrderAndExpectedSeasons()
    {
        SerialModule *module = screen();
        const Sdp::Vod::SortOrder previous = rig->vod.module->sortOrder();
        rig->vod.module->setSortOrder(Sdp::Vod::SortByName);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        QVERIFY(enterCategory(*rig, module, OrvSDPVodModule::NewEpisodesCategoryID));
        const QList<int> episodes = shownIds(module);
        rig->vod.module->setSortOrder(previous);
        QVERIFY(episodes.size() >= 3);
        QList<int> numbers;
        for (int id : episodes)
            numbers << episodeNumber(rig->vod.routes, id);
        QVERIFY2(std::is_sorted(numbers.cbegin(), numbers.cend()), qPrintable(QString::number(numbers.size())));
        QVERIFY(!numbers.contains(0));

        const QString expected = QLatin1String(OrvSerialCategoryModel::ExpectedSeasonsCategoryId);
        QVERIFY(categoryIds(module).contains(expected));
        QVERIFY(enterCategory(*rig, module, expected));
        QCOMPARE(module->window()->activeViewIndex(), int(Zu::BaseMovieModule::SeasonView));
        QCOMPARE(shownIds(module), QList<int>{kExpectedSeason});
    }

    // Instructions from other screens open the item's category and the
    // item; ids that name nothing open no card.
    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("shown");
        const int seasonView = Zu::BaseMovieModule::SeasonView;
        const int episodeView = Zu::BaseMovieModule::EpisodeView;
        const int content = Zu::BaseMovieModule::ContentState;
        const int details = Zu::BaseMovieModule::DetailsState;
        const QString all = OrvSDPVodModule::SerialCategoryID;
        QTest::newRow("serial") << "showSerial?serialId=1"
                                << "20" << seasonView << content << QList<int>{100, 101};
        QTest::newRow("serial without genres") << "showSerial?serialId=3" << all << seasonView << content << QList<int>{104, 105};
        QTest::newRow("season") << "showSeason?seasonId=101"
                                << "20" << episodeView << content << QList<int>{50003, 50004, 50005};
        QTest::newRow("episode") << "showMovie?movieId=50004"
                                 << "20" << episodeView << details << QList<int>{50003, 50004, 50005};
        // Ids naming nothing open the all-serials category and no card.
        QTest::newRow("season of no serial") << "showSeason?seasonId=102" << all << -1 << -1 << QList<int>();
        QTest::newRow("unknown serial") << "showSerial?serialId=999" << all << -1 << -1 << QList<int>();
        QTest::newRow("non-numeric serial") << "showSerial?serialId=x1" << all << -1 << -1 << QList<int>();
        QTest::newRow("repeated id") << "showSerial?serialId=1&serialId=3"
                                     << "20" << seasonView << content << QList<int>{100, 101};
        QTest::newRow("unknown episode") << "showMovie?movieId=77" << all << -1 << -1 << QList<int>();
    }

    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(QString, category);
        QFETCH(int, view);
        QFETCH(int, state);
        QFETCH(QList<int>, shown);
        SerialModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        QVERIFY(module->passInstructions(instruction));
        QCOMPARE(module->currentCategoryId().toString(), category);
        if (state >= 0)
            QCOMPARE(VodBrowse::state(module), state);
        else
            QVERIFY(VodBrowse::state(module) != Zu::BaseMovieModule::DetailsState);
        if (view >= 0) {
            QCOMPARE(module->window()->activeViewIndex(), view);
            QCOMPARE(shownIds(module), shown);
        }
    }

    // OK on an episode of an opened season opens the card of that episode;
    // back closes it onto the same episode.
    void okOpensTheEpisodeCard()
    {
        SerialModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
        QVERIFY(module->passInstructions(QStringLiteral("showSeason?seasonId=101")));
        QCOMPARE(module->window()->activeViewIndex(), int(Zu::BaseMovieModule::EpisodeView));
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        QCOMPARE(module->window()->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), 50003);
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));
        QWidget *card = module->window()->detailWidgetOfActiveView();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        rig->press(kBackKey);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        QVERIFY(!card->isVisible());
        QCOMPARE(module->window()->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), 50003);
    }

    // A category without serials says so over the content area; one with
    // serials does not. Last: it starts a catalogue without serials.
    void emptyCategorySaysSo()
    {
        const QString text = QCoreApplication::translate("OrvSerialCategoryModel", "NO_SERIALS_IN_CATEGORY");
        for (const int serials : {2, 0}) {
            if (serials == 0) {
                rig.reset();
                rig = std::make_unique<VodBrowseRig>();
                SdpVodRoutes::Shape shape;
                shape.serialsPerPackage = 0;
                QVERIFY(rig->start(shape));
                QVERIFY(rig->buildScreens({QStringLiteral("Serials")}));
            }
            SerialModule *module = screen();
            QVERIFY(rig->modules()->activateModule(QStringLiteral("Serials")));
            QVERIFY(enterCategory(*rig, module, OrvSDPVodModule::SerialCategoryID));
            QTRY_COMPARE(module->window()->isInfoTextVisible(), serials == 0);
            const auto *info = module->window()->findChild<QLabel *>(QStringLiteral("InfoText"));
            QVERIFY(info);
            QCOMPARE(info->isVisibleTo(module->window()), serials == 0);
            if (serials == 0)
                QCOMPARE(info->text(), text);
        }
    }
};

QTEST_MAIN(tst_SerialModule)
#include "tst_serialmodule.moc"
