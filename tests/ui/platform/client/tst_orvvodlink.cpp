// The link of a VOD purchase: its text form both ways, its sources and
// the rule that forgets a link to other content.

#include "platform/client/orvvodlink.h"

#include <QtCore/QUrl>
#include <QtTest/QTest>

class tst_OrvVodLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<int>("contentId");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("interfaceId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mandatorySource");
        QTest::newRow("unknown source") << 42 << -1 << 0 << "linkTo?movieId=42" << 0;
        QTest::newRow("all three") << 42 << 3 << 7 << "linkTo?movieId=42&linkSource=3&interfaceId=7" << 3;
        QTest::newRow("catalogue, id 0") << 0 << 0 << 0 << "linkTo?movieId=0&linkSource=0" << 0;
        QTest::newRow("interface only") << 5 << -1 << 9 << "linkTo?movieId=5&interfaceId=9" << 0;
        QTest::newRow("invalid") << -1 << 3 << 7 << QString() << 3;
    }
    void text()
    {
        QFETCH(int, contentId);
        QFETCH(int, source);
        QFETCH(int, interfaceId);
        QFETCH(QString, text);
        QFETCH(int, mandatorySource);
        const Orv::VodLink link(contentId, source, interfaceId);
        QCOMPARE(link.toUrl(), text);
        QCOMPARE(link.toUrl().isNull(), !link.isValid());
        QCOMPARE(link.mandatorySource(), mandatorySource);
        if (link.isValid()) {
            QCOMPARE(Orv::VodLink::fromUrl(text), link);
            QCOMPARE(Orv::VodLink::fromUrl(QUrl(text)), link);
        }
    }

    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("contentId");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("interfaceId");
        QTest::newRow("no movie id") << "linkTo?linkSource=3" << -1 << 3 << 0;
        QTest::newRow("not numbers") << "linkTo?movieId=abc&linkSource=x&interfaceId=%zz" << 0 << 0 << 0;
        QTest::newRow("too large") << "linkTo?movieId=99999999999" << 0 << -1 << 0;
        QTest::newRow("empty") << "" << -1 << -1 << 0;
        QTest::newRow("not a link") << "::\xd0" << -1 << -1 << 0;
        QTest::newRow("Cyrillic around") << "linkTo?movieId=7&\u0444=1" << 7 << -1 << 0;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(int, contentId);
        QFETCH(int, source);
        QFETCH(int, interfaceId);
        const Orv::VodLink link = Orv::VodLink::fromUrl(text);
        QCOMPARE(link.contentId(), contentId);
        QCOMPARE(link.source(), source);
        QCOMPARE(link.interfaceId(), interfaceId);
        QCOMPARE(link.isValid(), contentId >= 0);
    }

    void sourcesAndClearing()
    {
        QCOMPARE(Orv::VodLink::sourceName(-1), QStringLiteral("unknown"));
        QCOMPARE(Orv::VodLink::sourceName(2), QStringLiteral("recommended for profile"));
        QCOMPARE(Orv::VodLink::sourceName(8), QStringLiteral("bookmarked"));
        QCOMPARE(Orv::VodLink::sourceName(9), QString());
        QCOMPARE(Orv::VodLink::sourceName(-2), QString());

        Orv::VodLink link(10, 1, 4);
        link.clearIfAlien(10);
        QCOMPARE(link, Orv::VodLink(10, 1, 4));
        link.clearIfAlien(11);
        QCOMPARE(link, Orv::VodLink());
        QCOMPARE(link.source(), -1);
        QVERIFY(!link.hasInterfaceId());
        Orv::VodLink invalid(-1, 5, 4);
        invalid.clearIfAlien(11);
        QCOMPARE(invalid, Orv::VodLink(-1, 5, 4));
    }
};

QTEST_GUILESS_MAIN(tst_OrvVodLink)
#include "tst_orvvodlink.moc"
