// The tour's checks fire: the tour plug-in, loaded the way the program loads
// it, walks a short route over a small screen whose keys do nothing, clip a
// text or put one outside the safe area, and names each failure.
#include "tourroute.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QTest>

#include <memory>

namespace {

QTemporaryDir *folder()
{
    static QTemporaryDir dir;
    return &dir;
}

// Keys, module, wait, picture, expectations.
const char s_route[] = "-\t-\t5000\tstart\tTitle.visible=true; Pin.text=****\n"
                       "down\t-\t5000\tmoves\tMenu.row=1; focus.text=Second\n"
                       "right\t-\t2000\tnothing\tMenu.row=1\n"
                       "down\t-\t5000\tclipped\tMenu.row=2\n"
                       "down\t-\t5000\toutside\tMenu.row=3\n"
                       "up\t-\t1500\tnever\tMenu.row=0\n";

// A screen the size of an HD one: a list in the middle, and the labels its
// rows show.
class Screen : public QWidget
{
public:
    Screen()
    {
        setObjectName(QStringLiteral("MainWindow"));
        setWindowFlags(Qt::FramelessWindowHint);
        setFixedSize(1280, 720);
        const QRect safe = safeAreaRect(size());
        auto *title = new QLabel(QStringLiteral("Menu"), this);
        title->setObjectName(QStringLiteral("Title"));
        title->setGeometry(safe.left(), safe.top(), 300, 40);
        menu = new QListWidget(this);
        menu->setObjectName(QStringLiteral("Menu"));
        menu->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"), QStringLiteral("Fourth")});
        menu->setGeometry(safe.left(), safe.top() + 60, 300, 200);
        menu->setFrameShape(QFrame::NoFrame);
        menu->setCurrentRow(0);
        clipped = new QLabel(QStringLiteral("A description far longer than the box it is drawn in"), this);
        clipped->setObjectName(QStringLiteral("Description"));
        clipped->setGeometry(safe.left() + 400, safe.top() + 60, 120, 30);
        clipped->hide();
        outside = new QLabel(QStringLiteral("Corner"), this);
        outside->setObjectName(QStringLiteral("Corner"));
        outside->setGeometry(4, 4, 100, 30);
        outside->hide();
        // A PIN field of the program's kind: its text stays out of the log.
        auto *pin = new QWidget(this);
        pin->setObjectName(QStringLiteral("Pin"));
        pin->setProperty("text", QStringLiteral("1234"));
        pin->setProperty("passwordMode", true);
        pin->hide();
        // The third row shows the description, the fourth the corner text.
        QObject::connect(menu, &QListWidget::currentRowChanged, this, [this](int row) {
            clipped->setVisible(row == 2);
            outside->setVisible(row == 3);
        });
    }

    QListWidget *menu;
    QLabel *clipped;
    QLabel *outside;
};

} // namespace

class tst_TourChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stepResults_data();
    void stepResults();

private:
    std::unique_ptr<Screen> m_screen;
    QList<QList<QByteArray>> m_steps;
};

void tst_TourChecks::initTestCase()
{
    m_screen = std::make_unique<Screen>();
    m_screen->show();
    m_screen->activateWindow();
    m_screen->menu->setFocus();
    QFile log(folder()->filePath(QStringLiteral("walk/steps.tsv")));
    const auto finished = [&log] {
        log.close();
        return log.open(QIODevice::ReadOnly | QIODevice::Text) && log.readAll().endsWith("# finished\n") && log.seek(0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(), 60000);
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            m_steps.append(line.split('\t'));
    }
    QCOMPARE(m_steps.size(), 6);
    log.seek(0);
    QVERIFY(!log.readAll().contains("1234"));
}

void tst_TourChecks::stepResults_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("first screen") << 1 << QByteArray("ok") << QByteArray("-");
    QTest::newRow("a key that moves the focus") << 2 << QByteArray("ok") << QByteArray("-");
    QTest::newRow("a key that does nothing")
        << 3 << QByteArray("unchanged") << QByteArray("the keys changed nothing the step names");
    QTest::newRow("a text clipped by its box") << 4 << QByteArray("geometry") << QByteArray("clipped");
    QTest::newRow("a text outside the safe area") << 5 << QByteArray("geometry") << QByteArray("outside the safe area: Corner");
    QTest::newRow("an expectation never met") << 6 << QByteArray("timeout") << QByteArray("Menu.row=0 (found 2)");
}

void tst_TourChecks::stepResults()
{
    QFETCH(int, step);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, reason);
    const QList<QByteArray> &columns = m_steps.at(step - 1);
    QCOMPARE(columns.size(), 10);
    QCOMPARE(columns.at(4), result);
    QVERIFY2(columns.at(9).contains(reason), columns.at(9).constData());
    // Every stop is photographed, whatever it found.
    QVERIFY(QFile::exists(folder()->filePath(QStringLiteral("walk/") + QString::fromUtf8(columns.at(5)))));
}

int main(int argc, char **argv)
{
    // The plug-in starts with the application, from its environment.
    QFile route(folder()->filePath(QStringLiteral("route.tsv")));
    if (!route.open(QIODevice::WriteOnly) || route.write(s_route) < 0)
        return 2;
    route.close();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_PLUGIN_PATH", ORV_TOUR_PLUGINS);
    qputenv("QT_QPA_GENERIC_PLUGINS", "orvtour");
    qputenv("ORV_TOUR_ROUTE", route.fileName().toUtf8());
    qputenv("ORV_TOUR_FOLDER", folder()->filePath(QStringLiteral("walk")).toUtf8());
    QApplication application(argc, argv);
    tst_TourChecks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tourchecks.moc"
