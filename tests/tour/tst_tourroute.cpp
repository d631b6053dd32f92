// Route files: what a row states is read as written, and a row the tour
// could not keep is refused with its line.
#include "tourroute.h"

#include <QtCore/QTemporaryFile>
#include <QTest>

class tst_TourRoute : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rows_data();
    void rows();
    void expectationHolds_data();
    void expectationHolds();
};

void tst_TourRoute::rows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("error"); // empty: the row reads
    QTest::addColumn<QString>("expectations");
    QTest::newRow("several expectations") << QByteArray("1 2\tTV\t10000\tzap\tPlayerManager.lastChannelId=12; focus.text~Кино")
                                          << QString() << QStringLiteral("PlayerManager.lastChannelId=12; focus.text~Кино");
    QTest::newRow("only the module") << QByteArray("menu\tMainWindow\t10000\thome\t-") << QString() << QString();
    QTest::newRow("a child by class") << QByteArray("ok\tSearch\t10000\ts\tSearchMovieFrame/OrvListView.count>0") << QString()
                                      << QStringLiteral("SearchMovieFrame/OrvListView.count>0");
    QTest::newRow("the viewer waits") << QByteArray("wait:6000 media_fastbackward\tTV\t10000\trewind\tPlayerManager.state=4")
                                      << QString() << QStringLiteral("PlayerManager.state=4");
    QTest::newRow("flat") << QByteArray("back\tTV\t10000\ttv\tfocus=OrvZuTvWindow\tflat") << QString()
                          << QStringLiteral("focus=OrvZuTvWindow");
    QTest::newRow("keys at one size") << QByteArray("hd:right sd:down\tVideo\t10000\tcard\tfocus.text=Способы покупки")
                                      << QString() << QStringLiteral("focus.text=Способы покупки");
    QTest::newRow("an unknown key at one size")
        << QByteArray("sd:dwn\tVideo\t10000\tcard\t-") << QStringLiteral("unknown key \"sd:dwn\"") << QString();
    QTest::newRow("a stop that keeps moving")
        << QByteArray("media_fastbackward\tTV\t10000\trewind\tPlayerManager.state=4\tmoving") << QString()
        << QStringLiteral("PlayerManager.state=4");
    QTest::newRow("an unknown mark") << QByteArray("back\tTV\t10000\ttv\t-\tdark") << QStringLiteral("sixth column") << QString();
    QTest::newRow("no expectation column") << QByteArray("ok\tTV\t10000\ttv") << QStringLiteral("five or six") << QString();
    QTest::newRow("unknown key") << QByteArray("okk\tTV\t10000\ttv\t-") << QStringLiteral("unknown key \"okk\"") << QString();
    QTest::newRow("no operator") << QByteArray("ok\tTV\t10000\ttv\tfocus") << QStringLiteral("is not <subject>") << QString();
    QTest::newRow("a request compared whole")
        << QByteArray("ok\tTV\t10000\ttv\trequest=/x") << QStringLiteral("\"~\" only") << QString();
    QTest::newRow("above a word") << QByteArray("ok\tTV\t10000\ttv\tfocus.row>top") << QStringLiteral("takes a number")
                                  << QString();
    QTest::newRow("a bad picture word") << QByteArray("ok\tTV\t10000\ttv 2\t-") << QStringLiteral("picture word") << QString();
}

void tst_TourRoute::rows()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, error);
    QFETCH(QString, expectations);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("# a comment\n\n" + row + '\n');
    file.close();
    QString why;
    const QList<TourStep> route = readTourRoute(file.fileName(), &why);
    if (!error.isEmpty()) {
        QVERIFY(route.isEmpty());
        QVERIFY2(why.contains(error), qPrintable(why));
        QVERIFY2(why.contains(QLatin1String(":3:")), qPrintable(why)); // the line
        return;
    }
    QVERIFY2(route.size() == 1, qPrintable(why));
    QCOMPARE(route.first().expectationText(), expectations);
}

void tst_TourRoute::expectationHolds_data()
{
    QTest::addColumn<QString>("expectation");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("holds");
    QTest::newRow("equal") << QStringLiteral("focus.text=Фильмы") << QStringLiteral("Фильмы") << true;
    QTest::newRow("equal is whole") << QStringLiteral("focus.text=Фильм") << QStringLiteral("Фильмы") << false;
    QTest::newRow("empty") << QStringLiteral("focus.text=") << QString() << true;
    QTest::newRow("contains") << QStringLiteral("request~/Vod/search") << QStringLiteral("GET /sdp/Vod/search?q=1 200") << true;
    QTest::newRow("above") << QStringLiteral("Results.count>0") << QStringLiteral("31") << true;
    QTest::newRow("not above") << QStringLiteral("Results.count>0") << QStringLiteral("0") << false;
    QTest::newRow("above, not a number") << QStringLiteral("Results.count>0") << QStringLiteral("(no Results)") << false;
}

void tst_TourRoute::expectationHolds()
{
    QFETCH(QString, expectation);
    QFETCH(QString, found);
    QFETCH(bool, holds);
    TourExpectation parsed;
    QString why;
    QVERIFY2(parseTourExpectation(expectation, &parsed, &why), qPrintable(why));
    QCOMPARE(parsed.holdsFor(found), holds);
}

QTEST_GUILESS_MAIN(tst_TourRoute)
#include "tst_tourroute.moc"
