#include "extras/rtsprequestheader.h"
#include "extras/rtspheader_p.h"

#define D static_cast<RtspRequestHeaderPrivate *>(d_ptr.get())
#define CD static_cast<const RtspRequestHeaderPrivate *>(d_ptr.get())

RtspRequestHeader::RtspRequestHeader() : RtspHeader(new RtspRequestHeaderPrivate(this))
{
    setValid(false);
}

RtspRequestHeader::RtspRequestHeader(const RtspRequestHeader &other) = default;

RtspRequestHeader::RtspRequestHeader(const QString &text) : RtspHeader(new RtspRequestHeaderPrivate(this), text)
{
    if (!text.isEmpty())
        parse(text);
}

RtspRequestHeader::RtspRequestHeader(const QString &method, const QString &path, int majorVersion, int minorVersion)
    : RtspHeader(new RtspRequestHeaderPrivate(this))
{
    setRequest(method, path, majorVersion, minorVersion);
}

RtspRequestHeader::~RtspRequestHeader() = default;

RtspRequestHeader &RtspRequestHeader::operator=(const RtspRequestHeader &other)
{
    RtspHeader::operator=(other);
    auto *from = static_cast<const RtspRequestHeaderPrivate *>(other.d_ptr.get());
    D->method = from->method;
    D->path = from->path;
    D->majorVersion = from->majorVersion;
    D->minorVersion = from->minorVersion;
    return *this;
}

void RtspRequestHeader::setRequest(const QString &method, const QString &path, int majorVersion, int minorVersion)
{
    D->method = method;
    D->path = path;
    D->majorVersion = majorVersion;
    D->minorVersion = minorVersion;
    setValid(true);
}

QString RtspRequestHeader::method() const
{
    return CD->method;
}

QString RtspRequestHeader::path() const
{
    return CD->path;
}

int RtspRequestHeader::majorVersion() const
{
    return CD->majorVersion;
}

int RtspRequestHeader::minorVersion() const
{
    return CD->minorVersion;
}

QString RtspRequestHeader::toString() const
{
    return CD->method + QLatin1Char(' ') + CD->path + QLatin1String(" RTSP/") + QString::number(CD->majorVersion)
           + QLatin1Char('.') + QString::number(CD->minorVersion) + QLatin1String("\r\n") + RtspHeader::toString()
           + QLatin1String("\r\n");
}

bool RtspRequestHeader::parseLine(const QString &line, int number)
{
    if (number != 0)
        return RtspHeader::parseLine(line, number);
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    if (words.size() > 0)
        D->method = words.at(0);
    if (words.size() > 1)
        D->path = words.at(1);
    if (words.size() < 3 || !rtspVersionAt(words.at(2), 0))
        return false;
    D->majorVersion = words.at(2).at(5).digitValue();
    D->minorVersion = words.at(2).at(7).digitValue();
    return true;
}

// Kept to this file: the module is compiled as one unit.
#undef CD
#undef D
