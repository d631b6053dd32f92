#include "playbackwidgetfactory.h"

#include "orvplayermanager.h"
#include "orvplayerwidgetcontroller.h"
#include "orvzuplayerwidget.h"

OrvZuPlayerWidget *createPlayer(QWidget *parent, OrvPlayerManager *manager)
{
    OrvPlayerManager *source = manager ? manager : OrvPlayerManager::instance();
    auto *widget = new OrvZuPlayerWidget(parent, source);
    QObject::connect(source, &OrvPlayerManager::stateChanged, widget, &OrvZuPlayerWidget::mediaStateChangeEvent);
    QObject::connect(source, &OrvPlayerManager::mediaProgressChanged, widget,
                     qOverload<float, float, float, float>(&OrvZuPlayerWidget::mediaProgressEvent));
    QObject::connect(source, &OrvPlayerManager::newBeginTime, widget, &OrvZuPlayerWidget::newBeginTime);
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Dark);
    return widget;
}

OrvPlayerWidgetController *createPlayerWidgetController(QWidget *widget, OrvPlayerManager *manager)
{
    OrvPlayerWidgetController::Sources sources;
    sources.manager = manager ? manager : OrvPlayerManager::instance();
    auto *controller = new OrvPlayerWidgetController(widget, sources);
    QObject::connect(sources.manager, &OrvPlayerManager::stateChanged, controller,
                     &OrvPlayerWidgetController::onPlayerStateChanged);
    return controller;
}
