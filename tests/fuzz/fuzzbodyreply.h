#ifndef ORV_FUZZBODYREPLY_H
#define ORV_FUZZBODYREPLY_H

#include <QtCore/QByteArray>
#include <QtNetwork/QNetworkReply>

#include <cstring>

// A network reply whose body is a fixed byte string, read in whatever pieces
// the reader asks for. Subclasses set the body and say when it is finished.
class FuzzBodyReply : public QNetworkReply
{
public:
    explicit FuzzBodyReply(const QByteArray &body = QByteArray()) : m_body(body) { open(QIODevice::ReadOnly); }

    void abort() override { }
    qint64 bytesAvailable() const override { return m_body.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    void setBody(const QByteArray &body)
    {
        m_body = body;
        m_pos = 0;
    }

    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size() - m_pos));
        if (count <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_pos = 0;
};

#endif // ORV_FUZZBODYREPLY_H
