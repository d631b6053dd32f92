#ifndef ZU_MULTISCREENMODULE_H
#define ZU_MULTISCREENMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <memory>

namespace Zu {

class ApplicationContext;
class MultiScreenModulePrivate;
class MultiScreenView;
class MyDevicesModel;

// The device group screen ("MultiScreen"): the devices sharing the account,
// the activation data with which another device joins, and the actions on a
// device (remove it from the group, take this box out of its group, move this
// box into another account's group), plus the online-video promotion row.
// The group (Orv::MyDevicesGroup of the context's data) talks to the
// platform; the screen presents it and sends its requests. A confirmation
// acts on the device chosen when it was asked, whatever the list shows when
// it is agreed to. GUI thread only.
class MultiScreenModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    enum ControllerState {
        InitialState = 0,
        GroupListState = 1,
        DeviceSettingsState = 2,
        DeviceKindListState = 3,
        ActivationState = 4
    };
    enum Action {
        QuitGroupAction = 1,
        RemoveDeviceAction = 2,
        BackAction = 3
    };

    MultiScreenModule(ApplicationContext *context, QObject *parent = nullptr);
    ~MultiScreenModule() override;

    // Null until the view is built.
    MultiScreenView *multiScreenView() const;
    MyDevicesModel *devicesModel() const;

public Q_SLOTS:
    void onDeviceListItemActivated(const QModelIndex &index);
    void onActionListItemActivated(const QModelIndex &index);
    void onActivationButtonPressed(int buttonId);
    void onDeviceListChanged();
    // On the device of the group list's current row.
    void quitMyStbFromCurrentGroup();
    void removeDeviceFromMyGroup();
    // The confirmations' forms: on the device (its UID) chosen when asked.
    void quitMyStbFromCurrentGroup(const QVariant &uid);
    void removeDeviceFromMyGroup(const QVariant &uid);
    void notifyOperationFailed(int errorCode, QString errorString);

    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    void updateTranslatedText() override;

private:
    std::unique_ptr<MultiScreenModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MULTISCREENMODULE_H
