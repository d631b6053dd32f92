#ifndef ZU_TOWNSELECTMODULE_H
#define ZU_TOWNSELECTMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

namespace Zu {

class TownSelectModulePrivate;

// The town whose weather and local services the box shows ("TownSelect"):
// a list of the platform's cities; choosing one stores its id under
// "weatherCity" in the registry's persistent domain, flushed before the
// screen closes itself.
class TownSelectModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];
    static const char RegistryKey[];

    explicit TownSelectModule(QObject *parent = nullptr);
    ~TownSelectModule() override;

public Q_SLOTS:
    void onTownSelected(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;

private:
    std::unique_ptr<TownSelectModulePrivate> d;
};

} // namespace Zu

#endif // ZU_TOWNSELECTMODULE_H
