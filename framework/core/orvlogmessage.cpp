#include "core/orvlogmessage.h"

#include "core/orvid.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QTime>
#include <QtCore/QUrl>

struct OrvLogMessage::Stream
{
    Stream(int l, int m) : level(l), module(m) { }
    int level;
    int module;
    int ref = 1;
    bool space = true;
    QString buffer;
};

OrvLogMessage::OrvLogMessage(int level, int module)
    : m_stream(OrvLog::accepts(level, module) ? new Stream(level, module) : nullptr)
{ }

OrvLogMessage::OrvLogMessage(int level) : OrvLogMessage(level, OrvLog::Common)
{ }

OrvLogMessage::OrvLogMessage(const OrvLogMessage &other) : m_stream(other.m_stream)
{
    if (m_stream)
        ++m_stream->ref;
}

OrvLogMessage::~OrvLogMessage()
{
    if (m_stream && --m_stream->ref == 0) {
        OrvLog::instance()->append(m_stream->level, m_stream->module, m_stream->buffer);
        delete m_stream;
    }
}

OrvLogMessage &OrvLogMessage::maybeSpace()
{
    if (m_stream && m_stream->space)
        m_stream->buffer += QLatin1Char(' ');
    return *this;
}

OrvLogMessage &OrvLogMessage::space()
{
    if (m_stream) {
        m_stream->space = true;
        m_stream->buffer += QLatin1Char(' ');
    }
    return *this;
}

OrvLogMessage &OrvLogMessage::nospace()
{
    if (m_stream)
        m_stream->space = false;
    return *this;
}

void OrvLogMessage::appendRaw(const QString &text)
{
    if (m_stream)
        m_stream->buffer += text;
}

void OrvLogMessage::setSpace(bool on)
{
    if (m_stream)
        m_stream->space = on;
}

static void appendQuoted(QString &buffer, const QString &text)
{
    buffer += QLatin1Char('"');
    buffer += text;
    buffer += QLatin1Char('"');
}

OrvLogMessage &OrvLogMessage::operator<<(const char *text)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += QLatin1String(text ? text : "");
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const QString &text)
{
    if (!m_stream)
        return *this;
    appendQuoted(m_stream->buffer, text);
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const QByteArray &bytes)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += QLatin1Char('"');
    m_stream->buffer += QString::fromUtf8(bytes);
    m_stream->buffer += QLatin1Char('"');
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const QUrl &url)
{
    if (!m_stream)
        return *this;
    appendQuoted(m_stream->buffer, url.toString());
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(bool value)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += value ? QLatin1String("true") : QLatin1String("false");
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(char value)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += QLatin1Char(value);
    return maybeSpace();
}

#define ORV_LOG_NUMBER(Type)                                                                                                     \
    OrvLogMessage &OrvLogMessage::operator<<(Type value)                                                                         \
    {                                                                                                                            \
        if (!m_stream)                                                                                                           \
            return *this;                                                                                                        \
        m_stream->buffer += QString::number(value);                                                                              \
        return maybeSpace();                                                                                                     \
    }

ORV_LOG_NUMBER(int)
ORV_LOG_NUMBER(unsigned int)
ORV_LOG_NUMBER(long)
ORV_LOG_NUMBER(unsigned long)
ORV_LOG_NUMBER(long long)
ORV_LOG_NUMBER(unsigned long long)
ORV_LOG_NUMBER(double)
#undef ORV_LOG_NUMBER

OrvLogMessage &OrvLogMessage::operator<<(const QDateTime &value)
{
    if (!m_stream)
        return *this;
    appendQuoted(m_stream->buffer, value.toString(Qt::ISODate));
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const QTime &value)
{
    if (!m_stream)
        return *this;
    appendQuoted(m_stream->buffer, value.toString(Qt::ISODate));
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const QSize &value)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += QStringLiteral("QSize(%1, %2)").arg(value.width()).arg(value.height());
    return maybeSpace();
}

OrvLogMessage &OrvLogMessage::operator<<(const OrvId &id)
{
    if (!m_stream)
        return *this;
    m_stream->buffer += id.toString();
    return maybeSpace();
}

OrvLogMessage operator<<(OrvLogMessage message, const QObject *object)
{
    if (!message.isActive())
        return message;
    if (!object) {
        message.appendRaw(QStringLiteral("QObject(0x0) "));
        return message;
    }
    message.setSpace(false);
    QString text = QString::fromLatin1(object->metaObject()->className());
    text += QStringLiteral("(0x") + QString::number(quintptr(object), 16);
    if (!object->objectName().isEmpty())
        text += QStringLiteral(", name = \"") + object->objectName() + QLatin1Char('"');
    text += QLatin1Char(')');
    message.appendRaw(text);
    message.space();
    return message;
}
