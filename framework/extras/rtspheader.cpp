#include "extras/rtspheader.h"
#include "extras/rtspheader_p.h"

RtspHeader::RtspHeader() : d_ptr(new RtspHeaderPrivate(this))
{ }

RtspHeader::RtspHeader(const RtspHeader &other) : d_ptr(other.d_ptr->clone(this))
{ }

RtspHeader::RtspHeader(const QString &text) : d_ptr(new RtspHeaderPrivate(this))
{
    parse(text);
}

RtspHeader::RtspHeader(RtspHeaderPrivate *dd, const QString &text) : d_ptr(dd)
{
    d_ptr->valid = true;
    // The start line goes to the subclass's parseLine, which is not in
    // place while this constructor runs: subclasses parse themselves.
    Q_UNUSED(text);
}

RtspHeader::~RtspHeader() = default;

RtspHeader &RtspHeader::operator=(const RtspHeader &other)
{
    if (this != &other) {
        d_ptr->fields = other.d_ptr->fields;
        d_ptr->valid = other.d_ptr->valid;
    }
    return *this;
}

bool RtspHeader::isValid() const
{
    return d_ptr->valid;
}

void RtspHeader::setValid(bool valid)
{
    d_ptr->valid = valid;
}

QList<RtspHeader::Field> RtspHeader::values() const
{
    return d_ptr->fields;
}

void RtspHeader::setValues(const QList<Field> &values)
{
    d_ptr->fields = values;
}

QStringList RtspHeader::keys() const
{
    QStringList result;
    for (const Field &field : qAsConst(d_ptr->fields)) {
        if (!result.contains(field.first, Qt::CaseInsensitive))
            result.append(field.first);
    }
    return result;
}

bool RtspHeader::hasKey(const QString &key) const
{
    for (const Field &field : qAsConst(d_ptr->fields)) {
        if (field.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString RtspHeader::value(const QString &key) const
{
    for (const Field &field : qAsConst(d_ptr->fields)) {
        if (field.first.compare(key, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return QString();
}

QStringList RtspHeader::allValues(const QString &key) const
{
    QStringList result;
    for (const Field &field : qAsConst(d_ptr->fields)) {
        if (field.first.compare(key, Qt::CaseInsensitive) == 0)
            result.append(field.second);
    }
    return result;
}

void RtspHeader::addValue(const QString &key, const QString &value)
{
    d_ptr->fields.append(Field(key, value));
}

void RtspHeader::setValue(const QString &key, const QString &value)
{
    for (Field &field : d_ptr->fields) {
        if (field.first.compare(key, Qt::CaseInsensitive) == 0) {
            field.second = value;
            return;
        }
    }
    addValue(key, value);
}

void RtspHeader::removeValue(const QString &key)
{
    for (int i = 0; i < d_ptr->fields.size(); ++i) {
        if (d_ptr->fields.at(i).first.compare(key, Qt::CaseInsensitive) == 0) {
            d_ptr->fields.removeAt(i);
            return;
        }
    }
}

void RtspHeader::removeAllValues(const QString &key)
{
    d_ptr->fields.removeIf([&](const Field &field) { return field.first.compare(key, Qt::CaseInsensitive) == 0; });
}

bool RtspHeader::hasContentLength() const
{
    return hasKey(QStringLiteral("content-length"));
}

uint RtspHeader::contentLength() const
{
    bool ok = false;
    const uint length = value(QStringLiteral("content-length")).toUInt(&ok, 10);
    return ok ? length : 0;
}

void RtspHeader::setContentLength(int length)
{
    setValue(QStringLiteral("content-length"), QString::number(length));
}

bool RtspHeader::hasContentType() const
{
    return hasKey(QStringLiteral("content-type"));
}

QString RtspHeader::contentType() const
{
    const QString type = value(QStringLiteral("content-type"));
    const int semicolon = type.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? type : type.left(semicolon).trimmed();
}

void RtspHeader::setContentType(const QString &type)
{
    setValue(QStringLiteral("content-type"), type);
}

QString RtspHeader::toString() const
{
    if (!d_ptr->valid)
        return QString();
    QString text;
    for (const Field &field : qAsConst(d_ptr->fields))
        text += field.first + QLatin1String(": ") + field.second + QLatin1String("\r\n");
    return text;
}

bool RtspHeader::parse(const QString &text)
{
    const int newline = text.indexOf(QLatin1Char('\n'));
    const bool crlf = newline > 0 && text.at(newline - 1) == QLatin1Char('\r');
    const QStringList pieces = text.trimmed().split(crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"), Qt::SkipEmptyParts);
    QStringList lines;
    for (const QString &piece : pieces) {
        if (piece.at(0).isSpace()) {
            if (!lines.isEmpty())
                lines.last() += QLatin1Char(' ') + piece.trimmed();
            continue;
        }
        lines.append(piece);
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (!parseLine(lines.at(i), i)) {
            d_ptr->valid = false;
            return false;
        }
    }
    return true;
}

bool RtspHeader::parseLine(const QString &line, int number)
{
    Q_UNUSED(number);
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    addValue(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    return true;
}
