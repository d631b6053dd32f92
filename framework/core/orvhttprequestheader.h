#ifndef ORVHTTPREQUESTHEADER_H
#define ORVHTTPREQUESTHEADER_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

// Method, path and header fields of one request of OrvHttp.
class OrvHttpRequestHeader
{
public:
    OrvHttpRequestHeader() = default;
    OrvHttpRequestHeader(const QString &method, const QString &path) : m_method(method), m_path(path) { }

    QString method() const { return m_method; }
    QString path() const { return m_path; }
    void setValue(const QByteArray &key, const QByteArray &value) { m_values.append({key, value}); }
    const QList<QPair<QByteArray, QByteArray>> &values() const { return m_values; }

private:
    QString m_method;
    QString m_path;
    QList<QPair<QByteArray, QByteArray>> m_values;
};

#endif // ORVHTTPREQUESTHEADER_H
