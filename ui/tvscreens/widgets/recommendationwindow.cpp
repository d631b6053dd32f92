#include "tvscreens/widgets/recommendationwindow_p.h"

#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QWidget>

RecommendationWindowPrivate::~RecommendationWindowPrivate() = default;

void RecommendationWindowPrivate::init(QWidget *owner, const Names &names)
{
    window = owner;
    strip = createRecommendationView(owner);
    strip->setObjectName(names.strip);
    strip->setItemRender(Renders::createRender(strip, names.tileInit, names.tileRender));
    info = new OrvRenderWidget(owner);
    info->setObjectName(names.info);
    info->setRenderName(names.infoRender);
    info->setRenderInitFunction(names.infoInit);
    info->setRenderLayoutFunction(names.infoLayout);
    QObject::connect(strip, &OrvAbstractItemView::selectionChanged, info, &OrvRenderWidget::setContentIndex);
    owner->setFocusProxy(strip);
    owner->setAutoFillBackground(true);
    owner->setBackgroundRole(QPalette::Base);
}

void RecommendationWindowPrivate::setModel(QAbstractItemModel *model)
{
    if (fieldConnection)
        QObject::disconnect(fieldConnection);
    fieldConnection = QMetaObject::Connection();
    strip->setModel(model);
    if (model && model->metaObject()->indexOfSignal("dataFieldChanged(QModelIndex,int)") >= 0)
        fieldConnection = QObject::connect(model, SIGNAL(dataFieldChanged(QModelIndex,int)), info,
                                           SLOT(updateDataField(QModelIndex,int)));
}

void RecommendationWindowPrivate::relayout()
{
    if (OrvRender *render = strip->itemRender()) {
        OrvRenderOption option;
        option.initFrom(strip);
        strip->setUniformItemSize(render->sizeHint(option, QModelIndex()));
    }
    strip->resize(strip->sizeHint());
    alignWidget(strip, Qt::AlignRight | Qt::AlignTop);
    info->resize(info->width(), window->contentsRect().height());
    alignWidget(info, Qt::AlignLeft | Qt::AlignTop);
}

void RecommendationWindowPrivate::showCurrent()
{
    info->setContentIndex(strip->currentIndex());
}
