#include "tvscreens/widgets/orvzuepgdetailswindow.h"

#include "catalogue/programlayouts.h"
#include "catalogue/widgetfactory.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "tvscreens/widgets/zuepgscrollablewidget.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/orvzudetailswindow_p.h"
#include "widgets/orvzustandardbuttons.h"

namespace {

enum EpgDetailsRole {
    EpgDetailsPosterRole = 1,
    EpgDetailsDescriptionRole = 37,
    EpgDetailsAccessAllowedRole = 70,
    EpgDetailsAccessLevelRole = 72,
    EpgDetailsSubscribedRole = 10009
};

const int EpgDetailsSignsHeight = 48;
// A programme's picture is a wide frame of its broadcast.
const QSize EpgDetailsPosterSize(240, 135);

} // namespace

class OrvZuEPGDetailsWindowPrivate : public OrvZuDetailsWindowPrivate
{
    Q_DECLARE_PUBLIC(OrvZuEPGDetailsWindow)
public:
    void initEpg();
    void relayout() override;
    void setupButtons(const QModelIndex &index);
    void fitScrollWidget();

    ZuEpgScrollableWidget *scrollWidget = nullptr;
    OrvRenderWidget *signsWidget = nullptr;
};

void OrvZuEPGDetailsWindowPrivate::initEpg()
{
    Q_Q(OrvZuEPGDetailsWindow);
    q->setObjectName(QStringLiteral("OrvZuEPGDetailsWindow"));
    // Named apart: a style can fit the programme's buttons to the room
    // beside the guide's list.
    mainButtonBox->setObjectName(QStringLiteral("OrvZuEPGDetailsWindow_MainButtonBox"));
    scrollWidget = new ZuEpgScrollableWidget(scrollArea);
    q->setWidgetToScrollArea(scrollWidget);
    // The description wraps: it never scrolls sideways.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    signsWidget = createRenderWidget(q, initPidsSignsRender, QStringLiteral("PidsSignsRender"));
    signsWidget->setObjectName(QStringLiteral("PidsSignsWidget"));
    scrollModeButton = OrvZuStandardButtons::ABOUT_PROGRAM;
    posterSize = EpgDetailsPosterSize;
}

void OrvZuEPGDetailsWindowPrivate::fitScrollWidget()
{
    // The width of the viewport beside the vertical bar, shown or not; the
    // height the status line and the whole description need.
    const OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    const int barWidth = bar ? bar->sizeHint().width() : 0;
    const int width = qMax(1, scrollArea->width() - 2 * scrollArea->frameWidth() - barWidth);
    if (scrollWidget->width() != width)
        scrollWidget->resize(width, qMax(1, scrollWidget->height()));
    scrollWidget->resize(width, qMax(1, scrollWidget->sizeHint().height()));
}

void OrvZuEPGDetailsWindowPrivate::relayout()
{
    Q_Q(OrvZuEPGDetailsWindow);
    stackMainButtons(false);
    OrvZuDetailsWindowPrivate::relayout();
    // Main buttons whose captions cannot all stand whole side by side (to
    // watch and to switch to the channel on a small screen) stand in a
    // column: the list beside keeps its room for the names.
    const QRect area = q->contentsRect();
    const int rowRoom = buttonRowRect(mainButtonBox, area.left(), 0, area.width(), 0).width();
    if (!mainButtonBox->isEmpty() && mainButtonBox->minimumSizeHintFor(Qt::Horizontal).width() > rowRoom) {
        stackMainButtons(true);
        OrvZuDetailsWindowPrivate::relayout();
    }
    widenButtonRows();
    const int top = posterRect.bottom() + 1 + contentsSpacing;
    signsWidget->setGeometry(posterRect.left(), top, posterRect.width(),
                             qBound(0, area.bottom() + 1 - top, EpgDetailsSignsHeight));
    // A description starting under the poster and its signs takes the
    // whole width: no empty column beside it.
    if (posterRect.isEmpty() || scrollArea->y() >= signsWidget->geometry().bottom() + 1 + contentsSpacing)
        scrollArea->setGeometry(area.left(), scrollArea->y(), area.width(), scrollArea->height());
    q->setWidgetToScrollArea(scrollWidget);
    fitScrollWidget();
}

void OrvZuEPGDetailsWindowPrivate::setupButtons(const QModelIndex &index)
{
    mainButtonBox->clearButtons();
    detailButtonBox->clearButtons();
    setupMainEPGButtons(mainButtonBox, index);
    setupDetailEPGButtons(detailButtonBox, index);
    if (index.data(EpgDetailsSubscribedRole).toBool())
        addStandardButton(mainButtonBox, OrvZuStandardButtons::SWITCH_ON_CHANNEL);
    mainButtonBox->resize(mainButtonBox->sizeHint());
    detailButtonBox->resize(detailButtonBox->sizeHint());
    relayout();
}

OrvZuEPGDetailsWindow::OrvZuEPGDetailsWindow(QWidget *parent)
    : OrvZuDetailsWindow(*new OrvZuEPGDetailsWindowPrivate, parent)
{
    Q_D(OrvZuEPGDetailsWindow);
    // The guide places the card beside its programme list.
    d->posterGivesWay = true;
    d->mainButtonsStack = true;
    d->initEpg();
}

OrvZuEPGDetailsWindow::~OrvZuEPGDetailsWindow() = default;

void OrvZuEPGDetailsWindow::setProgramInProgress(bool inProgress)
{
    Q_D(OrvZuEPGDetailsWindow);
    d->scrollWidget->setProgramInProgress(inProgress);
}

void OrvZuEPGDetailsWindow::setTimeBeforeProgram(int seconds)
{
    Q_D(OrvZuEPGDetailsWindow);
    d->scrollWidget->setTimeBeforeProgram(seconds);
}

void OrvZuEPGDetailsWindow::setProgramDescription(const QString &text, const QModelIndex &index)
{
    Q_D(OrvZuEPGDetailsWindow);
    d->scrollWidget->setProgramDescription(text, index);
    d->fitScrollWidget();
}

void OrvZuEPGDetailsWindow::clear()
{
    setImageUrl(QString());
    setProgramDescription(QString(), QModelIndex());
    setProgramInProgress(false);
    setTimeBeforeProgram(0);
}

ZuEpgScrollableWidget *OrvZuEPGDetailsWindow::scrollWidget() const
{
    Q_D(const OrvZuEPGDetailsWindow);
    return d->scrollWidget;
}

OrvRenderWidget *OrvZuEPGDetailsWindow::signsWidget() const
{
    Q_D(const OrvZuEPGDetailsWindow);
    return d->signsWidget;
}

void OrvZuEPGDetailsWindow::setProgramFieldData(const QModelIndex &index, int role)
{
    Q_D(OrvZuEPGDetailsWindow);
    if (role == EpgDetailsDescriptionRole) {
        setProgramDescription(index.data(EpgDetailsDescriptionRole).toString(), index);
        d->scrollWidget->update();
        return;
    }
    // Another programme's buttons must not replace this one's.
    if (!index.isValid() || index != d->contentIndex)
        return;
    d->setupButtons(index);
    const int current = currentDetailEPGButton(index, role);
    if (current >= 0)
        d->detailButtonBox->setCurrentButton(current);
}

void OrvZuEPGDetailsWindow::onContentIndexChanged(const QModelIndex &index)
{
    Q_D(OrvZuEPGDetailsWindow);
    d->signsWidget->setContentIndex(index);
    d->scrollWidget->setContentIndex(index);
    d->nameLabel->setContentIndex(index);
    // Locked unless the model says the profile may watch it.
    setLocked(!index.data(EpgDetailsAccessAllowedRole).toBool(), index.data(EpgDetailsAccessLevelRole).toString());
    setImageUrl(index.data(EpgDetailsPosterRole).toString());
    d->setupButtons(index);
}

#include "moc_orvzuepgdetailswindow.cpp"
