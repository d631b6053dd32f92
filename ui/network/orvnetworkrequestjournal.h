#ifndef ORVNETWORKREQUESTJOURNAL_H
#define ORVNETWORKREQUESTJOURNAL_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QNetworkReply;
class QUrl;

// Where the access managers hand their traffic for the optional request
// journal. The managers pass the address and body already redacted (see
// OrvNetworkRedaction), so a journal never sees a PIN or password.
// Nothing is installed by default; the journal installs itself when on.
class OrvNetworkRequestJournal
{
public:
    virtual ~OrvNetworkRequestJournal() = default;

    virtual void logRequest(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl) = 0;
    virtual void logRequestWithData(QNetworkReply *reply, const QString &subsystem, const QUrl &redactedUrl,
                                    const QByteArray &redactedBody) = 0;
    // The reply's headers arrived; its address, as far as the journal shows
    // it, is redactedUrl (never the reply's own url()).
    virtual void logReplyMetadata(QNetworkReply *reply, const QUrl &redactedUrl) = 0;

    // The installed journal, or null. Not owned.
    static OrvNetworkRequestJournal *instance();
    static void setInstance(OrvNetworkRequestJournal *journal);
};

#endif // ORVNETWORKREQUESTJOURNAL_H
