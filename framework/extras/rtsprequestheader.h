#ifndef RTSPREQUESTHEADER_H
#define RTSPREQUESTHEADER_H

#include "extras/rtspheader.h"

// An RTSP request: method, path and version on the start line.
class ORVFRAMEWORK_EXPORT RtspRequestHeader : public RtspHeader
{
public:
    RtspRequestHeader();
    RtspRequestHeader(const RtspRequestHeader &other);
    explicit RtspRequestHeader(const QString &text);
    RtspRequestHeader(const QString &method, const QString &path, int majorVersion = 1, int minorVersion = 0);
    ~RtspRequestHeader() override;
    RtspRequestHeader &operator=(const RtspRequestHeader &other);

    void setRequest(const QString &method, const QString &path, int majorVersion = 1, int minorVersion = 0);
    QString method() const;
    QString path() const;

    QString toString() const override;
    int majorVersion() const override;
    int minorVersion() const override;

protected:
    bool parseLine(const QString &line, int number) override;
};

#endif // RTSPREQUESTHEADER_H
