#ifndef ORVNETWORKLOGGER_H
#define ORVNETWORKLOGGER_H

#include "network/orvnetworkrequestjournal.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

class QIODevice;
class OrvNetworkLoggerPrivate;

// The optional journal of the program's HTTP traffic: every request of the
// access managers becomes a row of "networkLog_<dd_MM_yyyy_hh_mm>.db" in
// networkLogDirectory(), completed with the reply's status and headers and,
// for the answers the data loader reads, the body. Credentials in headers
// and secret fields of bodies (PINs, passwords) are masked; the folder is private to the user (0700), the file too (0600).
// The database opens with the first request logged. A second journal of
// the same minute continues the file after its last row.
class OrvNetworkLogger : public OrvNetworkRequestJournal
{
public:
    // directory: where the file goes; empty means networkLogDirectory().
    explicit OrvNetworkLogger(const QString &directory = QString());
    ~OrvNetworkLogger() override;

    // Whether "ORV_NETWORK_LOG", read once, is a decimal integer other than 0.
    static bool isEnabled();
    static bool isSwitchOn(const QByteArray &value);
    // "ORV_NETWORK_LOG_DIR" when set and not empty, else "./networkLog".
    static QString networkLogDirectory();

    // The file in use; empty until the first request was logged.
    QString fileName() const;

    void logRequest(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl) override;
    void logRequestWithData(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl,
                            const QByteArray &redactedBody) override;
    void logReplyMetadata(QNetworkReply *reply, const QUrl &redactedUrl) override;
    // Stores the reply's whole body and schedules the reply for deletion;
    // returns a read-only buffer with the body, owned by the caller. A reply
    // that was never logged comes back itself, untouched.
    QIODevice *logReplyData(QNetworkReply *reply);

private:
    Q_DISABLE_COPY(OrvNetworkLogger)
    std::unique_ptr<OrvNetworkLoggerPrivate> d;
};

#endif // ORVNETWORKLOGGER_H
