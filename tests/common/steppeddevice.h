#ifndef STEPPEDDEVICE_H
#define STEPPEDDEVICE_H

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

#include <algorithm>
#include <cstring>

// A sequential source that holds only what the test has appended: reads
// answer 0 while it is empty and open-ended, -1 once finished (or failed)
// and drained. Counts reads and emits readyRead() on append.
class SteppedDevice : public QIODevice
{
public:
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_finished && m_data.isEmpty(); }
    // With hideAvailable, the device tells only what it buffered, as a
    // socket whose data has not come in yet.
    qint64 bytesAvailable() const override { return (hideAvailable ? 0 : m_data.size()) + QIODevice::bytesAvailable(); }

    void append(const QByteArray &bytes)
    {
        m_data += bytes;
        Q_EMIT readyRead();
    }
    void finish() { m_finished = true; }
    // The next read fails.
    void failNextRead() { m_fail = true; }
    int reads = 0;
    // The bytes the device handed out.
    qint64 handedOut = 0;
    bool hideAvailable = false;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        ++reads;
        if (m_fail) {
            m_fail = false;
            return -1;
        }
        if (m_data.isEmpty())
            return m_finished ? -1 : 0;
        const qint64 n = std::min<qint64>(maxSize, m_data.size());
        std::memcpy(data, m_data.constData(), size_t(n));
        m_data.remove(0, n);
        handedOut += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    bool m_finished = false;
    bool m_fail = false;
};

#endif // STEPPEDDEVICE_H
