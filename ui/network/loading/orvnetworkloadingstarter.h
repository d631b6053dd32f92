#ifndef ORVNETWORKLOADINGSTARTER_H
#define ORVNETWORKLOADINGSTARTER_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

class OrvSdpTransport;
class OrvNetworkLoadingStarterPrivate;

// Holds a large load back until the service platform answers: start()
// requests url() through the platform transport and retries every
// attemptInterval() seconds, at most maxAttempts() times in all, until one
// attempt succeeds and connectionEstablished() is emitted. The owner does
// the load in its slot. The interval runs on fast time.
class OrvNetworkLoadingStarter : public QObject
{
    Q_OBJECT
public:
    // The transport is not owned and must outlive the starter.
    explicit OrvNetworkLoadingStarter(OrvSdpTransport *transport, QObject *parent = nullptr);
    ~OrvNetworkLoadingStarter() override;

    QUrl url() const;
    void setUrl(const QUrl &url);
    void setLoadingName(const QString &name);
    // Seconds; scaled by the fast-time multiplier.
    void setAttemptInterval(int seconds);
    // The scaled interval in seconds.
    int attemptInterval() const;
    void setMaxAttempts(int attempts);
    int maxAttempts() const;

    // Resets the attempt count and tries at once.
    void start();

Q_SIGNALS:
    void connectionEstablished();

private Q_SLOTS:
    void tryToConnect();
    void onPingFinished();

private:
    Q_DISABLE_COPY(OrvNetworkLoadingStarter)
    void scheduleNextAttempt();
    std::unique_ptr<OrvNetworkLoadingStarterPrivate> d;
};

#endif // ORVNETWORKLOADINGSTARTER_H
