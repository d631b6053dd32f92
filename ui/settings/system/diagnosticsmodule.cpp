#include "settings/system/diagnosticsmodule.h"

#include "app/core/applicationcontext.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "player/orvplayer.h"
#include "settings/system/diagnosticswidnow.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QPointer>

namespace Zu {

namespace {

const char s_timeFormat[] = "hh:mm:ss dd.MM.yy";

QString diagnosticsText(const char *id)
{
    return QCoreApplication::translate("Zu::DiagnosticsModule", id);
}

} // namespace

class DiagnosticsModulePrivate
{
public:
    // The services as the program has them now: the client and the device
    // may come later than the module.
    void takeServices()
    {
        ApplicationContext *context = appContext();
        if (!sdp)
            sdp = context ? context->sdp() : OrvSDP::instance();
        if (!stb)
            stb = context ? context->stb() : OrvStb::instance();
        if (!player)
            player = OrvPlayer::player();
    }

    void diagnose();

    QPointer<OrvSDP> sdp;
    QPointer<OrvStb> stb;
    QPointer<OrvPlayer> player;
    QPointer<DiagnosticsWidnow> window;
};

void DiagnosticsModulePrivate::diagnose()
{
    takeServices();
    const QString mac = stb ? stb->macAddress() : QString();
    const QString model = stb ? stb->modelName() : QString();
    const QString firmware = stb ? stb->currentFirmwareVersion() : QString();
    const QString san = sdp ? sdp->account().serviceAccountNumber : QString();
    const QString location = sdp ? sdp->account().locationId : QString();

    QString text = diagnosticsText(QT_TRANSLATE_NOOP("Zu::DiagnosticsModule",
                                                     "TIME_%1_MAC_%2_SAN_%3_STB_NAME_%4_APP_VERSION_%5_LOCATION_%6"))
                       .arg(orv_currentDateTime().toString(QLatin1String(s_timeFormat)), mac, san, model, firmware,
                            location);

    OrvPlayer::StreamStatistics statistics;
    OrvPlayer::zeroStreamStatistics(&statistics);
    if (player)
        player->acquireStreamStatistics(&statistics);
    const OrvPlayer::StreamStatistics::Hls &hls = statistics.hls;
    const QString speed =
        diagnosticsText(QT_TRANSLATE_NOOP("Zu::DiagnosticsModule", "%1_KBIT/S")).arg(hls.chunkSpeed / 1000);
    text += QLatin1String("\n\n")
        + diagnosticsText(QT_TRANSLATE_NOOP("Zu::DiagnosticsModule", "PL_%1_%2_CHILD_PL_%3_%4_CHUNK_%5_%6_%7"))
              .arg(hls.playlistIp, hls.playlistUrl.toString(), hls.childPlaylistIp, hls.childPlaylistUrl.toString(),
                   hls.chunkIp, hls.chunkUrl.toString(), speed);

    OrvPlayer::RequestError lastError;
    const QList<OrvPlayer::RequestError> errors = player ? player->requestErrors() : QList<OrvPlayer::RequestError>();
    const uint errorTime = errors.isEmpty() ? 0 : uint(errors.last().timestamp / 1000);
    if (!errors.isEmpty()) {
        lastError = errors.last();
        const QString when = QDateTime::fromSecsSinceEpoch(errorTime).toString(QLatin1String(s_timeFormat));
        text += QLatin1String("\n\n")
            + diagnosticsText(QT_TRANSLATE_NOOP("Zu::DiagnosticsModule", "TIME_%1_URL_%2_DESCRIPTION_%3"))
                  .arg(when, lastError.url.toString(), lastError.description);
    }
    if (window)
        window->setText(text);

    const QString request = OrvSDPAPI::TerminalTrace::post(
        uint(orv_currentSecsSinceEpoch()), model, firmware, location, hls.playlistIp, hls.playlistUrl, hls.childPlaylistIp,
        hls.childPlaylistUrl, hls.chunkIp, hls.chunkUrl, hls.chunkSpeed, errorTime, lastError.url, lastError.description);
    if (sdp)
        sdp->sendCommand(request);
}

DiagnosticsModule::DiagnosticsModule(QObject *parent) : OrvApplicationModule(parent), d(new DiagnosticsModulePrivate)
{
    setLogTag("DIAGNOSTICS_MODULE");
    d->takeServices();
}

DiagnosticsModule::~DiagnosticsModule() = default;

DiagnosticsWidnow *DiagnosticsModule::window() const
{
    return d->window;
}

void DiagnosticsModule::onInitView(QWidget *parent)
{
    auto *window = new DiagnosticsWidnow(parent);
    d->window = window;
    window->resize(window->sizeHint());
    setCustomAlignment(window, Qt::AlignCenter);
    setFocusInSubWindow(window);
    setView(window);
}

void DiagnosticsModule::onActivate()
{
    d->diagnose();
}

} // namespace Zu

#include "moc_diagnosticsmodule.cpp"
