#ifndef ORVNORMDATAHANDLER_P_H
#define ORVNORMDATAHANDLER_P_H

#include <QtCore/QByteArray>
#include <QtCore/QVector>

#include <map>

class OrvNormFileInfo;

class FilePart
{
public:
    bool loaded = false;
    QByteArray bytes;
};

class Block
{
public:
    Block(quint32 blockNumber, int parts) : number(blockNumber), parts(parts) { }

    // False when the id lies outside the block or the part is loaded.
    bool setSymbol(quint16 symbolId, const QByteArray &bytes);
    bool isLoaded() const;
    qint64 size() const;

    quint32 number;
    QVector<FilePart> parts;
};

class ReceivingFile
{
public:
    ReceivingFile(QByteArray *output, OrvNormFileInfo *fileInfo);

    void addFilePart(quint32 blockNumber, quint16 blockLength, quint16 symbolId, const QByteArray &bytes);
    void setInfo(const OrvNormFileInfo &info);
    bool isAllBlocksLoaded() const;
    qint64 loadedSize() const;
    bool isDone() const;
    void maybeLoaded();
    void buildBuffer();
    void deleteBlocks();
    void reset();

    std::map<quint32, Block> blocks;
    quint16 objectTransportId = 0;
    bool infoKnown = false;
    OrvNormFileInfo *fileInfo;
    QByteArray *output;
    bool done = false;
    bool transportIdKnown = false;
    qint64 storageLimit;
    // What the blocks hold: symbol bytes plus the slots of their parts.
    qint64 storedBytes = 0;
    qint64 loadedBytes = 0;
};

#endif // ORVNORMDATAHANDLER_P_H
