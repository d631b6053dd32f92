#ifndef ORVMULTICASTSTREAMER_V2_H
#define ORVMULTICASTSTREAMER_V2_H

#include "orvframework_export.h"

#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

#include <memory>

class QIODevice;
class OrvMulticastStreamer_v2Priv;

// A thread that reads a transport stream (as is, or MP3/AAC through the
// installed transcoder) behind a buffered reader and sends it in 43-packet
// datagrams to a multicast group, paced by the stream's PCRs on the
// monotonic clock. Datagrams go out with a time-to-live of 0, so only this
// box receives them. Created running; deleting it stops and joins it. The
// source device is not owned. A source that breaks off (a read fails before
// its end: cut, refused, unreachable or silent) stops the streamer with a
// warning and failed(), without eof().
class ORVFRAMEWORK_EXPORT OrvMulticastStreamer_v2 : public QThread
{
    Q_OBJECT

public:
    enum Transcode {
        AsIs = 0,
        Mp3ToTs = 1,
        AacToTs = 2
    };

    enum {
        DefaultPort = 5500
    };

    // The group is the URL's host; the port the URL's, else 5500.
    OrvMulticastStreamer_v2(QIODevice *source, qint64 startOffset, const QUrl &url, Transcode transcode);
    OrvMulticastStreamer_v2(QIODevice *source, qint64 startOffset, const QHostAddress &group, quint16 port, Transcode transcode);
    ~OrvMulticastStreamer_v2() override;

    // Called with each datagram just before it is sent; derived classes may
    // alter or replace it.
    virtual void postProcessData(unsigned char **data, int *size);
    virtual void setSocketTtl(unsigned char ttl);

    void setPaused(bool paused);
    void enableRepeat(bool repeat);
    QIODevice *srcStream() const;
    QHostAddress group() const;
    quint16 port() const;

    // Opens the stream again from its start and restarts the schedule.
    void reopenStream();

Q_SIGNALS:
    void eof();
    // The source failed; the reason is its error text. Emitted once, from
    // the streamer's thread.
    void failed(const QString &reason);

protected:
    void run() override;

private:
    void setUp(QIODevice *source, qint64 startOffset, const QHostAddress &group, quint16 port, Transcode transcode);

    std::unique_ptr<OrvMulticastStreamer_v2Priv> d;
};

#endif // ORVMULTICASTSTREAMER_V2_H
