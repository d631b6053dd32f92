#ifndef ORVRTSPFILE_H
#define ORVRTSPFILE_H

#include "orvframework_export.h"

#include <QtCore/QIODevice>

#include <memory>

class QFile;

// A read-only device over a media or trick-play part file, starting at a
// byte offset. Trick-play parts ("N.rf.ts" forward, "N.rb.ts" backward)
// continue into the next part when one is exhausted; right after a seek a
// read that finds no data does not switch, so a part still being written is
// not skipped.
class ORVFRAMEWORK_EXPORT OrvRtspFile : public QIODevice
{
    Q_OBJECT

public:
    OrvRtspFile(const QString &fileName, qint64 startOffset, QObject *parent = nullptr);
    ~OrvRtspFile() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool seek(qint64 position) override;
    qint64 pos() const override;
    qint64 size() const override;
    bool waitForReadyRead(int msecs) override;
    bool isSequential() const override;
    virtual bool isOpen() const;
    virtual bool isReadable() const;

    int partNumber() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QString m_firstName;
    int m_partNumber = 0;
    QString m_prefix;
    QString m_suffix;
    qint64 m_startOffset;
    std::unique_ptr<QFile> m_part;
    bool m_sought = false;
};

#endif // ORVRTSPFILE_H
