#ifndef ORVREPLYJOURNAL_H
#define ORVREPLYJOURNAL_H

class QIODevice;
class QNetworkReply;

// The request journal between a finished reply and its reader. A journal
// that keeps the answer hands on a buffer with the same data (and takes the
// reply's deletion upon itself); otherwise it hands on the reply itself.
// With no journal installed, readers get the reply.
class OrvReplyJournal
{
public:
    virtual ~OrvReplyJournal();
    virtual QIODevice *logReplyData(QNetworkReply *reply) = 0;

    static OrvReplyJournal *instance();
    static void setInstance(OrvReplyJournal *journal);
    // The device to read: the journal's answer, or the reply itself.
    static QIODevice *passThrough(QNetworkReply *reply);
};

#endif // ORVREPLYJOURNAL_H
