#include "toolkit/orvsdpstylemodule.h"

#include "core/orvstb.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

#include <algorithm>

class OrvSDPStyleModulePrivate
{
public:
    OrvSDP *client = nullptr;
    OrvDataStorage storage;
    OrvDataStorageLoader *loader = nullptr;

    static QVariant resolutions(const QString &resolution)
    {
        return QVariant(QList<QVariant>{resolution.toUpper(), resolution.toLower()});
    }
    // Ids grow in load order, so sorted ids give the list's order.
    QList<int> matching(const QString &query, const QList<QVariant> &args) const
    {
        QList<int> ids = storage.selectUsingBruteForce(query, args);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    OrvDataStorageItem first(const QString &query, const QList<QVariant> &args) const
    {
        const QList<int> ids = matching(query, args);
        return ids.isEmpty() ? OrvDataStorageItem() : storage.data(ids.first());
    }
};

OrvSDPStyleModule *OrvSDPStyleModule::instance()
{
    static OrvSDPStyleModule *module = new OrvSDPStyleModule(OrvSDP::instance());
    return module;
}

OrvSDPStyleModule::OrvSDPStyleModule(OrvSDP *client, QObject *parent) : QObject(parent), d(new OrvSDPStyleModulePrivate)
{
    d->client = client;
    d->storage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("name"), QStringLiteral("resolutionName"),
                                                     QStringLiteral("resourcePath"), QStringLiteral("default : int")}));
    d->loader = new OrvDataStorageLoader(&d->storage);
    d->loader->setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvSDPStyleModule::dataUpdated);
}

OrvSDPStyleModule::~OrvSDPStyleModule() = default;

QString OrvSDPStyleModule::styleListRequest(const QString &version, const QString &model, const QString &locationId,
                                            const QString &providerId)
{
    return OrvSDPAPI::fillRequest(QStringLiteral("Style/list_styles?version=%1&resourceSpecName=%2&locationId=%3&providerId=%4"),
                                  {version, model, locationId, providerId});
}

void OrvSDPStyleModule::loadStylesForVersion(const QString &version)
{
    const OrvStb *stb = OrvStb::instance();
    const OrvSDPAccount &account = d->client->account();
    const QString request = styleListRequest(version, stb ? stb->modelName() : QString(), account.locationId, account.providerId);
    d->loader->loadFromReply(d->client->execService(request));
}

// The list is a handful of records: scans, no indexes.
QList<OrvDataStorageItem> OrvSDPStyleModule::stylesForResolution(const QString &resolution) const
{
    return d->storage.selectData(d->matching(QStringLiteral("resolutionName IN %1"), {d->resolutions(resolution)}));
}

OrvDataStorageItem OrvSDPStyleModule::style(const QString &name, const QString &resolution) const
{
    return d->first(QStringLiteral("name == %1 AND resolutionName IN %2"), {name, d->resolutions(resolution)});
}

OrvDataStorageItem OrvSDPStyleModule::defaultStyleForResolution(const QString &resolution) const
{
    const OrvDataStorageItem byDefault =
        d->first(QStringLiteral("default == 1 AND resolutionName IN %1"), {d->resolutions(resolution)});
    if (!byDefault.isEmpty())
        return byDefault;
    return d->first(QStringLiteral("resolutionName IN %1"), {d->resolutions(resolution)});
}

#include "moc_orvsdpstylemodule.cpp"
