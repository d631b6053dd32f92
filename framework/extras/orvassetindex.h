#ifndef ORVASSETINDEX_H
#define ORVASSETINDEX_H

#include "orvframework_export.h"

#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class AssetIndexHeader;
class OrvAssetIndexPriv;

// The index file of one recorded transport stream: a normal index into the
// media file and two trick-play indexes into numbered part files, each
// optionally a cyclic buffer. Entries are queued in memory and written in
// batches by flushIndex(); writeCRC() seals the file.
//
// Files come from removable storage, so open() checks every count and offset
// against the file size before it allocates or seeks: a damaged file fails
// to open instead of exhausting memory.
class ORVFRAMEWORK_EXPORT OrvAssetIndex
{
public:
    enum AssetIndexType {
        NormalIndex = 0,
        ForwardIndex = 1,
        BackwardIndex = 2
    };

    OrvAssetIndex();
    virtual ~OrvAssetIndex();
    OrvAssetIndex(const OrvAssetIndex &) = delete;
    OrvAssetIndex &operator=(const OrvAssetIndex &) = delete;

    static QString getFileName(const QString &path, AssetIndexType type, int cycleLength, int fileNumber);

    bool open(const QString &mediaPath, QIODevice::OpenMode mode);
    bool createDefaultIndexList(int cycleLength, bool withTrickIndexes);
    void addFrameNum(int normalOffset, int forwardOffset, int backwardOffset, bool withTrickIndexes);
    void registerFileNum(AssetIndexType type, int fileNumber);
    void setCycleBufferLen(int cycleLength);
    void setIndexerNptPos(double position);

    bool flushIndex(AssetIndexType type);
    bool intFlushIndex(AssetIndexHeader *header);

    quint32 calcIndexFileCRC();
    bool writeCRC();

    // Byte offset in the first of the files appended to fileNames for the
    // record at position (seconds) in the index that speed selects.
    qint64 getByteOffset(unsigned position, float speed, QStringList *fileNames);
    double getDuration();
    QString indexFileName() const;

    bool updateMainHeader(int slot, quint64 headerOffset);
    bool wirteMainIndex();
    bool truncate();
    void releaseIndexes();

private:
    friend class AssetIndexHeader;
    std::unique_ptr<OrvAssetIndexPriv> d;
};

#endif // ORVASSETINDEX_H
