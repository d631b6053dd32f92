#ifndef ORVZUUIMAINMENUMODEL_H
#define ORVZUUIMAINMENUMODEL_H

#include "models/mainmenumodel.h"

#include <memory>

class OrvZuUIMainMenuModelPrivate;

// The home screen's main menu: one entry per top-level screen that the
// box and the account allow, in this order: TV, programme guide, video,
// services and account, internet services, media (boxes with USB), the
// account's devices (feature "deviceGroupVisible"), radio (device type 1)
// and settings. Section "MainMenu" of the configuration adds entries of
// other screens ("extraItems": "search", "favourites", "karaoke",
// comma-separated, placed before settings) and names the default entry
// ("defaultItem", an entry id; the first entry otherwise).
//
// Roles: Qt::DisplayRole the entry's name in the current language (views
// hear of a language change through dataChanged), 25000 and 25001 the
// addresses of its logo and selected logo under ":/style/pix/mainmenu/",
// 25002 the action string that opens its screen (the screen module's name,
// which the shell opens for the home screen),
// 25003 its counter (none while zero), 32 the entry id.
class OrvZuUIMainMenuModel : public Zu::MainMenuModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = 32,
        LogoRole = 25000,
        SelectedLogoRole = 25001,
        CounterRole = 25003
    };

    explicit OrvZuUIMainMenuModel(QObject *parent = nullptr);
    ~OrvZuUIMainMenuModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Chooses the entries anew (a reset); null: only the entries every box has.
    void load(OrvConfig *config) override;
    int defaultMenuItem() const override;
    // -1 when there is no such entry.
    int rowOf(const QString &id) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<OrvZuUIMainMenuModelPrivate> d;
};

#endif // ORVZUUIMAINMENUMODEL_H
