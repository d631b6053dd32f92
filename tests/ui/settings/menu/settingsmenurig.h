#ifndef SETTINGSMENURIG_H
#define SETTINGSMENURIG_H

// The settings menu over real parts where they exist: the platform
// simulator's account and profiles through the real client and profile
// engine, a device and a player with plain fields, and doubles of the
// social-network source, the channel line-up and the PIN prompt.

#include "account/orvpincheck.h"
#include "account/orvpinprompt.h"
#include "account/orvuserprofileengine.h"
#include "app/core/orvzusettingsfacade.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "models/orvsocialmodelsource.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "settings/menu/orvsettingschannelsource.h"
#include "settings/menu/orvsettingsmodel.h"

#include "fakeuptimeclock.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "settingsmenustb.h"
#include "testnotificationengine.h"
#include "testplayerbase.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QTest>

#include <memory>

// Network states and feedback switches as plain sets; records each call.
class SettingsSocialDouble : public OrvSocialModelSource
{
public:
    SettingsSocialDouble() { setInstance(this); }
    ~SettingsSocialDouble() override { setInstance(nullptr); }

    QSet<int> active;
    QSet<int> feedback;
    QStringList calls;

    void setFeedbackForContent(const QString &, const QString &, int, const QString &, const QUrl &) override { }
    QString contactName(const QString &id) const override { return id; }
    bool isNetworkActive(int network) const override { return active.contains(network); }
    void activateNetwork(int network) override { calls << QStringLiteral("activate %1").arg(network); }
    bool isEnabledFeedback(int network) const override { return feedback.contains(network); }
    void toggleFeedback(int network) override
    {
        calls << QStringLiteral("feedback %1").arg(network);
        if (!feedback.remove(network))
            feedback.insert(network);
    }
    void processCommand(const QString &command) override { calls << command; }
};

// A channel line-up set by the test.
class SettingsChannelDouble : public OrvSettingsChannelSource
{
public:
    SettingsChannelDouble() { setInstance(this); }
    ~SettingsChannelDouble() override { setInstance(nullptr); }

    static OrvGenericDataSchema *schema()
    {
        static OrvGenericDataSchema *s = [] {
            auto *made = new OrvGenericDataSchema;
            made->ref(); // kept for the whole program
            made->addField("bcid", OrvDataSchema::Int);
            made->addField("bcname", OrvDataSchema::String);
            made->addField("num", OrvDataSchema::Int);
            return made;
        }();
        return s;
    }
    // A negative number or an empty name leaves that field out.
    static OrvDataStorageItem channel(int id, int number, const QString &name)
    {
        OrvDataStorageItem item(schema());
        item.insert("bcid", id);
        if (number >= 0)
            item.insert("num", number);
        if (!name.isEmpty())
            item.insert("bcname", name);
        return item;
    }

    QList<OrvDataStorageItem> channels;
    QHash<qint64, int> rowById;

    void setChannels(const QList<OrvDataStorageItem> &list)
    {
        channels = list;
        rowById.clear();
        for (int i = 0; i < list.size(); ++i)
            rowById.insert(list.at(i).value("bcid").toLongLong(), i);
    }
    QList<OrvDataStorageItem> allChannels() const override { return channels; }
    OrvDataStorageItem channelForId(const OrvId &id) const override
    {
        const int row = rowById.value(id.value(), -1);
        return row < 0 ? OrvDataStorageItem() : channels.at(row);
    }
};

// Answers with the queued entries in order; an empty queue cancels.
class SettingsPinPrompt : public OrvPinPrompt
{
public:
    SettingsPinPrompt() { setInstance(this); }
    ~SettingsPinPrompt() override { setInstance(nullptr); }

    QStringList entries;
    QStringList headers;

    std::optional<QString> askPin(const QString &header, bool) override
    {
        headers << header;
        if (entries.isEmpty())
            return std::nullopt;
        return entries.takeFirst();
    }
};

// Lets the client own the real profile engine, so that the platform's
// push commands reach it.
class SettingsEngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

class SettingsMenuRig
{
public:
    static void resetConfig()
    {
        OrvConfig *config = OrvConfig::instance();
        config->insert(QStringLiteral("Feature"), QStringLiteral("noSocialNetwork"), false);
        config->insert(QStringLiteral("Feature"), QStringLiteral("weatherEnabled"), false);
        config->insert(QStringLiteral("Feature"), QStringLiteral("deviceGroupVisible"), false);
        config->insert(QStringLiteral("Server"), QStringLiteral("getShopTvEnabled"), false);
        config->insert(QStringLiteral("Server"), QStringLiteral("waitModeEnabled"), false);
        config->insert(QStringLiteral("VoD"), QStringLiteral("allowUserVodContentSorting"), false);
        config->insert(QStringLiteral("UI"), QStringLiteral("hotelAdministratorPinCode"), QString());
        config->insert(QStringLiteral("Profile"), QStringLiteral("locale"), QString());
    }

    explicit SettingsMenuRig(const OrvVideoOutputList &outputs)
    {
        OrvPinCheck::resetForTest();
        resetConfig();
        OrvStb::resetBoardTypeCache();
        stb.reset(new SettingsMenuStb);
        stb->outputs = outputs;
        stb->downmix = OrvStb::DownmixUnsupported;
        player.reset(new TestPlayerBase);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadSampleData();
        sim->loadSampleProfiles();
        factory.reset(new SettingsEngineFactory);
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        // The device type outlives the client: put back what was there.
        deviceType = client->deviceType();
        engine = factory->engine;
        QVERIFY(engine);
        engine->load();
        QVERIFY(engine->isReady());
        facade.reset(new OrvZuSettingsFacade(nullptr, engine));
    }

    ~SettingsMenuRig()
    {
        model.reset();
        facade.reset();
        if (client)
            client->setDeviceType(deviceType);
        client.reset();
        factory.reset();
        sim.reset();
        player.reset();
        stb.reset();
        OrvStb::resetBoardTypeCache();
    }

    OrvSettingsModel *makeModel(bool wireless = false)
    {
        OrvSettingsModel::Context context;
        context.sdp = client.get();
        context.settings = facade.get();
        model.reset(new OrvSettingsModel(context, nullptr, wireless));
        return model.get();
    }

    // The index of the entry at the path of titles, from the top level.
    QModelIndex find(const QStringList &titles) const
    {
        QModelIndex at;
        for (const QString &title : titles) {
            QModelIndex next;
            for (int row = 0; row < model->rowCount(at); ++row) {
                const QModelIndex candidate = model->index(row, 0, at);
                if (model->itemForIndex(candidate)->title == title) {
                    next = candidate;
                    break;
                }
            }
            if (!next.isValid())
                return QModelIndex();
            at = next;
        }
        return at;
    }
    MenuItemBase *item(const QStringList &titles) const
    {
        const QModelIndex at = find(titles);
        return at.isValid() ? model->itemForIndex(at) : nullptr;
    }

    // One entry as text: title, then the id and the type when set, then the
    // value after "=".
    static QString describe(const MenuItemBase *item)
    {
        QString text = item->title;
        if (item->id.isValid() && !item->id.toString().isEmpty())
            text += QLatin1Char(' ') + item->id.toString();
        if (item->type != MenuItemBase::DataItemType)
            text += QStringLiteral(" t%1").arg(int(item->type));
        if (!item->value.isEmpty())
            text += QStringLiteral(" =") + item->value;
        return text;
    }
    // The children of the entry at the path, joined by ", ".
    QString children(const QStringList &titles) const
    {
        QStringList out;
        const MenuItemBase *parent = titles.isEmpty() ? model->itemForIndex(QModelIndex()) : item(titles);
        if (!parent)
            return QStringLiteral("<missing>");
        for (const MenuItemBase *child : parent->children)
            out << describe(child);
        return out.join(QStringLiteral(", "));
    }
    // The whole tree below the entry, one line per entry, indented by depth.
    static void outline(const MenuItemBase *parent, int depth, QStringList *lines)
    {
        for (const MenuItemBase *child : parent->children) {
            lines->append(QString(depth * 2, QLatin1Char(' ')) + describe(child));
            outline(child, depth + 1, lines);
        }
    }

    FakeUptimeClock uptime;
    TestNotificationEngine notifications;
    SettingsPinPrompt prompt;
    SettingsSocialDouble social;
    SettingsChannelDouble channels;
    std::unique_ptr<SettingsMenuStb> stb;
    std::unique_ptr<TestPlayerBase> player;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<SettingsEngineFactory> factory;
    std::unique_ptr<OrvSDP> client;
    OrvUserProfileEngine *engine = nullptr; // the client's
    int deviceType = 0;
    std::unique_ptr<OrvZuSettingsFacade> facade;
    std::unique_ptr<OrvSettingsModel> model;
};

#endif // SETTINGSMENURIG_H
