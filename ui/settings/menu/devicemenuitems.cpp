#include "settings/menu/devicemenuitems.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/timezonescontroller.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "models/orvsocialmodelsource.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtCore/QVariantHash>

#include <climits>
#include <QtNetwork/QHostAddress>

namespace {

const QString DeviceItemsRussianTitle = QStringLiteral("Русский");
const QString DeviceItemsEnglishTitle = QStringLiteral("English");

SimpleMenuItem *deviceItemsInfoRow(const QString &title, const QString &value)
{
    auto *item = new SimpleMenuItem(title);
    item->value = value;
    return item;
}

QString deviceItemsAddress(const QHostAddress &address)
{
    return address.isNull() ? QString() : address.toString();
}

} // namespace

void addAboutItems(MenuItemBase *parent, OrvSDP *sdp)
{
    if (!parent)
        return;
    OrvStb *stb = OrvStb::instance();
    const QString iface = stb ? stb->defaultNetworkInterface() : QString();
    const QList<QHostAddress> dns = stb ? stb->dns() : QList<QHostAddress>();
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("DNS"), dns.isEmpty() ? QString() : deviceItemsAddress(dns.first())));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("IP"), stb ? deviceItemsAddress(stb->ipAddress(iface)) : QString()));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("MASK_LABEL"), stb ? deviceItemsAddress(stb->netMask(iface)) : QString()));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("GATEWAY_LABEL"), stb ? deviceItemsAddress(stb->gateway(iface)) : QString()));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("MAC"), stb ? stb->macAddress() : QString()));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("VERSION"), stb ? stb->currentFirmwareVersion() : QString()));
    parent->appendRow(deviceItemsInfoRow(QStringLiteral("ACTIVATION_NUMBER_LABEL"), sdp ? sdp->account().activationNumber : QString()));
    // A box that cannot tell how long it has run shows no row rather than a zero.
    const qint64 uptime = stb ? stb->uptime() : 0;
    if (uptime > 0)
        parent->appendRow(deviceItemsInfoRow(QStringLiteral("UPTIME"), formatDuration(int(qMin<qint64>(uptime, qint64(INT_MAX)))).trimmed()));
}

AboutMenuItem::AboutMenuItem(const QString &title, OrvSDP *sdp) : MenuItemBase(title), sdp(sdp) { }

bool AboutMenuItem::onActivate()
{
    clearRows();
    addAboutItems(this, sdp);
    return true;
}

// ---- internal disk --------------------------------------------------------------

HddStatusMenuItem::HddStatusMenuItem(const QString &title) : MenuItemBase(title)
{
    refresh();
}

bool HddStatusMenuItem::setData(const QVariant &)
{
    return false;
}

void HddStatusMenuItem::refresh()
{
    if (!currentOperation.isEmpty())
        value = currentOperation;
    else if (!Helpers::internalDiskPath().isEmpty())
        value = QCoreApplication::translate("QObject", "OK");
    else
        value = QCoreApplication::translate("HddStatusMenuItem", "INVALID");
}

void HddStatusMenuItem::setCurrentOperation(const QString &operation)
{
    currentOperation = operation;
    refresh();
}

// ---- outputs ----------------------------------------------------------------------

VideoOutputMenuItem::VideoOutputMenuItem(const OrvVideoOutput &output, bool current)
    : MenuItemBase(output.displayName(), int(output.type()))
    , output(output)
{
    if (current)
        value = MenuItemBase::Current;
}

bool VideoOutputMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    notityToAll(VideoOutputChanged);
    return true;
}

void VideoOutputMenuItem::onNotification(NotificationEvent event)
{
    if (event != VideoOutputChanged)
        return;
    // The output entries below "RESOLUTION" only hold the modes.
    if (id == QVariant(34))
        return;
    OrvStb *stb = OrvStb::instance();
    value = stb && output == stb->selectedJointOutputInterface() ? MenuItemBase::Current : QString();
}

OutputResolutionMenuItem::OutputResolutionMenuItem(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool current,
                                                   OrvZuSettingsFacade *settings)
    : MenuItemBase(OrvStb::outputModeToDetailString(mode))
    , output(output)
    , mode(mode)
    , settings(settings)
{
    QVariantHash hash;
    hash.insert(QStringLiteral("outType"), int(output.type()));
    hash.insert(QStringLiteral("outMode"), int(mode));
    id = hash;
    if (current)
        value = MenuItemBase::Current;
}

bool OutputResolutionMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    notityToAll(VideoOutputChanged);
    return true;
}

void OutputResolutionMenuItem::onNotification(NotificationEvent event)
{
    if (event != VideoOutputChanged)
        return;
    int currentType = 0;
    OrvStb::OutputMode currentMode = OrvStb::OutputModeNull;
    if (settings) {
        const OrvZuSettingsFacade::VideoOutParams params = settings->currentVideoOutParams();
        currentType = params.first;
        currentMode = params.second;
    } else if (OrvStb *stb = OrvStb::instance()) {
        currentType = stb->selectedJointOutputInterface().type();
        currentMode = stb->currentOutputMode(output);
    }
    if (output.type() != currentType)
        return;
    value = mode == currentMode ? MenuItemBase::Current : QString();
}

AspectRatioMenuItem::AspectRatioMenuItem() : MenuItemBase(QString()) { }

bool AspectRatioMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    notityToAll(AspectRatioChanged);
    return true;
}

void AspectRatioMenuItem::onNotification(NotificationEvent event)
{
    if (event != AspectRatioChanged)
        return;
    OrvPlayer *player = OrvPlayer::player();
    value = player && player->aspectRatio() == ratio ? MenuItemBase::Current : QString();
}

OutputAspectRatioMenuItem::OutputAspectRatioMenuItem() : MenuItemBase(QString()) { }

bool OutputAspectRatioMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    if (OrvStb *stb = OrvStb::instance())
        stb->setOutputAspectRatio(ratio);
    notityToAll(OutputAspectRatioChanged);
    value = MenuItemBase::Current;
    return true;
}

void OutputAspectRatioMenuItem::onNotification(NotificationEvent event)
{
    if (event == OutputAspectRatioChanged)
        value.clear();
}

RFChannelMenuItem::RFChannelMenuItem() : MenuItemBase(QString()) { }

bool RFChannelMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    if (OrvStb *stb = OrvStb::instance())
        stb->rf_setChannel(channel.channel);
    notityToAll(RfChannelChanged);
    return true;
}

void RFChannelMenuItem::onNotification(NotificationEvent event)
{
    if (event == RfChannelChanged)
        refreshInfoValue();
}

void RFChannelMenuItem::refreshInfoValue()
{
    OrvStb *stb = OrvStb::instance();
    value = stb && stb->rf_channel() == channel.channel ? MenuItemBase::Current : QString();
}

// ---- languages --------------------------------------------------------------------

LanguageMenuItem::LanguageMenuItem() : MenuItemBase(QString()) { }

void LanguageMenuItem::refresh()
{
    const QList<MenuItemBase *> languages = children;
    value.clear();
    for (MenuItemBase *child : languages) {
        child->refresh();
        if (child->value == MenuItemBase::Current)
            value = child->title;
    }
}

TimezoneMenuItem::TimezoneMenuItem() : MenuItemBase(QStringLiteral("TIMEZONE_CITIES"), 14) { }

void TimezoneMenuItem::refresh()
{
    Zu::ApplicationContext *context = appContext();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    Zu::TimezonesController *zones = modules ? modules->timezones() : nullptr;
    QString zone = zones ? zones->currentTimezone() : QString();
    // Without a choice the device keeps the zone the platform gave it.
    if (zone.isEmpty() || zone == Zu::TimezonesController::AutoTimezone) {
        OrvStb *stb = OrvStb::instance();
        zone = stb ? stb->currentTZ() : QString();
    }
    value = zone.isEmpty() ? QStringLiteral("AUTO") : zone;
    if (!zones)
        return;
    const Zu::TimezonesController::Cities cities = zones->timezoneCities();
    for (const auto &city : cities) {
        if (city.first == zone) {
            value = city.second;
            return;
        }
    }
}

LanguageSubMenuItem::LanguageSubMenuItem(const QLocale &locale) : MenuItemBase(QString())
{
    if (locale.language() == QLocale::Russian)
        title = DeviceItemsRussianTitle;
    else if (locale.language() == QLocale::English)
        title = DeviceItemsEnglishTitle;
}

QLocale LanguageSubMenuItem::getLocale() const
{
    if (title == DeviceItemsRussianTitle)
        return QLocale(QLocale::Russian, QLocale::AnyTerritory);
    if (title == DeviceItemsEnglishTitle)
        return QLocale(QLocale::English, QLocale::AnyTerritory);
    return QLocale();
}

void LanguageSubMenuItem::refresh()
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    QString name = engine ? engine->localeName() : QString();
    if (name.isEmpty() && OrvConfig::instance())
        name = OrvConfig::instance()->value(QStringLiteral("Profile"), QStringLiteral("locale")).toString();
    // Languages match, whatever the country; a name Qt does not know reads
    // as the C locale and marks nothing.
    const QLocale wanted(name);
    const bool known = !name.isEmpty() && wanted.language() != QLocale::C && wanted.language() != QLocale::AnyLanguage;
    value = known && wanted.language() == getLocale().language() && !title.isEmpty() ? MenuItemBase::Current : QString();
}

bool LanguageSubMenuItem::setData(const QVariant &)
{
    if (!value.isEmpty())
        return false;
    if (OrvUserProfileEngine *engine = OrvUserProfileEngine::instance()) {
        engine->switchLanguage(getLocale().name());
        if (OrvUserProfile *current = engine->currentProfile())
            current->flush();
    }
    if (parent)
        parent->notifyToChildren(LanguageChanged);
    return true;
}

void LanguageSubMenuItem::onNotification(NotificationEvent event)
{
    if (event != LanguageChanged)
        return;
    value.clear();
    refresh();
}

// ---- social networks ------------------------------------------------------------------

SocialNetworkMenuItem::SocialNetworkMenuItem() : MenuItemBase(QStringLiteral("SOCIAL_NETWORK")) { }

void SocialNetworkMenuItem::refresh()
{
    OrvSocialModelSource *social = OrvSocialModelSource::instance();
    QStringList active;
    QList<MenuItemBase *> pending = children;
    while (social && !pending.isEmpty()) {
        MenuItemBase *item = pending.takeFirst();
        auto *account = dynamic_cast<SocialAccountSubMenuItem *>(item);
        if (account && social->isNetworkActive(account->network))
            active << QCoreApplication::translate("OrvSettingsModel", account->title.toUtf8().constData());
        pending = item->children + pending;
    }
    value = active.isEmpty() ? QStringLiteral("NO_ACTIVE_NETWORKS") : active.join(QStringLiteral(", "));
}

SocialAccountSubMenuItem::SocialAccountSubMenuItem(const QString &title, int network)
    : MenuItemBase(title, QStringLiteral("DEACTIVATE_NETWORK?id=%1").arg(network))
    , network(network)
{ }

bool SocialAccountSubMenuItem::setData(const QVariant &)
{
    OrvSocialModelSource *social = OrvSocialModelSource::instance();
    if (!social)
        return false;
    if (!social->isNetworkActive(network)) {
        social->activateNetwork(network);
    } else if (OrvNotificationEngine *notifications = OrvNotificationEngine::instance()) {
        notifications->addConfirmNotification(QCoreApplication::translate("QObject", "DEACTIVATE_SOCIAL_NETWORK_HEADER"),
                                              QCoreApplication::translate("QObject", "DEACTIVATE_SOCIAL_NETWORK_TEXT"),
                                              id.toString(), social, QByteArrayLiteral("processCommand"), false);
    }
    refresh();
    return true;
}

void SocialAccountSubMenuItem::refresh()
{
    OrvSocialModelSource *social = OrvSocialModelSource::instance();
    value = social && social->isNetworkActive(network) ? QStringLiteral("ACTIVE") : QStringLiteral("NOT_ACTIVE");
}

SocialFeedbackSubMenuItem::SocialFeedbackSubMenuItem(const QString &title, int network) : MenuItemBase(title), network(network) { }

bool SocialFeedbackSubMenuItem::setData(const QVariant &)
{
    OrvSocialModelSource *social = OrvSocialModelSource::instance();
    if (!social)
        return false;
    social->toggleFeedback(network);
    refresh();
    return true;
}

void SocialFeedbackSubMenuItem::refresh()
{
    OrvSocialModelSource *social = OrvSocialModelSource::instance();
    value = social && social->isEnabledFeedback(network) ? QStringLiteral("YES") : QStringLiteral("NO");
}

InternalNetworkSubMenuItem::InternalNetworkSubMenuItem(const QString &title) : MenuItemBase(title) { }

QVariant InternalNetworkSubMenuItem::editValue() const
{
    return value;
}

bool InternalNetworkSubMenuItem::setData(const QVariant &newValue)
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    OrvUserProfile *current = engine ? engine->currentProfile() : nullptr;
    if (!current)
        return false;
    const QString previous = current->nickname();
    current->setNickname(newValue.toString());
    if (!current->flush()) {
        // The platform keeps the old nickname; so does the profile.
        current->setNickname(previous);
        current->clearUpdatedValuesStatus(OrvUserProfile::Nickname);
        return false;
    }
    value = current->nickname();
    return true;
}

void InternalNetworkSubMenuItem::refresh()
{
    OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    OrvUserProfile *current = engine ? engine->currentProfile() : nullptr;
    value = current ? current->nickname() : QString();
}

// ---- receipts -------------------------------------------------------------------------

ReceiptOptionsMenuItem::ReceiptOptionsMenuItem(const QString &title, const QVariant &id) : MenuItemBase(title, id) { }

QVariant ReceiptOptionsMenuItem::editValue() const
{
    return value == hint ? QString(QLatin1String("")) : value;
}

bool ReceiptOptionsMenuItem::setData(const QVariant &newValue)
{
    const QString text = newValue.toString();
    value = text.isEmpty() ? hint : text;
    return true;
}

QVariant ReceiptOptionsMenuItem::data()
{
    return editValue();
}
