#ifndef ORVSETTINGSMODULE_H
#define ORVSETTINGSMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>

class OrvNetworkController;
class OrvSettingsModel;
class OrvSettingsModulePrivate;
class OrvSettingsWidget;
class OrvZuSettingsFacade;

// The screen "Settings": the settings tree on a start page and a tree page
// (OrvSettingsWidget). The tree's items only show and hold values; what
// choosing, editing, entering or leaving an item does is decided here, by
// the item's numeric id: device and video settings, the remote-control
// filter, the disk, the reset, profiles, parental limits and preferences,
// and the modules opened from the menu. Questions are non-modal
// notifications whose buttons invoke the public slots by name; PIN, time
// and remote-control dialogs are modal. GUI thread only.
class OrvSettingsModule : public OrvApplicationModule
{
    Q_OBJECT
    Q_PROPERTY(QVariantList marginList READ marginList WRITE setMarginList STORED true)
public:
    // Neither the facade nor the network controller is owned; a null
    // network controller means no wireless interface.
    OrvSettingsModule(OrvZuSettingsFacade *facade, QObject *parent, OrvNetworkController *networkController);
    ~OrvSettingsModule() override;

    // The screen margins offered, in pixels; set from the style.
    QVariantList marginList() const;
    void setMarginList(const QVariantList &margins);

    OrvSettingsModel *settingsModel() const;
    OrvSettingsWidget *settingsWidget() const;

    // The countdown of an output resolution waiting for "ACCEPT".
    static constexpr int ResolutionConfirmMs = 10000;

public Q_SLOTS:
    void setFactorySettings();
    void startHddFormating();
    void setGraphicResolution(const QString &command);
    void onItemEdited(const QModelIndex &index);
    void resetVideoOutResolution();
    void setAspectRatio(const QString &command);
    void setVideoOut(const QString &command);
    bool setOutputResolution(const QVariant &vout);

private Q_SLOTS:
    void onItemActivated(const QModelIndex &index);
    void onItemDeactivated(const QModelIndex &index);
    void onStartPageActivated(const QModelIndex &index);
    void deviceFormatFailed(const QString &error);
    void deviceFormatCompleted();
    void onFirmwareChecked(bool newFirmware);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class OrvSettingsModulePrivate;
    OrvSettingsModulePrivate *d;
};

#endif // ORVSETTINGSMODULE_H
