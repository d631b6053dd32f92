#include "app/core/applicationcontext.h"
#include "app/core/linkbuilder.h"
#include "app/core/servicefacade.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "shellaccessdoubles.h"

#include <QTest>

namespace {

OrvDataStorageItem record(int id, bool erotic = false, bool episode = false)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    if (erotic)
        item.insert("isErotic", true);
    if (episode)
        item.insert("bundles", QStringLiteral("1"));
    return item;
}

} // namespace

// The similar-content links over a catalogue double, and the one
// subscription operation of the service facade.
class tst_LinkBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void links_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("erotic");
        QTest::addColumn<bool>("episode");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("similarMovies");
        QTest::addColumn<QString>("similarSerials");
        // Facts: episode 1 of hidden serial 50 (genre 4); episode 2 of
        // visible serial 60 without genre; episode 3 of visible serial 70,
        // genre 9; episode 4 of no known serial; movies 10 (erotic, genres 12
        // and 7), 11 (subscription), 12 (no genre), 13 (genres 5, 6);
        // episode 5 of hidden serial 80 and in a subscription.
        QTest::newRow("episode of a hidden serial")
            << 1 << false << true << "Video" << QString() << "linkTo?dst=MovieSubscription&contentId=50";
        QTest::newRow("episode of a visible serial without genre") << 2 << false << true << "Serials" << QString() << QString();
        QTest::newRow("episode of a visible serial") << 3 << false << true << "Serials"
                                                     << "linkTo?dst=Serials&genreId=3"
                                                     << "linkTo?dst=Serials&genreId=9";
        QTest::newRow("episode of an unknown serial") << 4 << false << true << "Serials" << QString() << QString();
        QTest::newRow("erotic movie") << 10 << true << false << "Adult"
                                      << "linkTo?dst=Adult&genreId=12" << QString();
        QTest::newRow("movie in a subscription") << 11 << false << false << "MovieSubscription"
                                                 << "linkTo?dst=MovieSubscription&contentId=11" << QString();
        QTest::newRow("movie without genre") << 12 << false << false << "Video" << QString() << QString();
        QTest::newRow("plain movie") << 13 << false << false << "Video"
                                     << "linkTo?dst=Video&genreId=5" << QString();
        QTest::newRow("hidden serial's episode in a subscription") << 5 << false << true << "MovieSubscription"
                                                                   << "linkTo?dst=MovieSubscription&contentId=5"
                                                                   << "linkTo?dst=MovieSubscription&contentId=80";
    }

    void links()
    {
        QFETCH(int, id);
        QFETCH(bool, erotic);
        QFETCH(bool, episode);
        QFETCH(QString, target);
        QFETCH(QString, similarMovies);
        QFETCH(QString, similarSerials);
        TestVodFacts facts;
        facts.serialOfEpisode.insert(1, {50, true, 4});
        facts.serialOfEpisode.insert(2, {60, false, -1});
        facts.serialOfEpisode.insert(3, {70, false, 9});
        facts.serialOfEpisode.insert(5, {80, true, 2});
        facts.subscriptionMovies = {11, 5};
        facts.genres.insert(10, {12, 7});
        facts.genres.insert(13, {5, 6});
        facts.genres.insert(3, {3});
        const Zu::LinkBuilder builder(nullptr);
        const OrvDataStorageItem item = record(id, erotic, episode);
        QCOMPARE(builder.targetModuleForMovie(item), target);
        QCOMPARE(builder.similarMovies(item), similarMovies);
        QCOMPARE(builder.similarSerialsForEpisode(item), similarSerials);
    }

    void withoutTheCatalogueNoLinks()
    {
        const Zu::LinkBuilder builder(nullptr);
        QCOMPARE(builder.similarMovies(record(13)), QString());
        QCOMPARE(builder.similarSerialsForEpisode(record(1, false, true)), QString());
        QCOMPARE(builder.targetModuleForMovie(record(10, true)), QStringLiteral("Adult"));
        QCOMPARE(builder.targetModuleForMovie(record(1, false, true)), QStringLiteral("Serials"));
    }

    void facadeHoldsOneOperation()
    {
        TestSubsystemFactory subsystems;
        OrvSDP client(&subsystems);
        QVERIFY(subsystems.services);
        OrvDataStorageItem service;
        service.insert("id", 7);
        subsystems.services->all.insert(QStringLiteral("any"), {service});
        Zu::ApplicationContext context;
        Zu::ServiceFacade *facade = context.serviceFacade();
        QVERIFY(facade);
        QCOMPARE(facade->parent(), &context);

        // Nothing to make operations with yet.
        QVERIFY(!facade->recreateServiceSubscription(7, 1));

        TestSubscriptionOperationFactory operations;
        QObject *first = facade->recreateServiceSubscription(7, 1);
        QVERIFY(first);
        QCOMPARE(facade->currentOperation(), first);
        QObject *second = facade->recreateServiceSubscription(8, 0);
        QVERIFY(second);
        QCOMPARE(operations.made.size(), 2);
        QVERIFY(!operations.made.at(0)); // the first one is gone
        QCOMPARE(facade->currentOperation(), second);
        QCOMPARE(operations.journal.first(), QStringLiteral("subscription 7 ServiceCard 1"));
        QCOMPARE(operations.journal.last().section(' ', 2), QStringLiteral("ServiceCard 0"));
    }
};

QTEST_MAIN(tst_LinkBuilder)
#include "tst_linkbuilder.moc"
