#include "core/orvembeddedrootwidget.h"

#include "core/orvapplication.h"
#include "core/orvplayercontrol.h"
#include "core/orvstb.h"

#include <QtGui/QPalette>

OrvEmbeddedRootWidget::OrvEmbeddedRootWidget()
{
    unsigned int width = 0;
    unsigned int height = 0;
    if (OrvStb *stb = OrvStb::instance())
        stb->graphicResolution(&width, &height);
    setGeometry(0, 0, int(width), int(height));

    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QPalette pal = palette();
    const QColor transparent(0, 0, 0, 0);
    pal.setColor(QPalette::Active, QPalette::Base, transparent);
    pal.setColor(QPalette::Inactive, QPalette::Base, transparent);
    pal.setColor(QPalette::Disabled, QPalette::Base, transparent);
    setPalette(pal);

    if (OrvApplication *app = OrvApplication::instance()) {
        if (OrvPlayerControl *player = app->player())
            player->setMainWidget(this);
    }
}

OrvEmbeddedRootWidget::~OrvEmbeddedRootWidget() = default;

#include "moc_orvembeddedrootwidget.cpp"
