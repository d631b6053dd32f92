#ifndef ORVHTTPRESPONSEHEADER_H
#define ORVHTTPRESPONSEHEADER_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

// Status line and header fields of one response of OrvHttp. A header that
// holds no response yet is not valid.
class OrvHttpResponseHeader
{
public:
    OrvHttpResponseHeader() = default;
    OrvHttpResponseHeader(int statusCode, const QString &reasonPhrase)
        : m_statusCode(statusCode)
        , m_reasonPhrase(reasonPhrase) { }

    bool isValid() const { return m_statusCode > 0; }
    int statusCode() const { return m_statusCode; }
    QString reasonPhrase() const { return m_reasonPhrase; }

    void setValue(const QByteArray &key, const QByteArray &value) { m_values.append({key, value}); }
    const QList<QPair<QByteArray, QByteArray>> &values() const { return m_values; }
    // Field names compare without regard to case; the first field wins.
    bool hasKey(const QByteArray &key) const { return indexOf(key) >= 0; }
    QByteArray value(const QByteArray &key) const
    {
        const qsizetype i = indexOf(key);
        return i < 0 ? QByteArray() : m_values.at(i).second;
    }

private:
    qsizetype indexOf(const QByteArray &key) const
    {
        for (qsizetype i = 0; i < m_values.size(); ++i) {
            if (m_values.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    int m_statusCode = 0;
    QString m_reasonPhrase;
    QList<QPair<QByteArray, QByteArray>> m_values;
};

#endif // ORVHTTPRESPONSEHEADER_H
