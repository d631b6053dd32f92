#include "settings/account/murlalogoutmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/windows/murlalogoutwindow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace Zu {

const char MurlaLogoutModule::ModuleName[] = "MurlaLogout";

namespace {
const char MurlaLogoutDevicesModule[] = "MultiScreen";
const char MurlaLogoutPurchasesModule[] = "PurchasedMovies";
constexpr int MurlaLogoutActionRole = 32;
} // namespace

class MurlaLogoutModulePrivate
{
public:
    QPointer<MurlaLogoutWindow> window;
    OrvStandardItemModel menu;
};

MurlaLogoutModule::MurlaLogoutModule(QObject *parent) : OrvApplicationModule(parent), d(new MurlaLogoutModulePrivate)
{
    setLogTag("MURLA_LOGOUT");
    // A window over the settings: the screen beneath goes dark.
    setBlackoutEnabled(true);
}

MurlaLogoutModule::~MurlaLogoutModule()
{
    // The menu goes on showing nothing once its model, held here, is gone.
    if (d->window)
        d->window->setModel(nullptr);
}

void MurlaLogoutModule::onInitView(QWidget *parent)
{
    auto *window = new MurlaLogoutWindow(parent);
    d->window = window;
    // A sub-window of the main window: the focus goes to it while shown.
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    setCustomAlignment(window, Qt::AlignCenter);
    window->installEventFilter(this);
    setFocusInSubWindow(window);
    d->menu.setItems({OrvStandardItem(QStringLiteral("VIEW_DEVICES"), int(ViewDevices)),
                      OrvStandardItem(QStringLiteral("VIEW_PURCHASES"), int(ViewPurchases)),
                      OrvStandardItem(QStringLiteral("MURLA_LOGOUT"), int(MurlaLogout))});
    window->setModel(&d->menu);
    setView(window);
}

bool MurlaLogoutModule::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->window || watched != d->window || event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Return)
        return false;
    ApplicationControllerInterface *controller = appContext() ? appContext()->appController() : nullptr;
    const QVariant action = d->window->currentIndex().data(MurlaLogoutActionRole);
    if (!controller) {
        warn() << "no application controller: menu entry" << action.toString() << "does nothing";
        return true;
    }
    switch (action.isValid() ? action.toInt() : -1) {
    case ViewDevices: controller->activateModuleWithoutAnimation(QLatin1String(MurlaLogoutDevicesModule)); break;
    case ViewPurchases: controller->switchToModule(QLatin1String(MurlaLogoutPurchasesModule)); break;
    case MurlaLogout: controller->offerUnbindMurla(); break;
    default: break;
    }
    return true;
}

} // namespace Zu

#include "moc_murlalogoutmodule.cpp"
