#include "catalogue/views/tvviewfactory.h"

#include "catalogue/channellayouts.h"
#include "catalogue/programlayouts.h"
#include "catalogue/sportlayouts.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/widgetfactory.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPixmap>

namespace {

const char TvViewArrowPicture[] = ":/style/pix/epginfo/arrow_left.png";
const char TvViewArrowSelectedPicture[] = ":/style/pix/epginfo/arrow_left_selected.png";

// A frame with a view render and the programme information panel.
OrvZuContentInfoFrame *tvViewFrameWithViewRender(QWidget *parent, OrvRender *(*makeRender)(QObject *),
                                                 OrvItemRender::InitFunction infoInit, const QString &infoName)
{
    auto *frame = new OrvZuContentInfoFrame(parent);
    frame->setViewRender(makeRender(frame));
    frame->setInfoRenderWidget(createRenderWidget(frame, infoInit, infoName));
    // The panel's parts follow what the programme shown has.
    frame->infoRenderWidget()->setDynamicLayout(true);
    return frame;
}

OrvRender *tvViewDailyEpgRender(QObject *parent)
{
    return createDailyEpgRender(parent);
}

OrvRender *tvViewSportEventRender(QObject *parent)
{
    return createSportEventRender(parent);
}

OrvRender *tvViewRecordRender(QObject *parent)
{
    return createSeparatedRecordProgramRender(parent);
}

const QString &tvViewProgramInfoName()
{
    static const QString name = QStringLiteral("ProgramInfoPanelRender");
    return name;
}

// The quota panel is narrow on small screens: its texts wrap at word
// boundaries rather than run past the panel, up to two more lines each,
// and each takes the lines its text needs.
void tvViewQuotaPanelRender(OrvItemRender *render)
{
    initServerAndHddQuotaRender(render);
    for (const QString &name : {QStringLiteral("server-quota"), QStringLiteral("hdd-quota")}) {
        if (auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(name))) {
            text->setTextFlags(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
            text->setLineCount(text->lineCount() + 2);
            text->setBoundingRectDependsOnIndex(true);
        }
    }
}

} // namespace

OrvZuContentInfoFrame *createChannelView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initChannelRender, QStringLiteral("ChannelRender"),
                                                          initProgramInfoPanelRender, tvViewProgramInfoName());
    frame->setObjectName(QStringLiteral("ChannelFrame"));
    frame->setEmptyText(QCoreApplication::translate("TvViewFactory", "NO_CHANNELS"));
    frame->infoRenderWidget()->setDynamicLayout(true);
    return frame;
}

OrvZuContentInfoFrame *createOlympicChannelView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initOlympicChannelRender, QStringLiteral("ChannelRender"),
                                                          initProgramInfoPanelRender, tvViewProgramInfoName());
    frame->infoRenderWidget()->setDynamicLayout(true);
    return frame;
}

OrvZuContentInfoFrame *createProgramView(QWidget *parent)
{
    return tvViewFrameWithViewRender(parent, tvViewDailyEpgRender, initProgramInfoPanelRender,
                                     tvViewProgramInfoName());
}

OrvZuContentInfoFrame *createSportEventView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame =
        tvViewFrameWithViewRender(parent, tvViewSportEventRender, initProgramInfoPanelRender, tvViewProgramInfoName());
    frame->setObjectName(QStringLiteral("SportEventFrame"));
    return frame;
}

OrvZuContentInfoFrame *createFavouriteProgramView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initProgramRender, QStringLiteral("ProgramRender"));
    frame->setDetailWidget(detailWidget);
    return frame;
}

OrvZuContentInfoFrame *createRecordsView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame =
        tvViewFrameWithViewRender(parent, tvViewRecordRender, tvViewQuotaPanelRender, QStringLiteral("ServerAndHddQuotaRender"));
    frame->setObjectName(QStringLiteral("RecordsFrame"));
    // The quota texts take the lines they need: laid out again for each.
    frame->infoRenderWidget()->setDynamicLayout(true);
    // Records and their section headers differ in height.
    frame->setAutoScrollMargin(0);
    frame->setDetailWidget(detailWidget);
    frame->setUniformItemSizes(false);
    return frame;
}

OrvZuContentInfoFrame *createRemindersView(QWidget *parent, QWidget *detailWidget)
{
    auto *frame = new OrvZuContentInfoFrame(parent);
    frame->setObjectName(QStringLiteral("RemindersFrame"));
    frame->setViewRender(Renders::createRender(frame, initMyProgramRender, QStringLiteral("RemindProgramRender")));
    frame->setInfoRenderWidget(createRenderWidget(frame, initProgramInfoPanelRender, tvViewProgramInfoName()));
    frame->setDetailWidget(detailWidget);
    return frame;
}

OrvRenderButtonWidget *createBarkerPanel(QWidget *parent)
{
    auto *panel = new OrvRenderButtonWidget(parent);
    panel->setRenderInitFunction(initBarkerPanelRender);
    panel->setButtonAlignment(Qt::AlignBottom);
    panel->setDynamicLayout(true);
    panel->setObjectName(QStringLiteral("BarkerPanel"));
    panel->setRenderName(QStringLiteral("BarkerPanelRender"));
    panel->setObjectNameToButtonBox(QStringLiteral("BarkerButtons"));
    return panel;
}

OrvZuEPGDetailsWindow *createEpgDetailsWindow(QWidget *parent)
{
    auto *window = new OrvZuEPGDetailsWindow(parent);
    prepareDetailsWindow(window);
    return window;
}

OrvZuProgramActionController *createProgramActionController(OrvZuEPGDetailsWindow *window, QObject *module,
                                                            QAbstractItemModel *model)
{
    auto *controller = new OrvZuProgramActionController(module);
    controller->setModel(model);
    QObject::connect(window, SIGNAL(buttonPressed(int)), controller, SLOT(processAction(int)));
    QObject::connect(window, SIGNAL(contentIndexChanged(QModelIndex)), controller, SLOT(setCurrentIndex(QModelIndex)));
    QObject::connect(controller, SIGNAL(requestAction(QString)), module, SIGNAL(requestAction(QString)));
    if (model)
        QObject::connect(model, SIGNAL(dataFieldChanged(QModelIndex,int)), window,
                         SLOT(setProgramFieldData(QModelIndex,int)));
    return controller;
}

OrvButtonBox *createViewFromStartButton(QWidget *parent)
{
    auto *box = new OrvButtonBox(parent);
    addStandardButton(box, OrvZuStandardButtons::VIEW_PROGRAM_FROM_START);
    return box;
}

Zu::EpgInfoWidget *createEpgInfoWidget(QWidget *parent)
{
    auto *widget = new Zu::EpgInfoWidget(parent);
    widget->setArrowIcons(QPixmap(QString::fromLatin1(TvViewArrowPicture)),
                          QPixmap(QString::fromLatin1(TvViewArrowSelectedPicture)));
    widget->setBackgroundRole(QPalette::Dark);
    widget->setAutoFillBackground(true);
    return widget;
}
