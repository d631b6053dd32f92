#ifndef RTSPHEADER_P_H
#define RTSPHEADER_P_H

#include "extras/rtspheader.h"

class RtspHeaderPrivate
{
public:
    explicit RtspHeaderPrivate(RtspHeader *owner) : q(owner) { }
    virtual ~RtspHeaderPrivate() = default;
    virtual RtspHeaderPrivate *clone(RtspHeader *owner) const
    {
        auto *copy = new RtspHeaderPrivate(owner);
        copy->fields = fields;
        copy->valid = valid;
        return copy;
    }

    QList<RtspHeader::Field> fields;
    bool valid = true;
    RtspHeader *q;
};

class RtspRequestHeaderPrivate : public RtspHeaderPrivate
{
public:
    using RtspHeaderPrivate::RtspHeaderPrivate;
    RtspHeaderPrivate *clone(RtspHeader *owner) const override
    {
        auto *copy = new RtspRequestHeaderPrivate(*this);
        copy->q = owner;
        return copy;
    }

    QString method;
    QString path;
    int majorVersion = 0;
    int minorVersion = 0;
};

class RtspResponseHeaderPrivate : public RtspHeaderPrivate
{
public:
    using RtspHeaderPrivate::RtspHeaderPrivate;
    RtspHeaderPrivate *clone(RtspHeader *owner) const override
    {
        auto *copy = new RtspResponseHeaderPrivate(*this);
        copy->q = owner;
        return copy;
    }

    int statusCode = 0;
    QString reasonPhrase;
    int majorVersion = 0;
    int minorVersion = 0;
};

// Start lines: "RTSP/" followed by digit '.' digit.
inline bool rtspVersionAt(const QString &text, int at)
{
    auto digit = [&](int i) { return text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); };
    return text.size() >= at + 8 && text.mid(at, 5) == QLatin1String("RTSP/") && digit(at + 5)
           && text.at(at + 6) == QLatin1Char('.') && digit(at + 7);
}

#endif // RTSPHEADER_P_H
