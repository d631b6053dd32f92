#include "extras/rtspresponseheader.h"
#include "extras/rtspheader_p.h"

#define D static_cast<RtspResponseHeaderPrivate *>(d_ptr.get())
#define CD static_cast<const RtspResponseHeaderPrivate *>(d_ptr.get())

RtspResponseHeader::RtspResponseHeader() : RtspHeader(new RtspResponseHeaderPrivate(this))
{
    setValid(false);
}

RtspResponseHeader::RtspResponseHeader(const RtspResponseHeader &other) = default;

RtspResponseHeader::RtspResponseHeader(const QString &text) : RtspHeader(new RtspResponseHeaderPrivate(this), text)
{
    if (!text.isEmpty())
        parse(text);
}

RtspResponseHeader::RtspResponseHeader(int code, const QString &reasonPhrase, int majorVersion, int minorVersion)
    : RtspHeader(new RtspResponseHeaderPrivate(this))
{
    setStatusLine(code, reasonPhrase, majorVersion, minorVersion);
}

RtspResponseHeader::~RtspResponseHeader() = default;

RtspResponseHeader &RtspResponseHeader::operator=(const RtspResponseHeader &other)
{
    RtspHeader::operator=(other);
    auto *from = static_cast<const RtspResponseHeaderPrivate *>(other.d_ptr.get());
    D->statusCode = from->statusCode;
    D->reasonPhrase = from->reasonPhrase;
    D->majorVersion = from->majorVersion;
    D->minorVersion = from->minorVersion;
    return *this;
}

void RtspResponseHeader::setStatusLine(int code, const QString &reasonPhrase, int majorVersion, int minorVersion)
{
    D->statusCode = code;
    D->reasonPhrase = reasonPhrase;
    D->majorVersion = majorVersion;
    D->minorVersion = minorVersion;
    setValid(true);
}

int RtspResponseHeader::statusCode() const
{
    return CD->statusCode;
}

QString RtspResponseHeader::reasonPhrase() const
{
    return CD->reasonPhrase;
}

int RtspResponseHeader::majorVersion() const
{
    return CD->majorVersion;
}

int RtspResponseHeader::minorVersion() const
{
    return CD->minorVersion;
}

QString RtspResponseHeader::toString() const
{
    return QLatin1String("RTSP/") + QString::number(CD->majorVersion) + QLatin1Char('.') + QString::number(CD->minorVersion)
           + QLatin1Char(' ') + QString::number(CD->statusCode) + QLatin1Char(' ') + CD->reasonPhrase + QLatin1String("\r\n")
           + RtspHeader::toString() + QLatin1String("\r\n");
}

bool RtspResponseHeader::parseLine(const QString &line, int number)
{
    // A status line broken after its code: the next line is the phrase.
    if (number == 1 && CD->reasonPhrase.isEmpty() && !line.contains(QLatin1Char(':'))) {
        D->reasonPhrase = line;
        return true;
    }
    if (number != 0)
        return RtspHeader::parseLine(line, number);
    const QString text = line.simplified();
    if (text.size() < 10 || !rtspVersionAt(text, 0) || text.at(8) != QLatin1Char(' ') || text.at(9) < QLatin1Char('0')
        || text.at(9) > QLatin1Char('9'))
        return false;
    D->majorVersion = text.at(5).digitValue();
    D->minorVersion = text.at(7).digitValue();
    const int blank = text.indexOf(QLatin1Char(' '), 9);
    if (blank >= 9) {
        D->statusCode = text.mid(9, blank - 9).toInt();
        D->reasonPhrase = text.mid(blank + 1);
    } else {
        D->statusCode = text.mid(9).toInt();
        D->reasonPhrase.clear();
    }
    return true;
}

// Kept to this file: the module is compiled as one unit.
#undef CD
#undef D
