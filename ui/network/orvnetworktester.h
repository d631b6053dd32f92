#ifndef ORVNETWORKTESTER_H
#define ORVNETWORKTESTER_H

#include "core/orvstb.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

class QHostInfo;
class QSslConfiguration;
class OrvNetworkTesterPrivate;

// The program's view of its network: the state of the wired and wireless
// media, whether the internet and the operator's server answer, name
// lookups with a bound and download speed. It configures nothing.
//
// All requests go through its own access manager ("NetworkAccessManager"),
// which it drops while the network is being reconfigured and makes anew
// afterwards; meanwhile pings and speed tests send nothing. Every interval
// and time-out runs through the application's fast-time multiplier.
class OrvNetworkTester : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl firstPingUrl READ firstPingUrl WRITE setFirstPingUrl)
    Q_PROPERTY(QUrl secondPingUrl READ secondPingUrl WRITE setSecondPingUrl)
    Q_PROPERTY(QString serverCheckword READ serverCheckword WRITE setServerCheckword)
public:
    enum InternetState {
        InternetStateUnknown = -1,
        InternetNotAvailable = 0,
        InternetAvailable = 1
    };
    Q_ENUM(InternetState)

    enum NetworkState {
        NetworkDisabled = 0,
        NetworkEnabled = 1,
        NetworkConnected = 2
    };
    Q_ENUM(NetworkState)

    explicit OrvNetworkTester(QObject *parent = nullptr);
    ~OrvNetworkTester() override;

    InternetState internetState() const;
    InternetState checkingServerState() const;
    void setInternetState(InternetState state);
    // Stores the server state without any signal.
    void setCheckingServerState(InternetState state);

    // 0 (disabled) for a medium that has no state yet.
    NetworkState networkMediaState(OrvStb::NetworkInterfaceMedia media) const;
    // The state of the medium the device gives for the interface.
    NetworkState networkState(const QString &iface) const;
    bool isEnabledInterface(const QString &iface) const;
    bool isWiredOrWirelessConnected() const;
    // The medium stored for the interface in the persistent registry, 0 when none.
    int interfaceType(const QString &iface) const;

    // Pings now and then every interval milliseconds, also after every
    // reconfiguration.
    void ping(int interval);
    // Pings at once, at most once a minute.
    bool forcePing();
    void pingPublicServer();
    // The address of the operator's server to ping instead of the probes.
    void checkServerAvailability(const QString &serverAddress);
    QString serverCheckword() const;
    // Used for pings of an https server address.
    void setSslConfiguration(const QSslConfiguration &configuration);
    void setAllowedPingInternetServices(bool allowed);
    bool isAllowedPingInternetServices() const;
    QUrl firstPingUrl() const;
    QUrl secondPingUrl() const;

    // Speed test: downloads url for duration seconds (count must be at
    // least 1) and reports kibibytes per second through checkSpeedFinished,
    // -1 on failure. Do not start one while another runs.
    void setUrl(const QUrl &url);
    void checkSpeed(int duration, int count);
    // The QNetworkReply::NetworkError of the last failed speed download.
    int lastErrorCode() const;

    // Resolves a host name, waiting up to about 45 seconds while the event
    // loop keeps running. Returns the first address, or the error text with
    // ok false.
    QString resolveHost(const QString &host, bool &ok);
    // Starts a lookup whose answer is handed to done (on the GUI thread,
    // unless context is gone). The default is QHostInfo::lookupHost.
    using HostLookup = std::function<void(const QString &host, QObject *context, std::function<void(const QHostInfo &)> done)>;
    void setHostLookup(const HostLookup &lookup);
    // Starts resolveHost's wait limit of ms of application time; expired
    // ends the wait (a call after resolveHost has returned does nothing).
    // The default is a single-shot timer shortened by fast time.
    using LookupDeadline = std::function<void(int ms, QObject *context, std::function<void()> expired)>;
    void setLookupDeadline(const LookupDeadline &deadline);

public Q_SLOTS:
    void networkInfoChanged(const QString &ifaceName, int networkEventCode);
    bool ping();
    void setInitialNetworkStates();
    void setFirstPingUrl(const QUrl &url);
    void setSecondPingUrl(const QUrl &url);
    void setServerCheckword(const QString &checkword);

Q_SIGNALS:
    void checkSpeedFinished(int speed);
    void internetStateChanged(int state, int previousState);
    void internetStateUpdated(int state, int previousState);
    void networkStateChanged(const QString &iface, int state);
    void networkMediaChanged(int media, int state);
    void checkingServerStateChanged(int state);
    void checkingServerStateUpdated(int state);

private Q_SLOTS:
    void replySpeedFinished();
    void replyPingFinished();
    void replyReadyRead();
    void speedTestTimeout();
    void onStartedConfiguring();
    void onFinishedConfiguring();
    void onDnsResolveFinished(const QHostInfo &info);

private:
    Q_DISABLE_COPY(OrvNetworkTester)
    friend class OrvNetworkTesterPrivate;
    std::unique_ptr<OrvNetworkTesterPrivate> d;
};

#endif // ORVNETWORKTESTER_H
