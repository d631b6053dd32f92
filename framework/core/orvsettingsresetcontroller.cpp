#include "core/orvsettingsresetcontroller.h"

#include "core/orvapplication.h"
#include "core/orvkeycodes.h"
#include "core/orvstb.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QTimer>

namespace {

const QHash<QString, int> &keyNames()
{
    static const QHash<QString, int> names = {
        {QStringLiteral("power"), Qt::Key_Standby},
        {QStringLiteral("menu"), Qt::Key_Menu},
        {QStringLiteral("ok"), Qt::Key_Return},
        {QStringLiteral("page_up"), Qt::Key_PageUp},
        {QStringLiteral("page_down"), Qt::Key_PageDown},
        {QStringLiteral("0"), Qt::Key_0},
        {QStringLiteral("1"), Qt::Key_1},
        {QStringLiteral("2"), Qt::Key_2},
        {QStringLiteral("3"), Qt::Key_3},
        {QStringLiteral("4"), Qt::Key_4},
        {QStringLiteral("5"), Qt::Key_5},
        {QStringLiteral("6"), Qt::Key_6},
        {QStringLiteral("7"), Qt::Key_7},
        {QStringLiteral("8"), Qt::Key_8},
        {QStringLiteral("9"), Qt::Key_9},
        {QStringLiteral("channel_prev"), Orv::Key_ChannelPrev},
        {QStringLiteral("channel_next"), Orv::Key_ChannelNext},
        {QStringLiteral("media_last"), Qt::Key_MediaLast},
        {QStringLiteral("media_prev"), Qt::Key_MediaPrevious},
        {QStringLiteral("media_fastbackward"), Qt::Key_Back},
        {QStringLiteral("media_stop"), Qt::Key_MediaStop},
        {QStringLiteral("media_play"), Qt::Key_MediaPlay},
        {QStringLiteral("media_pause"), Qt::Key_Pause},
        {QStringLiteral("media_play_pause"), Orv::Key_MediaPlayPause},
        {QStringLiteral("media_fastforward"), Qt::Key_Forward},
        {QStringLiteral("media_next"), Qt::Key_MediaNext},
        {QStringLiteral("media_record"), Qt::Key_MediaRecord},
        {QStringLiteral("left"), Qt::Key_Left},
        {QStringLiteral("cursor_left"), Qt::Key_Left},
        {QStringLiteral("up"), Qt::Key_Up},
        {QStringLiteral("cursor_up"), Qt::Key_Up},
        {QStringLiteral("down"), Qt::Key_Down},
        {QStringLiteral("cursor_down"), Qt::Key_Down},
        {QStringLiteral("right"), Qt::Key_Right},
        {QStringLiteral("cursor_right"), Qt::Key_Right},
        {QStringLiteral("volume_up"), Qt::Key_VolumeUp},
        {QStringLiteral("volume_down"), Qt::Key_VolumeDown},
        {QStringLiteral("mute"), Qt::Key_VolumeMute},
        {QStringLiteral("red"), Qt::Key_Context1},
        {QStringLiteral("green"), Qt::Key_Context2},
        {QStringLiteral("yellow"), Qt::Key_Context3},
        {QStringLiteral("blue"), Qt::Key_Context4},
        {QStringLiteral("purple"), Orv::Key_Purple},
        {QStringLiteral("orange"), Orv::Key_Orange},
        {QStringLiteral("search"), Qt::Key_Search},
        {QStringLiteral("home"), Qt::Key_Home},
        {QStringLiteral("tv"), Orv::Key_Tv},
        {QStringLiteral("vod"), Orv::Key_Vod},
        {QStringLiteral("vod2"), Orv::Key_Vod},
        {QStringLiteral("favorites"), Qt::Key_Favorites},
        {QStringLiteral("info"), Orv::Key_Info},
        {QStringLiteral("settings"), Orv::Key_Settings},
        {QStringLiteral("profile"), Orv::Key_Profile},
        {QStringLiteral("toggle"), Orv::Key_Toggle},
        {QStringLiteral("back"), Orv::Key_Back},
        {QStringLiteral("screen_size"), Orv::Key_ScreenSize},
    };
    return names;
}

const char s_ctorSignature[] =
    "OrvSettingsResetController::OrvSettingsResetController(QVector<QString>, int, int, int, QObject*)";

} // namespace

OrvSettingsResetController::OrvSettingsResetController(const QVector<QString> &keyNames, int windowStartMs, int windowEndMs,
                                                       int holdDurationMs, QObject *parent)
    : QObject(parent)
    , m_windowStart(windowStartMs)
    , m_windowEnd(windowEndMs)
    , m_holdDuration(holdDurationMs)
    , m_pressTime(0)
{
    qDebug() << s_ctorSignature << "start:" << windowStartMs << "stop:" << windowEndMs << "duration:" << holdDurationMs;
    for (const QString &name : keyNames) {
        const int code = parseKey(name);
        if (code != Qt::Key_unknown)
            m_resetKeys.append(code);
        qDebug() << s_ctorSignature << "key name:" << name << "key code:" << code;
    }
    if (!m_resetKeys.isEmpty())
        m_clock.start();
    QTimer::singleShot(m_windowStart, this, &OrvSettingsResetController::onStartWaitResetKey);
    QTimer::singleShot(m_windowEnd, this, &OrvSettingsResetController::onStopWaitResetKey);
    connect(this, &OrvSettingsResetController::resetSettings, this, &OrvSettingsResetController::onResetSettings);
}

OrvSettingsResetController::~OrvSettingsResetController() = default;

int OrvSettingsResetController::parseKey(const QString &name)
{
    return keyNames().value(name, Qt::Key_unknown);
}

void OrvSettingsResetController::keyPressed(int key, bool autoRepeat)
{
    if (!m_clock.isValid())
        return;
    const qint64 t = elapsedMs();
    if (t < m_windowStart || t > m_windowEnd)
        return;
    if (!m_resetKeys.contains(key))
        return;
    if (!autoRepeat) {
        m_pressTime = t;
        return;
    }
    if (t - m_pressTime < m_holdDuration)
        return;
    Q_EMIT resetSettings();
    onStopWaitResetKey();
}

qint64 OrvSettingsResetController::elapsedMs() const
{
    return m_clock.elapsed();
}

void OrvSettingsResetController::onResetSettings()
{
    qDebug() << "virtual void OrvSettingsResetController::onResetSettings()";
    OrvStb *stb = nullptr;
    if (OrvApplication *app = OrvApplication::instance())
        stb = app->stb();
    if (!stb)
        stb = OrvStb::instance();
    if (stb)
        stb->resetSettings();
}

void OrvSettingsResetController::onStartWaitResetKey()
{
    Q_EMIT startWaitResetKey();
    qDebug() << "virtual void OrvSettingsResetController::onStartWaitResetKey()";
}

void OrvSettingsResetController::onStopWaitResetKey()
{
    qDebug() << "virtual void OrvSettingsResetController::onStopWaitResetKey()";
    m_clock.invalidate();
    Q_EMIT stopWaitResetKey();
}

#include "moc_orvsettingsresetcontroller.cpp"
