// Fuzz target for the SDK player's event handling. Input: records of six
// bytes: event code, payload (two bytes, signed), session (0 current, 1 other,
// else absent), key mask (1 url, 2 payload as text, 4 start/end, 8
// bandwidths, 16 rtsp address, 32 mistyped session), spare byte.
#include "sdk/orvbrcmplayer.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QMap>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include "fuzzguiapplication.h"

#include <cstddef>
#include <cstdint>

namespace {

using EventParams = QMap<QString, QVariant>;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

bool validState(OrvPlayer::State state)
{
    switch (state) {
    case OrvPlayer::State_Stopped:
    case OrvPlayer::State_Playing:
    case OrvPlayer::State_Forward:
    case OrvPlayer::State_Backward:
    case OrvPlayer::State_Paused:
    case OrvPlayer::State_NoData: return true;
    default: return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzGuiApplication("fuzz_sdk_events", quiet);
    // Only the input's events reach the player: the SDK answers nothing itself.
    static const bool scripted = [] {
        DraloSdk::TestControl::reset();
        return true;
    }();
    Q_UNUSED(scripted);
    static OrvBrcmPlayer *player = new OrvBrcmPlayer(true, nullptr);

    player->play(QStringLiteral("igmp://239.1.1.1:1234"));
    const quint32 session = player->playSessionId();
    for (size_t at = 0; at + 6 <= size; at += 6) {
        const int code = int(int8_t(data[at])) % 26;
        const int payload = int(int16_t(quint16(data[at + 1]) << 8 | data[at + 2]));
        const int mask = data[at + 4];
        QMap<QString, QVariant> params;
        if (mask & 2)
            params.insert(QStringLiteral("payload"), QString::number(payload) + QLatin1Char('x'));
        else
            params.insert(QStringLiteral("payload"), payload);
        if (data[at + 3] == 0)
            params.insert(QStringLiteral("sessionId"), session);
        else if (data[at + 3] == 1)
            params.insert(QStringLiteral("sessionId"), session + 1);
        if (mask & 32)
            params.insert(QStringLiteral("sessionId"), QStringLiteral("none"));
        if (mask & 1)
            params.insert(QStringLiteral("url"),
                          QUrl((mask & 16) ? QStringLiteral("rtsp://127.0.0.1/a") : QStringLiteral("http://127.0.0.1/a")));
        if (mask & 4) {
            params.insert(QStringLiteral("start"), double(payload) / 4);
            params.insert(QStringLiteral("end"), QStringLiteral("later"));
        }
        if (mask & 8) {
            params.insert(QStringLiteral("oldBandwidth"), uint(data[at + 5]) * 1000u);
            params.insert(QStringLiteral("newBandwidth"), QVariant());
        }
        if (!QMetaObject::invokeMethod(player, "onEventEx", Qt::DirectConnection, Q_ARG(int, code),
                                       QArgument<EventParams>("QMap<QString,QVariant>", params)))
            __builtin_trap(); // the handler must be reached
        if (!validState(player->state()))
            __builtin_trap();
        double start = 0;
        double end = 0;
        if (player->isNowOutOfSignal(&start, &end) != (start >= 0))
            __builtin_trap();
    }
    player->stop();
    if (player->state() != OrvPlayer::State_Stopped)
        __builtin_trap();
    return 0;
}
