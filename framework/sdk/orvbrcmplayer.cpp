#include "sdk/orvbrcmplayer.h"
#include "sdk/orvdralosdkplayer_p.h"

class OrvBrcmPlayerPrivate : public OrvDraloSdkPlayerPrivate
{ };

OrvBrcmPlayer::OrvBrcmPlayer(bool main, QObject *parent) : OrvDraloSdkPlayer(*new OrvBrcmPlayerPrivate, main, parent)
{ }

OrvBrcmPlayer::~OrvBrcmPlayer() = default;

#include "moc_orvbrcmplayer.cpp"
