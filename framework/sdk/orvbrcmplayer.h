#ifndef ORVBRCMPLAYER_H
#define ORVBRCMPLAYER_H

#include "orvframework_export.h"
#include "sdk/orvdralosdkplayer.h"

// The main player of a process with a screen, on this device's chip.
class ORVFRAMEWORK_EXPORT OrvBrcmPlayer : public OrvDraloSdkPlayer
{
    Q_OBJECT
public:
    explicit OrvBrcmPlayer(bool main = true, QObject *parent = nullptr);
    ~OrvBrcmPlayer() override;
};

#endif // ORVBRCMPLAYER_H
