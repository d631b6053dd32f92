// The news list against RSS answers of a loopback HTTP server, read through
// the platform client's internet access: the roles, the limit, bad answers,
// and when reloads happen on a frozen clock.

#include "models/zunewsmodel.h"

#include "core/orvtime.h"
#include "orvtesthttpserver.h"
#include "sdpsimulator.h"
#include "typedtestclient.h"

#include <QtCore/QDateTime>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\" xmlns:yandex=\"http://news.yandex.ru\"><channel>"
           "<title>Sport</title>"
           + items + "</channel></rss>";
}

QByteArray manyItems(int count)
{
    QByteArray items;
    for (int i = 0; i < count; ++i)
        items += "<item><title>n" + QByteArray::number(i) + "</title></item>";
    return items;
}

} // namespace

class tst_ZuNewsModel : public QObject
{
    Q_OBJECT

    OrvTestHttpServer server;
    SdpSimulator platform;
    std::unique_ptr<TypedTestClient> client;

    // A list over the server's "/news.xml", loaded once; false when the load
    // did not end.
    bool load(Zu::NewsModel &news)
    {
        QSignalSpy done(&news, &Zu::NewsModel::loadingFinished);
        news.setUrl(server.url(QStringLiteral("/news.xml")));
        news.reloadIfNeeded();
        return done.wait(10000) || !done.isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.listen());
        QVERIFY(platform.listen());
        client = std::make_unique<TypedTestClient>(&platform);
        orv_freezeTime(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    }
    void cleanupTestCase()
    {
        orv_unfreezeTime();
        client.reset();
    }

    // What each role gives, for well-formed and awkward items.
    void roles_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("fullText");
        QTest::newRow("all fields") << QByteArray("<item><title>Финал</title><description>Коротко &amp; ясно</description>"
                                                  "<category>Футбол</category><pubDate>Tue, 10 Jun 2025 18:30:00 +0300</pubDate>"
                                                  "<yandex:full-text>&lt;p&gt;Один.&lt;/p&gt;&lt;p&gt;Два.&lt;/p&gt;</yandex:full-text></item>")
                                    << "Финал" << "Коротко & ясно" << "Футбол"
                                    << QDateTime(QDate(2025, 6, 10), QTime(15, 30), Qt::UTC) << "Один.Два.";
        QTest::newRow("CDATA with HTML, no full text")
            << QByteArray("<item><title><![CDATA[A <b>bold</b> title]]></title>"
                          "<description><![CDATA[<p>First</p> <P class=\"x\">second</P>]]></description></item>")
            << "A <b>bold</b> title" << "<p>First</p> <P class=\"x\">second</P>" << "" << QDateTime() << "First second";
        QTest::newRow("no date, unreadable date") << QByteArray("<item><title>t</title><pubDate>yesterday</pubDate></item>")
                                                  << "t" << "" << "" << QDateTime() << "";
    }
    void roles()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, category);
        QFETCH(QDateTime, date);
        QFETCH(QString, fullText);
        server.setReply(QStringLiteral("/news.xml"), feed(item));
        Zu::NewsModel news(client.get());
        QAbstractItemModelTester tester(&news);
        QVERIFY(load(news));
        QCOMPARE(news.rowCount(), 1);
        const QModelIndex index = news.index(0, 0);
        QCOMPARE(index.data().toString(), title);
        QCOMPARE(index.data(Zu::NewsModel::DescriptionRole).toString(), description);
        QCOMPARE(index.data(Zu::NewsModel::CategoryRole).toString(), category);
        QCOMPARE(index.data(Zu::NewsModel::PubDateRole).toDateTime(), date);
        QCOMPARE(index.data(Zu::NewsModel::FullTextRole).toString(), fullText);
    }

    // How many items are kept, and what is left of broken answers.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("ok");
        QTest::newRow("10000 items, limit 50") << feed(manyItems(10000)) << 50 << 50 << true;
        QTest::newRow("10000 items, no limit") << feed(manyItems(10000)) << 0 << 10000 << true;
        QTest::newRow("cut short") << QByteArray("<rss><channel><item><title>a</title></item><item><title>b") << 50 << 1 << false;
        QTest::newRow("HTML entity") << QByteArray("<rss><channel><item><title>a</title></item><item><title>&nbsp;</title></item>")
                                     << 50 << 1 << false;
        QTest::newRow("not XML") << QByteArray("{\"news\": []}") << 50 << 0 << false;
        QTest::newRow("empty") << QByteArray() << 50 << 0 << false;
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, limit);
        QFETCH(int, rows);
        QFETCH(bool, ok);
        server.setReply(QStringLiteral("/news.xml"), answer);
        Zu::NewsModel news(client.get());
        news.setItemCountLimit(limit);
        QSignalSpy done(&news, &Zu::NewsModel::loadingFinished);
        QVERIFY(load(news));
        QCOMPARE(news.rowCount(), rows);
        QCOMPARE(done.first().first().toBool(), ok);
        if (rows > 1)
            QCOMPARE(news.index(rows - 1, 0).data().toString(), QStringLiteral("n%1").arg(rows - 1));
        else if (rows == 1)
            QCOMPARE(news.index(0, 0).data().toString(), QStringLiteral("a"));
    }

    // A failed request leaves the list empty and reports it.
    void failedRequest()
    {
        server.setReply(QStringLiteral("/news.xml"), QByteArray("gone"), 500);
        Zu::NewsModel news(client.get());
        QSignalSpy done(&news, &Zu::NewsModel::loadingFinished);
        QVERIFY(load(news));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(news.rowCount(), 0);
        QVERIFY(!news.isLoading());
    }

    // Loads happen when due: the interval since the last load (application
    // time), a cleared list, never without an address or during a load.
    void reloadWhenDue()
    {
        server.setReply(QStringLiteral("/news.xml"), feed(manyItems(2)));
        const int before = server.requestCount();
        Zu::NewsModel news(client.get());
        news.setReloadInterval(5 * 60 * 1000);
        news.reloadIfNeeded();
        QCOMPARE(server.requestCount(), before);
        QVERIFY(load(news));
        QCOMPARE(server.requestCount(), before + 1);
        news.reloadIfNeeded();
        orv_stepFrozenTime(5 * 60 * 1000);
        news.reloadIfNeeded();
        QVERIFY(!news.isLoading());
        orv_stepFrozenTime(1);
        QSignalSpy done(&news, &Zu::NewsModel::loadingFinished);
        news.reloadIfNeeded();
        QVERIFY(news.isLoading());
        QCOMPARE(news.rowCount(), 0);
        news.reloadIfNeeded();
        QVERIFY(done.wait(10000));
        QCOMPARE(server.requestCount(), before + 2);
        QCOMPARE(news.rowCount(), 2);
        news.clear();
        QCOMPARE(news.rowCount(), 0);
        QVERIFY(load(news));
        QCOMPARE(server.requestCount(), before + 3);
    }

    // Periodic reloading only with an interval of a minute or more: the
    // default 0 must not load on every turn of the loop.
    void periodicReload_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("armed");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("59 s") << 59999 << false;
        QTest::newRow("1 min") << 60000 << true;
    }
    void periodicReload()
    {
        QFETCH(int, interval);
        QFETCH(bool, armed);
        server.setReply(QStringLiteral("/news.xml"), feed(manyItems(1)));
        Zu::NewsModel news(client.get());
        news.setReloadInterval(interval);
        QVERIFY(load(news));
        const int requests = server.requestCount();
        news.setAutoReloadEnabled(true);
        QCOMPARE(news.isAutoReloadActive(), armed);
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(server.requestCount(), requests);
        QVERIFY(!news.isLoading());
        news.setAutoReloadEnabled(false);
        QVERIFY(!news.isAutoReloadActive());
    }
};

QTEST_GUILESS_MAIN(tst_ZuNewsModel)

#include "tst_zunewsmodel.moc"
