#include "qtsoap.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

const QString EnvelopeUri = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString EncodingUri = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
// Answers nest a few levels; anything deeper is not a SOAP answer.
const int MaxDepth = 32;
const char TooLargeProperty[] = "qtsoapTooLarge";
const char IdProperty[] = "qtsoapRequestId";

const QtSoapType &emptyType()
{
    static const QtSoapType empty;
    return empty;
}

// Reads the element the reader stands on, with its children.
bool readElement(QXmlStreamReader &reader, QtSoapType &out, int depth)
{
    if (depth > MaxDepth) {
        reader.raiseError(QStringLiteral("elements nested too deeply"));
        return false;
    }
    QtSoapType element(QtSoapQName(reader.name().toString(), reader.namespaceUri().toString()));
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QtSoapType child;
            if (!readElement(reader, child, depth + 1))
                return false;
            element.insert(child);
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement()) {
            out = element.count() == 0 ? QtSoapType(element.name(), text) : element;
            return true;
        }
    }
    return false;
}

// Servers pass file names through unchanged: bytes that are not UTF-8 and
// characters XML forbids become U+FFFD, so that one bad name does not cost
// the rest of the answer.
QByteArray xmlWithReplacements(const QByteArray &xml)
{
    QString text = QString::fromUtf8(xml);
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF)
            c = QChar(QChar::ReplacementCharacter);
    }
    return text.toUtf8();
}

} // namespace

QtSoapQName::QtSoapQName(const QString &name, const QString &uri) : m_name(name), m_uri(uri)
{ }

QtSoapNamespaces &QtSoapNamespaces::instance()
{
    static QtSoapNamespaces namespaces;
    return namespaces;
}

void QtSoapNamespaces::registerNamespace(const QString &prefix, const QString &uri)
{
    m_prefixes.insert(uri, prefix);
}

QString QtSoapNamespaces::prefixFor(const QString &uri) const
{
    return m_prefixes.value(uri);
}

QtSoapType::QtSoapType(const QtSoapQName &name, const QString &value) : m_name(name), m_value(value)
{ }

QString QtSoapType::toString() const
{
    if (m_children.isEmpty())
        return m_value;
    QStringList texts;
    for (const QtSoapType &child : m_children)
        texts.append(child.toString());
    return texts.join(QLatin1Char(' '));
}

const QtSoapType &QtSoapType::operator[](const QString &name) const
{
    for (const QtSoapType &child : m_children) {
        if (child.m_name.name() == name)
            return child;
    }
    return emptyType();
}

const QtSoapType &QtSoapType::operator[](int index) const
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : emptyType();
}

QtSoapMessage::QtSoapMessage() = default;

void QtSoapMessage::clear()
{
    const quint64 id = m_requestId;
    *this = QtSoapMessage();
    m_requestId = id;
}

void QtSoapMessage::setMethod(const QtSoapQName &name)
{
    m_method = QtSoapType(name);
}

void QtSoapMessage::addMethodArgument(const QString &name, const QString &uri, const QString &value)
{
    m_method.insert(QtSoapType(QtSoapQName(name, uri), value));
}

void QtSoapMessage::setFaultCode(FaultCode code)
{
    m_fault = true;
    m_faultCode = code;
}

void QtSoapMessage::setFaultString(const QString &text)
{
    m_fault = true;
    m_faultString = QtSoapType(QtSoapQName(QStringLiteral("faultstring")), text);
}

QByteArray QtSoapMessage::toXml() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeNamespace(EnvelopeUri, QStringLiteral("s"));
    writer.writeStartElement(EnvelopeUri, QStringLiteral("Envelope"));
    writer.writeAttribute(EnvelopeUri, QStringLiteral("encodingStyle"), EncodingUri);
    writer.writeStartElement(EnvelopeUri, QStringLiteral("Body"));
    const QString uri = m_method.name().uri();
    if (!uri.isEmpty()) {
        QString prefix = QtSoapNamespaces::instance().prefixFor(uri);
        if (prefix.isEmpty())
            prefix = QStringLiteral("m");
        writer.writeNamespace(uri, prefix);
    }
    writer.writeStartElement(uri, m_method.name().name());
    for (int i = 0; i < m_method.count(); ++i) {
        const QtSoapType &argument = m_method[i];
        writer.writeTextElement(argument.name().uri(), argument.name().name(), argument.value().toString());
    }
    writer.writeEndDocument();
    return xml;
}

bool QtSoapMessage::setContent(const QByteArray &xml)
{
    if (readContent(xml))
        return true;
    const QByteArray replaced = xmlWithReplacements(xml);
    return replaced != xml && readContent(replaced);
}

bool QtSoapMessage::readContent(const QByteArray &xml)
{
    const quint64 id = m_requestId;
    *this = QtSoapMessage();
    m_requestId = id;

    QXmlStreamReader reader(xml);
    enum {
        Start,
        InEnvelope,
        InBody
    } where = Start;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const bool envelopeName = reader.namespaceUri() == EnvelopeUri;
        if (where == Start) {
            if (!envelopeName || reader.name() != QLatin1String("Envelope"))
                break;
            where = InEnvelope;
        } else if (where == InEnvelope) {
            if (envelopeName && reader.name() == QLatin1String("Body"))
                where = InBody;
            else
                reader.skipCurrentElement();
        } else {
            QtSoapType element;
            if (!readElement(reader, element, 0))
                break;
            if (envelopeName && element.name().name() == QLatin1String("Fault")) {
                m_fault = true;
                m_faultCode = element[QStringLiteral("faultcode")].toString().endsWith(QLatin1String("Client")) ? Client : Server;
                m_faultString = element[QStringLiteral("faultstring")];
                m_faultDetail = element[QStringLiteral("detail")];
            } else {
                m_method = element;
            }
            return true;
        }
    }
    setFaultCode(Client);
    setFaultString(reader.hasError() ? QStringLiteral("Bad SOAP answer: %1").arg(reader.errorString())
                                     : QStringLiteral("Bad SOAP answer: no envelope body"));
    return false;
}

QtSoapHttpTransport::QtSoapHttpTransport(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{ }

QtSoapHttpTransport::~QtSoapHttpTransport()
{
    // Requests still running end silently: their receiver is going away.
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
}

void QtSoapHttpTransport::setHost(const QString &host, bool useSecureHTTP, int port)
{
    m_base = QUrl();
    m_base.setScheme(useSecureHTTP ? QStringLiteral("https") : QStringLiteral("http"));
    m_base.setHost(host);
    if (port >= 0)
        m_base.setPort(port);
}

void QtSoapHttpTransport::setAction(const QString &action)
{
    m_action = action;
}

quint64 QtSoapHttpTransport::submitRequest(QtSoapMessage &request, const QString &path,
                                           const QMap<QByteArray, QByteArray> &extraHeaders)
{
    const quint64 id = ++m_lastId;
    QUrl url = m_base;
    url.setPath(path);
    QNetworkRequest httpRequest(url);
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=\"utf-8\""));
    httpRequest.setRawHeader("SOAPAction", m_action.toUtf8());
    for (auto it = extraHeaders.cbegin(); it != extraHeaders.cend(); ++it)
        httpRequest.setRawHeader(it.key(), it.value());
    httpRequest.setTransferTimeout(m_timeout);

    QNetworkReply *reply = m_manager->post(httpRequest, request.toXml());
    reply->setProperty(IdProperty, id);
    const qint64 limit = m_maxResponseSize;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, limit](qint64 received, qint64) {
        if (received > limit && !reply->property(TooLargeProperty).toBool()) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { readResponse(reply); });
    return id;
}

void QtSoapHttpTransport::readResponse(QNetworkReply *reply)
{
    reply->deleteLater();
    reply->disconnect(this);
    QtSoapMessage response;
    response.setRequestId(reply->property(IdProperty).toULongLong());

    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property(TooLargeProperty).toBool() || reply->bytesAvailable() > m_maxResponseSize) {
        response.setFaultCode(QtSoapMessage::Client);
        response.setFaultString(QStringLiteral("SOAP answer larger than %1 bytes").arg(m_maxResponseSize));
    } else if (error == QNetworkReply::OperationCanceledError) {
        response.setFaultCode(QtSoapMessage::Client);
        response.setFaultString(QStringLiteral("SOAP request timed out"));
    } else if (status == 0) {
        response.setFaultCode(QtSoapMessage::Client);
        response.setFaultString(QStringLiteral("Network error: %1").arg(reply->errorString()));
    } else {
        // Servers send faults as HTTP 500 with an envelope: read the body first.
        const QByteArray body = reply->readAll();
        const bool read = response.setContent(body);
        if (read && error != QNetworkReply::NoError && !response.isFault()) {
            response.setFaultCode(QtSoapMessage::Server);
            response.setFaultString(QStringLiteral("HTTP error %1").arg(status));
        } else if (!read && error != QNetworkReply::NoError) {
            response.setFaultString(QStringLiteral("HTTP error %1").arg(status));
        }
    }
    Q_EMIT responseReady(response);
}

#include "moc_qtsoap.cpp"
