// The interface language, which follows the current profile, and the
// weather city check at the end of the start chain.
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/timezonescontroller.h"
#include "app/hotelextensions.h"
#include "app/orvzuuibase.h"
#include "app/translationfiles.h"
#include "catalogue/accountwindowfactory.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace {

// Sent to every module when the language changes; the module base answers
// it with updateTranslatedText().
const QEvent::Type s_localeLanguageEvent = QEvent::User;
const QString s_localeTownSelect = QStringLiteral("TownSelect");

OrvUserProfileEngine *localeProfileEngine(OrvSDP *sdp)
{
    return sdp ? qobject_cast<OrvUserProfileEngine *>(sdp->profiles()) : nullptr;
}

} // namespace

namespace Zu {

bool ApplicationControllerPrivate::setupLocale(const QLocale &locale)
{
    const QLocale current = orvApp ? orvApp->locale() : QLocale();
    if (current.language() == locale.language() && current.territory() == locale.territory()
        && current.numberOptions() == locale.numberOptions()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "Try to set same local, call will be ignored";
        return false;
    }
    // Qt makes the "C" locale of a name it does not know ("_", "xx_YY"):
    // no language to show.
    const QString code = locale.language() == QLocale::C ? QString() : languageCodeOf(locale.name());
    if (code.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << locale.name() << "locale is wrong";
        return false;
    }
    if (OrvStb *stb = OrvStb::instance())
        stb->setKeyboardLayout(code.toUpper());
    QLocale::setDefault(locale);
    if (orvApp) {
        orvApp->setLocale(locale);
        orvApp->removeAdditionalTranslations();
        orvApp->addTranslator(interfaceTranslationFile(code));
    }
    if (hotelExtensions)
        hotelExtensions->loadTranslationIfNeeded(code);
    return true;
}

void ApplicationControllerPrivate::applyTemporaryLanguage()
{
    OrvUserProfileEngine *profiles = localeProfileEngine(context ? context->sdp() : nullptr);
    if (!profiles || temporaryLocaleName.isEmpty() || temporaryLocaleName == profiles->localeName())
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Set temporary language as primary for current profile:"
                                              << temporaryLocaleName << "Previous lang:" << profiles->localeName();
    profiles->setLocaleName(temporaryLocaleName);
    if (OrvUserProfile *current = profiles->currentProfile())
        current->flush();
}

void ApplicationControllerPrivate::updateLanguageInterface()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "no localized images to invalidate in the program yet";
    if (OrvZuStandardButtons *buttons = OrvZuStandardButtons::instance())
        buttons->reTranslate();
    const QStringList names = moduleController->moduleNames();
    for (const QString &name : names) {
        // A module may go while another one handles the event.
        QPointer<OrvApplicationModule> each = module(name);
        if (!each)
            continue;
        QEvent event(s_localeLanguageEvent);
        QCoreApplication::sendEvent(each, &event);
    }
    OrvZuUIDialogs::retranslateDialogs();
    if (loginDialog)
        setupAuthorizationDialog(loginDialog);
    initModulesToolTip();
    retranslateUI();
}

bool ApplicationControllerPrivate::weatherCityNeedsChoice(const QVariant &value, const QList<int> &cityIds,
                                                         const QString &locationId)
{
    bool isInt = false;
    const int city = value.toString().trimmed().toInt(&isInt);
    if (!value.isValid() || !isInt) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "registry value \"weatherCity\" is invalid:" << value.toString();
        return true;
    }
    if (!cityIds.contains(city)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "weatherCity" << city << "is not presented in current MRF:" << locationId;
        return true;
    }
    return false;
}

void ApplicationControllerPrivate::checkCity()
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const OrvZuAppConfig config(OrvConfig::instance(), OrvStb::instance(), sdp);
    bool needed = false;
    if (config.featureEnabled(OrvZuAppConfig::Weather)) {
        OrvRegistry *registry = OrvRegistry::instance();
        OrvSDPCityDictionary *cities = sdp ? sdp->cityDictionary() : nullptr;
        needed = weatherCityNeedsChoice(registry ? registry->value(QStringLiteral("weatherCity")) : QVariant(),
                                        cities ? cities->citiesIds() : QList<int>(),
                                        sdp ? sdp->account().locationId : QString());
    }
    TimezonesController *timezones = dataModules.timezones();
    if (needed) {
        if (!moduleController->activateInQueue(s_localeTownSelect, QString()))
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "town choice not shown:" << s_localeTownSelect;
        if (timezones)
            timezones->updateStbTimezone();
        return;
    }
    if (OrvApplicationModule *townSelect = moduleController->takeModule(s_localeTownSelect))
        townSelect->deleteLater();
    if (timezones)
        timezones->updateStbTimezone();
}

void ApplicationController::setLocale(const QString &localeName)
{
    Q_D(ApplicationController);
    if (localeName.isEmpty())
        return;
    const QLocale locale(localeName);
    if (!d->setupLocale(locale))
        return;
    d->window->setLocale(locale);
    if (OrvUserProfileEngine *profiles = localeProfileEngine(d->context ? d->context->sdp() : nullptr))
        profiles->setLocaleName(localeName);
}

void ApplicationController::onCurrentProfileChanged()
{
    Q_D(ApplicationController);
    // The social-network module hears of the change from the profiles itself.
    if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance())
        messages->onCurrentProfileChanged();
    if (OrvUserProfileEngine *profiles = localeProfileEngine(d->context ? d->context->sdp() : nullptr))
        setLocale(profiles->localeName());
    // The new profile's levels and features decide whether what plays may go on.
    d->updatePlayerStateToMediaRestrictions();
}

void ApplicationController::onLanguageSelected(const QLocale &tempLocale)
{
    Q_D(ApplicationController);
    d->temporaryLocaleName = tempLocale.name();
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Use language for temporary purpose:" << d->temporaryLocaleName;
    if (d->setupLocale(tempLocale))
        d->window->setLocale(tempLocale);
    d->continueAfterOffer();
}

} // namespace Zu
