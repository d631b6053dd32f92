#include "app/core/datamodules.h"

#include "account/sdppreferences.h"
#include "account/sdptextevents.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/paymentsystemaccess.h"
#include "app/core/timezonescontroller.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvkaraokecatalogue.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdplocations.h"
#include "platform/typed/sdppurchasemodule.h"
#include "tvscreens/genreepg/genreepg.h"

namespace Zu {

DataModules::DataModules() = default;

DataModules::~DataModules()
{
    clearAssetQualities();
}

void DataModules::create(OrvSDP *sdp, ApplicationContext *context)
{
    if (sdp) {
        m_timezones.reset(new TimezonesController(sdp));
        OrvSDPBTVModule *tv = context ? context->tvModule() : nullptr;
        m_footballEpg.reset(new GenreEpg(sdp, tv));
        m_olympicEpg.reset(new GenreEpg(sdp, tv));
    }
    m_gateway = sdp ? sdp->gateway() : nullptr;
    m_barkerEpg.reset(new Orv::BarkerEpgContainer);
    if (!m_gateway)
        return;
    m_myDevicesGroup.reset(new Orv::MyDevicesGroup(m_gateway));
    m_bonuses.reset(new Orv::SdpBonuses(m_gateway));
    m_franchiseModule.reset(new Sdp::FranchiseModule(m_gateway, Sdp::PurchaseModule::instance()));
    m_locations.reset(new Sdp::Locations(m_gateway));
    m_textEvents.reset(new Sdp::TextEvents(m_gateway));
    m_preferences.reset(new Sdp::Preferences(sdp));
}

void DataModules::init()
{
    if (Orv::SdpKaraokeModule *module = karaoke())
        module->songs()->setupSongReader();
}

void DataModules::load()
{
    if (Orv::SdpKaraokeModule *module = karaoke())
        module->reload();
    if (m_timezones)
        m_timezones->load();
    if (m_myDevicesGroup)
        m_myDevicesGroup->load();
    if (m_gateway) {
        // A reload replaces the earlier answer.
        clearAssetQualities();
        m_gateway->loadAssetQualities(&m_assetQualities);
    }
    if (m_bonuses) {
        m_bonuses->enqueueReloadingOfOptionsAfterBalance();
        m_bonuses->reloadBalance();
    }
    if (m_textEvents) {
        if (m_textEventsLoaded)
            m_textEvents->reload();
        else
            m_textEvents->load();
        m_textEventsLoaded = true;
    }
    if (m_preferences)
        m_preferences->load();
    if (PaymentSystemAccess *payments = PaymentSystemAccess::instance())
        payments->checkAvailability();
    if (CardPaymentAccess *cards = CardPaymentAccess::instance())
        cards->checkAvailability();
}

Sdp::BackendGateway *DataModules::backendGateway() const
{
    return m_gateway;
}

GenreEpg *DataModules::footballEpg() const
{
    return m_footballEpg.get();
}

GenreEpg *DataModules::olympicEpg() const
{
    return m_olympicEpg.get();
}

Orv::BarkerEpgContainer *DataModules::barkerEpg() const
{
    return m_barkerEpg.get();
}

Orv::SdpKaraokeModule *DataModules::karaoke() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->karaokeModule() : nullptr;
}

Orv::MyDevicesGroup *DataModules::myDevicesGroup() const
{
    return m_myDevicesGroup.get();
}

QVector<Orv::SdpAssetQuality *> *DataModules::assetQualities()
{
    return &m_assetQualities;
}

Orv::SdpBonuses *DataModules::bonuses() const
{
    return m_bonuses.get();
}

Sdp::FranchiseModule *DataModules::franchiseModule() const
{
    return m_franchiseModule.get();
}

Sdp::Locations *DataModules::locations() const
{
    return m_locations.get();
}

Sdp::TextEvents *DataModules::textEvents() const
{
    return m_textEvents.get();
}

Sdp::Preferences *DataModules::preferences() const
{
    return m_preferences.get();
}

TimezonesController *DataModules::timezones() const
{
    return m_timezones.get();
}

CardPaymentService *DataModules::cardPaymentService() const
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->cardPaymentService() : nullptr;
}

void DataModules::clearAssetQualities()
{
    qDeleteAll(m_assetQualities);
    m_assetQualities.clear();
}

} // namespace Zu
