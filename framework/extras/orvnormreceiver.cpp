#include "extras/orvnormreceiver.h"

#include "extras/orvnormdatahandler.h"
#include "extras/orvnormudpreader.h"

OrvNormReceiver::OrvNormReceiver(const QUrl &url, quint32 sourceIdFilter, QObject *parent)
    : QObject(parent)
    , m_handler(new OrvNormDataHandler(&m_data, &m_info, sourceIdFilter, this))
    , m_reader(new OrvNormUdpReader(m_handler, url, this))
{
    connect(m_handler, &OrvNormDataHandler::fileReceived, this, &OrvNormReceiver::fileReceived);
    connect(m_handler, &OrvNormDataHandler::newVersionDetected, this, &OrvNormReceiver::newVersionDetected);
}

OrvNormReceiver::~OrvNormReceiver()
{
    // The reader leaves the group before the handler it feeds goes.
    delete m_reader;
}

void OrvNormReceiver::startFileReceiving()
{
    m_reader->setMode(m_reader->mode() | OrvNormUdpReader::FileReceiving);
}

void OrvNormReceiver::stopFileReceiving()
{
    m_reader->setMode(m_reader->mode() & ~OrvNormUdpReader::FileReceiving);
}

void OrvNormReceiver::startListen()
{
    m_reader->setMode(m_reader->mode() | OrvNormUdpReader::Listening);
}

void OrvNormReceiver::stopListen()
{
    m_reader->setMode(m_reader->mode() & ~OrvNormUdpReader::Listening);
}

bool OrvNormReceiver::isFileReceived() const
{
    return m_handler->isDone();
}

bool OrvNormReceiver::isJoined() const
{
    return m_reader->isJoined();
}

const QByteArray &OrvNormReceiver::fileData() const
{
    return m_data;
}

const OrvNormFileInfo &OrvNormReceiver::fileInfo() const
{
    return m_info;
}

OrvNormDataHandler *OrvNormReceiver::handler() const
{
    return m_handler;
}

bool OrvNormReceiver::receiveFile(const QUrl &url, QByteArray *output, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter,
                                  int overallLimitMs)
{
    OrvNormDataHandler handler(output, fileInfo, sourceIdFilter);
    return OrvNormUdpReader::readData(url, &handler, overallLimitMs);
}

bool OrvNormReceiver::receiveFileInfo(const QUrl &url, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter, int overallLimitMs)
{
    QByteArray scratch;
    OrvNormDataHandler handler(&scratch, fileInfo, sourceIdFilter);
    return OrvNormUdpReader::readVersion(url, &handler, overallLimitMs);
}

#include "moc_orvnormreceiver.cpp"
