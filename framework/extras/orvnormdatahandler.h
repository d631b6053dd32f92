#ifndef ORVNORMDATAHANDLER_H
#define ORVNORMDATAHANDLER_H

#include "orvframework_export.h"

#include <QtCore/QObject>

#include <memory>

class OrvNormDataHeader;
class OrvNormFileInfo;
class ReceivingFile;

// Collects one file from NORM_INFO and NORM_DATA datagrams into the caller's
// buffer and file info, which must outlive the handler.
//
// Any host on the group can send: the handler only checks the optional
// source id filter, which is no proof of origin. Callers must verify the
// file (a signature over its bytes) before they use it.
//
// Memory stays bounded whatever the senders claim: before the file info is
// known at most storageLimit() bytes (symbols and their slots) are kept;
// once it is known, symbols past its size are dropped.
class ORVFRAMEWORK_EXPORT OrvNormDataHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultStorageLimit = 64 * 1024 * 1024;

    OrvNormDataHandler(QByteArray *output, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter = 0, QObject *parent = nullptr);
    ~OrvNormDataHandler() override;

    void processRawData(const QByteArray &datagram, bool takeData);
    void addInfo(const QByteArray &payload);
    void addData(const OrvNormDataHeader &header, const QByteArray &payload);

    bool isDone() const;
    bool isInfoKnown() const;
    void setStorageLimit(qint64 bytes);
    qint64 storageLimit() const;

Q_SIGNALS:
    void newVersionDetected();
    void fileReceived();

private:
    bool m_instanceKnown = false;
    quint16 m_instanceId = 0;
    quint32 m_sourceIdFilter;
    std::unique_ptr<ReceivingFile> m_file;
};

#endif // ORVNORMDATAHANDLER_H
