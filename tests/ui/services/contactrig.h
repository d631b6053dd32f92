#ifndef CONTACTRIG_H
#define CONTACTRIG_H

// Shared by the contact tests: the social-network module over a real
// platform client at the simulator, with the registry in memory, the key
// chain's key in a temporary folder and the own network's friends served.

#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialengine.h"

#include "core/orvconfig.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

#include <memory>

class ContactRig
{
public:
    // The config text is read before the module is made (hosts of the
    // outside networks).
    bool start(const QByteArray &config = QByteArray())
    {
        QBuffer buffer;
        buffer.setData(config);
        buffer.open(QIODevice::ReadOnly);
        OrvConfig::init(&buffer);
        if (!sim.listen())
            return false;
        sdp = std::make_unique<OrvSDP>(&factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        sdp->setupConnection(settings);
        profile.profileId = OrvId(7);
        factory.profiles->profile = &profile;
        social = std::make_unique<OrvSDPSocialNetworkModule>(sdp.get(), &registry);
        social->setKeyFolder(keys.path());
        social->applyConfig();
        return true;
    }

    // Loads the own network's friends as a profile change does.
    void serveFriends(const QList<QHash<QString, QString>> &friends)
    {
        sim.setAnswer(QStringLiteral("SocialNetworks/list_internal_friends"), SdpSimulator::okAnswer(friends));
    }

    // A friend list as the engine of the network delivers it.
    void deliverFriends(int network, const QList<OrvDataStorageItem> &friends)
    {
        Q_EMIT social->engine(network)->dataChanged(OrvSocialEngine::FriendsData, friends);
    }

    static OrvDataStorageItem record(const QVariantMap &fields)
    {
        OrvDataStorageItem item;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            item.insert(it.key().toUtf8().constData(), it.value());
        return item;
    }

    ~ContactRig()
    {
        social.reset();
        sdp.reset();
    }

    PlatformTestStb stb;
    TestSubsystemFactory factory;
    SdpSimulator sim;
    std::unique_ptr<OrvSDP> sdp;
    MemoryRegistry registry;
    QTemporaryDir keys;
    TestUserProfile profile;
    std::unique_ptr<OrvSDPSocialNetworkModule> social;
};

#endif // CONTACTRIG_H
