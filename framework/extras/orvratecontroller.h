#ifndef ORVRATECONTROLLER_H
#define ORVRATECONTROLLER_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QSet>

class OrvThrottledTcpSocket;

// Paces any number of throttled sockets against one download and one upload
// limit in bytes per second. A transfer cycle runs at most every 50 ms, gets
// the budget earned since the previous one (at most one second's worth) and
// shares it evenly among the sockets that have something to move. Limits
// start at 0, which moves nothing. Elapsed time comes from the process
// uptime clock. The controller does not own its sockets.
class ORVFRAMEWORK_EXPORT OrvRateController : public QObject
{
    Q_OBJECT

public:
    static constexpr int CycleMs = 50;

    explicit OrvRateController(QObject *parent = nullptr);
    ~OrvRateController() override;

    void addSocket(OrvThrottledTcpSocket *socket);
    void removeSocket(OrvThrottledTcpSocket *socket);
    void setDownloadLimit(qint64 bytesPerSecond);
    void setUploadLimit(qint64 bytesPerSecond);
    qint64 downloadLimit() const;
    qint64 uploadLimit() const;

public Q_SLOTS:
    void transfer();
    void scheduleTransfer();

private:
    QSet<OrvThrottledTcpSocket *> m_sockets;
    qint64 m_uploadLimit = 0;
    qint64 m_downloadLimit = 0;
    qint64 m_watchStarted = -1;
    bool m_transferScheduled = false;
};

#endif // ORVRATECONTROLLER_H
