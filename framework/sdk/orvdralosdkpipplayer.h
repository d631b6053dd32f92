#ifndef ORVDRALOSDKPIPPLAYER_H
#define ORVDRALOSDKPIPPLAYER_H

#include "orvframework_export.h"
#include "player/orvdummypipplayer.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

// The picture-in-picture player over the device SDK's second decoder: a
// live picture in the rectangle given with setRect. It has no position,
// speed, tracks or audio of its own; those answers stay the no-op player's.
// Its state follows the SDK's events: playing once audio or video starts,
// stopped when both stop, and a video error when the address fails.
class ORVFRAMEWORK_EXPORT OrvDraloSdkPipPlayer : public OrvDummyPipPlayer
{
    Q_OBJECT
public:
    explicit OrvDraloSdkPipPlayer(QObject *parent = nullptr);
    ~OrvDraloSdkPipPlayer() override;

public Q_SLOTS:
    void setRect(const QRect &rect) override;

public:
    using OrvPlayer::setRect;

protected:
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override;
    void internalStop() override;

private:
    void onEventEx(int eventCode, const QMap<QString, QVariant> &params);

    bool m_audio = false;
    bool m_video = false;
};

#endif // ORVDRALOSDKPIPPLAYER_H
