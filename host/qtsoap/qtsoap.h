#ifndef QTSOAP_H
#define QTSOAP_H

// A small SOAP 1.1 client: build a request with one method element and its
// arguments, post it over HTTP, read the answer's method element or fault.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// A qualified name: local name and namespace URI.
class QtSoapQName
{
public:
    QtSoapQName(const QString &name = QString(), const QString &uri = QString());

    QString name() const { return m_name; }
    QString uri() const { return m_uri; }

private:
    QString m_name;
    QString m_uri;
};

// Prefixes written for namespace URIs.
class QtSoapNamespaces
{
public:
    static QtSoapNamespaces &instance();

    void registerNamespace(const QString &prefix, const QString &uri);
    // The registered prefix, or an empty text.
    QString prefixFor(const QString &uri) const;

private:
    QtSoapNamespaces() = default;
    QHash<QString, QString> m_prefixes; // uri -> prefix
};

// One element of a message: a text value or child elements. Looking up a
// child that is not there gives an empty element.
class QtSoapType
{
public:
    QtSoapType() = default;
    explicit QtSoapType(const QtSoapQName &name, const QString &value = QString());

    QtSoapQName name() const { return m_name; }
    bool isValid() const { return !m_name.name().isEmpty(); }
    QVariant value() const { return m_value; }
    // The value, or for an element with children their texts joined by blanks.
    QString toString() const;

    int count() const { return int(m_children.size()); }
    const QtSoapType &operator[](const QString &name) const;
    const QtSoapType &operator[](int index) const;
    void insert(const QtSoapType &child) { m_children.append(child); }

private:
    QtSoapQName m_name;
    QString m_value;
    QList<QtSoapType> m_children;
};

class QtSoapMessage
{
public:
    enum FaultCode {
        VersionMismatch,
        MustUnderstand,
        Client,
        Server,
        Other
    };

    QtSoapMessage();

    void clear();
    void setMethod(const QtSoapQName &name);
    void addMethodArgument(const QString &name, const QString &uri, const QString &value);
    const QtSoapType &method() const { return m_method; }

    bool isFault() const { return m_fault; }
    const QtSoapType &faultString() const { return m_faultString; }
    const QtSoapType &faultDetail() const { return m_faultDetail; }
    void setFaultCode(FaultCode code);
    void setFaultString(const QString &text);

    // The request envelope, prefixes from QtSoapNamespaces.
    QByteArray toXml() const;
    // Reads an answer envelope; false, with a fault set, when it is not one.
    // Bytes that are not UTF-8 and characters XML forbids are read as U+FFFD.
    bool setContent(const QByteArray &xml);

    // The transport's number of the request this message answers.
    quint64 requestId() const { return m_requestId; }
    void setRequestId(quint64 id) { m_requestId = id; }

private:
    bool readContent(const QByteArray &xml);

    QtSoapType m_method;
    QtSoapType m_faultString;
    QtSoapType m_faultDetail;
    FaultCode m_faultCode = Other;
    bool m_fault = false;
    quint64 m_requestId = 0;
};

// Posts messages to one host. Every submitted request ends with exactly one
// responseReady, a fault when the exchange failed (transport error, time-out,
// oversized or unreadable answer). A fault envelope sent with an HTTP error
// status is read as such.
class QtSoapHttpTransport : public QObject
{
    Q_OBJECT
public:
    explicit QtSoapHttpTransport(QObject *parent = nullptr);
    ~QtSoapHttpTransport() override;

    void setHost(const QString &host, bool useSecureHTTP = false, int port = -1);
    void setAction(const QString &action);
    // Returns the number stamped on the answer.
    quint64 submitRequest(QtSoapMessage &request, const QString &path, const QMap<QByteArray, QByteArray> &extraHeaders = {});

    static constexpr qint64 DefaultMaxResponseSize = 32 * 1024 * 1024;
    static constexpr int DefaultTimeout = 30000;
    void setMaxResponseSize(qint64 bytes) { m_maxResponseSize = bytes; }
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }

Q_SIGNALS:
    void responseReady(const QtSoapMessage &response);

private:
    void readResponse(QNetworkReply *reply);

    QNetworkAccessManager *m_manager;
    QUrl m_base;
    QString m_action;
    qint64 m_maxResponseSize = DefaultMaxResponseSize;
    int m_timeout = DefaultTimeout;
    quint64 m_lastId = 0;
};

#endif // QTSOAP_H
