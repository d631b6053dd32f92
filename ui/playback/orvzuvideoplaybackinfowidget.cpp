#include "orvzuvideoplaybackinfowidget.h"

#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace {
const int videoPlaybackInfoBoldWeight = 75;
// Between the genres and the rental's end, unless the style says otherwise.
const int videoPlaybackInfoRentSpacing = 50;

// The movie list's roles.
enum VideoPlaybackInfoRole {
    VideoPlaybackInfoGenreRole = 34,
    VideoPlaybackInfoGenreSecondRole = 35,
    VideoPlaybackInfoGenreFirstRole = 36,
    VideoPlaybackInfoRentEndRole = 42,
    VideoPlaybackInfoRentHoursRole = 43
};

void videoPlaybackInfoSetupButtons(OrvButtonBox *box)
{
    box->clearButtons();
    addStandardButton(box, OrvZuStandardButtons::LIKE);
    resizeToSizeHint(box);
}
} // namespace

void initVideoPlaybackInfoRender(OrvItemRender *render)
{
    OrvTextRenderItem *name = OrvTextRenderItem::createSinglelineItem(Qt::DisplayRole, 0, QPalette::WindowText);
    name->setFontWeight(videoPlaybackInfoBoldWeight);
    render->addItem(QStringLiteral("name"), name);

    OrvTextRenderItem *genre = OrvTextRenderItem::createSinglelineItem(VideoPlaybackInfoGenreRole, 0, QPalette::WindowText);
    genre->addAdditionalDataRole(VideoPlaybackInfoGenreFirstRole);
    genre->addAdditionalDataRole(VideoPlaybackInfoGenreSecondRole);
    render->addItem(QStringLiteral("genre"), genre);

    // The rental's end may take a second line on a narrow screen.
    auto *rent = new OrvTextRenderItem(VideoPlaybackInfoRentHoursRole, Qt::TextWordWrap, QPalette::WindowText);
    rent->setLineCount(2);
    rent->addAdditionalDataRole(VideoPlaybackInfoRentEndRole);
    rent->setPattern(QCoreApplication::translate("OrvZuVideoPlaybackInfoWidget", "Movie rent expired in about %1 h - %2"));
    rent->setDateTimeFormat(QCoreApplication::translate("QObject", "d MMMM 'at' hh:mm"));
    render->addItem(QStringLiteral("rent"), rent);

    // A line longer than the panel ends in an ellipsis at its edge.
    for (OrvTextRenderItem *item : {name, genre, rent})
        item->setTextElidingEnabled(true);
    render->setLayoutFunction(relayoutVideoPlaybackInfoRender);
}

void relayoutVideoPlaybackInfoRender(OrvItemRender *render, const OrvRenderOption &option)
{
    OrvRenderItem *name = render->item(QStringLiteral("name"));
    OrvRenderItem *genre = render->item(QStringLiteral("genre"));
    OrvRenderItem *rent = render->item(QStringLiteral("rent"));
    if (!name || !genre || !rent)
        return;
    name->moveTopLeft(0, 0);
    genre->moveTopLeft(0, name->boundingRect(option).bottom());
    const QVariant spacing = render->property("rentSpacing");
    rent->moveTopLeft(0, genre->boundingRect(option).bottom() + (spacing.isValid() ? spacing.toInt() : videoPlaybackInfoRentSpacing));
}

OrvZuVideoPlaybackInfoWidget::OrvZuVideoPlaybackInfoWidget(QWidget *parent)
    : QWidget(parent)
    , m_renderWidget(createRenderWidget(this, initVideoPlaybackInfoRender, QStringLiteral("VideoPlaybackInfoRender")))
    , m_buttonBox(new OrvButtonBox(this))
    , m_clock(createClockWithIcon(this))
{
    setObjectName(QStringLiteral("VideoPlaybackInfo"));
    m_renderWidget->setRenderLayoutFunction(relayoutVideoPlaybackInfoRender);
    m_buttonBox->setMode(OrvButtonBox::Mode_TextForSelected);
    connect(m_buttonBox, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), this,
            &OrvZuVideoPlaybackInfoWidget::buttonPressed);
    setFocusProxy(m_buttonBox);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    videoPlaybackInfoSetupButtons(m_buttonBox);
    relayout();
}

OrvZuVideoPlaybackInfoWidget::~OrvZuVideoPlaybackInfoWidget() = default;

OrvRenderWidget *OrvZuVideoPlaybackInfoWidget::renderWidget() const
{
    return m_renderWidget;
}

OrvButtonBox *OrvZuVideoPlaybackInfoWidget::buttonBox() const
{
    return m_buttonBox;
}

OrvZuClockWidget *OrvZuVideoPlaybackInfoWidget::clock() const
{
    return m_clock;
}

QString OrvZuVideoPlaybackInfoWidget::title() const
{
    return m_renderWidget->contentIndex().data(Qt::DisplayRole).toString();
}

void OrvZuVideoPlaybackInfoWidget::setContentIndex(const QModelIndex &index)
{
    m_renderWidget->setContentIndex(index);
    videoPlaybackInfoSetupButtons(m_buttonBox);
    relayout();
}

void OrvZuVideoPlaybackInfoWidget::setContentFieldData(const QModelIndex &index, int role)
{
    videoPlaybackInfoSetupButtons(m_buttonBox);
    const int id = currentDetailVODButton(index, role);
    if (id >= 0 && m_buttonBox->containsButton(id))
        m_buttonBox->setCurrentButton(id);
    relayout();
}

void OrvZuVideoPlaybackInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        relayout();
    QWidget::customEvent(event);
}

void OrvZuVideoPlaybackInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvZuVideoPlaybackInfoWidget::relayout()
{
    resizeToSizeHint(m_buttonBox);
    alignWidget(m_buttonBox, Qt::AlignBottom | Qt::AlignLeft);
    QRect render = contentsRect();
    render.setBottom(m_buttonBox->geometry().top() - 1);
    m_renderWidget->setGeometry(render);
    m_clock->fitToContents();
    alignWidget(m_clock, Qt::AlignBottom | Qt::AlignRight);
}

#include "moc_orvzuvideoplaybackinfowidget.cpp"
