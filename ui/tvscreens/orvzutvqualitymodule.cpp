#include "tvscreens/orvzutvqualitymodule.h"

#include "app/core/applicationcontext.h"
#include "core/orvkeycodes.h"
#include "playback/zutvqualitycontroller.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

const char OrvZuTvQualityModule::ModuleName[] = "TvQuality";

class OrvZuTvQualityModulePrivate
{
public:
    ZuTvQualityController *controller() const
    {
        if (ownController)
            return ownController;
        Zu::ApplicationContext *context = appContext();
        return context ? context->tvQualityController() : nullptr;
    }

    QPointer<ZuTvQualityController> ownController;
    QPointer<QWidget> view;
};

OrvZuTvQualityModule::OrvZuTvQualityModule(QObject *parent) : OrvZuTvQualityModule(nullptr, parent)
{ }

OrvZuTvQualityModule::OrvZuTvQualityModule(ZuTvQualityController *controller, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new OrvZuTvQualityModulePrivate)
{
    d->ownController = controller;
    setLogTag("TV_QUALITY");
}

OrvZuTvQualityModule::~OrvZuTvQualityModule() = default;

void OrvZuTvQualityModule::onInitView(QWidget *parent)
{
    auto *view = new QWidget(parent, Qt::SubWindow);
    view->setObjectName(QStringLiteral("TvQualityView"));
    d->view = view;
    setView(view);
}

void OrvZuTvQualityModule::onActivate()
{
    setBackgroundVisible(false);
    if (d->view)
        setFocusInSubWindow(d->view);
    if (ZuTvQualityController *controller = d->controller())
        controller->setNotificationEnabled(true);
    else
        warn() << "no TV quality controller: its notices stay off";
}

void OrvZuTvQualityModule::onDeactivate()
{
    setBackgroundVisible(true);
    ZuTvQualityController *controller = d->controller();
    if (!controller)
        return;
    if (controller->abortTestingIfInProgress())
        info() << "quality test aborted";
    controller->setNotificationEnabled(false);
}

QList<QPair<int, QString>> OrvZuTvQualityModule::tooltip() const
{
    return {qMakePair(int(Orv::Key_Back), QCoreApplication::translate("QObject", "TOOLTIP_BACK"))};
}

#include "moc_orvzutvqualitymodule.cpp"
