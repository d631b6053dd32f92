#include "app/core/timezonescontroller.h"

#include "app/core/timezonescontroller_p.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QRegularExpression>
#include <QtNetwork/QNetworkReply>

namespace {
const char s_timezonesTag[] = "TIMEZONE_CONTROLLER:";
const QString s_listPath = QStringLiteral("timezones/timezone_ru.csv");
const QString s_registryKey = QStringLiteral("timezoneCity");
// Longer than any zone of the zone database, short enough for any device.
const int s_maxZoneLength = 64;
} // namespace

namespace Zu {

const QString TimezonesController::AutoTimezone = QStringLiteral("Auto");

void TimezonesControllerPrivate::parseTimezonesCsv(QIODevice *device)
{
    cities.clear();
    while (!device->atEnd()) {
        const QByteArray raw = device->readLine();
        if (raw.isEmpty())
            break;
        const QStringList fields = QString::fromUtf8(raw).trimmed().split(QLatin1Char('|'));
        if (fields.size() < 3)
            continue;
        cities.append(qMakePair(fields.at(0), fields.at(1) + QLatin1Char(' ') + fields.at(2)));
    }
}

TimezonesController::TimezonesController(OrvSDP *sdp) : d(new TimezonesControllerPrivate)
{
    d->registry = OrvRegistry::instance();
    d->stb = OrvStb::instance();
    d->sdp = sdp;
}

TimezonesController::~TimezonesController() = default;

bool TimezonesController::isAcceptableZone(const QString &zone)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    return !zone.isEmpty() && zone.size() <= s_maxZoneLength && pattern.match(zone).hasMatch();
}

void TimezonesController::load()
{
    if (!d->sdp)
        return;
    QNetworkReply *reply = d->sdp->getFromSDP(s_listPath, false);
    if (reply)
        connect(reply, &QNetworkReply::finished, this, &TimezonesController::onTimezonesLoaded);
}

void TimezonesController::onTimezonesLoaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_timezonesTag << "Error loading timezones from server:" << reply->errorString();
    } else {
        d->parseTimezonesCsv(reply);
    }
    reply->deleteLater();
}

void TimezonesController::setPreauthTimezone(const QString &zone)
{
    d->preauthTimezone = zone;
}

QString TimezonesController::currentTimezone() const
{
    const QString saved = d->registry ? d->registry->value(s_registryKey).toString() : QString();
    return saved.isEmpty() ? AutoTimezone : saved;
}

TimezonesController::Cities TimezonesController::timezoneCities() const
{
    return d->cities;
}

void TimezonesController::updateStbTimezone()
{
    if (!d->stb || !d->registry)
        return;
    if (!d->registry->value(s_registryKey).toString().isEmpty())
        return;
    QString zone = d->preauthTimezone;
    if (zone.isEmpty() && d->sdp)
        zone = d->sdp->account().timeZone;
    if (zone.isEmpty() || zone == d->stb->currentTZ())
        return;
    if (!isAcceptableZone(zone)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_timezonesTag << "refused a network time zone that is not a zone name";
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_timezonesTag << "set TZ from network data, don't save to registry" << zone;
    d->stb->setTZ(zone, false);
    if (orvApp)
        orvApp->registerUserActivityTime();
}

void TimezonesController::setTimezone(const QString &zone)
{
    if (!d->stb || !d->registry)
        return;
    if (zone != AutoTimezone && !isAcceptableZone(zone)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_timezonesTag << "refused a chosen time zone that is not a zone name";
        return;
    }
    const QString saved = d->registry->value(s_registryKey).toString();
    if (d->stb->currentTZ() == zone) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_timezonesTag << "given timezone already set" << zone;
        if (saved != zone)
            saveUserTZ(zone);
    } else if (zone == AutoTimezone) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common)
            << s_timezonesTag << "Automatic timezone set selected - remove registry value if present.";
        if (!saved.isEmpty()) {
            OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_timezonesTag << "Current registry TZ value will be removed" << saved;
            d->registry->remove(s_registryKey, OrvRegistry::Persistent);
            d->registry->flush();
        }
        d->stb->setTZ(QString(), true);
        updateStbTimezone();
    } else if (d->stb->setTZ(zone, true) == OrvStb::NoError) {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << s_timezonesTag << "Set new timezone and save to registry" << zone;
        saveUserTZ(zone);
    }
}

void TimezonesController::saveUserTZ(const QString &zone)
{
    if (!d->registry)
        return;
    d->registry->setValue(s_registryKey, zone, OrvRegistry::Persistent);
    d->registry->flush();
}

} // namespace Zu

#include "moc_timezonescontroller.cpp"
