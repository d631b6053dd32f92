#ifndef ORVNORMRECEIVER_H
#define ORVNORMRECEIVER_H

#include "orvframework_export.h"

#include "extras/orvnormfileinfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>

class OrvNormDataHandler;
class OrvNormUdpReader;

// Receives one file sent over NORM to a multicast group.
//
// Anyone on the network can send to the group: a received file is unchecked
// data. Verify its origin (a signature over its bytes) before using it.
// A file sent compressed arrives compressed.
class ORVFRAMEWORK_EXPORT OrvNormReceiver : public QObject
{
    Q_OBJECT

public:
    // Joins the group at once and starts with receiving switched off.
    explicit OrvNormReceiver(const QUrl &url, quint32 sourceIdFilter = 0, QObject *parent = nullptr);
    ~OrvNormReceiver() override;

    void startFileReceiving();
    void stopFileReceiving();
    void startListen();
    void stopListen();
    bool isFileReceived() const;
    bool isJoined() const;

    const QByteArray &fileData() const;
    const OrvNormFileInfo &fileInfo() const;
    OrvNormDataHandler *handler() const;

    // Blocking: true once the file (or its info) is complete; false when the
    // group cannot be joined or overallLimitMs passes first.
    static bool receiveFile(const QUrl &url, QByteArray *output, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter = 0,
                            int overallLimitMs = 120000);
    static bool receiveFileInfo(const QUrl &url, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter = 0,
                                int overallLimitMs = 120000);

Q_SIGNALS:
    void fileReceived();
    void newVersionDetected();

private:
    QByteArray m_data;
    OrvNormFileInfo m_info;
    OrvNormDataHandler *m_handler;
    OrvNormUdpReader *m_reader;
};

#endif // ORVNORMRECEIVER_H
