#ifndef ORVZLIBBUFFER_H
#define ORVZLIBBUFFER_H

#include <memory>
#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

class OrvZlibBufferPrivate;

// Read-only device that delivers the inflated contents of compressed data
// held in memory; zlib and gzip headers are detected by zlib.
class OrvZlibBuffer : public QIODevice
{
    Q_OBJECT
public:
    OrvZlibBuffer(const QByteArray &data, quint64 offset = 0, QObject *parent = nullptr);
    ~OrvZlibBuffer() override;

    // Share of the compressed input consumed before the last read, percent.
    int readPersent() const;

    bool isSequential() const override;
    bool seek(qint64 position) override;
    virtual bool isWritable() const;

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    void internalReset();
    Q_DISABLE_COPY(OrvZlibBuffer)
    std::unique_ptr<OrvZlibBufferPrivate> d;
};

#endif // ORVZLIBBUFFER_H
