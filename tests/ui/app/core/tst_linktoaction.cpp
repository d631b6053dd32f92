// Which action strings count as content links: the "linkTo" verb as the
// shell reads it, and nothing that only resembles it.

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
        QTest::newRow("plain") << "linkTo?dst=MovieSubscription&genreId=7" << true;
        QTest::newRow("as banners write it") << "/linkTo?movieId=1001&linkSource=4" << true;
        QTest::newRow("bare") << "linkTo" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("restart") << "restartApp" << false;
        QTest::newRow("reboot with slash") << "/rebootBox?linkTo=1" << false;
        QTest::newRow("two slashes") << "//linkTo?x=1" << false;
        QTest::newRow("with a host") << "http://example.org/linkTo?x=1" << false;
        QTest::newRow("other scheme") << "file:linkTo" << false;
        QTest::newRow("longer verb") << "linkTo2?x=1" << false;
        QTest::newRow("case") << "LinkTo?x=1" << false;
        QTest::newRow("deeper path") << "/linkTo/rebootBox" << false;
    }

    void verbs()
    {
        QFETCH(QString, action);
        QFETCH(bool, content);
        QCOMPARE(Zu::isLinkToAction(action), content);
    }
};

QTEST_GUILESS_MAIN(tst_LinkToAction)
#include "tst_linktoaction.moc"
