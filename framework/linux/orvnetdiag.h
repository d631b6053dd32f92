#ifndef ORVNETDIAG_H
#define ORVNETDIAG_H

#include "orvframework_export.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkReply>

#include <memory>

// Download speed and ping diagnostics for programs that use the framework.
// The speed test fetches one address again and again for a given time and
// reports bytes per second; the ping test runs the system's ping program.
// Each test runs once at a time; results arrive as signals on the object's
// thread.
class ORVFRAMEWORK_EXPORT OrvNetDiag : public QObject
{
    Q_OBJECT
public:
    // Results of checkSpeedFinished() below 0.
    enum SpeedError {
        SpeedTooShort = -1, // a duration below 1 ms
        SpeedNetworkError = -2,
        SpeedNoReply = -3, // a finish with no request in flight
        SpeedNoTimeElapsed = -4,
        SpeedTooManyRedirects = -5,
        SpeedAlreadyRunning = -6
    };

    // Times in microseconds; every field is -1 when it is unknown.
    struct PingParams
    {
        int min = -1;
        int max = -1;
        int avg = -1;
        int transmitted = -1;
        int lost = -1;
    };

    OrvNetDiag(QObject *parent, int maxRedirects);
    ~OrvNetDiag() override;

    void checkSpeed(const QUrl &url, int durationMs);
    void pingTest(const QHostAddress &address, int count, int size);

    // The ping program, "/bin/ping" unless set.
    void setPingProgram(const QString &program);

    // Reads the summary of ping's output (iputils or busybox); false when it
    // has no packet count line, so nothing can be told.
    static bool parsePingOutput(const QByteArray &output, PingParams *params);

Q_SIGNALS:
    void checkSpeedFinished(long speed_bs);
    void pingTestFinished(OrvNetDiag::PingParams ping);

private Q_SLOTS:
    void onSpeedTestTimeout();
    void onGetFinished();
    void onGetReadyRead();
    void onGetError(QNetworkReply::NetworkError error);
    void onPingTestFinished(int exitCode);

private:
    void nextIterationOfSpeedtest();
    long calculateSpeed() const;
    void finishSpeedTest(long result);
    void dropReply();

    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(OrvNetDiag::PingParams)

#endif // ORVNETDIAG_H
