#ifndef APPLICATIONCONTROLLERINTERFACE_H
#define APPLICATIONCONTROLLERINTERFACE_H

#include <QtCore/QString>

class QWidget;
class OrvCallback;
class OrvZuAuthorizationController;
class ZuTvQualityController;

namespace Zu {

class DataModules;

// What the application context forwards to the application controller,
// which lives in the layer above and implements this.
class ApplicationControllerInterface
{
public:
    virtual ~ApplicationControllerInterface() = default;

    // The main window the controller was created for.
    virtual QWidget *view() const = 0;
    virtual DataModules *dataModules() = 0;
    // False when no module is registered under the name.
    virtual bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions) = 0;
    // Null while the controller has none.
    virtual ZuTvQualityController *tvQualityController() const { return nullptr; }
    virtual OrvZuAuthorizationController *authController() const { return nullptr; }
};

} // namespace Zu

#endif // APPLICATIONCONTROLLERINTERFACE_H
