#include "models/orvzumanualmodel.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

#include <QtNetwork/QNetworkReply>

namespace {
const char kManualSections[] = "simplecache:Help/list_title?helpId=%1";
} // namespace

class OrvZuManualModelPrivate
{
public:
    OrvDataStorage storage;
    OrvDataStorageLoader loader{&storage};
    QList<OrvDataStorageItem> rows;
};

OrvZuManualModel::OrvZuManualModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(new OrvZuManualModelPrivate)
{
    d->storage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("sortOrder : int")}));
    d->storage.createSortingIndexForKey("sortOrder");
    connect(&d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvZuManualModel::onLoaded);
}

OrvZuManualModel::~OrvZuManualModel() = default;

int OrvZuManualModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant OrvZuManualModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const OrvDataStorageItem &section = d->rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return section.value("name");
    case IdRole: return section.value("id");
    default: return QVariant();
    }
}

void OrvZuManualModel::update()
{
    if (d->loader.isLoading())
        return;
    if (!d->rows.isEmpty()) {
        beginResetModel();
        d->rows.clear();
        endResetModel();
    }
    d->storage.clear();
    OrvSDP *client = OrvSDP::instance();
    const QString helpId = client ? client->account().helpId : QString();
    if (helpId.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "MANUAL: no help id, no manual";
        return;
    }
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kManualSections), {helpId});
    if (QNetworkReply *reply = client->get(client->getUrl(request)))
        d->loader.loadFromReply(reply);
}

bool OrvZuManualModel::isLoading() const
{
    return d->loader.isLoading();
}

void OrvZuManualModel::onLoaded()
{
    beginResetModel();
    d->rows = d->storage.selectData(QStringLiteral("ORDER BY sortOrder ASC"), QVariant());
    endResetModel();
}

#include "moc_orvzumanualmodel.cpp"
