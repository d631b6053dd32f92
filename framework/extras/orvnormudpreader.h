#ifndef ORVNORMUDPREADER_H
#define ORVNORMUDPREADER_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>

class OrvMulticastSocket;
class OrvNormDataHandler;

// Feeds the datagrams of a multicast group to a NORM data handler, either
// from the event loop or in the blocking loops readData()/readVersion().
class ORVFRAMEWORK_EXPORT OrvNormUdpReader : public QObject
{
    Q_OBJECT

public:
    enum Mode {
        FileReceiving = 1,
        Listening = 2
    };
    // The blocking loops wait for datagrams in steps of this many ms.
    static constexpr int WaitStepMs = 3000;
    static constexpr int DefaultOverallLimitMs = 120000;

    OrvNormUdpReader(OrvNormDataHandler *handler, const QUrl &url, QObject *parent = nullptr);
    ~OrvNormUdpReader() override;

    int mode() const;
    void setMode(int mode);
    bool isJoined() const;

    // Until the file (readData) or its info (readVersion) is complete. False
    // when the group cannot be joined or the overall limit passes first.
    static bool readData(const QUrl &url, OrvNormDataHandler *handler, int overallLimitMs = DefaultOverallLimitMs);
    static bool readVersion(const QUrl &url, OrvNormDataHandler *handler, int overallLimitMs = DefaultOverallLimitMs);

public Q_SLOTS:
    void processPendingData();

private:
    int m_mode = 0;
    OrvMulticastSocket *m_socket;
    OrvNormDataHandler *m_handler;
};

#endif // ORVNORMUDPREADER_H
