#ifndef ORVBUFFEREDSTREAMREADER_H
#define ORVBUFFEREDSTREAMREADER_H

#include "orvframework_export.h"

#include <QtCore/QIODevice>

#include <memory>

class OrvBufferedStreamReaderPriv;

// A read-only, seekable device with a 1 MiB ring in front of another
// device: reads come in large pieces, and seeks inside what is buffered do
// not touch the source. Filled when read, and (sources other than plain
// files) when the source signals data. The watchdog reads the monotonic
// clock (OrvMonotonicClock).
class ORVFRAMEWORK_EXPORT OrvBufferedStreamReader : public QIODevice
{
    Q_OBJECT

public:
    enum {
        Capacity = 1048576
    };

    OrvBufferedStreamReader(QIODevice *source, qint64 startOffset, QObject *parent = nullptr);
    ~OrvBufferedStreamReader() override;

    bool isSequential() const override { return false; }
    bool open(QIODevice::OpenMode mode) override;
    void close() override;
    qint64 size() const override { return 2147483647; }
    bool seek(qint64 pos) override;
    bool atEnd() const override;
    bool reset() override { return seek(0); }
    bool waitForReadyRead(int) override { return true; }

    qint64 bytesUsed() const;
    // Empties the ring at the next onReadyRead().
    void resetBuffer();
    void isReadyRead();

    // Microseconds.
    void setWatchDog(int timeout);
    void delWatchDog();
    bool watchDogFailed() const;

public Q_SLOTS:
    void onReadyRead();
    int readNextData();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<OrvBufferedStreamReaderPriv> d;
};

#endif // ORVBUFFEREDSTREAMREADER_H
