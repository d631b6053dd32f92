#include "orvrcukeytables.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/qnamespace.h>

namespace {

struct KnownRemote
{
    const char *name;
    int type;
};

const KnownRemote knownRemotes[] = {
    {"Trb-RCU", 0x01011000},   {"Corvane-M5", 0x01011000}, {"Zu_0x00FD", 0x01011001}, {"Zu_0x20FD", 0x01011001},
    {"Zu_0x5A49", 0x01011001}, {"Zu_0x69F1", 0x01011001},  {"Zu_0x8845", 0x01011001}, {"Pelmor-RCU", 0x01011003},
    {"Quillex", 0x01011004},   {"Dorvik-RCU", 0x01011005}, {"lumacore", 0x01011008},  {"Velmora RF RCU (QN738)", 0x01011006},
};

struct KeyName
{
    const char *name;
    int key;
};

// First match wins; codes 0x0101xxxx are this system's own key codes.
const KeyName keyNames[] = {
    {"power", Qt::Key_Standby},
    {"power2", Qt::Key_Standby},
    {"standby_enter", 0x01010012},
    {"standby_leave", 0x01010013},
    {"tv_power", 0x01010021},
    {"tv_av", 0x01010022},
    {"menu", Qt::Key_Menu},
    {"ok", Qt::Key_Return},
    {"page_up", Qt::Key_PageUp},
    {"page_down", Qt::Key_PageDown},
    {"1", Qt::Key_1},
    {"2", Qt::Key_2},
    {"3", Qt::Key_3},
    {"4", Qt::Key_4},
    {"5", Qt::Key_5},
    {"6", Qt::Key_6},
    {"7", Qt::Key_7},
    {"8", Qt::Key_8},
    {"9", Qt::Key_9},
    {"0", Qt::Key_0},
    {"channel_prev", 0x01010007},
    {"channel_next", 0x01010006},
    {"media_last", Qt::Key_MediaLast},
    {"media_prev", Qt::Key_MediaPrevious},
    {"media_fastbackward", Qt::Key_Back},
    {"media_stop", Qt::Key_MediaStop},
    {"media_play", Qt::Key_MediaPlay},
    {"media_pause", Qt::Key_Pause},
    {"media_play_pause", 0x01010000},
    {"media_fastforward", Qt::Key_Forward},
    {"media_next", Qt::Key_MediaNext},
    {"media_record", Qt::Key_MediaRecord},
    {"left", Qt::Key_Left},
    {"cursor_left", Qt::Key_Left},
    {"up", Qt::Key_Up},
    {"cursor_up", Qt::Key_Up},
    {"down", Qt::Key_Down},
    {"cursor_down", Qt::Key_Down},
    {"right", Qt::Key_Right},
    {"cursor_right", Qt::Key_Right},
    {"volume_up", Qt::Key_VolumeUp},
    {"volume_down", Qt::Key_VolumeDown},
    {"mute", Qt::Key_VolumeMute},
    {"red", Qt::Key_Context1},
    {"green", Qt::Key_Context2},
    {"yellow", Qt::Key_Context3},
    {"blue", Qt::Key_Context4},
    {"purple", 0x01010010},
    {"orange", 0x01010011},
    {"search", Qt::Key_Search},
    {"home", Qt::Key_Home},
    {"tv", 0x01010004},
    {"vod", 0x01010005},
    {"custom1", 0x01010014},
    {"favorites", Qt::Key_Favorites},
    {"info", 0x01010001},
    {"settings", 0x01010002},
    {"profile", 0x01010003},
    {"help", 0x0101001e},
    {"toggle", 0x0101000d},
    {"back", 0x0101000c},
    {"screen_size", 0x0101000e},
    {"aspect_ratio", 0x0101001f},
    {"youtube", 0x01010020},
    {"custom5", 0x01010018},
    {"custom6", 0x01010019},
    {"custom7", 0x0101001a},
    {"custom8", 0x0101001b},
    {"d", Qt::Key_D},
    {"f", Qt::Key_F},
    {"i", Qt::Key_I},
    {"r", Qt::Key_R},
    {"g", Qt::Key_G},
    {"y", Qt::Key_Y},
    {"b", Qt::Key_B},
    {"f1", Qt::Key_F1},
    {"f2", Qt::Key_F2},
    {"f3", Qt::Key_F3},
    {"f4", Qt::Key_F4},
    {"stop", Qt::Key_Stop},
    {"backspace", Qt::Key_Backspace},
    {"enter", Qt::Key_Enter},
    {"escape", Qt::Key_Escape},
    {"plus", Qt::Key_Plus},
    {"minus", Qt::Key_Minus},
    {"multiply", Qt::Key_multiply},
    {"bar", Qt::Key_Bar},
};

} // namespace

int OrvRcuKeyTables::parseRCU(const QString &name)
{
    for (const KnownRemote &remote : knownRemotes) {
        if (name == QLatin1StringView(remote.name))
            return remote.type;
    }
    return DefaultRemoteType;
}

int OrvRcuKeyTables::parseKey(const QString &name)
{
    for (const KeyName &entry : keyNames) {
        if (name == QLatin1StringView(entry.name))
            return entry.key;
    }
    return Qt::Key_unknown;
}

QStringList OrvRcuKeyTables::supportedRCUs()
{
    QStringList names;
    for (const KnownRemote &remote : knownRemotes)
        names.append(QString::fromLatin1(remote.name));
    return names;
}
