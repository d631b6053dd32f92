#ifndef RTSPRESPONSEHEADER_H
#define RTSPRESPONSEHEADER_H

#include "extras/rtspheader.h"

// An RTSP response: version, status code and reason phrase on the status line.
class ORVFRAMEWORK_EXPORT RtspResponseHeader : public RtspHeader
{
public:
    RtspResponseHeader();
    RtspResponseHeader(const RtspResponseHeader &other);
    explicit RtspResponseHeader(const QString &text);
    RtspResponseHeader(int code, const QString &reasonPhrase, int majorVersion = 1, int minorVersion = 0);
    ~RtspResponseHeader() override;
    RtspResponseHeader &operator=(const RtspResponseHeader &other);

    void setStatusLine(int code, const QString &reasonPhrase = QString(), int majorVersion = 1, int minorVersion = 0);
    int statusCode() const;
    QString reasonPhrase() const;

    QString toString() const override;
    int majorVersion() const override;
    int minorVersion() const override;

protected:
    bool parseLine(const QString &line, int number) override;
};

#endif // RTSPRESPONSEHEADER_H
