#ifndef DATAMODULES_H
#define DATAMODULES_H

#include <QtCore/QVector>

#include <memory>

class OrvSDP;

namespace Orv {
class BarkerEpgContainer;
class MyDevicesGroup;
class SdpBonuses;
class SdpKaraokeModule;
struct SdpAssetQuality;
} // namespace Orv

namespace Sdp {
class BackendGateway;
class FranchiseModule;
class Locations;
class Preferences;
class TextEvents;
} // namespace Sdp

namespace Zu {

class ApplicationContext;
class CardPaymentService;
class GenreEpg;
class TimezonesController;

// The platform-backed data objects of one application controller, created
// after the controller's own services and loaded by the start chain. The
// holder owns every module it creates; none has a Qt parent.
class DataModules
{
public:
    DataModules();
    ~DataModules();

    // Without the client's typed gateway nothing is created.
    void create(OrvSDP *sdp, ApplicationContext *context);
    void init();
    // Starts the first load of each module; results arrive through each
    // module's own signals.
    void load();

    Sdp::BackendGateway *backendGateway() const;
    // Empty until the live-TV screens fill it; made with any client.
    Orv::BarkerEpgContainer *barkerEpg() const;
    // The program's karaoke data module (made by the composition root, which
    // owns it); null when none is installed.
    Orv::SdpKaraokeModule *karaoke() const;
    Orv::MyDevicesGroup *myDevicesGroup() const;
    QVector<Orv::SdpAssetQuality *> *assetQualities();
    Orv::SdpBonuses *bonuses() const;
    Sdp::FranchiseModule *franchiseModule() const;
    Sdp::Locations *locations() const;
    Sdp::TextEvents *textEvents() const;
    Sdp::Preferences *preferences() const;
    // Created with any client, even one without the typed gateway.
    TimezonesController *timezones() const;
    // The program's card payment service (made by the composition root,
    // which owns it); null when none is installed. Each load() starts its
    // availability check.
    CardPaymentService *cardPaymentService() const;
    // The football and the Olympic programme guides, made with any client
    // over the context's broadcast-TV module; disabled until configured.
    GenreEpg *footballEpg() const;
    GenreEpg *olympicEpg() const;

private:
    DataModules(const DataModules &) = delete;
    DataModules &operator=(const DataModules &) = delete;
    void clearAssetQualities();

    Sdp::BackendGateway *m_gateway = nullptr; // the client's, not owned
    std::unique_ptr<Orv::BarkerEpgContainer> m_barkerEpg;
    std::unique_ptr<Orv::MyDevicesGroup> m_myDevicesGroup;
    QVector<Orv::SdpAssetQuality *> m_assetQualities;
    std::unique_ptr<Orv::SdpBonuses> m_bonuses;
    std::unique_ptr<Sdp::FranchiseModule> m_franchiseModule;
    std::unique_ptr<Sdp::Locations> m_locations;
    std::unique_ptr<Sdp::TextEvents> m_textEvents;
    std::unique_ptr<Sdp::Preferences> m_preferences;
    // The event list is appended to by a load: later loads replace it.
    bool m_textEventsLoaded = false;
    std::unique_ptr<TimezonesController> m_timezones;
    std::unique_ptr<GenreEpg> m_footballEpg;
    std::unique_ptr<GenreEpg> m_olympicEpg;
};

} // namespace Zu

#endif // DATAMODULES_H
