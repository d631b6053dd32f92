#include "extras/orvassetindex.h"
#include "extras/orvassetindex_p.h"

#include "core/orvlogmessage.h"
#include "player/tscrc.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int MainHeaderSlots = 3;
constexpr qint64 CrcOffset = 16;
constexpr qint64 CrcStart = 20;
constexpr int TsPacketSize = 188;

QString indexStem(const QString &path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1String("/indexes/idx_for_") + info.baseName() + QLatin1Char('/') + info.fileName();
}

bool readExactly(QFile &file, char *data, qint64 size)
{
    return file.read(data, size) == size;
}

bool writeExactly(QFile &file, const char *data, qint64 size)
{
    return file.write(data, size) == size;
}

template<typename T> bool writeLe(QFile &file, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    return writeExactly(file, bytes, sizeof(T));
}

template<typename T> bool readLe(QFile &file, T &value)
{
    char bytes[sizeof(T)];
    if (!readExactly(file, bytes, sizeof(T)))
        return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

// Advances the running values by one record; the first record of an index
// keeps them, they come from the header. False when a value would leave the
// int range: the header and records of such a file are not ours.
bool decodeRecord(const uchar *record, int &packetOffset, int &fileNumber, int step, bool firstRecord)
{
    if (firstRecord)
        return true;
    const int delta = int(record[0] & 0x0F) << 16 | int(record[1]) | int(record[2]) << 8;
    if (record[0] & 0x80) {
        if (fileNumber == INT_MAX)
            return false;
        ++fileNumber;
        packetOffset = delta;
        return true;
    }
    const qint64 next = step < 0 && packetOffset != 0 ? qint64(packetOffset) - delta : qint64(packetOffset) + delta;
    if (next < INT_MIN || next > INT_MAX)
        return false;
    packetOffset = int(next);
    return true;
}

} // namespace

bool AssetIndexData::deserialize(QFile &file, int &runningOffset, int &runningFile, int step, bool firstRecord)
{
    uchar record[AssetIndexHeader::RecordSize];
    if (!readExactly(file, reinterpret_cast<char *>(record), sizeof(record)))
        return false;
    if (!decodeRecord(record, runningOffset, runningFile, step, firstRecord))
        return false;
    fileNumber = quint32(runningFile);
    packetOffset = quint32(runningOffset);
    return true;
}

bool MainIndexHeader::deserialize(QFile &file)
{
    crc = 0;
    quint32 count = 0;
    if (!file.seek(0) || !readLe(file, count))
        return false;
    // The count must leave room for its slotOffsets and the CRC word.
    const qint64 size = file.size();
    if (qint64(count) > (size - 8) / 4)
        return false;
    QVector<quint32> read(int(count), 0);
    for (quint32 &offset : read) {
        if (!readLe(file, offset))
            return false;
    }
    if (!readLe(file, crc))
        return false;
    slotOffsets = read;
    return true;
}

bool MainIndexHeader::serialize(QFile &file)
{
    if (!file.seek(0))
        return false;
    if (!writeLe(file, quint32(slotOffsets.size()))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "bool MainIndexHeader::serialize(QFile&)"
                                                       << "write error: " << int(slotOffsets.size());
        return false;
    }
    for (int i = 0; i < slotOffsets.size(); ++i) {
        if (!writeLe(file, slotOffsets.at(i))) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common).nospace()
                << "MainIndexHeader::serialize write error: " << i << ", " << slotOffsets.at(i);
            return false;
        }
    }
    return writeLe(file, crc);
}

AssetIndexHeader::AssetIndexHeader(OrvAssetIndex *indexOwner) : owner(indexOwner)
{ }

bool AssetIndexHeader::deserialize(QFile &file)
{
    uchar bytes[HeaderSize];
    if (!readExactly(file, reinterpret_cast<char *>(bytes), HeaderSize))
        return false;
    type = bytes[0];
    step = qint8(bytes[1]);
    dataOffset = qFromLittleEndian<quint32>(bytes + 2);
    cycleLength = qFromLittleEndian<quint32>(bytes + 6);
    recordCount = qFromLittleEndian<quint32>(bytes + 10);
    mediaSizeRead = qFromLittleEndian<quint64>(bytes + 14);
    oldestFileNumber = qFromLittleEndian<quint32>(bytes + 22);
    oldestPacketOffset = qFromLittleEndian<quint32>(bytes + 26);
    startSlot = qFromLittleEndian<quint32>(bytes + 30);

    // Everything the records need must lie inside the file.
    const quint64 fileSize = quint64(file.size());
    if (cycleLength > 0 && (recordCount > cycleLength || startSlot >= cycleLength))
        return false;
    if (cycleLength == 0 && startSlot > recordCount)
        return false;
    const quint64 recordSlots = std::max(recordCount, cycleLength);
    if (dataOffset < HeaderSize || quint64(dataOffset) + recordSlots * RecordSize > fileSize)
        return false;
    return true;
}

bool AssetIndexHeader::readRecords(QFile &file)
{
    records.clear();
    records.resize(size_t(std::max(recordCount, cycleLength)));
    int runningFile = int(oldestFileNumber);
    int runningOffset = int(oldestPacketOffset);
    bool first = true;
    auto readRange = [&](quint32 from, quint32 to) {
        if (from >= to)
            return true;
        const qint64 bytes = qint64(to - from) * RecordSize;
        if (!file.seek(qint64(dataOffset) + qint64(from) * RecordSize))
            return false;
        const QByteArray area = file.read(bytes);
        if (area.size() != bytes)
            return false;
        const uchar *p = reinterpret_cast<const uchar *>(area.constData());
        for (quint32 s = from; s < to; ++s, p += RecordSize) {
            if (!decodeRecord(p, runningOffset, runningFile, step, first)) {
                OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                    << "bool AssetIndexHeader::readRecords(QFile&)"
                    << "record" << s << "of index" << type << "runs out of range";
                return false;
            }
            first = false;
            records[s].fileNumber = quint32(runningFile);
            records[s].packetOffset = quint32(runningOffset);
        }
        return true;
    };
    if (!readRange(startSlot, recordCount) || !readRange(0, std::min(startSlot, recordCount)))
        return false;
    currentFileNumber = quint32(runningFile);
    lastPacketOffset = quint32(runningOffset);
    return true;
}

bool AssetIndexHeader::writeIndexHeader(QFile &file)
{
    uchar bytes[HeaderSize];
    bytes[0] = type;
    bytes[1] = uchar(step);
    qToLittleEndian(dataOffset, bytes + 2);
    qToLittleEndian(cycleLength, bytes + 6);
    qToLittleEndian(recordCount, bytes + 10);
    qToLittleEndian(type == OrvAssetIndex::NormalIndex ? mediaSizeWritten : mediaSizeRead, bytes + 14);
    qToLittleEndian(oldestFileNumber, bytes + 22);
    qToLittleEndian(oldestPacketOffset, bytes + 26);
    qToLittleEndian(startSlot, bytes + 30);
    return file.seek(qint64(dataOffset) - HeaderSize) && writeExactly(file, reinterpret_cast<const char *>(bytes), HeaderSize);
}

int AssetIndexHeader::tmpAddData(int value)
{
    pending.append(value);
    if (value >= 0)
        ++pendingCount;
    return int(pendingCount);
}

bool AssetIndexHeader::writeRun(QFile &file)
{
    if (m_run.isEmpty())
        return true;
    const bool ok =
        file.seek(qint64(dataOffset) + qint64(m_runSlot) * RecordSize) && writeExactly(file, m_run.constData(), m_run.size());
    m_run.clear();
    return ok;
}

bool AssetIndexHeader::processTmpData(QFile &file)
{
    if (pending.isEmpty())
        return true;
    const qint32 value = pending.constFirst();
    if (value < 0) {
        currentFileNumber = quint32(-qint64(value));
        lastPacketOffset = 0;
        pendingFlags = 0x80;
        pending.removeFirst();
        return true;
    }
    const quint32 delta = quint32(std::llabs(qint64(value) - qint64(lastPacketOffset)));
    // A reader takes the oldest record from the header, so only later
    // records need their delta to fit.
    if (delta > MaxDelta && recordCount > 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool AssetIndexHeader::processTmpData(QFile&)"
            << "entry" << value << "lies" << delta << "packets from the previous one, more than a record holds";
        pending.removeFirst();
        return false;
    }
    quint32 slotNumber;
    if (cycleLength > 0 && recordCount >= cycleLength) {
        slotNumber = startSlot;
        startSlot = (slotNumber + 1) % cycleLength;
        if (records[slotNumber].fileNumber != records[startSlot].fileNumber)
            deleteIndexFiles(int(records[slotNumber].fileNumber), OrvAssetIndex::AssetIndexType(type));
    } else {
        slotNumber = recordCount++;
    }
    if (slotNumber >= records.size())
        records.resize(size_t(slotNumber) + 1);
    records[slotNumber].fileNumber = currentFileNumber;
    records[slotNumber].packetOffset = quint32(value);
    lastPacketOffset = quint32(value);
    const uchar flags = uchar(pendingFlags + 0x40 + ((delta >> 16) & 0x0F));

    if (!m_run.isEmpty() && slotNumber != m_runSlot + quint32(m_run.size() / RecordSize)) {
        if (!writeRun(file))
            return false;
    }
    if (m_run.isEmpty())
        m_runSlot = slotNumber;
    const char record[RecordSize] = {char(flags), char(delta & 0xFF), char((delta >> 8) & 0xFF)};
    m_run.append(record, RecordSize);
    pendingFlags = 0;
    pending.removeFirst();
    return true;
}

bool AssetIndexHeader::flushIndex(QFile &file)
{
    records.resize(size_t(cycleLength > 0 ? cycleLength : recordCount + pendingCount));
    pendingCount = 0;

    if (dataOffset == 0) {
        const qint64 size = file.size();
        if (size + HeaderSize + qint64(cycleLength) * RecordSize > qint64(UINT_MAX))
            return false;
        dataOffset = quint32(size + HeaderSize);
        if (cycleLength > 0 && !file.resize(size + HeaderSize + qint64(cycleLength) * RecordSize))
            return false;
        if (!owner->updateMainHeader(slot, dataOffset - HeaderSize))
            return false;
    }

    // An unbounded index grows at its end: it must not run into the header
    // of an index placed after it.
    quint64 limit = UINT_MAX;
    if (cycleLength == 0) {
        for (quint32 offset : owner->d->mainHeader.slotOffsets) {
            if (offset >= dataOffset)
                limit = std::min<quint64>(limit, offset);
        }
    }
    quint32 newRecords = 0;
    for (qint32 value : qAsConst(pending))
        newRecords += value >= 0 ? 1 : 0;
    if (quint64(dataOffset) + (quint64(recordCount) + newRecords) * RecordSize > limit) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool AssetIndexHeader::flushIndex(QFile&)"
            << "unbounded index" << type << "would overwrite the index placed after it";
        return false;
    }

    bool ok = true;
    while (!pending.isEmpty()) {
        if (!processTmpData(file)) {
            ok = false;
            break;
        }
    }
    if (!writeRun(file) || !ok)
        return false;
    if (records.empty() || recordCount == 0)
        return false;
    const AssetIndexData &oldest = records[startSlot];
    oldestFileNumber = oldest.fileNumber;
    oldestPacketOffset = oldest.packetOffset;
    return writeIndexHeader(file);
}

void AssetIndexHeader::deleteIndexFiles(int fileNumber, OrvAssetIndex::AssetIndexType indexType)
{
    // Only trick-play part files go; the media file itself stays.
    if (indexType != OrvAssetIndex::ForwardIndex && indexType != OrvAssetIndex::BackwardIndex)
        return;
    const QString name = OrvAssetIndex::getFileName(owner->d->mediaPath, indexType, 1, fileNumber);
    if (QFile::exists(name) && !QFile::remove(name))
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't delete media file " << name;
}

bool OrvAssetIndexPriv::openReadWrite()
{
    if (file.isOpen())
        return true;
    file.setFileName(indexFileName);
    return file.open(QIODevice::ReadWrite);
}

OrvAssetIndex::OrvAssetIndex() : d(new OrvAssetIndexPriv)
{ }

OrvAssetIndex::~OrvAssetIndex() = default;

QString OrvAssetIndex::getFileName(const QString &path, AssetIndexType type, int cycleLength, int fileNumber)
{
    const QFileInfo info(path);
    switch (type) {
    case NormalIndex: return info.absolutePath() + QLatin1Char('/') + info.fileName();
    case ForwardIndex: return indexStem(path) + QLatin1Char('.') + QString::number(fileNumber) + QLatin1String(".rf.ts");
    case BackwardIndex: return indexStem(path) + QLatin1Char('.') + QString::number(fileNumber) + QLatin1String(".rb.ts");
    }
    QString name = indexStem(path);
    if (cycleLength > 0)
        name += QLatin1Char('.') + QString::number(fileNumber);
    return name + QLatin1String(".ts");
}

bool OrvAssetIndex::open(const QString &mediaPath, QIODevice::OpenMode mode)
{
    const QString stem = indexStem(mediaPath);
    QDir().mkpath(QFileInfo(stem).absolutePath());
    d->indexFileName = stem + QLatin1String(".idx");
    d->mediaPath = mediaPath;

    d->file.close();
    d->file.setFileName(d->indexFileName);
    if (!d->file.open(mode))
        return false;
    const bool writing = mode & QIODevice::WriteOnly;
    if (d->file.size() == 0 && !writing)
        return false;
    QFile media(mediaPath);
    if (media.open(QIODevice::ReadOnly))
        d->mediaSize = media.size();
    if (writing && !d->file.resize(0))
        return false;

    if (d->file.size() == 0) {
        d->mainHeader.slotOffsets = QVector<quint32>(MainHeaderSlots, 0);
        d->mainHeader.crc = 0;
        if (!d->mainHeader.serialize(d->file) || !d->file.flush()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "bool OrvAssetIndex::open(const QString&, QIODevice::OpenMode)"
                                                           << "Can't exec serialize function for index header";
            return false;
        }
        return true;
    }

    if (!d->mainHeader.deserialize(d->file))
        return false;
    for (int i = 0; i < d->mainHeader.slotOffsets.size(); ++i) {
        const quint32 offset = d->mainHeader.slotOffsets.at(i);
        if (offset == 0)
            continue;
        if (!d->file.seek(offset))
            return false;
        auto header = std::make_unique<AssetIndexHeader>(this);
        if (!header->deserialize(d->file))
            return false;
        header->slot = i;
        AssetIndexHeader *raw = header.get();
        d->headers.push_back(std::move(header));
        if (raw->type == NormalIndex)
            d->normal = raw;
        else if (raw->type == ForwardIndex)
            d->forward = raw;
        else if (raw->type == BackwardIndex)
            d->backward = raw;
    }
    for (const auto &header : d->headers) {
        if (!header->readRecords(d->file))
            return false;
    }
    return true;
}

bool OrvAssetIndex::createDefaultIndexList(int cycleLength, bool withTrickIndexes)
{
    static const qint8 steps[] = {1, 8, -8};
    const int types = withTrickIndexes ? 3 : 1;
    for (int type = 0; type < types; ++type) {
        if (d->header(type))
            continue;
        auto header = std::make_unique<AssetIndexHeader>(this);
        header->slot = type;
        header->type = quint8(type);
        header->step = steps[type];
        header->cycleLength = quint32(std::max(cycleLength, 0));
        if (type == NormalIndex) {
            header->mediaSizeWritten = quint64(d->mediaSize);
            d->normal = header.get();
        } else if (type == ForwardIndex) {
            d->forward = header.get();
        } else {
            d->backward = header.get();
        }
        d->headers.push_back(std::move(header));
    }
    return true;
}

void OrvAssetIndex::addFrameNum(int normalOffset, int forwardOffset, int backwardOffset, bool withTrickIndexes)
{
    if (d->normal)
        d->normal->tmpAddData(normalOffset);
    if (!withTrickIndexes)
        return;
    if (d->forward)
        d->forward->tmpAddData(forwardOffset);
    if (d->backward)
        d->backward->tmpAddData(backwardOffset);
}

void OrvAssetIndex::registerFileNum(AssetIndexType type, int fileNumber)
{
    if (AssetIndexHeader *header = d->header(type))
        header->tmpAddData(-fileNumber);
}

void OrvAssetIndex::setCycleBufferLen(int cycleLength)
{
    for (const auto &header : d->headers)
        header->cycleLength = quint32(std::max(cycleLength, 0));
}

void OrvAssetIndex::setIndexerNptPos(double position)
{
    d->indexerNptPos = position;
}

bool OrvAssetIndex::flushIndex(AssetIndexType type)
{
    if (type < NormalIndex || type > BackwardIndex)
        return false;
    if (!d->openReadWrite())
        return false;
    const bool ok = intFlushIndex(d->header(type));
    d->file.close();
    return ok;
}

bool OrvAssetIndex::intFlushIndex(AssetIndexHeader *header)
{
    return !header || header->flushIndex(d->file);
}

quint32 OrvAssetIndex::calcIndexFileCRC()
{
    const qint64 size = d->file.size();
    if (size < CrcStart)
        return 0;
    if (!d->file.seek(CrcStart)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "quint32 OrvAssetIndex::calcIndexFileCRC()" << __LINE__ << "seek error";
        return 0;
    }
    const qint64 length = size - CrcStart;
    const QByteArray bytes = length <= INT_MAX ? d->file.read(length) : QByteArray();
    if (bytes.size() != length) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "quint32 OrvAssetIndex::calcIndexFileCRC()" << __LINE__ << "index file read error";
        return 0;
    }
    return CalculateCRC(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}

bool OrvAssetIndex::writeCRC()
{
    if (!d->openReadWrite())
        return false;
    const quint32 crc = calcIndexFileCRC();
    if (crc == 0 || crc == 0xFFFFFFFFu) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool OrvAssetIndex::writeCRC()" << __LINE__ << "Can't calculate CRC for index file " << d->indexFileName;
        return false;
    }
    if (!d->file.seek(CrcOffset)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool OrvAssetIndex::writeCRC()" << __LINE__
            << "Can't calculate CRC for index file " + d->indexFileName + " file seek error";
        return false;
    }
    if (!writeLe(d->file, crc)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "bool OrvAssetIndex::writeCRC()" << __LINE__
            << "Can't calculate CRC for index file " + d->indexFileName + " file write error";
        return false;
    }
    d->file.close();
    return true;
}

qint64 OrvAssetIndex::getByteOffset(unsigned position, float speed, QStringList *fileNames)
{
    AssetIndexType type = NormalIndex;
    int direction = 0;
    if (speed > 1.0f) {
        type = ForwardIndex;
        direction = 1;
    } else if (speed < -1.0f) {
        type = BackwardIndex;
        direction = -1;
    }
    const AssetIndexHeader *header = d->header(type);
    if (!header)
        return 0;
    quint32 fileNumber = 0;
    quint32 packetOffset = 0;
    if (header->recordCount > 0) {
        qint64 k = qint64(int(position));
        k = std::min<qint64>(k, qint64(header->recordCount) - 1);
        k = std::max<qint64>(k, 0);
        const qint64 slotNumber = header->cycleLength > 0 ? (k + header->startSlot) % header->cycleLength : k;
        if (slotNumber < header->records.size()) {
            fileNumber = header->records[slotNumber].fileNumber;
            packetOffset = header->records[slotNumber].packetOffset;
        }
    }
    const int cycle = d->normal ? int(d->normal->cycleLength) : 0;
    if (fileNames) {
        fileNames->append(getFileName(d->mediaPath, type, cycle, int(fileNumber)));
        if (direction != 0) {
            for (qint64 n = qint64(fileNumber) + direction; n >= 0 && n <= INT_MAX; n += direction) {
                const QString name = getFileName(d->mediaPath, type, cycle, int(n));
                if (!QFile::exists(name))
                    break;
                fileNames->append(name);
            }
        }
    }
    return qint64(packetOffset) * TsPacketSize;
}

double OrvAssetIndex::getDuration()
{
    return d->normal ? double(d->normal->recordCount) : 0.0;
}

QString OrvAssetIndex::indexFileName() const
{
    return d->indexFileName;
}

bool OrvAssetIndex::updateMainHeader(int slot, quint64 headerOffset)
{
    if (slot < 0 || slot >= d->mainHeader.slotOffsets.size())
        return false;
    d->mainHeader.slotOffsets[slot] = quint32(headerOffset);
    return d->mainHeader.serialize(d->file);
}

bool OrvAssetIndex::wirteMainIndex()
{
    if (!d->normal || d->file.isOpen())
        return true;
    if (!d->openReadWrite())
        return false;
    return d->normal->writeIndexHeader(d->file);
}

bool OrvAssetIndex::truncate()
{
    d->file.close();
    d->file.setFileName(d->indexFileName);
    if (!d->file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "AssetIndex::truncate: Can't open a file: " << d->indexFileName;
        return false;
    }
    releaseIndexes();
    d->file.close();
    return true;
}

void OrvAssetIndex::releaseIndexes()
{
    d->headers.clear();
    d->normal = d->forward = d->backward = nullptr;
    d->file.close();
}
