// The network settings pages: the settings menu, the Wi-Fi list of eight
// networks and the login dialog in its three shapes.

#include "gallery.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "linux/bssinfo.h"
#include "linux/configurednetwork.h"
#include "models/orvwifilistmodel.h"
#include "network/control/orvwifilistbuilder.h"
#include "settings/system/orvwifilogindialog.h"
#include "settings/system/orvzunetworksettingsmodule.h"
#include "settings/system/orvzunetworksettingswidget.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/orvactionitem.h"
#include "widgets/windows/orvmenuitem.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// Eight access points as a scan reports them: long and Cyrillic names,
// open and locked, two stored on the device, one joined.
OrvWifiListModel *networkPointsModel(QObject *parent)
{
    struct Point
    {
        const char *ssid;
        int level;
        AuthType auth;
        const char *flags;
    };
    const Point points[] = {
        {"Home", 92, AUTH_WPA2_PSK, "[WPA2-PSK-CCMP][ESS]"},
        {"Квартира 42", 71, AUTH_WPA2_PSK, "[WPA2-PSK-CCMP][ESS]"},
        {"Cafe Guest", 64, AUTH_OPEN, "[ESS]"},
        {"Библиотека имени Н. А. Некрасова, читальный зал", 48, AUTH_WPA_PSK, "[WPA-PSK-TKIP][ESS]"},
        {"Office-5G", 40, AUTH_WPA2_PSK, "[WPA2-PSK-CCMP][ESS]"},
        {"Старый роутер", 22, AUTH_WEP, "[WEP][ESS]"},
        {"Airport Free Wi-Fi", 15, AUTH_OPEN, "[ESS]"},
        {"printer-direct", 8, AUTH_WPA2_PSK, "[WPA2-PSK-CCMP][ESS]"},
    };
    QList<BssInfo> scanned;
    int id = 0;
    for (const Point &point : points) {
        BssInfo info;
        info.id = id;
        info.bssid = QStringLiteral("00:11:22:33:44:%1").arg(10 + id++);
        info.ssid = QString::fromUtf8(point.ssid);
        info.level = point.level;
        info.authType = point.auth;
        info.flags = QLatin1String(point.flags);
        scanned << info;
    }
    ConfiguredNetwork home;
    home.id = 0;
    home.ssid = QStringLiteral("Home");
    ConfiguredNetwork office;
    office.id = 1;
    office.ssid = QStringLiteral("Office-5G");
    auto *model = new OrvWifiListModel(parent);
    model->setItems(OrvWifiListBuilder::rows(scanned, {home, office}, QStringLiteral("Home")));
    return model;
}

OrvZuNetworkSettingsWidget *networkView(QWidget *page)
{
    Gallery::inRussian(page);
    auto *view = new OrvZuNetworkSettingsWidget(page);
    view->show();
    Gallery::afterStyles([view] {
        view->resize(view->sizeHint());
        alignWidget(view, Qt::AlignCenter);
    });
    return view;
}

void networkMenuPage(QWidget *page, const Screen &)
{
    // The screen without a network controller: the texts of a wired box online.
    auto *module = new OrvZuNetworkSettingsModule(nullptr, page);
    module->initView(page);
    module->activate();
    OrvMenuItem *root = module->widget()->menu();
    root->actions().at(0)->setData(OrvZuNetworkSettingsModule::tr("INTERNET_ONLINE"));
    if (OrvMenuItem *type = root->findMenu(int(OrvZuNetworkSettingsModule::NetworkTypeMenuId)))
        type->menuAction()->setData(OrvZuNetworkSettingsModule::tr("WIRED_INTERFACE"));
    OrvZuNetworkSettingsWidget *view = module->widget();
    view->show();
    Gallery::afterStyles([view] {
        view->resize(view->sizeHint());
        alignWidget(view, Qt::AlignCenter);
        view->menuView()->setFocus();
    });
}

void networkWifiListPage(QWidget *page, const Screen &)
{
    OrvZuNetworkSettingsWidget *view = networkView(page);
    view->setWifiListModel(networkPointsModel(view));
    view->setState(OrvZuNetworkSettingsWidget::WifiList);
    Gallery::afterStyles([view] { view->wifiView()->setFocus(); });
}

void networkDialogPage(QWidget *page, const QString &ssid)
{
    OrvZuNetworkSettingsWidget *view = networkView(page);
    OrvWifiListModel *model = networkPointsModel(view);
    view->setWifiListModel(model);
    view->setState(OrvZuNetworkSettingsWidget::WifiList);
    QModelIndex row;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        if (index.data(Qt::DisplayRole).toString() == ssid || (ssid.isEmpty() && index.data(39).toBool()))
            row = index;
    }
    OrvWiFiLoginDialog *dialog = view->wifiDialog();
    dialog->setWiFiModelIndex(row);
    if (ssid.isEmpty())
        dialog->setLogin(QStringLiteral("Дача"));
    dialog->show();
    Gallery::afterStyles([view, dialog] {
        // Once the view has laid its rows out, as it has when a row opens the dialog.
        QTimer::singleShot(0, view, [view, dialog] {
            view->placeWifiDialog();
            dialog->raise();
            if (dialog->loginEdit()->isVisible())
                (dialog->loginEdit()->text().isEmpty() ? dialog->loginEdit() : dialog->passwordEdit())->setFocus();
        });
    });
}

Gallery::GroupPages networkPages()
{
    return {
        {QStringLiteral("system-network-menu"), networkMenuPage},
        {QStringLiteral("system-network-wifi-list"), networkWifiListPage},
        {QStringLiteral("system-network-dialog-configured"),
         [](QWidget *page, const Screen &) { networkDialogPage(page, QStringLiteral("Home")); }},
        {QStringLiteral("system-network-dialog-password"),
         [](QWidget *page, const Screen &) { networkDialogPage(page, QStringLiteral("Квартира 42")); }},
        {QStringLiteral("system-network-dialog-hidden"), [](QWidget *page, const Screen &) { networkDialogPage(page, QString()); }},
    };
}

} // namespace

const bool networkPagesRegistered = Gallery::registerPageGroup("system", networkPages);
