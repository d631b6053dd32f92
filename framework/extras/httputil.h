#ifndef HTTPUTIL_H
#define HTTPUTIL_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>

// Request and reply records of the control interface's small HTTP/1.0
// dialect: one request per connection, arguments in the query string.
namespace HttpUtil {

constexpr int HTTP_STATUS_SWITCHING_PROTOCOLS = 101;
constexpr int HTTP_STATUS_OK = 200;
constexpr int HTTP_STATUS_BAD_REQUEST = 400;
constexpr int HTTP_STATUS_UNAUTHORIZED = 401;
constexpr int HTTP_STATUS_FORBIDDEN = 403;
constexpr int HTTP_STATUS_NOT_FOUND = 404;
constexpr int HTTP_STATUS_INTERNAL_SERVER_ERROR = 500;
constexpr int HTTP_STATUS_NOT_IMPLEMENTED = 501;
constexpr int HTTP_STATUS_SERVICE_UNAVAILABLE = 503;

extern ORVFRAMEWORK_EXPORT const QString CRLF;
constexpr char TextPlain[] = "text/plain";
constexpr char ContentType[] = "Content-Type";
constexpr char PROC_PRINTENV[] = "/usr/sbin/fw_printenv";
constexpr char PROC_SETENV[] = "/usr/sbin/fw_setenv";

// Percent-decodes one query piece: %XX becomes the byte, "+" stays, the
// bytes are read as UTF-8.
ORVFRAMEWORK_EXPORT QString decodeQueryText(const QString &text);

// The text with the values of "Authorization" headers and "pass="
// parameters replaced by "***", for logging.
ORVFRAMEWORK_EXPORT QString maskSecrets(const QString &text);

class ORVFRAMEWORK_EXPORT Request
{
public:
    Request();
    explicit Request(const QString &text);
    virtual ~Request();

    // Clears everything and parses a header block (request line, header
    // lines, the empty line, each ended by CRLF).
    void assign(const QString &text);

    bool isValid() const { return m_valid; }
    QString method() const { return m_method; }
    QString path() const { return m_path; }
    qint32 contentLength() const { return m_contentLength; }
    QByteArray &body() { return m_body; }
    const QByteArray &body() const { return m_body; }
    // The value of the "Authorization" header, empty when there was none.
    QString authorization() const { return m_authorization; }

    void parseQuery(const QString &query);
    virtual void onParam(const QString &name, const QString &value);

    QMap<QString, QString> params;

private:
    void parse(const QString &text);

    QString m_method;
    QString m_path;
    qint32 m_contentLength = 0;
    QByteArray m_body;
    QString m_authorization;
    bool m_valid = true;
};

class ORVFRAMEWORK_EXPORT Reply
{
public:
    Reply();
    explicit Reply(int code);

    void statusCode(int code);
    void param(const QString &name, const QString &value);
    void contentType(const QString &type);
    void contentLength(int length);
    // Status line and header block, ended by the empty line.
    QString toString() const;

    static QString reasonPhrase(int code);

    QMap<QString, QString> headers;
    int status = 0;
    QString statusText;
    QByteArray body;
};

} // namespace HttpUtil

#endif // HTTPUTIL_H
