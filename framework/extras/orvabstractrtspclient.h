#ifndef ORVABSTRACTRTSPCLIENT_H
#define ORVABSTRACTRTSPCLIENT_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QIODevice;

// An RTSP client as a player sees it. Status results are 0 on success.
class ORVFRAMEWORK_EXPORT OrvAbstractRtspClient : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~OrvAbstractRtspClient() override;

    virtual bool open(const QString &url) = 0;
    // The caller owns the device; null when playing cannot start.
    virtual QIODevice *play(float position, int speed) = 0;
    virtual int stop() = 0;
    virtual int pause() = 0;
    virtual float getDuration() const = 0;
    virtual int sendKeepAlive(const QUrl &url) = 0;
    virtual float position() const = 0;
    virtual int sessionTimeout() = 0;
    virtual int lastErrorCode() const = 0;
    virtual QString lastErrorString() const = 0;
    virtual QUrl redirectUrl() const = 0;
    virtual void setServerType(const QString &type);
    virtual QIODevice *sendPlay(const QUrl &url, float position, int speed, QIODevice *device) = 0;
    virtual float trickSpeed() const = 0;
};

#endif // ORVABSTRACTRTSPCLIENT_H
