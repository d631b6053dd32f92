// "MovieSubscription" as the program builds it over the simulator's
// catalogue: the categories of each subscription by content type, the
// instructions opening the category of a movie, a serial or an episode
// (unknown and bad ids too), the children's club entry, and the categories
// following a subscription that goes.

#include "vodbrowserig.h"

#include "vodscreens/moviesubscriptionmodel.h"
#include "vodscreens/moviesubscriptionmodule.h"
#include "models/orvvodlistmodel.h"

#include "orvlogcapture.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QLabel>

using Zu::MovieSubscriptionModel;
using Zu::MovieSubscriptionModule;
using namespace VodBrowse;

namespace {

// Over package 1 (movies 1000-1011, serials 1 and 2); 901 over a package
// that holds nothing.
const int kSubscription = 900;
const int kEmptySubscription = 901;
const int kMovie = 1001;
const int kSerial = 1;
const int kEpisode = 50004;

QString categoryId(const QString &kind, int subscription)
{
    return kind + QString::number(subscription);
}

} // namespace

class tst_MovieSubscriptionModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodBrowseRig> rig;

    MovieSubscriptionModule *screen() const
    {
        return qobject_cast<MovieSubscriptionModule *>(rig->modules()->module(QStringLiteral("MovieSubscription")));
    }
    TestServiceControl *services() const { return rig->vod.factory.services; }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<VodBrowseRig>();
        QVERIFY(rig->start());
    }

    void init()
    {
        clearSubscriptions(services());
        listSubscription(services(), kSubscription, 1, QStringLiteral("Кино без границ"), true);
        listSubscription(services(), kEmptySubscription, 77, QStringLiteral("Пустая"), false);
        QVERIFY(rig->buildScreens({QStringLiteral("MovieSubscription")}));
    }
    void cleanup() { rig->window.reset(); }
    void cleanupTestCase() { rig.reset(); }

    // Whole content first (movies then serials), then the new movies and
    // the serials; a subscription whose package holds nothing has no row.
    void categories()
    {
        MovieSubscriptionModel *model = screen()->subscriptionModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        const QStringList expected{categoryId(OrvSDPVodModule::AllCategoryID, kSubscription),
                                   categoryId(OrvSDPVodModule::NewCategoryID, kSubscription),
                                   categoryId(OrvSDPVodModule::SerialCategoryID, kSubscription)};
        QCOMPARE(categoryIds(screen()), expected);
        const QList<int> types{2, 0, 1};
        const QStringList externalIds{"KINO900.ALL_MOVIES", "KINO900.NEW_MOVIES", "KINO900.SERIALS"};
        for (int row = 0; row < expected.size(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const std::optional<MovieSubscriptionModel::ItemData> data = model->dataForCategory(index);
            QVERIFY(data);
            QCOMPARE(data->contentType(), types.at(row));
            QCOMPARE(index.data(MovieSubscriptionModel::ExternalIdRole).toString(), externalIds.at(row));
            QCOMPARE(index.data(MovieSubscriptionModel::CountRole).toInt(), data->itemsCount());
            QCOMPARE(index.data(MovieSubscriptionModel::PackageIdRole).toInt(), 1);
            QVERIFY(data->itemsCount() > 0);
        }
        const MovieSubscriptionModel::ItemData all = *model->dataForCategory(model->index(0, 0));
        QCOMPARE(all.contentTypeString(), QStringLiteral("All"));
        QVERIFY(all.serialIds().contains(kSerial));
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Кино без границ"));
        QVERIFY(!model->dataForCategory(QModelIndex()));
        QCOMPARE(model->firstCategoryContainingContentId(kSerial).row(), 0);
        QVERIFY(!model->firstCategoryContainingContentId(999999).isValid());

        // Whole content: the movies, then the serials, in the serial frame.
        QVERIFY(enterCategory(*rig, screen(), expected.first()));
        QCOMPARE(screen()->window()->activeViewIndex(), int(Zu::BaseMovieModule::SeasonView));
        const QList<int> shown = shownIds(screen());
        QVERIFY(shown.contains(kMovie));
        QCOMPARE(shown.last(), all.serialIds().last());
        // New movies in the movie grid.
        QVERIFY(enterCategory(*rig, screen(), expected.at(1)));
        QCOMPARE(screen()->window()->activeViewIndex(), int(Zu::BaseMovieModule::MovieView));
        QVERIFY(!shownIds(screen()).isEmpty());
    }

    // "OpenCategoryForContent" opens the first category holding the
    // content; an id no category holds leaves the screen as it was.
    void openCategoryForContent_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("category");
        const QString all = categoryId(OrvSDPVodModule::AllCategoryID, kSubscription);
        QTest::newRow("movie") << QStringLiteral("OpenCategoryForContent?contentId=%1").arg(kMovie) << all;
        QTest::newRow("serial") << QStringLiteral("OpenCategoryForContent?contentId=%1").arg(kSerial) << all;
        QTest::newRow("unknown") << "OpenCategoryForContent?contentId=999999" << QString();
        QTest::newRow("non-numeric") << "OpenCategoryForContent?contentId=abc" << QString();
        QTest::newRow("missing") << "OpenCategoryForContent" << QString();
        QTest::newRow("children's club") << QStringLiteral("OpenGenre?vodGenreId=%1").arg(all) << all;
    }

    void openCategoryForContent()
    {
        QFETCH(QString, instruction);
        QFETCH(QString, category);
        MovieSubscriptionModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        const QVariant before = module->currentCategoryId();
        QVERIFY(module->passInstructions(instruction));
        if (category.isEmpty()) {
            QCOMPARE(module->currentCategoryId(), before);
            QCOMPARE(state(module), int(Zu::BaseMovieModule::CategoryState));
            return;
        }
        QCOMPARE(module->currentCategoryId().toString(), category);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
    }

    // "showMovie": an episode opens in the serials category's episode view
    // with its card; another movie in the whole content, with its card.
    void showMovie_data()
    {
        QTest::addColumn<int>("movie");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("view");
        QTest::newRow("episode") << kEpisode << categoryId(OrvSDPVodModule::SerialCategoryID, kSubscription)
                                 << int(Zu::BaseMovieModule::EpisodeView);
        QTest::newRow("movie") << kMovie << categoryId(OrvSDPVodModule::AllCategoryID, kSubscription)
                               << int(Zu::BaseMovieModule::SeasonView);
    }

    void showMovie()
    {
        QFETCH(int, movie);
        QFETCH(QString, category);
        QFETCH(int, view);
        MovieSubscriptionModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        QVERIFY(module->passInstructions(QStringLiteral("showMovie?movieId=%1").arg(movie)));
        QCOMPARE(module->currentCategoryId().toString(), category);
        QCOMPARE(module->window()->activeViewIndex(), view);
        QCOMPARE(module->window()->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), movie);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));
    }

    // In the whole content (the serial view) OK on a movie opens its card
    // and back closes it onto the movie; a serial has no card.
    void okInWholeContent_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("stateAfterOk");
        QTest::newRow("movie") << kMovie << int(Zu::BaseMovieModule::DetailsState);
        QTest::newRow("serial") << kSerial << int(Zu::BaseMovieModule::ContentState);
    }
    void okInWholeContent()
    {
        QFETCH(int, content);
        QFETCH(int, stateAfterOk);
        MovieSubscriptionModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        QVERIFY(enterCategory(*rig, module, categoryId(OrvSDPVodModule::AllCategoryID, kSubscription)));
        OrvZuCategorizedContentWindow *window = module->window();
        QCOMPARE(window->activeViewIndex(), int(Zu::BaseMovieModule::SeasonView));
        const int row = shownIds(module).indexOf(content);
        QVERIFY(row >= 0);
        while (window->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt() != content) {
            const int before = window->currentContentIndex().row();
            rig->press(Qt::Key_Down);
            QVERIFY2(window->currentContentIndex().row() != before, "the row did not move");
        }
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), stateAfterOk);
        QWidget *card = window->detailWidgetOfActiveView();
        if (stateAfterOk != Zu::BaseMovieModule::DetailsState) {
            QVERIFY(!card || !card->isVisible());
            return;
        }
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(window->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), kMovie);
        rig->press(kBackKey);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        QVERIFY(!card->isVisible());
        QCOMPARE(window->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), kMovie);
    }

    // A list reloaded from outside while a card is open (a purchase reloads
    // the catalogue) closes the card onto the movie it showed, not onto
    // the list's first row.
    void reloadKeepsTheMovie()
    {
        MovieSubscriptionModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        QVERIFY(enterCategory(*rig, module, categoryId(OrvSDPVodModule::AllCategoryID, kSubscription)));
        OrvZuCategorizedContentWindow *window = module->window();
        QVERIFY(shownIds(module).size() > 2);
        rig->press(Qt::Key_Down);
        rig->press(Qt::Key_Down);
        const QModelIndex chosen = window->currentContentIndex();
        const int movie = chosen.data(Zu::BaseMovieModule::RowIdRole).toInt();
        QVERIFY(chosen.row() > 0);
        rig->press(Qt::Key_Return);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::DetailsState));

        auto *list = qobject_cast<OrvVodListModel *>(const_cast<QAbstractItemModel *>(chosen.model()));
        QVERIFY(list);
        list->updateData();
        QCOMPARE(state(module), int(Zu::BaseMovieModule::ContentState));
        QCOMPARE(window->currentContentIndex().data(Zu::BaseMovieModule::RowIdRole).toInt(), movie);
    }

    // Opening the screen requeries nothing before a category is chosen, so
    // logs no fault; an account without subscriptions is told so.
    void opening_data()
    {
        QTest::addColumn<bool>("subscribed");
        QTest::newRow("subscribed") << true;
        QTest::newRow("no subscriptions") << false;
    }
    void opening()
    {
        QFETCH(bool, subscribed);
        if (!subscribed) {
            rig->window.reset();
            clearSubscriptions(services());
            QVERIFY(rig->buildScreens({QStringLiteral("MovieSubscription")}));
        }
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QStringLiteral("Cant requery")), qPrintable(line));
        OrvZuCategorizedContentWindow *window = screen()->window();
        QCOMPARE(window->isInfoTextVisible(), !subscribed);
        if (!subscribed) {
            auto *info = window->findChild<QLabel *>(QStringLiteral("InfoText"));
            QVERIFY(info);
            QVERIFY(info->isVisibleTo(window));
            QCOMPARE(info->text(), QStringLiteral("NO_SUBSCRIPTIONS_TEXT"));
        }
    }

    // A subscription that goes takes its categories along at the next
    // activation; the screen stays usable.
    void subscriptionGoes()
    {
        MovieSubscriptionModule *module = screen();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        QVERIFY(enterCategory(*rig, module, categoryId(OrvSDPVodModule::AllCategoryID, kSubscription)));
        rig->modules()->deactivateAllActive();
        clearSubscriptions(services());
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieSubscription")));
        QVERIFY(categoryIds(module).isEmpty());
        QVERIFY(!module->window()->currentCategoryIndex().isValid());
        rig->press(Qt::Key_Return);
        for (int i = 0; i < 3 && state(module) != Zu::BaseMovieModule::NotEnteredState; ++i)
            rig->press(kBackKey);
        QCOMPARE(state(module), int(Zu::BaseMovieModule::NotEnteredState));
    }
};

QTEST_MAIN(tst_MovieSubscriptionModule)
#include "tst_moviesubscriptionmodule.moc"
