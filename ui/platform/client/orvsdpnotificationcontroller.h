#ifndef ORVSDPNOTIFICATIONCONTROLLER_H
#define ORVSDPNOTIFICATIONCONTROLLER_H

#include "platform/client/sdphttpheader.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>
#include <QtNetwork/QSslError>

#include <functional>
#include <memory>

class OrvNetworkAccessManager;
class OrvSDPConnectionSettings;
class OrvSDPNotificationControllerPrivate;
class QNetworkReply;
class QUrl;

// The long-polling push channel: keeps one GET open at the subscription
// address and turns every line of an answer into notificationRecieved(),
// at once, after a random delay the line asks for, or once held lines are
// released.
class OrvSDPNotificationController : public QObject
{
    Q_OBJECT
public:
    enum CometMode {
        RunAfterAnswer = 0,
        RunAtOnce = 1
    };

    explicit OrvSDPNotificationController(QObject *parent = nullptr);
    ~OrvSDPNotificationController() override;

    void setNetworkManagerName(const QString &name);
    OrvNetworkAccessManager *networkManager() const;
    void setupConnection(const OrvSDPConnectionSettings &settings);
    void setCometServerUrl(const QString &url);
    void setCometServerPort(int port);
    void addAdditionalChannel(const QString &channel);
    void removeAdditionalChannel(const QString &channel);
    void clearAdditionalChannels();
    QStringList additionalChannels() const;
    void setLongPollingTimeout(int seconds);
    void setCometMode(CometMode mode);
    void setPreauthHttpHeaders(const QVector<Sdp::HttpHeader> &headers);
    // Shortest time between two subscriptions (ms, before fast time), so an
    // answer that comes back at once cannot make a busy loop. 2000 ms.
    void setMinimumReconnectInterval(int msecs);
    // The monotonic clock (ms) the minimum interval is measured on; null
    // means the process's steady clock. Tests hand in one they step.
    using MonotonicClock = std::function<qint64()>;
    void setMonotonicClock(const MonotonicClock &clock);
    // With true the channels are secrets: the log names only their count.
    void setSecretChannels(bool secret);

    bool isConnected() const;
    QUrl subscriptionUrl() const;
    int pendingNotificationCount() const;
    int delayedCommandCount() const;
    // The wait (ms, after fast time) that the last finished subscription
    // set before the next one; -1 until one has finished.
    int lastReconnectDelay() const;

    void start();
    void restart();
    void disableNotifications();
    void enableNotificationsAndExecutePending();
    void addRandomDelayedCommand(const QString &command, unsigned seconds);

Q_SIGNALS:
    void notificationRecieved(QString notification);

public Q_SLOTS:
    void connectToChannel();
    void onReadyRead();
    void onRequestFinished(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void onTimerTick(const QDateTime &time);
    void executeNextPendingNotification();

private:
    Q_DECLARE_PRIVATE(OrvSDPNotificationController)
    std::unique_ptr<OrvSDPNotificationControllerPrivate> d_ptr;
};

#endif // ORVSDPNOTIFICATIONCONTROLLER_H
