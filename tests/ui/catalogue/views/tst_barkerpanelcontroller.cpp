// The barker panel controller on the real player facade and manager over the
// in-memory SDK, the live-TV module of the facade platform and a barker
// guide served by the simulator for channel 4, the barker channel. The
// panel is the factory's; the host and the shell record what they are told.

#include "facadeplatform.h"
#include "playbacktestrig.h"
#include "windowkeys.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/barkerpanelhost.h"
#include "app/core/datamodules.h"
#include "catalogue/views/barkerpanelcontroller.h"
#include "catalogue/views/tvviewfactory.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "livetv/orvsdpchannel.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvstatictext.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QAbstractItemModel>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int BarkerChannel = 4;
const QString LongTitle = QStringLiteral("Премьера недели на канале: The Lord of the Rings. The Return of the King, "
                                         "расширенная режиссёрская версия с комментариями");
const QDate BarkerDay(2024, 3, 5);

quint32 barkerAt(int hour, int minute)
{
    return quint32(QDateTime(BarkerDay, QTime(hour, minute), Qt::UTC).toSecsSinceEpoch());
}

QByteArray barkerProgramme(int id, const QByteArray &name, int startHour, int startMinute, const QByteArray &discr,
                           int linkedId)
{
    const quint32 start = barkerAt(startHour, startMinute);
    return "<p><id>" + QByteArray::number(id) + "</id><name>" + name + "</name><sdate>" + QByteArray::number(start)
           + "</sdate><fdate>" + QByteArray::number(start + 1800) + "</fdate><linkedId>" + QByteArray::number(linkedId)
           + "</linkedId><linkedDiscr>" + discr + "</linkedDiscr></p>";
}

class BarkerTestServices : public Zu::ApplicationServices
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    OrvPlayerManager *manager = nullptr;
    BarkerTestServices() { setInstance(this); }
    ~BarkerTestServices() override { setInstance(nullptr); }
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
    OrvPlayerManager *playerManager() const override { return manager; }
};

// The shell handles every action but "refused".
class BarkerTestShell : public QObject, public Zu::ApplicationControllerInterface
{
public:
    Zu::DataModules modules;
    QStringList actions;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool requestAction(const QString &action) override
    {
        actions << action;
        return action != QLatin1String("refused");
    }
};

class BarkerTestHost : public Zu::BarkerPanelHost
{
public:
    QWidget *panel = nullptr;
    QList<bool> calls;
    void setBarkerPanelVisible(bool visible) override
    {
        calls << visible;
        panel->setVisible(visible);
    }
};

} // namespace

class tst_BarkerPanelController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<BarkerTestServices> services;
    std::unique_ptr<BarkerTestShell> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<QWidget> window;
    OrvRenderButtonWidget *panel = nullptr;
    BarkerTestHost host;
    std::unique_ptr<BarkerPanelController> controller;

    int guideRequests() const { return int(platform->sim.requestsFor(QStringLiteral("BarkerEPG/get_by_Chnnl")).size()); }
    QString shownText(int role) const
    {
        const QAbstractItemModel *content = controller->contentModel();
        return content->rowCount() ? content->index(0, 0).data(role).toString() : QString();
    }
    QList<int> shownButtons() const
    {
        QList<int> ids;
        OrvButtonBox *box = panel->buttonBox();
        for (int id = 0; id <= BarkerPanelController::SwitchToChannelButton; ++id) {
            if (box->containsButton(id))
                ids << id;
        }
        return ids;
    }
    bool play(int channel)
    {
        return facade->playLive(platform->channel(channel), false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        orv_freezeTime(QDateTime(BarkerDay, QTime(10, 15), Qt::UTC));
        platform = std::make_unique<FacadePlatform>();
        // The typed layer registers the guide's XML mapping.
        platform->factory.typedLayer = &Sdp::ClientTypedLayer::create;
        platform->routes.channelExtras[BarkerChannel] = "<isBarker>true</isBarker>";
        QVERIFY(platform->start());
        QVERIFY(OrvSdpChannel(platform->channel(BarkerChannel)).isBarker());
        QVERIFY(!OrvSdpChannel(platform->channel(1)).isBarker());
        platform->routes.barkerProgrammes[BarkerChannel].insert(
            BarkerDay.toString(QStringLiteral("MM/dd/yyyy")),
            barkerProgramme(71, "Promo of one", 10, 0, "BroadcastChannel", 1)
                + barkerProgramme(72, "Promo of a lost channel", 10, 30, "BroadcastChannel", 999)
                + barkerProgramme(73, "", 11, 0, "VideoMovie", 930)
                + barkerProgramme(74, "Реклама &amp; %1", 11, 30, "Unknown", 5)
                + barkerProgramme(75, LongTitle.toUtf8(), 12, 30, "Unknown", 6));

        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        services = std::make_unique<BarkerTestServices>();
        shell = std::make_unique<BarkerTestShell>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
        shell->modules.create(platform->client.get(), context.get());
        QVERIFY(shell->modules.barkerEpg());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        services->facade = facade.get();
        services->manager = manager.get();
        manager->setEnabled(true, OrvPlayerManager::EnableResume);

        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        panel = createBarkerPanel(window.get());
        panel->setGeometry(40, 500, 600, 180);
        panel->hide();
        host.panel = panel;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        controller = std::make_unique<BarkerPanelController>(panel, &host, context.get());
    }

    void cleanupTestCase()
    {
        controller.reset();
        window.reset();
        facade.reset();
        context.reset();
        shell.reset();
        services.reset();
        manager.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    // Nothing plays at activation; then the barker channel starts: the
    // switch comes before the manager takes the live media type, yet the
    // panel shows once the guide is in.
    void showsWhenBarkerChannelStartsFromNothing()
    {
        QVERIFY(facade->playingChannel().isEmpty());
        controller->activate();
        QCOMPARE(host.calls, QList<bool>{false});
        QVERIFY(play(BarkerChannel));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
        QCOMPARE(guideRequests(), 1);
        QCOMPARE(host.calls.last(), true);
    }

    void captionsComeWithRetranslate()
    {
        QCOMPARE(panel->buttonBox()->buttonCaptions(), QStringList{QString()});
        controller->retranslate();
        QCOMPARE(panel->buttonBox()->buttonCaptions(), QStringList{QStringLiteral("SWITCH_TO_CHANNEL")});
    }

    // Each programme on air, by time: what the panel shows. Switching away
    // and back refreshes it; the guide, still valid, is not asked again.
    void contentOfProgrammeOnAir_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QList<int>>("buttons");
        QTest::newRow("linked channel") << QTime(10, 15) << true << OrvSdpChannel(platform->channel(1)).name()
                                        << OrvSdpChannel(platform->channel(1)).numberText()
                                        << QList<int>{BarkerPanelController::SwitchToChannelButton};
        QTest::newRow("unknown channel: the name") << QTime(10, 45) << true << QString() << QStringLiteral("Promo of a lost channel")
                                                   << QList<int>();
        QTest::newRow("unknown movie, no name") << QTime(11, 15) << false << QString() << QString() << QList<int>();
        QTest::newRow("unknown kind: the name") << QTime(11, 45) << true << QString() << QStringLiteral("Реклама & %1")
                                                << QList<int>();
        QTest::newRow("nothing on air") << QTime(12, 15) << false << QString() << QString() << QList<int>();
    }
    void contentOfProgrammeOnAir()
    {
        QFETCH(QTime, now);
        QFETCH(bool, visible);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QList<int>, buttons);
        orv_freezeTime(QDateTime(BarkerDay, now, Qt::UTC));
        QVERIFY(play(1));
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), 10000);
        host.calls.clear();
        QVERIFY(play(BarkerChannel));
        QTRY_VERIFY_WITH_TIMEOUT(!host.calls.isEmpty(), 10000);
        QCOMPARE(host.calls, QList<bool>{visible});
        QCOMPARE(panel->isVisible(), visible);
        if (visible) {
            // Role 0 holds the number of a channel, else the name.
            QCOMPARE(shownText(0), number);
            QCOMPARE(shownText(32), name);
            QCOMPARE(panel->contentIndex(), controller->contentModel()->index(0, 0));
        }
        QCOMPARE(shownButtons(), buttons);
        QCOMPARE(guideRequests(), 1);
    }

    // The channel button through the window system's keys: the action goes
    // to the shell.
    void channelButtonPlaysTheChannel()
    {
        orv_freezeTime(QDateTime(BarkerDay, QTime(10, 20), Qt::UTC));
        QVERIFY(play(1));
        QVERIFY(play(BarkerChannel));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && panel->buttonBox()->buttonCount() == 1, 10000);
        QCOMPARE(shownText(1), OrvSdpChannel(platform->channel(1)).logoPath());
        QCOMPARE(panel->buttonBox()->userData(BarkerPanelController::SwitchToChannelButton),
                 QVariant(QStringLiteral("playChannel?id=1")));
        shell->actions.clear();
        panel->buttonBox()->setFocus();
        QTRY_VERIFY(panel->buttonBox()->hasFocus());
        WindowKeys::press(panel->buttonBox(), Qt::Key_Return);
        QCOMPARE(shell->actions, QStringList{QStringLiteral("playChannel?id=1")});
    }

    // Deactivated, channel switches are not followed; activated again, the
    // playing channel is looked at at once.
    void deactivatedIgnoresSwitches()
    {
        orv_freezeTime(QDateTime(BarkerDay, QTime(10, 20), Qt::UTC));
        QVERIFY(panel->isVisible());
        controller->deactivate();
        host.calls.clear();
        QVERIFY(play(1));
        QCoreApplication::processEvents();
        QVERIFY(host.calls.isEmpty());
        QVERIFY(panel->isVisible());
        controller->activate();
        QCOMPARE(host.calls, QList<bool>{false});
        QVERIFY(!panel->isVisible());
    }

    // The programme's name on the panel as drawn: a name wider than the
    // panel ends with an ellipsis, and neither it nor its background
    // passes the panel's right edge.
    void titleElidedAtPanelWidth_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short name whole") << QTime(11, 45) << QStringLiteral("Реклама & %1") << false;
        QTest::newRow("long name elided") << QTime(12, 45) << LongTitle << true;
    }
    void titleElidedAtPanelWidth()
    {
        QFETCH(QTime, now);
        QFETCH(QString, name);
        QFETCH(bool, elided);
        orv_freezeTime(QDateTime(BarkerDay, now, Qt::UTC));
        play(1);
        QVERIFY(play(BarkerChannel));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && shownText(0) == name, 10000);
        panel->grab();

        OrvItemRender *render = panel->render();
        const auto *texts = dynamic_cast<OrvRenderLinearLayout *>(render->item(QStringLiteral("text-layout")));
        QVERIFY(texts);
        const auto *title = dynamic_cast<OrvTextRenderItem *>(texts->item(0));
        QVERIFY(title);
        const QString drawn = title->staticText().layoutText();
        const QChar ellipsis(0x2026);
        if (elided) {
            QVERIFY2(drawn.endsWith(ellipsis), qPrintable(drawn));
            QVERIFY2(name.startsWith(drawn.chopped(1).trimmed()), qPrintable(drawn));
            QVERIFY(drawn.size() < name.size());
        } else {
            QCOMPARE(drawn, name);
        }
        const int right = panel->contentsRect().right();
        QVERIFY(title->staticText().maximumSize().width() <= panel->contentsRect().width());
        QVERIFY(render->item(QStringLiteral("text-background"))->rect().right() <= right);
        QCOMPARE(render->item(QStringLiteral("text-background"))->rect().width() == panel->contentsRect().width(),
                 elided);
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_BarkerPanelController>(argc, argv);
}

#include "tst_barkerpanelcontroller.moc"
