#ifndef ORVHTTPRING_H
#define ORVHTTPRING_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <vector>

// The receive ring of the HTTP range reader: one writer puts received bytes
// in, the header parser and the body readers take lines and blocks out. Not
// locked: only the socket thread touches it.
class ORVFRAMEWORK_EXPORT OrvHttpRing
{
public:
    enum {
        DefaultCapacity = 1048576
    };

    explicit OrvHttpRing(int capacity = DefaultCapacity);

    int capacity() const { return int(m_data.size()); }
    int available() const { return int(m_received - m_consumed); }
    int freeSpace() const { return capacity() - available(); }
    qint64 consumedTotal() const { return m_consumed; }
    qint64 receivedTotal() const { return m_received; }

    // Where the next receive goes and how much fits there without wrapping.
    char *writePointer(int *maxCount);
    void commit(int count);
    // Copies as much as fits; returns the count copied.
    int write(const char *data, int count);

    // One line with its end (CR LF, LF CR, a single CR or LF); empty and
    // nothing consumed while no line end has arrived.
    QByteArray readLine();
    // Appends up to maxCount available bytes; returns the count appended.
    int readToBuffer(QByteArray *buffer, int maxCount);

private:
    char at(qint64 total) const { return m_data[size_t(total % qint64(m_data.size()))]; }

    std::vector<char> m_data;
    qint64 m_consumed = 0;
    qint64 m_received = 0;
    bool m_skipLf = false;
};

#endif // ORVHTTPRING_H
