#ifndef ZU_MODULETABLE_H
#define ZU_MODULETABLE_H

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class OrvApplicationModule;

namespace Zu {

class ApplicationController;
namespace B2B {
class ProviderLogoDownloader;
}

// What a row's factory gets to build its screen module; the controller is
// every module's Qt parent.
struct ModuleFactoryArgs
{
    ApplicationController *controller = nullptr;
    B2B::ProviderLogoDownloader *logoDownloader = nullptr;
};

// One screen module of the program, registered under its name by the
// controller's fillModules(). A row without a factory names a screen that
// is not in the program yet.
struct ModuleTableRow
{
    enum Condition {
        Always,
        RadioDevice,       // device type 1 only
        DevicesMenu,       // the devices menu is not disabled
        DevicesMenuAndDlna // ... and DLNA is enabled
    };
    using Factory = std::function<OrvApplicationModule *(const ModuleFactoryArgs &)>;

    int order = 0;
    QString name;
    Condition condition = Always;
    // 0: built in table order; n > 0: built n-th before every other row.
    int heldOrder = 0;
    Factory factory;
};

using ModuleTable = QVector<ModuleTableRow>;

// The program's screen modules in registration order.
ModuleTable programModuleTable();

} // namespace Zu

#endif // ZU_MODULETABLE_H
