#include "infrastructure/helpers/orvapphelpers.h"

#include "core/orvapplication.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "storage/orvtaginfo.h"
#include "infrastructure/helpers/orvunithelpers.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QObject>

QString serviceAccountNumber()
{
    OrvPlatformClient *client = OrvPlatformClient::instance();
    return client ? client->accountNumber() : QString();
}

bool isAccountActive()
{
    OrvPlatformClient *client = OrvPlatformClient::instance();
    return client && client->accountState() == OrvPlatformClient::Active;
}

QString channelLogo2(const OrvDataStorageItem &channel)
{
    const QString logo2 = channel.valueAsString("logo2");
    return logo2.isEmpty() ? channel.valueAsString("logo") : logo2;
}

QString genreNameListToString(const QStringList &names)
{
    return names.join(QLatin1String(", "));
}

bool uniqueConnect(const QObject *sender, const char *signal, const QObject *receiver, const char *slot)
{
    if (!sender || !signal || !receiver || !slot)
        return false;
    return bool(QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection));
}

void leaveHourGlassStateIfNeeded()
{
    if (orvApp && orvApp->isRCUSuspended())
        orvApp->leaveHourGlassState();
}

QString Helpers::localizedLongDayName(const QDateTime &dateTime)
{
    const QLocale locale = orvApp ? orvApp->locale() : QLocale();
    QString name = locale.toString(dateTime, QStringLiteral("dddd"));
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QString Helpers::localizedDateText(unsigned int time)
{
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(qint64(time));
    return dateTime.toString(QStringLiteral("dd/MM   ")) + localizedLongDayName(dateTime);
}

QVariant Helpers::extractDataFromTagInfo(int role, const OrvTagInfo &tags)
{
    switch (role) {
    case Qt::DisplayRole: return tags.titleOrFileName();
    case 544: return int(tags.type());
    case 557: return convertIntSizeToText(QFileInfo(tags.filePath()).size(), true);
    case 562: return tags.artist();
    case 563: return tags.album();
    case 564: return tags.title();
    case 565: return tags.genre();
    case 566: return tags.year();
    case 568: return tags.track();
    default: return QVariant();
    }
}
