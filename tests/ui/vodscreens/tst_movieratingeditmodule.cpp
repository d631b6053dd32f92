// The movie rating screen over the simulator's catalogue: the real VOD
// module stores the user's ratings, the real social-network module reports
// them to the simulator, keys through the window system.

#include "recordinguishell.h"
#include "vodoverlayrig.h"

#include "app/core/orvzuappconfig.h"
#include "platform/typed/sdpseason.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvbuttonbox.h"
#include "vod/orvsdpmoviehelper.h"
#include "vodscreens/movieratingeditmodule.h"
#include "widgets/windows/ratingeditor.h"

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cmath>
#include <limits>
#include <memory>

using Zu::MovieRatingEditModule;

namespace {

constexpr int kWaitMs = 10000;
const char kContext[] = "MovieRatingEditModule";
const char kMovieReport[] = "SocialNetworks/set_content_rating";
const char kSeasonReport[] = "ContentBundle/rate";

// Counts the result callbacks.
class ResultReceiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void rated() { ++calls; }
};

} // namespace

class tst_MovieRatingEditModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensWithStoredRating_data();
    void opensWithStoredRating();
    void acceptStoresReportsAndConfirms_data();
    void acceptStoresReportsAndConfirms();
    void cancelClosesQuietly();
    void unknownMovieClosesQuietly();
    void seasonFeatureRatesTheSeason();

private:
    void press(int key) { m_rig->press(key); }
    QStringList notices() const { return VodOverlayRig::headers(m_shell.notifications); }
    QList<SdpSimulator::Request> reports(const char *service) const
    {
        return m_rig->sim.requestsFor(QLatin1String(service));
    }
    void open(int movieId)
    {
        QVERIFY(m_module->passInstructions(QStringLiteral("?id=%1").arg(movieId)));
    }

    std::unique_ptr<VodOverlayRig> m_rig;
    std::unique_ptr<OrvSDPSocialNetworkModule> m_social;
    std::unique_ptr<OrvZuAppConfig> m_config;
    RecordingUiShell m_shell;
    std::unique_ptr<MovieRatingEditModule> m_module;
    QList<int> m_movies;
    int m_episode = -1;
};

void tst_MovieRatingEditModule::initTestCase()
{
    m_rig = std::make_unique<VodOverlayRig>();
    QVERIFY(m_rig->startOnePackage());
    m_movies = m_rig->routes.packageMovies.value(1);
    // A name that holds an argument marker of its own.
    m_rig->routes.movies[m_movies.at(3)].fields["name"] = "Agent %2 & %1";
    const int serial = m_rig->routes.packageSerials.value(1).value(0);
    const int season = m_rig->routes.serials.value(serial).vectors.value("bundles").value(0);
    m_episode = m_rig->routes.seasons.value(season).vectors.value("movies").value(0);
    QVERIFY(m_rig->load());
    m_social = std::make_unique<OrvSDPSocialNetworkModule>(m_rig->client.get(), &m_rig->registry);
    if (!m_social->isEnabledFeedback(Orv::TelvoraNetwork))
        m_social->toggleFeedback(Orv::TelvoraNetwork);
    m_config = std::make_unique<OrvZuAppConfig>(OrvConfig::instance(), nullptr, nullptr);
}

void tst_MovieRatingEditModule::cleanupTestCase()
{
    m_social.reset();
    m_rig.reset();
}

void tst_MovieRatingEditModule::init()
{
    OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("v51_RateSeason"), QStringLiteral("false"));
    m_rig->sim.clearRequests();
    m_shell.notifications.clear();
    MovieRatingEditModule::Parts parts;
    parts.vodModule = m_rig->module.get();
    parts.socialModule = m_social.get();
    parts.config = m_config.get();
    m_module = std::make_unique<MovieRatingEditModule>(parts, nullptr);
    m_module->initView(m_rig->newScreen());
    QVERIFY(m_rig->showScreen());
    m_module->activate();
    m_module->view()->show();
    m_module->editor()->setFocus();
}

void tst_MovieRatingEditModule::cleanup()
{
    m_module.reset();
    m_rig->screen.reset();
}

void tst_MovieRatingEditModule::opensWithStoredRating_data()
{
    QTest::addColumn<bool>("rated");
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("shown");
    QTest::newRow("never rated") << false << 0.0f << 5.0f;
    QTest::newRow("rated 7") << true << 7.0f << 7.0f;
    QTest::newRow("rated 0") << true << 0.0f << 0.0f;
    QTest::newRow("not a number") << true << std::numeric_limits<float>::quiet_NaN() << 5.0f;
    QTest::newRow("negative") << true << -3.0f << 0.0f;
    QTest::newRow("above 10") << true << 12.0f << 10.0f;
}

void tst_MovieRatingEditModule::opensWithStoredRating()
{
    QFETCH(bool, rated);
    QFETCH(float, stored);
    QFETCH(float, shown);
    const int movie = m_movies.at(rated ? 4 : 5);
    if (rated)
        m_rig->module->setUserRating(movie, stored);
    open(movie);
    QCOMPARE(m_module->movieId(), movie);
    QCOMPARE(m_module->editor()->rating(), shown);
    QCOMPARE(m_module->editor()->objectName(), QStringLiteral("MovieRatingEditor"));
    // Opened at the size it needs, centred on the screen.
    QCOMPARE(m_module->editor()->size(), m_module->editor()->sizeHint());
    const QPoint offCentre = m_module->editor()->geometry().center() - m_rig->screen->rect().center();
    QVERIFY(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1);
}

// Return and the accept button store the rating, report it with the star
// count truncated and confirm; the result callback runs first.
void tst_MovieRatingEditModule::acceptStoresReportsAndConfirms_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<float>("rating");
    QTest::newRow("return, 7.5") << false << 7.5f;
    QTest::newRow("accept button, 1") << true << 1.0f;
    QTest::newRow("return, 0") << false << 0.0f;
}

void tst_MovieRatingEditModule::acceptStoresReportsAndConfirms()
{
    QFETCH(bool, byButton);
    QFETCH(float, rating);
    const int movie = m_movies.at(3);
    ResultReceiver receiver;
    m_module->setCallbackForResult(OrvCallback(&receiver, "rated"));
    open(movie);
    m_module->editor()->setRating(rating);
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    if (byButton)
        Q_EMIT m_module->editor()->buttonPressed(MovieRatingEditModule::AcceptButton);
    else
        press(Qt::Key_Return);

    QCOMPARE(exits.size(), 1);
    QCOMPARE(receiver.calls, 1);
    QVERIFY(m_rig->module->hasUserRating(movie));
    QCOMPARE(m_rig->module->userRating(movie), rating);
    QCOMPARE(notices(), QStringList{QCoreApplication::translate(kContext, "MOVIE_RATING_ACCEPTED")});
    QTRY_COMPARE_WITH_TIMEOUT(reports(kMovieReport).size(), 1, kWaitMs);
    const SdpSimulator::Request report = reports(kMovieReport).first();
    QCOMPARE(report.item(QStringLiteral("contentId")).toInt(), movie);
    const QString stars = QCoreApplication::translate(kContext, "%n_STAR(S)", nullptr, int(rating));
    const QString name = OrvSdpMovieHelper::name(m_rig->module->movie(OrvId(qint64(movie))));
    QCOMPARE(name, QStringLiteral("Agent %2 & %1"));
    QCOMPARE(report.item(QStringLiteral("text")),
             QCoreApplication::translate(kContext, "PUT_%1_MOVIE_%2").arg(name, stars));
    QVERIFY(reports(kSeasonReport).isEmpty());
}

void tst_MovieRatingEditModule::cancelClosesQuietly()
{
    const int movie = m_movies.at(6);
    open(movie);
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    Q_EMIT m_module->editor()->buttonPressed(MovieRatingEditModule::CancelButton);
    QCOMPARE(exits.size(), 1);
    QVERIFY(!m_rig->module->hasUserRating(movie));
    QVERIFY(notices().isEmpty());
    // Other buttons do nothing.
    Q_EMIT m_module->editor()->buttonPressed(52);
    QCOMPARE(exits.size(), 1);
}

void tst_MovieRatingEditModule::unknownMovieClosesQuietly()
{
    for (const QString &instruction : {QStringLiteral("?id="), QStringLiteral("?id=x"), QStringLiteral("?id=99999999999")}) {
        QVERIFY(m_module->passInstructions(instruction));
        QCOMPARE(m_module->movieId(), 0);
        QCOMPARE(m_module->editor()->rating(), 5.0f);
        QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
        press(Qt::Key_Return);
        QCOMPARE(exits.size(), 1);
    }
    QVERIFY(notices().isEmpty());
    QVERIFY(reports(kMovieReport).isEmpty());
}

// With the season feature an episode's rating goes to every episode of its
// season, and the season is reported.
void tst_MovieRatingEditModule::seasonFeatureRatesTheSeason()
{
    OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("v51_RateSeason"), QStringLiteral("true"));
    QVERIFY(m_config->featureEnabled(QStringLiteral("v51_RateSeason")));
    const OrvDataStorageItem episode = m_rig->module->movie(OrvId(qint64(m_episode)));
    const Sdp::Season season = m_rig->module->seasonForMovie(episode);
    QVERIFY(season.isValid());
    const QList<OrvDataStorageItem> episodes = m_rig->module->episodes(season.id());
    QVERIFY(episodes.size() > 1);
    open(m_episode);
    m_module->editor()->setRating(8.0f);
    press(Qt::Key_Return);
    for (const OrvDataStorageItem &each : episodes)
        QCOMPARE(m_rig->module->userRating(OrvSdpMovieHelper::id(each)), 8.0f);
    QTRY_COMPARE_WITH_TIMEOUT(reports(kSeasonReport).size(), 1, kWaitMs);
    QCOMPARE(reports(kSeasonReport).first().item(QStringLiteral("contentId")).toInt(), season.id());
    QVERIFY(reports(kMovieReport).isEmpty());
    QCOMPARE(notices(), QStringList{QCoreApplication::translate(kContext, "MOVIE_RATING_ACCEPTED")});
}

QTEST_MAIN(tst_MovieRatingEditModule)

#include "tst_movieratingeditmodule.moc"
