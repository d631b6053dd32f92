#include "tvscreens/epgmodule.h"

#include "app/core/applicationservices.h"
#include "app/core/playermanageraccess.h"
#include "catalogue/programlayouts.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/views/tvviewfactory.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpprogram.h"
#include "models/orvcurrentprogramgenreslistmodel.h"
#include "models/orvfixedcategory.h"
#include "models/zuchannellistmodel.h"
#include "models/zuprogramlistmodel.h"
#include "playback/orvplayermanager.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvtextrenderitem.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {

const char EpgModule::ModuleName[] = "EPG";

namespace {

// Controller inputs besides the keys that have transitions themselves.
enum EpgInput {
    EpgForward = 0,
    EpgRight = 1,
    EpgEscape = 2
};

enum EpgState {
    EpgClosed = 0,
    EpgCategories = 1,
    EpgChannels = 2,
    EpgPrograms = 3,
    EpgDetails = 4
};

enum EpgOutput {
    EpgSelectCategory = 0,
    EpgOpenPrograms = 1,
    EpgPlayChannel = 2,
    EpgExit = 3
};

struct EpgTransition
{
    int from;
    int input;
    int to;
    int output;
};

// The guide's key controller.
constexpr EpgTransition EpgTransitions[] = {
    {EpgCategories, EpgForward, EpgChannels, EpgSelectCategory},
    {EpgCategories, EpgEscape, EpgClosed, EpgExit},
    {EpgChannels, EpgEscape, EpgCategories, OrvMealyMachine::NoOutput},
    {EpgChannels, Qt::Key_Left, EpgCategories, OrvMealyMachine::NoOutput},
    {EpgChannels, EpgRight, EpgPrograms, EpgOpenPrograms},
    {EpgChannels, Qt::Key_Return, EpgChannels, EpgPlayChannel},
    {EpgPrograms, Qt::Key_Return, EpgDetails, OrvMealyMachine::NoOutput},
    {EpgPrograms, EpgForward, EpgChannels, OrvMealyMachine::NoOutput},
    {EpgDetails, EpgEscape, EpgPrograms, OrvMealyMachine::NoOutput},
};

// Model roles the guide reads.
constexpr int EpgIdRole = 32;
constexpr int EpgStartDateRole = 34;
constexpr int EpgRunningRole = 44;
constexpr int EpgProgramRole = 89;
constexpr int EpgChannelNameRole = 10000;
constexpr int EpgChannelIdRole = 10005;
constexpr int EpgSubscribedRole = 10009;

bool isEpgEscapeKey(int key)
{
    return key == Qt::Key_Home || key == Orv::Key_Back;
}

// The first row whose role reads as exactly the text.
QModelIndex epgRowWithText(const QAbstractItemModel *model, int role, const QString &text)
{
    if (!model || text.isEmpty())
        return QModelIndex();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(role).toString() == text)
            return index;
    }
    return QModelIndex();
}

// A decimal id of an instruction's query item; false when missing, not a
// number or out of range.
bool epgInstructionId(const QUrlQuery &query, const QString &item, int *id)
{
    bool ok = false;
    *id = query.queryItemValue(item, QUrl::FullyDecoded).trimmed().toInt(&ok);
    return ok;
}

} // namespace

class EpgModulePrivate
{
public:
    explicit EpgModulePrivate(EpgModule *module)
        : q(module)
        , channelModel(new ChannelListModel(module))
        , programModel(new ProgramListModel(module))
    { }

    OrvSDPBTVModule *tvModule() const { return ownTv ? ownTv.data() : OrvSDPBTVModule::instance(); }
    OrvZuContentInfoFrame *channelFrame() const { return window ? qobject_cast<OrvZuContentInfoFrame *>(window->view(0)) : nullptr; }
    OrvZuContentInfoFrame *programFrame() const { return window ? qobject_cast<OrvZuContentInfoFrame *>(window->view(1)) : nullptr; }
    int state() const { return q->controller() ? q->controller()->currentState() : EpgClosed; }

    void setFixedCategories();
    void switchToCategory(const QModelIndex &index);
    void switchToAllChannels();
    void makeLastChannelCurrent();
    void layoutFromStartBox(OrvButtonBox *box) const;
    void showEpg(const QString &channelId);
    void showProgram(int programId);
    // A third of the frame: the list's titles take the larger share, the
    // panel's picture and line need less. The frame puts the panel away
    // where its list would keep too little.
    // The style's width for the panel beside the lists (its heading on one
    // line), else a third of the frame.
    int infoPaneWidth(const QWidget *frame) const
    {
        const int styled = window ? window->property("infoPanelWidth").toInt() : 0;
        return frame ? (styled > 0 ? styled : frame->width() / 3) : 0;
    }

    EpgModule *q;
    QPointer<OrvZuCategorizedContentWindow> window;
    ChannelListModel *channelModel;
    ProgramListModel *programModel;
    OrvCurrentProgramGenresListModel categoryModel;
    OrvZuProgramActionController actionController;
    OrvRectDecorator channelSelectionFrame;
    QPointer<OrvButtonBox> programFromStartBox;
    QPointer<OrvButtonBox> channelFromStartBox;
    QPointer<OrvZuEPGDetailsWindow> details;
    QPointer<OrvSDPBTVModule> ownTv;
};

void EpgModulePrivate::setFixedCategories()
{
    categoryModel.setFixedCategories(
        {OrvFixedCategory::Builder()
             .name(QCoreApplication::translate("Zu::EpgModule", "ALL"))
             .id(QLatin1String(OrvSDPBTVModule::AllCategoryID))
             .build(),
         OrvFixedCategory::Builder()
             .name(QCoreApplication::translate("Zu::EpgModule", "FAVOURITE_CHANNELS"))
             .id(QLatin1String(OrvSDPBTVModule::FavouriteCategoryID))
             .build()});
}

void EpgModulePrivate::switchToCategory(const QModelIndex &index)
{
    if (!index.isValid() || !window)
        return;
    channelModel->setCurrentProgramGenre(index.data(EpgIdRole).toString());
    window->setCurrentCategoryIndex(index);
}

void EpgModulePrivate::switchToAllChannels()
{
    switchToCategory(epgRowWithText(&categoryModel, EpgIdRole, QLatin1String(OrvSDPBTVModule::AllCategoryID)));
}

void EpgModulePrivate::makeLastChannelCurrent()
{
    OrvZuContentInfoFrame *frame = channelFrame();
    if (!frame)
        return;
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    const int lastId = player ? player->lastChannelId() : 0;
    QModelIndex row = lastId > 0 ? epgRowWithText(channelModel, EpgChannelIdRole, QString::number(lastId)) : QModelIndex();
    if (!row.isValid())
        row = channelModel->index(0, 0);
    frame->setCurrentIndex(row);
}

void EpgModulePrivate::layoutFromStartBox(OrvButtonBox *box) const
{
    OrvZuContentInfoFrame *frame = programFrame();
    const OrvRenderWidget *info = frame ? frame->infoRenderWidget() : nullptr;
    const QObject *render = info ? info->render() : nullptr;
    if (!box || !render)
        return;
    QFont font = box->font();
    const int fontSize = propertyAsInt(render, "playFromStartFontSize");
    if (fontSize > 0)
        font.setPixelSize(fontSize);
    box->setFont(font);
    // The panel's cover, smaller in a narrow panel but never narrower than
    // the button's caption over it.
    box->setButtonWidth(0);
    const int coverFrame = propertyAsInt(render, "programCoverFrameWidth");
    auto *panel = qobject_cast<OrvRenderWidget *>(box->parentWidget());
    OrvItemRender *panelRender = panel ? panel->render() : nullptr;
    if (panelRender) {
        panelRender->setProperty("minimumCoverWidth", box->sizeHint().width() + 2 * coverFrame);
        panel->relayout();
        panel->update();
    }
    const QSize poster = programInfoPanelCoverSize(panelRender ? panelRender : render, panel ? panel->width() : 0);
    // Without the style's poster the box keeps its own size.
    if (poster.isValid() && poster.width() > 2 * coverFrame)
        box->setButtonWidth(poster.width() - 2 * coverFrame);
    const int buttonHeight = propertyAsInt(render, "playFromStartButtonHeight");
    if (buttonHeight > 0)
        box->setButtonHeight(buttonHeight);
    box->adjustSize();
    // A band along the cover's foot, inside its frame, wherever the heading
    // above (one line or two) has put the cover.
    const OrvRenderItem *coverItem = panelRender ? panelRender->item(QStringLiteral("program-cover")) : nullptr;
    if (coverItem && coverItem->rect().isValid()) {
        const QRect cover = coverItem->rect().translated(panel->contentsRect().topLeft());
        box->move(cover.left() + coverFrame, qMax(cover.bottom() + 1 - coverFrame - box->height(), 0));
        return;
    }
    const int top = propertyAsInt(render, "headerFontSize") + propertyAsInt(render, "textSpacing")
                    + qMax(poster.height(), 0) + coverFrame + 3 - box->height();
    box->move(coverFrame, qMax(top, 0));
}

void EpgModulePrivate::showEpg(const QString &channelId)
{
    if (!window || !q->controller())
        return;
    switchToAllChannels();
    q->controller()->setCurrentState(EpgChannels);
    const QModelIndex row = epgRowWithText(channelModel, EpgChannelIdRole, channelId);
    if (!row.isValid()) {
        q->info() << "showEpg: no channel" << channelId;
        return;
    }
    if (OrvZuContentInfoFrame *frame = channelFrame())
        frame->setCurrentIndex(row);
    q->processControllerKey(EpgRight);
}

void EpgModulePrivate::showProgram(int programId)
{
    OrvSDPBTVModule *tv = tvModule();
    const OrvDataStorageItem program = tv ? tv->programForId(OrvId(programId)) : OrvDataStorageItem();
    if (program.isEmpty()) {
        q->info() << "showProgram: no programme" << programId;
        return;
    }
    showEpg(program.valueAsString("c_id"));
    const QModelIndex row = epgRowWithText(programModel, EpgIdRole, QString::number(programId));
    if (OrvZuContentInfoFrame *frame = programFrame())
        frame->setCurrentIndex(row);
    if (q->controller())
        q->controller()->setCurrentState(EpgDetails);
}

EpgModule::EpgModule(QObject *parent) : EpgModule(nullptr, parent)
{ }

EpgModule::EpgModule(OrvSDPBTVModule *tv, QObject *parent) : OrvApplicationModule(parent), d(new EpgModulePrivate(this))
{
    d->ownTv = tv;
    // The list marks the channel that plays.
    const ApplicationServices *services = ApplicationServices::instance();
    if (OrvPlayerManager *manager = services ? services->playerManager() : nullptr)
        connect(manager, &OrvPlayerManager::currentChannelSwitched, d->channelModel, &ChannelListModel::refreshNowPlaying);
    setAppearanceAnimationEnabled(true);
    setLogTag("EPG");
}

EpgModule::~EpgModule()
{
    // The views outlive the by-value parts they were given.
    if (d->window) {
        if (OrvZuContentInfoFrame *frame = d->channelFrame())
            frame->setSelectionFrame(nullptr);
        d->window->setCategoryModel(nullptr);
    }
}

void EpgModule::onInitView(QWidget *parent)
{
    auto *window = new OrvZuCategorizedContentWindow(parent);
    d->window = window;
    // The style gives the categories' long names their room.
    window->setObjectName(QStringLiteral("GuideWindow"));
    window->setObjectNameToCategoryPanel(QStringLiteral("Guide_CategoryPanel"));

    OrvZuContentInfoFrame *channels = createChannelView(window);
    if (OrvListView *list = channels->listView()) {
        list->setObjectName(QStringLiteral("OrvZuEpgModule_ChannelView_OrvListView"));
        list->setKeyNavigationWrap(OrvListView::WrapVertically);
        const OrvItemRender *render = channels->itemRender();
        if (const OrvRenderItem *image = render ? render->imageItem() : nullptr)
            list->setImageRect(image->rect());
    }
    channels->setSelectionFrame(&d->channelSelectionFrame);
    window->setView(0, channels);

    OrvZuContentInfoFrame *programs = createProgramView(window);
    programs->setObjectName(QStringLiteral("EpgProgramFrame"));
    d->programFromStartBox = createViewFromStartButton(programs->infoWidget());
    d->programFromStartBox->setObjectName(QStringLiteral("ProgramFromStartBox"));
    d->channelFromStartBox = createViewFromStartButton(channels->infoWidget());
    d->channelFromStartBox->setObjectName(QStringLiteral("ChannelFromStartBox"));
    for (OrvButtonBox *box : {d->programFromStartBox.data(), d->channelFromStartBox.data()}) {
        box->setMode(OrvButtonBox::Mode_TextOnly);
        box->hide();
    }
    // A hint only: nothing may focus it.
    d->channelFromStartBox->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : d->channelFromStartBox->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    // A row at a time: the list's top row is always whole, whatever room
    // the screen leaves it.
    programs->setVerticalScrollMode(OrvAbstractItemView::ScrollPerItem);
    programs->setFetchMoreEnabled(true);
    window->setView(1, programs);
    // The details belong to the programme list, the frame registered last.
    d->details = createEpgDetailsWindow(window);
    window->setDetailWidget(d->details);
    window->setActiveViewIndex(0);

    connect(window, &OrvZuCategorizedContentWindow::categorySelected, this, &EpgModule::onCategorySelected);
    connect(d->details.data(), qOverload<int>(&OrvZuDetailsWindow::buttonPressed), &d->actionController,
            &OrvZuProgramActionController::processAction);
    connect(d->programModel, &OrvProgramListModel::dataFieldChanged, d->details.data(),
            &OrvZuEPGDetailsWindow::setProgramFieldData);
    for (OrvZuContentFrame *frame : {static_cast<OrvZuContentFrame *>(channels), static_cast<OrvZuContentFrame *>(programs)}) {
        connect(frame, &OrvZuContentFrame::currentChanged, this, &EpgModule::abortEpgInfoRequests);
        connect(frame, &OrvZuContentFrame::currentChanged, this, &EpgModule::switchFromStartButton);
    }
    connect(d->programFromStartBox.data(), qOverload<int>(&OrvButtonBox::buttonPressed), &d->actionController,
            &OrvZuProgramActionController::processAction);

    setView(window);
    enableController();

    d->setFixedCategories();
    d->programModel->setSectionRole(EpgStartDateRole);
    window->setCategoryModel(&d->categoryModel);
    window->setContentModel(0, d->channelModel);
    window->setContentModel(1, d->programModel);
    connect(d->programModel, &QAbstractItemModel::rowsInserted, this, &EpgModule::onProgramsInserted);

    d->actionController.setModel(d->programModel);
    connect(&d->actionController, &OrvZuProgramActionController::requestAction, this, &EpgModule::requestAction);
}

void EpgModule::updateTranslatedText()
{
    if (!d->window)
        return;
    // The fixed rows' names follow the language; the current row stays.
    d->setFixedCategories();
    d->window->setCategoryHeader(QCoreApplication::translate("Zu::EpgModule", "TV"),
                                 isHD() ? QCoreApplication::translate("Zu::EpgModule", "Categories_HD")
                                        : QCoreApplication::translate("Zu::EpgModule", "Categories_SD"));
}

void EpgModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    for (const EpgTransition &transition : EpgTransitions)
        machine->addTransition(transition.from, transition.input, transition.to, transition.output);
    machine->setCurrentState(EpgClosed);
}

int EpgModule::inputForController(int state, int key)
{
    const bool escape = isEpgEscapeKey(key);
    switch (state) {
    case EpgCategories:
        if (key == Qt::Key_Return || key == Qt::Key_Right) {
            const bool favourites = d->window && d->window->currentCategoryId().toString()
                                                     == QLatin1String(OrvSDPBTVModule::FavouriteCategoryID);
            OrvSDPBTVModule *tv = d->tvModule();
            if (favourites && (!tv || tv->favouriteChannels().isEmpty()))
                return key;
            return EpgForward;
        }
        return escape ? EpgEscape : key;
    case EpgChannels:
        if (key == Qt::Key_Right)
            return EpgRight;
        return escape ? EpgEscape : key;
    case EpgPrograms:
        if (key == Qt::Key_Right) {
            if (d->programFromStartBox && d->programFromStartBox->isVisible()) {
                d->programFromStartBox->setFocus(Qt::OtherFocusReason);
                if (d->window)
                    d->actionController.setCurrentIndex(d->window->currentContentIndex());
            }
            return EpgRight;
        }
        if (key == Qt::Key_Left || escape) {
            if (d->programFromStartBox && d->programFromStartBox->hasFocus()) {
                if (OrvZuContentInfoFrame *frame = d->programFrame())
                    frame->setFocus();
                return EpgRight;
            }
            return EpgForward;
        }
        return key;
    case EpgDetails:
    case EpgClosed:
        return escape ? EpgEscape : key;
    default: return key;
    }
}

void EpgModule::processControllerState(int state)
{
    OrvZuCategorizedContentWindow *window = d->window;
    if (!window)
        return;
    switch (state) {
    case EpgCategories:
        window->setActiveViewIndex(0);
        window->setState(0);
        if (OrvZuContentInfoFrame *frame = d->channelFrame())
            frame->setInfoWidgetWidth(0);
        break;
    case EpgChannels:
        window->setRightKeyAvailable(true);
        window->setActiveViewIndex(0);
        window->setContentHeader(window->currentCategoryName());
        // The list has its whole room again (a card beside it narrows it).
        window->setState(1);
        if (OrvZuContentInfoFrame *frame = d->channelFrame())
            frame->setInfoWidgetWidth(d->infoPaneWidth(frame));
        d->layoutFromStartBox(d->channelFromStartBox);
        break;
    case EpgPrograms:
        window->setRightKeyAvailable(false);
        window->setActiveViewIndex(1);
        window->setContentHeader(window->currentContentIndex(0).data(EpgChannelNameRole).toString());
        window->setState(1);
        if (OrvZuContentInfoFrame *frame = d->programFrame())
            frame->setInfoWidgetWidth(d->infoPaneWidth(frame));
        d->layoutFromStartBox(d->programFromStartBox);
        window->scrollToCurrentContentIndex();
        break;
    case EpgDetails: {
        const QModelIndex current = window->currentContentIndex();
        d->actionController.setCurrentIndex(current);
        if (d->details)
            d->details->setContentIndex(current);
        window->setState(2);
        // Its buttons take the focus.
        if (d->details)
            d->details->open();
        break;
    }
    default: break;
    }
}

void EpgModule::processControllerOutput(int output)
{
    OrvZuCategorizedContentWindow *window = d->window;
    if (!window)
        return;
    switch (output) {
    case EpgSelectCategory: window->selectCurrentCategory(); break;
    case EpgOpenPrograms: {
        d->programModel->setChannelId(window->currentContentIndex(0).data(EpgChannelIdRole).toString());
        // Without a programme on air the first one takes the row, never a day's heading.
        QModelIndex current = d->programModel->currentProgram();
        const auto enabled = [this](const QModelIndex &index) {
            return index.isValid() && (d->programModel->flags(index) & Qt::ItemIsEnabled);
        };
        for (int row = qMax(0, current.row()); !enabled(current) && row < d->programModel->rowCount(); ++row)
            current = d->programModel->index(row, 0);
        if (OrvZuContentInfoFrame *frame = d->programFrame())
            frame->setCurrentAndSelectedIndex(current);
        break;
    }
    case EpgPlayChannel: {
        const int id = window->currentContentIndex(0).data(EpgChannelIdRole).toInt();
        info() << "play channel" << id;
        Q_EMIT requestAction(QStringLiteral("playChannel?id=%1").arg(id));
        break;
    }
    case EpgExit: Q_EMIT exit(); break;
    default: break;
    }
}

void EpgModule::onActivate()
{
    OrvZuCategorizedContentWindow *window = d->window;
    if (!window)
        return;
    window->enableArrowHints();
    controller()->setCurrentState(EpgCategories);
    d->categoryModel.setAutoUpdateEnabled(true);
    if (!window->currentCategoryIndex().isValid())
        d->switchToAllChannels();
    // The line-up may have changed while the guide was closed.
    d->channelModel->reload(true);
    d->makeLastChannelCurrent();
    d->channelSelectionFrame.setOutlineWidth(window->selectionFrameWidth());
    OrvZuContentInfoFrame *channels = d->channelFrame();
    const QObject *render = channels ? channels->itemRender() : nullptr;
    // The highlight leaves the logo column alone down to the row's foot:
    // the number under the logo is part of it.
    QRect logoColumn = render ? render->property("iconBackgroundRect").toRect() : QRect();
    if (!logoColumn.isEmpty())
        logoColumn.setBottom(QWIDGETSIZE_MAX);
    d->channelSelectionFrame.setExcludedRect(logoColumn);
    // Off the highlight, the number keeps the list's own text colour, now
    // and whenever the styles build the render again.
    OrvItemRender *itemRender = channels ? channels->itemRender() : nullptr;
    if (itemRender)
        itemRender->setProperty("logoColumnOffHighlight", !logoColumn.isEmpty());
    if (auto *number = itemRender ? dynamic_cast<OrvTextRenderItem *>(itemRender->item(QStringLiteral("number"))) : nullptr)
        number->setHighlightColorRole(logoColumn.isEmpty() ? QPalette::HighlightedText : QPalette::WindowText);
    d->layoutFromStartBox(d->channelFromStartBox);
    d->layoutFromStartBox(d->programFromStartBox);
}

void EpgModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
    d->categoryModel.setAutoUpdateEnabled(false);
}

bool EpgModule::onInstructionReceived(const QString &instructions)
{
    const QUrl url(instructions);
    const QUrlQuery query(url);
    const QString path = url.path();
    int id = 0;
    if (path == QLatin1String("showEpg")) {
        if (!epgInstructionId(query, QStringLiteral("channelId"), &id)) {
            warn() << "showEpg without a channel id";
            d->showEpg(QString());
        } else {
            d->showEpg(QString::number(id));
        }
    } else if (path == QLatin1String("showProgram")) {
        if (epgInstructionId(query, QStringLiteral("programId"), &id))
            d->showProgram(id);
        else
            warn() << "showProgram without a programme id";
    } else {
        info() << "instruction ignored:" << path;
    }
    return true;
}

void EpgModule::onCategorySelected(const QModelIndex &index)
{
    d->channelModel->setCurrentProgramGenre(index.data(EpgIdRole).toString());
}

void EpgModule::onProgramsInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    OrvZuCategorizedContentWindow *window = d->window;
    if (!window)
        return;
    const QModelIndex current = window->currentContentIndex();
    if (!current.isValid())
        return;
    const QModelIndex inserted = d->programModel->index(first, current.column(), parent);
    const QRect insertedRect = window->visualRect(inserted);
    const QRect currentRect = window->visualRect(current);
    if (insertedRect.isValid() && currentRect.isValid() && insertedRect.top() < currentRect.top())
        window->scrollToCurrentContentIndex();
}

void EpgModule::abortEpgInfoRequests()
{
    if (OrvImageStorage *images = OrvImageStorage::instance())
        images->abortPendingRequests();
    if (OrvSDPBTVModule *tv = d->tvModule())
        tv->abortDescriptionRequests();
}

void EpgModule::switchFromStartButton(const QModelIndex &index)
{
    const bool show = index.data(EpgSubscribedRole).toBool() && index.data(EpgRunningRole).toBool()
                      && OrvSdpProgram(index.data(EpgProgramRole).value<OrvDataStorageItem>()).channelSupportsTSTV();
    for (OrvButtonBox *box : {d->programFromStartBox.data(), d->channelFromStartBox.data()}) {
        if (box)
            box->setVisible(show);
    }
}

QList<QPair<int, QString>> EpgModule::tooltip() const
{
    QList<QPair<int, QString>> hints;
    switch (d->state()) {
    case EpgChannels:
        hints = OrvApplicationModule::tooltip();
        hints << qMakePair(int(Qt::Key_Left), QCoreApplication::translate("Zu::EpgModule", "TOOLTIP_GO_TO_CATEGORY"))
              << qMakePair(int(Qt::Key_Right), QCoreApplication::translate("Zu::EpgModule", "TOOLTIP_GO_TO_EPG"));
        break;
    case EpgDetails:
        hints << qMakePair(int(Orv::Key_Back), QCoreApplication::translate("Zu::EpgModule", "TOOLTIP_BACK_TO_PROGRAM_LIST"))
              << qMakePair(int(Qt::Key_Return), QCoreApplication::translate("QObject", "TOOLTIP_OK"));
        break;
    default: hints = OrvApplicationModule::tooltip(); break;
    }
    return hints;
}

} // namespace Zu

#include "moc_epgmodule.cpp"
