#ifndef ORVNETWORKACCESSMANAGER_H
#define ORVNETWORKACCESSMANAGER_H

#include <QtNetwork/QNetworkAccessManager>

#include <functional>
#include <memory>

class OrvNetworkAccessManagerPrivate;

// An access manager that aborts replies which show no upload or download
// progress for networkTimeout() seconds, marking them with the property
// "TimeoutExpired", and hands every request to the request journal when one
// is installed. Idle time runs on a monotonic clock, so wall-clock steps
// (the first network time sync) neither expire nor revive replies.
// Both durations go through the application's fast-time multiplier.
class OrvNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit OrvNetworkAccessManager(QObject *parent = nullptr);
    ~OrvNetworkAccessManager() override;

    int networkTimeout() const;
    void setNetworkTimeout(int seconds);
    int pollingInterval() const;
    void setPollingInterval(int msecs);

    // The monotonic clock idle time is read from, in milliseconds; null
    // means the process's steady clock. Tests hand in one they step.
    using MonotonicClock = std::function<qint64()>;
    void setMonotonicClock(const MonotonicClock &clock);

    // POST whose body goes to the journal with the request (redacted).
    QNetworkReply *logAndPost(const QNetworkRequest &request, const QByteArray &data);

    // True when the reply ended with the time-out error, or was cancelled by
    // an idle check of its manager.
    static bool timeoutErrorOccuredFor(QNetworkReply *reply);

    // Number of replies under watch (for diagnostics and tests).
    int pendingReplyCount() const;
    bool isCheckTimerActive() const;

public Q_SLOTS:
    void abortExpiredReplies();

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData = nullptr) override;

private Q_SLOTS:
    void removePendingReply();
    void updateActivityTimeOfSendingReply();
    void metaDataChanged();

private:
    Q_DECLARE_PRIVATE(OrvNetworkAccessManager)
    std::unique_ptr<OrvNetworkAccessManagerPrivate> d_ptr;
};

#endif // ORVNETWORKACCESSMANAGER_H
