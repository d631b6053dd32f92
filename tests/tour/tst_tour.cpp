// Runs scripts/tour.sh over the build tree for one walk (ORV_TOUR_WALK: hd,
// sd, xcb-hd or xcb-sd): the real program against the simulator's demo
// operator, driven by remote keys along the route. The script fails on a
// crash, a step that did not pass or an unexpected warning; this test also
// reads what it wrote.
#include "tourroute.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QTest>

#include <algorithm>

#include <signal.h>
#include <unistd.h>

namespace {

// A screen with 1 % of its pixels or less off its main colour shows next to
// nothing (a line of text); live TV with only its channel banner has 4 %.
const double s_blankShare = 0.99;

// The share of the picture's pixels that have its most frequent colour.
double dominantColourShare(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qsizetype> counts;
    qsizetype most = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, ++counts[row[x]]);
    }
    const qsizetype all = qsizetype(image.width()) * image.height();
    return all > 0 ? double(most) / double(all) : 1.0;
}

} // namespace

class tst_Tour : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stepsPassed();
    void indexShowsEveryPicture();

private:
    QTemporaryDir m_folder;
    QList<TourStep> m_route;
    QString m_walk;
};

void tst_Tour::initTestCase()
{
    QString error;
    m_route = readTourRoute(QStringLiteral(ORV_TOUR_ROUTE), &error);
    QVERIFY2(!m_route.isEmpty(), qPrintable(error));
    QVERIFY(m_folder.isValid());
    m_walk = qEnvironmentVariable("ORV_TOUR_WALK", QStringLiteral("hd"));
    if (m_walk.startsWith(QLatin1String("xcb")) && QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed (scripts/deps.sh installs it)");

    QProcess tour;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORV_RUN_BUILD"), QStringLiteral(ORV_RUN_BUILD_DIR));
    tour.setProcessEnvironment(environment);
    tour.setProcessChannelMode(QProcess::MergedChannels);
    // Its own process group, so a tour cut short takes the simulator and the
    // program with it.
    tour.setChildProcessModifier([] { ::setsid(); });
    tour.start(QStringLiteral("bash"), {QStringLiteral(ORV_TOUR_SCRIPT), m_folder.path(), m_walk});
    QVERIFY(tour.waitForStarted(10000));
    const bool finished = tour.waitForFinished(840000);
    const QByteArray output = tour.readAll();
    if (!finished) {
        ::kill(-pid_t(tour.processId()), SIGKILL);
        tour.waitForFinished(10000);
    }
    QVERIFY2(finished, output.right(8000).constData());
    QVERIFY2(tour.exitStatus() == QProcess::NormalExit && tour.exitCode() == 0, output.right(8000).constData());
}

// Every step passed (its expectations held, its keys changed one of them,
// no geometry fault), and its picture is the screen's size and, unless the
// route marks it flat, not (nearly) one colour; a flat mark must hold.
void tst_Tour::stepsPassed()
{
    const QSize size = m_walk.endsWith(QLatin1String("sd")) ? QSize(720, 576) : QSize(1280, 720);
    const QDir folder(m_folder.filePath(m_walk));
    QFile log(folder.filePath(QStringLiteral("steps.tsv")));
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = log.readAll().split('\n');
    QVERIFY(lines.contains("# finished"));
    int step = 0;
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QVERIFY2(step < m_route.size(), line.constData());
        const QList<QByteArray> columns = line.split('\t');
        QCOMPARE(columns.size(), 10);
        const TourStep &expected = m_route.at(step);
        ++step;
        QCOMPARE(columns.at(0).toInt(), step);
        QCOMPARE(QString::fromUtf8(columns.at(2)), expected.module);
        QVERIFY2(columns.at(4) == "ok", line.constData());
        const QString picture = tourPictureFile(step, expected);
        QCOMPARE(QString::fromUtf8(columns.at(5)), picture);
        const QImage image(folder.filePath(picture));
        QCOMPARE(image.size(), size);
        // A video with no picture on the desktop may be all there is, or a
        // notice may still stand over it for its few seconds.
        if (expected.flat)
            continue;
        const double share = dominantColourShare(image);
        QVERIFY2(share < s_blankShare, qPrintable(picture + QStringLiteral(" is %1 % one colour").arg(share * 100, 0, 'f', 2)));
    }
    QCOMPARE(step, m_route.size());
}

void tst_Tour::indexShowsEveryPicture()
{
    QFile index(m_folder.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QByteArray html = index.readAll();
    QVERIFY(!html.contains("<script"));
    for (int i = 0; i < m_route.size(); ++i) {
        const QByteArray picture = tourPictureFile(i + 1, m_route.at(i)).toUtf8();
        QVERIFY2(html.contains("src=\"" + m_walk.toUtf8() + '/' + picture + '"'), picture.constData());
    }
}

QTEST_GUILESS_MAIN(tst_Tour)
#include "tst_tour.moc"
