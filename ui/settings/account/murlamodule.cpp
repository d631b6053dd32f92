#include "settings/account/murlamodule.h"

#include "app/core/applicationcontext.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "operations/murlaauthorization.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/windows/murlawindow.h"

#include <QtCore/QPointer>

namespace Zu {

const char MurlaModule::ModuleName[] = "MurlaLogin";

class MurlaModulePrivate
{
public:
    OrvSDP *client() const
    {
        if (ownClient)
            return ownClient;
        return appContext() ? appContext()->sdp() : nullptr;
    }

    QPointer<OrvSDP> ownClient;
    QPointer<MurlaWindow> window;
    QPointer<MurlaAuthorization> authorization;
};

MurlaModule::MurlaModule(QObject *parent) : MurlaModule(nullptr, parent)
{ }

MurlaModule::MurlaModule(OrvSDP *client, QObject *parent) : OrvApplicationModule(parent), d(new MurlaModulePrivate)
{
    d->ownClient = client;
    setLogTag("MURLA_LOGIN");
    // A window over the settings: the screen beneath goes dark.
    setBlackoutEnabled(true);
}

MurlaModule::~MurlaModule() = default;

MurlaAuthorization *MurlaModule::authorization() const
{
    return d->authorization;
}

void MurlaModule::onInitView(QWidget *parent)
{
    auto *window = new MurlaWindow(parent);
    d->window = window;
    // A sub-window of the main window: the focus goes to it while shown.
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    connect(window, &MurlaWindow::authorizationButtonPressed, this, &MurlaModule::authorize);
    setCustomAlignment(window, Qt::AlignCenter);
    setFocusInSubWindow(window);
    setView(window);
}

void MurlaModule::authorize()
{
    // Disposed rather than deleted: its request may still be on its way, and
    // its answer must not move it on.
    if (d->authorization)
        d->authorization->dispose();
    d->authorization = new MurlaAuthorization(d->client(), this);
    info() << "binding started";
    d->authorization->run();
}

} // namespace Zu

#include "moc_murlamodule.cpp"
