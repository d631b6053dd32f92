#ifndef ORVDRALOSDKPLAYER_P_H
#define ORVDRALOSDKPLAYER_P_H

#include "sdk/orvdralosdkplayer.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QTimer>

#include <memory>

namespace DraloSdk {
class Player;
}
class OrvDraloSdkTeletextRenderer;
class OrvDraloSdkUrlCreator;

// Rows of the player's value tables; each table ends with its end row.
struct OrvDraloSdkValueMapping
{
    int playerValue;
    int sdkValue;
};
// Ended by (-1, -1).
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkValueMapping g_deblockingModeMapping[];
// Ended by (0, 0).
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkValueMapping g_iqiFilterMapping[];
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkValueMapping g_iqiFilterPresetMapping[];
// The first row of a page a decoder shows while it searches; -1 matches any
// character.
extern ORVFRAMEWORK_EXPORT const int g_teletext_search_page_header[2][40];

class ORVFRAMEWORK_EXPORT OrvDraloSdkPlayerPrivate
{
public:
    OrvDraloSdkPlayerPrivate();
    virtual ~OrvDraloSdkPlayerPrivate();

    static QString eventToString(int eventCode);
    static OrvPlayer::AspectRatio fromDraloSdkAspectRatio(int sdkRatio);
    static int toDraloSdkAspectRatio(OrvPlayer::AspectRatio ratio);

    OrvDraloSdkPlayer *owner = nullptr;
    DraloSdk::Player *sdkPlayer = nullptr;
    std::unique_ptr<OrvDraloSdkUrlCreator> urlCreator;
    QTimer playingTimer;
    int lastBitrate = 0;
    QList<int> signalQualitySamples;
    int lastSignalGoodFlag = 0;
    bool fAudioPlaying = false;
    bool fVideoPlaying = false;
    double currentSpeed = 1.0;
    bool seeking = false;
    float seekTarget = 0;
    float lastPosition = 0;
    double lastLiveLag = 0;
    int playNesting = 0;
    QRect pendingRect;
    bool pauseOnStart = false;
    std::unique_ptr<OrvDraloSdkTeletextRenderer> teletextRenderer;
    uchar teletextMagazine = 255;
    uchar teletextPageNumber = 255;
    int detectSubtitlesMode = 0;
    uchar subtitleMagazine = 255;
    uchar subtitlePageNumber = 255;
    double outOfSignalStart = -1.0;
    double outOfSignalEnd = -1.0;
    // Numbers every internalPlay, so that an outer play overtaken by a
    // nested one leaves the SDK to the newer request.
    quint64 playSerial = 0;
};

#endif // ORVDRALOSDKPLAYER_P_H
