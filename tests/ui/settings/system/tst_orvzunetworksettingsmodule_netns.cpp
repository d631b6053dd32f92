// The network settings screen joining a hidden open network through a
// real wpa_supplicant (wired driver on a veth pair) inside a network
// namespace of the test's own: the name typed into the login dialog, the
// dialog accepted once joined. Needs root, iproute2 and wpasupplicant;
// skips otherwise.

#include "settings/system/orvzunetworksettingsmodule.h"

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"
#include "network/control/orvnetworkcontroller.h"
#include "settings/system/orvwifilogindialog.h"
#include "settings/system/orvzunetworksettingswidget.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucombobox.h"

#include "memoryregistry.h"
#include "netnamespace.h"
#include "testnetworkstb.h"
#include "windowkeys.h"
#include "wirelesstestrig.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QTest>

namespace {

class NetnsShell : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
};

} // namespace

class tst_OrvZuNetworkSettingsModuleNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!NetNamespace::isolationProblem().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no namespace of our own: ") + NetNamespace::isolationProblem()));
        m_ip = NetNamespace::findProgram(QStringLiteral("ip"));
        m_wpa = NetNamespace::findProgram(QStringLiteral("wpa_supplicant"));
        if (m_ip.isEmpty() || m_wpa.isEmpty())
            QSKIP("needs ip (iproute2) and wpa_supplicant (wpasupplicant)");
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<ConnectStatus>();
        qRegisterMetaType<BssInfo>();
        QVERIFY(NetNamespace::vethPair(m_ip, QStringLiteral("va"), QStringLiteral("vb")));
        QVERIFY(m_supplicant.start(m_wpa, m_dir.path()));
    }
    void cleanupTestCase()
    {
        OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
        m_supplicant.stop();
    }

    void hiddenOpenNetworkJoinedFromTheDialog()
    {
        OrvWirelessControl::setDefaultEnvironment(WirelessTestRig::environment(m_dir.path(), QStringLiteral("va")));
        MemoryRegistry registry;
        TestNetworkStb stb;
        stb.addInterface(QStringLiteral("eth0"), OrvStb::MediaWired);
        stb.addInterface(QStringLiteral("va"), OrvStb::MediaWireless);
        OrvNetworkController network;
        OrvNotificationEngine notices;
        OrvNotificationEngine::setInstance(&notices);

        QWidget top;
        top.resize(1280, 720);
        NetnsShell shell;
        shell.window = &top;
        OrvSubwindowManager::instance()->setRootWindow(&top);
        OrvZuNetworkSettingsModule module(&shell);
        module.setNetworkController(&network);
        module.enableNetworkControllerConnections();
        module.initView(&top);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        module.activate();
        module.view()->show();
        // The wired driver lists no access points: the hidden-network row alone.
        network.onWirelessScanDone(true);
        QCOMPARE(network.wifiModel()->rowCount(), 1);
        QVERIFY(module.controller()->processKey(OrvZuNetworkSettingsModule::WifiListInput));
        network.setNextInterfaceMedia(OrvStb::MediaWireless);
        OrvZuNetworkSettingsWidget *view = module.widget();
        QTRY_VERIFY(view->wifiView()->hasFocus());

        OrvWiFiLoginDialog *dialog = view->wifiDialog();
        bool typed = false;
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [&] {
            if (!dialog->isVisible())
                return;
            poll->stop();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog->loginEdit()));
            WindowKeys::type(dialog, QStringLiteral("OpenNet"));
            QCOMPARE(dialog->loginEdit()->text(), QStringLiteral("OpenNet"));
            QCOMPARE(dialog->authenticationBox()->currentText(), QStringLiteral("OPEN"));
            dialog->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
            typed = true;
        });
        poll->start();
        WindowKeys::press(view, Qt::Key_Return);
        QVERIFY(typed);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(network.connectedWifiSsid(), QStringLiteral("OpenNet"));
        QStringList headers;
        for (const OrvNotificationPtr &n : notices.notifications())
            headers << n->header();
        QVERIFY2(headers.contains(QStringLiteral("WIFI_CONNECTED_SUCCESS OpenNet")), qPrintable(headers.join(QLatin1Char('|'))));
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
    }

private:
    QString m_ip;
    QString m_wpa;
    QTemporaryDir m_dir;
    WirelessTestRig::WiredSupplicant m_supplicant;
};

int main(int argc, char **argv)
{
    NetNamespace::isolate(false);
    // The application object gives the notices their application time.
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvZuNetworkSettingsModuleNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvzunetworksettingsmodule_netns.moc"
