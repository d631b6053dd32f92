#ifndef ORVASSETINDEX_P_H
#define ORVASSETINDEX_P_H

#include "extras/orvassetindex.h"

#include <QtCore/QFile>
#include <QtCore/QVector>

#include <memory>
#include <vector>

// One record as read back: the part file it points into and the packet
// offset in it.
class AssetIndexData
{
public:
    quint32 fileNumber = 0;
    quint32 packetOffset = 0;

    // Reads one 3-byte record and advances the running values; the first
    // record of an index keeps the running values, which come from its header.
    bool deserialize(QFile &file, int &packetOffset, int &fileNumber, int step, bool firstRecord);
};

// The slot table at offset 0.
class MainIndexHeader
{
public:
    QVector<quint32> slotOffsets;
    quint32 crc = 0;

    bool deserialize(QFile &file);
    bool serialize(QFile &file);
};

class AssetIndexHeader
{
public:
    static constexpr int HeaderSize = 34;
    static constexpr int RecordSize = 3;
    // Deltas are 20 bits wide in a record.
    static constexpr quint32 MaxDelta = (1u << 20) - 1;

    explicit AssetIndexHeader(OrvAssetIndex *owner);

    bool deserialize(QFile &file);
    bool writeIndexHeader(QFile &file);
    int tmpAddData(int value);
    bool processTmpData(QFile &file);
    bool flushIndex(QFile &file);
    void deleteIndexFiles(int fileNumber, OrvAssetIndex::AssetIndexType type);

    // Reads the records after deserialize(); false on a short read.
    bool readRecords(QFile &file);

    int slot = 0;
    OrvAssetIndex *owner;
    quint32 currentFileNumber = 0;
    quint32 lastPacketOffset = 0;
    QVector<qint32> pending;
    quint8 pendingFlags = 0;
    quint8 type = 0;
    qint8 step = 1;
    quint32 dataOffset = 0;
    quint32 cycleLength = 0;
    quint32 pendingCount = 0;
    quint32 recordCount = 0;
    quint64 mediaSizeWritten = 0;
    quint64 mediaSizeRead = 0;
    quint32 oldestFileNumber = 0;
    quint32 oldestPacketOffset = 0;
    quint32 startSlot = 0;
    QVector<AssetIndexData> records;

private:
    // Records encoded by processTmpData() and not yet written: one run of
    // consecutive slotOffsets, written with one call.
    bool writeRun(QFile &file);
    quint32 m_runSlot = 0;
    QByteArray m_run;
};

class OrvAssetIndexPriv
{
public:
    MainIndexHeader mainHeader;
    QString indexFileName;
    QString mediaPath;
    AssetIndexHeader *normal = nullptr;
    AssetIndexHeader *forward = nullptr;
    AssetIndexHeader *backward = nullptr;
    std::vector<std::unique_ptr<AssetIndexHeader>> headers;
    QFile file;
    double indexerNptPos = 0.0;
    qint64 mediaSize = 0;

    AssetIndexHeader *header(int type) const
    {
        switch (type) {
        case OrvAssetIndex::NormalIndex: return normal;
        case OrvAssetIndex::ForwardIndex: return forward;
        case OrvAssetIndex::BackwardIndex: return backward;
        default: return nullptr;
        }
    }
    bool openReadWrite();
};

#endif // ORVASSETINDEX_P_H
