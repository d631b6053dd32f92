#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/orvappconfigurator.h"
#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdpaccount.h"
#include "teststbbase.h"

#include <QTest>
#include <QtCore/QFile>

namespace {

// Board type 10 for the whole run: the device caches its board type.
class BoardTenStb : public TestStbBase
{
public:
    using TestStbBase::TestStbBase;
    QString boardName() const override { return QStringLiteral("ext-m09"); }
};

class FakeController : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    Zu::DataModules modules;
    QString lastName;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &name, const OrvCallback &, const QString &) override
    {
        lastName = name;
        return name == QLatin1String("Known");
    }
};

void setFeature(const QString &section, const QString &key, const QString &value)
{
    OrvConfig::instance()->insert(section, key, value);
}

} // namespace

// Feature switches, board rules of the configurator and the context.
class tst_OrvZuAppConfig : public QObject
{
    Q_OBJECT
private:
    BoardTenStb *stb = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        Q_INIT_RESOURCE(core_config);
        stb = new BoardTenStb(this);
        QCOMPARE(stb->boardType(), 10u);
    }

    void switchValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
    }

    void switchValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        const QString key = QStringLiteral("switch_") + QString::fromLatin1(QTest::currentDataTag());
        setFeature(QStringLiteral("Feature"), key, value);
        setFeature(QStringLiteral("TransientFeature"), key, value);
        OrvZuAppConfig config(OrvConfig::instance(), stb, nullptr);
        QCOMPARE(config.featureEnabled(key), enabled);
        QCOMPARE(config.featureNotEnabled(key), !enabled);
        QCOMPARE(config.trFeatureEnabled(key), enabled);
        QCOMPARE(isFeatureEnabled(key), enabled);
    }

    void specialRules()
    {
        setFeature(QStringLiteral("Feature"), OrvZuAppConfig::Weather, QStringLiteral("true"));
        setFeature(QStringLiteral("Feature"), OrvZuAppConfig::NoUGC, QStringLiteral("false"));
        setFeature(QStringLiteral("Feature"), QStringLiteral("dlnaAllowed"), QStringLiteral("true"));
        OrvZuAppConfig onBoardTen(OrvConfig::instance(), stb, nullptr);
        QVERIFY(!onBoardTen.featureEnabled(OrvZuAppConfig::Weather));
        QVERIFY(isFeatureEnabled(OrvZuAppConfig::Weather));
        QVERIFY(onBoardTen.featureEnabled(OrvZuAppConfig::NoUGC));
        QVERIFY(onBoardTen.stbHasNoUsb());
        QVERIFY(onBoardTen.devicesMenuDisabled());
        // Not an over-the-top client: no DLNA whatever the key says.
        QVERIFY(!onBoardTen.dlnaEnabled());
        QVERIFY(!onBoardTen.featureEnabled(QStringLiteral("neverConfigured")));
        QVERIFY(onBoardTen.splashHdUrl().isEmpty());

        // Without a device the plain board type applies: noUGC follows the key.
        OrvZuAppConfig plain(OrvConfig::instance(), nullptr, nullptr);
        QVERIFY(!plain.featureEnabled(OrvZuAppConfig::NoUGC));
        QVERIFY(!plain.stbHasNoUsb());
    }

    void limitedAccountOverlay_data()
    {
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<bool>("overlaid");
        QTest::newRow("ordinary") << "" << false;
        QTest::newRow("hotel") << "hotel" << true;
    }

    void limitedAccountOverlay()
    {
        QFETCH(QString, accountType);
        QFETCH(bool, overlaid);
        QFile overlay(OrvZuAppConfig::LimitedAccountConfig);
        QVERIFY(overlay.open(QIODevice::ReadOnly));
        QCOMPARE(overlay.readAll(), QByteArray("[Feature]\n    noSocialNetwork = true\n    noOtherServiceActions = true\n"
                                               "    deviceGroupVisible = false\n"));

        setFeature(QStringLiteral("Feature"), OrvZuAppConfig::NoSocialNetwork, QStringLiteral("false"));
        setFeature(QStringLiteral("Feature"), OrvZuAppConfig::NoOtherServiceActions, QStringLiteral("false"));
        setFeature(QStringLiteral("Feature"), OrvZuAppConfig::DeviceGroupVisible, QStringLiteral("true"));
        OrvZuAppConfig config(OrvConfig::instance(), stb, nullptr);
        OrvSDPAccount account;
        account.accountType = accountType;
        config.applyAccountConfig(account);
        QCOMPARE(config.featureEnabled(OrvZuAppConfig::NoSocialNetwork), overlaid);
        QCOMPARE(config.featureEnabled(OrvZuAppConfig::NoOtherServiceActions), overlaid);
        QCOMPARE(config.featureEnabled(OrvZuAppConfig::DeviceGroupVisible), !overlaid);
    }

    void boardRules_data()
    {
        QTest::addColumn<unsigned>("board");
        QTest::addColumn<bool>("moveAnimation");
        QTest::addColumn<bool>("movieBackground");
        QTest::addColumn<bool>("mainWindowAnimation");
        QTest::addColumn<int>("interval");
        QTest::newRow("1") << 1u << true << true << false << 25;
        QTest::newRow("4") << 4u << true << true << true << 16;
        QTest::newRow("7") << 7u << false << true << false << 25;
        QTest::newRow("10") << 10u << false << false << false << 25;
        QTest::newRow("12") << 12u << false << false << false << 25;
    }

    void boardRules()
    {
        QFETCH(unsigned, board);
        QFETCH(bool, moveAnimation);
        QFETCH(bool, movieBackground);
        QFETCH(bool, mainWindowAnimation);
        QFETCH(int, interval);
        QCOMPARE(OrvAppConfigurator::moveAnimationEnabledFor(board), moveAnimation);
        QCOMPARE(OrvAppConfigurator::backgroundImageForMovieEnabledFor(board), movieBackground);
        QCOMPARE(OrvAppConfigurator::mainWindowAnimationEnabledFor(board), mainWindowAnimation);
        QCOMPARE(OrvAppConfigurator::animationUpdateIntervalFor(board), interval);
    }

    void contextForwardsToItsController()
    {
        QVERIFY(!appContext());
        Zu::ApplicationContext context;
        setGlobalApplicationContext(&context);
        QCOMPARE(appContext(), &context);
        QVERIFY(context.config());
        QVERIFY(context.configurator());
        QVERIFY(context.scheduler());
        QCOMPARE(context.stb(), static_cast<OrvStb *>(stb));
        // Board type 10 has no move animation.
        QVERIFY(!context.configurator()->animationEffectEnabled());

        // Before the main window sets the controller: null and false.
        QVERIFY(!context.appWindow());
        QVERIFY(!context.dataModules());
        QVERIFY(!context.activateModuleForResult(QStringLiteral("Known"), OrvCallback()));

        FakeController first;
        FakeController second;
        QWidget window;
        second.window = &window;
        context.setAppController(&first);
        context.setAppController(&second);
        QCOMPARE(context.appWindow(), &window);
        QCOMPARE(context.dataModules(), &second.modules);
        QVERIFY(context.activateModuleForResult(QStringLiteral("Known"), OrvCallback()));
        QVERIFY(!context.activateModuleForResult(QStringLiteral("Unknown"), OrvCallback()));
        QCOMPARE(second.lastName, QStringLiteral("Unknown"));
        setGlobalApplicationContext(nullptr);
    }
};

QTEST_MAIN(tst_OrvZuAppConfig)
#include "tst_orvzuappconfig.moc"
