#ifndef ORVSDPDELTACOMMAND_H
#define ORVSDPDELTACOMMAND_H

#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvsdptaskcommand.h"

#include <functional>

namespace Orv {
class IVersionedStorage;
}

// The delta task command: how a module's storage is kept current from the
// platform's delta answers. The module gives the two request builders.
class OrvSDPDeltaCommand : public OrvSDPTaskCommand
{
public:
    using DeltaQuery = std::function<QString(const QString &, const QString &, const QString &)>;
    using NewItemsQuery = std::function<QString(const QString &, const QString &)>;

    OrvSDPDeltaCommand(const DeltaQuery &deltaQuery, const NewItemsQuery &newItemsQuery);

    bool reload() override { return false; }
    QString deltaQuery(const QString &packageId, const QString &locationId, const QString &version) override;
    QString newItemsQuery(const QString &locationId, const QString &ids) override;

    bool addPackageId = false;
    QString rootElement;
    OrvDeltaInfo deltaInfo;
    bool singleVersion = false;
    bool removeChangedItems = false;
    Orv::IVersionedStorage *versionedStorage = nullptr;

private:
    DeltaQuery m_deltaQuery;
    NewItemsQuery m_newItemsQuery;
};

#endif // ORVSDPDELTACOMMAND_H
