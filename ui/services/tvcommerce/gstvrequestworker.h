#ifndef GSTVREQUESTWORKER_H
#define GSTVREQUESTWORKER_H

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkRequest>

class QNetworkAccessManager;

namespace gstv {

// One request: the address is already percent-encoded.
struct RequestInput
{
    QString address;
    QString method = QStringLiteral("GET");
    QByteArray body;
};

// Sends one request and reports its end once: responseReceived with the
// body (an empty one too), or requestFailed with the error code (4 for its
// own time-out) and a text. Made without a parent, it becomes a child of its
// reply and goes with it. Addresses and error texts in its log lines are
// redacted; bodies are logged by length only.
class RequestWorker : public QObject
{
    Q_OBJECT
public:
    enum : int { TimeoutError = 4 };

    // The manager is not owned and must outlive the request.
    RequestWorker(QNetworkAccessManager *manager, QObject *parent);
    ~RequestWorker() override;

    void setInput(const RequestInput &input);
    // Milliseconds; below 1 means no time-out of its own.
    void setTimeoutInterval(int msecs);
    void execute();

Q_SIGNALS:
    void responseReceived(const QByteArray &data);
    void requestFailed(int errorType, const QString &errorString);

private Q_SLOTS:
    void onReplyFinished();
    void onTimeout();

private:
    QString loggableAddress() const;
    void fail(int code, const QString &text);

    int m_errorCode = 0;
    QString m_errorText;
    RequestInput m_input;
    QTimer m_timer;
    QNetworkAccessManager *m_manager;
    QNetworkRequest m_request;
};

} // namespace gstv

#endif // GSTVREQUESTWORKER_H
