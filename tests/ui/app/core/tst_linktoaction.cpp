// Which action strings count as content links: the "linkTo" verb as the
// shell reads it, and nothing that only resembles it; banners may also
// play a channel ("playChannel").

#include "app/core/linktoaction.h"

#include <QtTest/QTest>

class tst_LinkToAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verbs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("content");
        QTest::addColumn<bool>("banner");
        QTest::newRow("plain") << "linkTo?dst=MovieSubscription&genreId=7" << true << true;
        QTest::newRow("as banners write it") << "/linkTo?movieId=1001&linkSource=4" << true << true;
        QTest::newRow("bare") << "linkTo" << true << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("restart") << "restartApp" << false << false;
        QTest::newRow("reboot with slash") << "/rebootBox?linkTo=1" << false << false;
        QTest::newRow("two slashes") << "//linkTo?x=1" << false << false;
        QTest::newRow("with a host") << "http://example.org/linkTo?x=1" << false << false;
        QTest::newRow("other scheme") << "file:linkTo" << false << false;
        QTest::newRow("longer verb") << "linkTo2?x=1" << false << false;
        QTest::newRow("case") << "LinkTo?x=1" << false << false;
        QTest::newRow("deeper path") << "/linkTo/rebootBox" << false << false;
        QTest::newRow("play a channel") << "/playChannel?id=5&analyticLink=x" << false << true;
        QTest::newRow("play a channel, plain") << "playChannel?id=5" << false << true;
        QTest::newRow("play a channel, two slashes") << "//playChannel?id=5" << false << false;
        QTest::newRow("play a channel, case") << "PlayChannel?id=5" << false << false;
    }

    void verbs()
    {
        QFETCH(QString, action);
        QFETCH(bool, content);
        QFETCH(bool, banner);
        QCOMPARE(Zu::isLinkToAction(action), content);
        QCOMPARE(Zu::isBannerLinkAction(action), banner);
    }
};

QTEST_GUILESS_MAIN(tst_LinkToAction)
#include "tst_linktoaction.moc"
