#include "extras/orvnormdatahandler.h"
#include "extras/orvnormdatahandler_p.h"

#include "extras/messageparser.h"
#include "extras/orvnormfileinfo.h"

#include <algorithm>

bool Block::setSymbol(quint16 symbolId, const QByteArray &bytes)
{
    if (symbolId >= parts.size() || parts.at(symbolId).loaded)
        return false;
    parts[symbolId].loaded = true;
    parts[symbolId].bytes = bytes;
    return true;
}

bool Block::isLoaded() const
{
    return std::all_of(parts.cbegin(), parts.cend(), [](const FilePart &part) { return part.loaded; });
}

qint64 Block::size() const
{
    qint64 total = 0;
    for (const FilePart &part : parts)
        total += part.bytes.size();
    return total;
}

ReceivingFile::ReceivingFile(QByteArray *out, OrvNormFileInfo *info)
    : fileInfo(info)
    , output(out)
    , storageLimit(OrvNormDataHandler::DefaultStorageLimit)
{ }

void ReceivingFile::addFilePart(quint32 blockNumber, quint16 blockLength, quint16 symbolId, const QByteArray &bytes)
{
    if (done)
        return;
    // Symbols past the announced size, or past the limit while the size is
    // unknown, are not kept.
    if (infoKnown ? loadedBytes >= fileInfo->size : storedBytes + bytes.size() > storageLimit)
        return;
    auto found = blocks.find(blockNumber);
    if (found == blocks.end()) {
        const qint64 partSlots = qint64(blockLength) * qint64(sizeof(FilePart));
        if (storedBytes + partSlots + bytes.size() > storageLimit)
            return;
        storedBytes += partSlots;
        found = blocks.emplace(blockNumber, Block(blockNumber, blockLength)).first;
    }
    if (found->second.setSymbol(symbolId, bytes)) {
        storedBytes += bytes.size();
        loadedBytes += bytes.size();
    }
    maybeLoaded();
}

void ReceivingFile::setInfo(const OrvNormFileInfo &info)
{
    if (done || infoKnown)
        return;
    *fileInfo = info;
    infoKnown = true;
    maybeLoaded();
}

bool ReceivingFile::isAllBlocksLoaded() const
{
    return std::all_of(blocks.cbegin(), blocks.cend(), [](const auto &entry) { return entry.second.isLoaded(); });
}

qint64 ReceivingFile::loadedSize() const
{
    return loadedBytes;
}

bool ReceivingFile::isDone() const
{
    return infoKnown && isAllBlocksLoaded() && loadedSize() >= fileInfo->size;
}

void ReceivingFile::maybeLoaded()
{
    if (!isDone())
        return;
    buildBuffer();
    done = true;
    deleteBlocks();
}

void ReceivingFile::buildBuffer()
{
    const qint64 size = fileInfo->size;
    output->clear();
    output->reserve(int(std::min<qint64>(size, loadedBytes)));
    for (const auto &entry : blocks) {
        for (const FilePart &part : entry.second.parts) {
            const qint64 room = size - output->size();
            if (room <= 0)
                return;
            output->append(part.bytes.constData(), int(std::min<qint64>(room, part.bytes.size())));
        }
    }
}

void ReceivingFile::deleteBlocks()
{
    blocks.clear();
    storedBytes = 0;
    loadedBytes = 0;
}

void ReceivingFile::reset()
{
    done = false;
    infoKnown = false;
    transportIdKnown = false;
    deleteBlocks();
}

OrvNormDataHandler::OrvNormDataHandler(QByteArray *output, OrvNormFileInfo *fileInfo, quint32 sourceIdFilter, QObject *parent)
    : QObject(parent)
    , m_sourceIdFilter(sourceIdFilter)
    , m_file(new ReceivingFile(output, fileInfo))
{ }

OrvNormDataHandler::~OrvNormDataHandler() = default;

void OrvNormDataHandler::processRawData(const QByteArray &datagram, bool takeData)
{
    const MessageParser parser(datagram);
    const bool isData = parser.isNormData();
    if (!isData && !parser.isNormInfo())
        return;
    const OrvNormHeader header = parser.header();
    if (m_sourceIdFilter != 0 && m_sourceIdFilter != header.sourceId())
        return;
    if (!m_instanceKnown || header.instanceId() != m_instanceId) {
        m_file->reset();
        m_instanceId = header.instanceId();
        m_instanceKnown = true;
    }
    if (m_file->transportIdKnown && header.objectTransportId() != m_file->objectTransportId)
        m_file->reset();
    if (!m_file->transportIdKnown) {
        m_file->objectTransportId = header.objectTransportId();
        m_file->transportIdKnown = true;
    }
    if (m_file->done)
        return;
    if (isData) {
        if (takeData)
            addData(parser.dataHeader(), parser.dataPayload());
    } else {
        addInfo(parser.infoPayload());
    }
    if (m_file->done)
        Q_EMIT fileReceived();
}

void OrvNormDataHandler::addInfo(const QByteArray &payload)
{
    OrvNormFileInfo info;
    if (!info.fromByteArray(payload))
        return;
    const bool wasKnown = m_file->infoKnown;
    m_file->setInfo(info);
    if (!wasKnown)
        Q_EMIT newVersionDetected();
}

void OrvNormDataHandler::addData(const OrvNormDataHeader &header, const QByteArray &payload)
{
    m_file->addFilePart(header.sourceBlockNumber(), header.sourceBlockLen(), header.encodingSymbolId(), payload);
}

bool OrvNormDataHandler::isDone() const
{
    return m_file->done;
}

bool OrvNormDataHandler::isInfoKnown() const
{
    return m_file->infoKnown;
}

void OrvNormDataHandler::setStorageLimit(qint64 bytes)
{
    m_file->storageLimit = bytes;
}

qint64 OrvNormDataHandler::storageLimit() const
{
    return m_file->storageLimit;
}

#include "moc_orvnormdatahandler.cpp"
