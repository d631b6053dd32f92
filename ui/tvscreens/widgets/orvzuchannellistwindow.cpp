#include "tvscreens/widgets/orvzuchannellistwindow.h"

#include "tvscreens/widgets/orvzupiprenderwidget.h"

#include "catalogue/channellayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvzubasechannelmodel.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zulisteditor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

#include <functional>
#include <utility>

// The list view, with its cursor search open to the window (the editor's
// moves and the swaps go where the list's own keys would) and telling when
// its rows scroll, so that the editor stays at its row.
class OrvZuChannelListView : public OrvListView
{
public:
    using OrvListView::OrvListView;

    QModelIndex indexAfterMove(CursorAction action) { return moveCursor(action); }

    std::function<void()> scrolled;

protected:
    void scrollContentsBy(int dx, int dy) override
    {
        OrvListView::scrollContentsBy(dx, dy);
        if (scrolled)
            scrolled();
    }
};

namespace {
const int OrvZuChannelListPreviewDelay = 600;
// The preview's picture without a style.
const QSize OrvZuChannelListFallbackImageSize(320, 180);

// Who answers each (state, input): state, input, next state, output.
struct OrvZuChannelListTransition
{
    int state;
    int input;
    int next;
    int output;
};

const OrvZuChannelListTransition OrvZuChannelListTransitions[] = {
    {0, OrvZuChannelListWindow::ValidIndexInput, 1, 0},
    {1, OrvZuChannelListWindow::InvalidIndexInput, 0, OrvMealyMachine::NoOutput},
    {1, OrvZuChannelListWindow::ValidIndexInput, 1, 1},
    {1, OrvZuChannelListWindow::PreviewDelayInput, 1, 2},
    {1, Qt::Key_Right, 2, OrvMealyMachine::NoOutput},
    {2, Qt::Key_Left, 1, 0},
    {2, OrvZuChannelListWindow::CursorMovedInput, 1, 0},
    {2, Qt::Key_Down, 2, 4},
    {2, Qt::Key_Up, 2, 3},
    {2, OrvZuChannelListWindow::MoveButtonInput, 3, OrvMealyMachine::NoOutput},
    {3, Qt::Key_Down, 3, 5},
    {3, Qt::Key_Up, 3, 6},
    {3, Qt::Key_Return, 2, OrvMealyMachine::NoOutput},
    {3, OrvZuChannelListWindow::CursorMovedInput, 1, 0},
};
} // namespace

class OrvZuChannelListPrivate
{
public:
    explicit OrvZuChannelListPrivate(OrvZuChannelListWindow *owner);

    void feedIndexInput(const QModelIndex &index) { controller.processKey(index.isValid() ? 0 : 1); }
    QModelIndex current() const { return listView->currentIndex(); }

    void relayout();
    int rowCentre(const QModelIndex &index) const;
    void moveEditorToRow(const QModelIndex &index);
    void moveEditorToCurrentRow();
    void placeEditorBesideList();
    void resizeEditorMoving();
    void movePreviewToRow(const QModelIndex &index);
    void movePreviewToCurrentRow();
    void moveCursorWithEditor(OrvListView::CursorAction action);
    void swapWithNeighbour(OrvListView::CursorAction action);
    void setupButtons(const QModelIndex &index);
    void addCurrentToFavourites();
    void removeCurrentFromFavourites();
    void removeFavouriteRow(const QModelIndex &row);
    void followCurrent(const QModelIndex &index);
    void focusList();
    void updateEmptyLabel();
    void keepStartInView();

    OrvZuChannelListWindow *window;
    OrvRectDecorator selectionFrame;
    OrvMealyMachine controller;
    QPointer<OrvZuBaseChannelModel> model;
    int previewScreenMargin = 0;
    int previewSpacing = 0;
    // The list's place beside the preview (-1 before the first layout);
    // opened, the editor may move it left.
    int listRestX = -1;
    OrvZuChannelListView *listView = nullptr;
    ZuListEditor *editor = nullptr;
    OrvZuPipRenderWidget *preview = nullptr;
    QLabel *emptyLabel = nullptr;
    QTimer *previewDelayTimer = nullptr;
    // Set while a favourite is removed: the list's interim cursor moves are
    // not the user's.
    bool removing = false;
    // The cursor moved while the window was hidden (a zap in full screen):
    // the editor's buttons are set when it shows.
    bool buttonsStale = false;
};

OrvZuChannelListPrivate::OrvZuChannelListPrivate(OrvZuChannelListWindow *owner) : window(owner)
{
    selectionFrame.setShowSelection(true);
    selectionFrame.setFillingRole(QPalette::Highlight);

    listView = new OrvZuChannelListView(window);
    listView->setObjectName(QStringLiteral("ChannelListView"));
    listView->setViewMode(OrvListView::ListMode);
    listView->setExpandTreeModel(true);
    listView->setKeyNavigationWrap(OrvListView::WrapVertically);
    listView->setItemRender(createChannelTreeRender(listView));
    listView->setPageKeys(-1, -1);
    listView->setSelectionFrame(&selectionFrame);
    // The window's own background role would pass down to its parts.
    listView->setBackgroundRole(QPalette::Window);

    editor = createListEditor(window);
    editor->buttonBox()->setOrientation(Qt::Vertical);
    editor->setRender(Renders::createRender(listView, initChannelListRender, QStringLiteral("ChannelListRender")));
    editor->setBackgroundRole(QPalette::Window);
    editor->hide();
    listView->scrolled = [this] {
        if (!editor->isHidden())
            moveEditorToRow(current());
    };

    preview = new OrvZuPipRenderWidget(window);
    preview->setObjectName(QStringLiteral("ChannelPreview"));
    preview->hide();
    preview->setRenderName(QStringLiteral("ChannelPreviewRender"));
    preview->setRenderInitFunction(initChannelPreviewRender);
    preview->setAutoFillBackground(true);
    preview->setBackgroundRole(QPalette::Base);

    emptyLabel = new QLabel(QCoreApplication::translate("OrvZuChannelListWindow", "NO_CHANNELS"), window);
    // Styled as the other screens' empty-list text.
    emptyLabel->setObjectName(QStringLiteral("InfoText"));
    emptyLabel->setTextFormat(Qt::PlainText);
    emptyLabel->setForegroundRole(QPalette::WindowText);
    emptyLabel->setWordWrap(true);
    emptyLabel->setAlignment(Qt::AlignCenter);
    emptyLabel->hide();

    previewDelayTimer = new QTimer(window);
    previewDelayTimer->setSingleShot(true);
    previewDelayTimer->setInterval(OrvZuChannelListPreviewDelay);

    for (const OrvZuChannelListTransition &t : OrvZuChannelListTransitions)
        controller.addTransition(t.state, t.input, t.next, t.output);
}

void OrvZuChannelListPrivate::relayout()
{
    // The list runs down the safe area of the screen, not its full height.
    const QRect contents = safeContentsRect(window);
    int height = qMax(0, contents.height() - listView->spacing());
    // Whole rows only: what lies under the list (the shelf) must not cut
    // its last row in half.
    const QRect firstRow = model && model->rowCount() > 0 ? listView->visualRect(model->index(0, 0)) : QRect();
    const int pitch = firstRow.height() + listView->spacing();
    if (firstRow.height() > 0 && height > pitch)
        height -= (height - listView->spacing()) % pitch;
    listView->setGeometry(listView->x(), contents.top(), listView->width(), height);

    QSize image;
    if (OrvItemRender *render = preview->render())
        image = render->property("imageSize").toSize();
    if (!image.isValid())
        image = OrvZuChannelListFallbackImageSize;
    const QMargins margins = preview->contentsMargins();
    const QSize size(image.width() + margins.left() + margins.right(),
                     image.height() + margins.top() + margins.bottom() + QFontMetrics(preview->font()).lineSpacing());
    preview->resize(size);
    // The preview left of the list stays in the safe area: the list gives way.
    const int leftmost = contents.left() + size.width() + previewSpacing;
    if (listView->x() < leftmost)
        listView->move(leftmost, listView->y());
    if (editor->isHidden() || editor->state() == ZuListEditor::Compact)
        listRestX = listView->x();
    preview->move(listView->x() - previewSpacing - size.width(), preview->y());
    // The editor stays with its row when the list moves.
    if (!editor->isHidden()) {
        if (editor->state() == ZuListEditor::Moving)
            resizeEditorMoving();
        else
            placeEditorBesideList();
        moveEditorToRow(current());
    }
    keepStartInView();
    updateEmptyLabel();
}

// A list that shows its current row from its start stays at its start:
// the list's scroll margin, which keeps rows in view after the current one,
// would scroll the first group's heading away for rows that the list's
// bottom margin cuts or hides.
void OrvZuChannelListPrivate::keepStartInView()
{
    const OrvAbstractItemView::ScrollBarData *bar = listView->verticalScrollBar();
    const int offset = bar ? bar->value - bar->minimum : 0;
    const QModelIndex index = current();
    if (offset <= 0 || !index.isValid())
        return;
    const QRect atStart = listView->visualRect(index).translated(0, offset);
    if (atStart.isValid() && atStart.bottom() <= listView->contentsRect().bottom())
        listView->scrollToTop();
}

void OrvZuChannelListPrivate::updateEmptyLabel()
{
    // Group rows without a channel under them list nothing either.
    bool empty = true;
    for (int row = 0; model && empty && row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        empty = !index.data(10005).isValid() && model->rowCount(index) == 0;
    }
    if (empty) {
        emptyLabel->setFont(listView->font());
        emptyLabel->setGeometry(listView->geometry());
        // Opaque in the list's colour: the group rows without channels
        // under it are not seen, only the word.
        QPalette palette = emptyLabel->palette();
        palette.setBrush(QPalette::Window, listView->palette().brush(listView->backgroundRole()));
        emptyLabel->setPalette(palette);
        emptyLabel->setBackgroundRole(QPalette::Window);
        emptyLabel->setAutoFillBackground(true);
        emptyLabel->raise();
    }
    emptyLabel->setVisible(empty);
}

int OrvZuChannelListPrivate::rowCentre(const QModelIndex &index) const
{
    const QRect row = listView->visualRect(index);
    if (row.isEmpty())
        return 0;
    return listView->mapTo(window, row.center()).y();
}

// Beside the list (minimized or opened) the editor is centred on the row;
// the moving one lays its copy of the row over the row itself (the copy
// draws the row at its top).
void OrvZuChannelListPrivate::moveEditorToRow(const QModelIndex &index)
{
    if (editor->state() != ZuListEditor::Moving) {
        // Kept in the safe area beside the first and last rows.
        const QRect contents = safeContentsRect(window);
        const int y = rowCentre(index) - editor->height() / 2;
        editor->move(editor->x(), qMax(contents.top(), qMin(y, contents.top() + contents.height() - editor->height())));
        return;
    }
    const QRect row = listView->visualRect(index);
    const int rowTop = row.isEmpty() ? 0 : listView->mapTo(window, row.topLeft()).y();
    editor->move(editor->x(), rowTop - editor->renderWidget()->y());
}

void OrvZuChannelListPrivate::moveEditorToCurrentRow()
{
    preview->stopAnimation();
    editor->resize(editor->sizeHint());
    moveEditorToRow(current());
    editor->setCurrentIndex(current());
    previewDelayTimer->start();
}

// Minimized, the buttons stand in a column beside the list, so that the
// preview, the list and the buttons share the screen's width. Opened, they
// lie in a row beside it (Left and Right walk them) and the list, its
// preview hidden, moves left as far as they need: no row is hidden.
void OrvZuChannelListPrivate::placeEditorBesideList()
{
    // Every caption whole, not just the current button's.
    const OrvButtonBox *box = editor->buttonBox();
    const QSize size = box->sizeHint().expandedTo(box->minimumSizeHint());
    int x = listRestX >= 0 ? listRestX : listView->x();
    if (editor->state() == ZuListEditor::Editing) {
        const QRect contents = safeContentsRect(window);
        const int room = contents.left() + contents.width() - previewSpacing - size.width() - listView->width();
        x = qMax(contents.left(), qMin(x, room));
    }
    listView->move(x, listView->y());
    // Placed and sized at once: resized where it stood, it could reach
    // past the screen's edge for a moment.
    editor->setGeometry(listView->geometry().right() + previewSpacing, editor->y(), size.width(), size.height());
}

// The moving copy covers just the row it moves, its icon inside the list
// and its texts where the row's stand (the list insets its rows).
void OrvZuChannelListPrivate::resizeEditorMoving()
{
    const QRect row = listView->visualRect(current());
    const int height = qMax(row.height(), editor->minimumSizeHint().height());
    if (row.isEmpty()) {
        editor->setGeometry(listView->x(), editor->y(), listView->width(), height);
        return;
    }
    editor->setGeometry(listView->mapTo(window, row.topLeft()).x(), editor->y(), row.width(), height);
}

void OrvZuChannelListPrivate::movePreviewToRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QRect row = listView->visualRect(index);
    const int rowTop = row.isEmpty() ? 0 : listView->mapTo(window, row.topLeft()).y();
    const QRect contents = safeContentsRect(window);
    int y = rowTop - preview->height() / 2;
    // The top bound wins when both cannot be met.
    y = qMin(y, contents.top() + contents.height() - previewScreenMargin - preview->height());
    y = qMax(y, contents.top() + previewScreenMargin);
    preview->move(preview->x(), y);
}

void OrvZuChannelListPrivate::movePreviewToCurrentRow()
{
    const QModelIndex index = current();
    if (!index.isValid())
        return;
    movePreviewToRow(index);
    preview->setContentIndex(index);
    // Live video only for a channel the profile may watch and has paid for.
    const bool playable = index.data(10008).toBool() && index.data(10009).toBool();
    preview->setChannelUrl(playable ? index.data(10007).toString() : QString());
}

void OrvZuChannelListPrivate::moveCursorWithEditor(OrvListView::CursorAction action)
{
    const QModelIndex target = listView->indexAfterMove(action);
    if (!target.isValid())
        return;
    listView->setCurrentIndex(target);
    editor->setCurrentIndex(target);
    moveEditorToRow(target);
}

void OrvZuChannelListPrivate::swapWithNeighbour(OrvListView::CursorAction action)
{
    const QModelIndex target = listView->indexAfterMove(action);
    const QPersistentModelIndex moving(current());
    if (!model || !target.isValid() || !moving.isValid() || !(target.flags() & Qt::ItemIsDropEnabled)
        || target.parent() != moving.parent())
        return;
    model->swapRows(moving.row(), target.row(), moving.parent());
    editor->setCurrentIndex(moving);
    moveEditorToRow(moving);
}

void OrvZuChannelListPrivate::setupButtons(const QModelIndex &index)
{
    buttonsStale = false;
    QList<OrvZuStandardButtons::StandardButton> buttons;
    if (index.isValid()) {
        buttons << (index.data(10010).toBool() ? OrvZuStandardButtons::REMOVE : OrvZuStandardButtons::TO_FAVOURITES);
        if (index.flags() & Qt::ItemIsDragEnabled)
            buttons << OrvZuStandardButtons::MOVE;
    }
    editor->setButtons(buttons);
    // Beside the list the editor is as large as its buttons.
    if (editor->state() != ZuListEditor::Moving)
        placeEditorBesideList();
}

void OrvZuChannelListPrivate::addCurrentToFavourites()
{
    const QModelIndex index = current();
    if (!model || !index.isValid() || !model->addToFavourite(index))
        return;
    // The list's cursor is persistent: the grown branch above moved it.
    setupButtons(current());
    editor->setCurrentIndex(current());
    moveEditorToRow(current());
}

void OrvZuChannelListPrivate::removeCurrentFromFavourites()
{
    const QModelIndex index = current();
    if (!model || !index.isValid())
        return;
    if (index.parent() == model->favouriteParent()) {
        removeFavouriteRow(index);
        return;
    }
    const QModelIndex row = findFirst(model, model->favouriteParent(), 10005, index.data(10005));
    if (row.isValid())
        removeFavouriteRow(row);
}

void OrvZuChannelListPrivate::removeFavouriteRow(const QModelIndex &row)
{
    const QModelIndex cursor = current();
    QPersistentModelIndex kept(cursor);
    if (row == cursor) {
        const QModelIndex parent = row.parent();
        if (row.row() > 0) {
            kept = row.sibling(row.row() - 1, 0);
        } else if (row.row() + 1 < model->rowCount(parent)) {
            kept = row.sibling(row.row() + 1, 0);
        } else {
            const QModelIndex other =
                parent == model->favouriteParent() ? model->allChannelsParent() : model->favouriteParent();
            kept = model->index(0, 0, other);
        }
    }
    removing = true;
    const bool removed = model->removeFromFavourite(row);
    removing = false;
    // A refused drop changed nothing.
    if (!removed)
        return;
    listView->setCurrentIndex(kept);
    editor->setCurrentIndex(kept);
    setupButtons(kept);
    moveEditorToRow(kept);
}

// Editing or moving: the editor stays with the list's cursor when rows go
// away under it, and closes when none is left.
void OrvZuChannelListPrivate::followCurrent(const QModelIndex &index)
{
    const int state = controller.currentState();
    if (removing || (state != OrvZuChannelListWindow::EditingState && state != OrvZuChannelListWindow::MovingState))
        return;
    if (!index.isValid()) {
        controller.setCurrentState(OrvZuChannelListWindow::ClosedState);
        return;
    }
    editor->setCurrentIndex(index);
    moveEditorToRow(index);
}

// Through the sub-window's saved focus, or at once outside any sub-window.
void OrvZuChannelListPrivate::focusList()
{
    setFocusInSubWindow(listView);
    if (!hasFocusInSubWindow(listView))
        listView->setFocus(Qt::OtherFocusReason);
}

OrvZuChannelListWindow::OrvZuChannelListWindow(QWidget *parent) : QWidget(parent), d(new OrvZuChannelListPrivate(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Midlight);

    connect(&d->controller, &OrvMealyMachine::stateEntered, this, &OrvZuChannelListWindow::processState);
    connect(&d->controller, &OrvMealyMachine::stateExited, this, &OrvZuChannelListWindow::onControllerStateExited);
    connect(&d->controller, &OrvMealyMachine::output, this, &OrvZuChannelListWindow::processControllerOutput);
    connect(d->listView, &OrvAbstractItemView::currentChanged, this, &OrvZuChannelListWindow::onCurrentChannelChanged);
    connect(d->editor, &ZuListEditor::buttonPressed, this, &OrvZuChannelListWindow::processEditorButtonPress);
    connect(d->previewDelayTimer, &QTimer::timeout, this, &OrvZuChannelListWindow::onPreviewDelayExpired);
    // The buttons ask for another size (a style or a font arriving later).
    d->editor->installEventFilter(this);
}

OrvZuChannelListWindow::~OrvZuChannelListWindow()
{
    // The parts' last signals and events must not reach a half-destroyed window.
    d->editor->removeEventFilter(this);
    d->controller.disconnect(this);
    d->listView->disconnect(this);
    d->editor->disconnect(this);
    if (d->model)
        d->model->disconnect(this);
    d->listView->setSelectionFrame(nullptr);
}

void OrvZuChannelListWindow::setModel(OrvZuBaseChannelModel *model)
{
    if (d->model)
        disconnect(d->model, nullptr, this, nullptr);
    d->model = model;
    d->listView->setModel(model);
    d->updateEmptyLabel();
    if (!model)
        return;
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, [this] { d->updateEmptyLabel(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { d->updateEmptyLabel(); });
    // A rebuilt tree has new rows: a visible window starts browsing again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        d->updateEmptyLabel();
        if (isVisible() && d->controller.currentState() != OrvMealyMachine::NoState)
            open();
    });
}

OrvZuBaseChannelModel *OrvZuChannelListWindow::model() const
{
    return d->model;
}

void OrvZuChannelListWindow::open()
{
    if (d->buttonsStale)
        d->setupButtons(d->current());
    d->controller.setCurrentState(ClosedState);
    d->feedIndexInput(d->current());
    show();
    // The list could not take the focus while the window was hidden.
    if (d->controller.currentState() == BrowsingState)
        d->focusList();
    d->keepStartInView();
}

QModelIndex OrvZuChannelListWindow::currentIndex() const
{
    return d->current();
}

void OrvZuChannelListWindow::setCurrentIndex(const QModelIndex &index)
{
    const QModelIndex current = d->current();
    if (index == current || index.data(10005) == current.data(10005))
        return;
    if (index.isValid() && index.model() != d->model)
        return;
    d->listView->setCurrentIndex(index);
    d->controller.processKey(CursorMovedInput);
}

void OrvZuChannelListWindow::updatePreviewPosition()
{
    d->movePreviewToCurrentRow();
}

int OrvZuChannelListWindow::previewScreenMargin() const
{
    return d->previewScreenMargin;
}

void OrvZuChannelListWindow::setPreviewScreenMargin(int margin)
{
    d->previewScreenMargin = qMax(0, margin);
}

int OrvZuChannelListWindow::previewSpacing() const
{
    return d->previewSpacing;
}

void OrvZuChannelListWindow::setPreviewSpacing(int spacing)
{
    d->previewSpacing = spacing;
}

int OrvZuChannelListWindow::selectionFrameRadius() const
{
    return d->selectionFrame.cornerRadius();
}

void OrvZuChannelListWindow::setSelectionFrameRadius(int radius)
{
    d->selectionFrame.setCornerRadius(qMax(0, radius));
}

int OrvZuChannelListWindow::selectionFrameWidth() const
{
    return d->selectionFrame.outlineWidth();
}

void OrvZuChannelListWindow::setSelectionFrameWidth(int width)
{
    d->selectionFrame.setOutlineWidth(qMax(0, width));
}

int OrvZuChannelListWindow::state() const
{
    return d->controller.currentState();
}

OrvListView *OrvZuChannelListWindow::listView() const
{
    return d->listView;
}

QLabel *OrvZuChannelListWindow::emptyLabel() const
{
    return d->emptyLabel;
}

ZuListEditor *OrvZuChannelListWindow::editor() const
{
    return d->editor;
}

OrvZuPipRenderWidget *OrvZuChannelListWindow::preview() const
{
    return d->preview;
}

void OrvZuChannelListWindow::setPreviewDelay(int milliseconds)
{
    d->previewDelayTimer->setInterval(qMax(0, milliseconds));
}

int OrvZuChannelListWindow::previewDelay() const
{
    return d->previewDelayTimer->interval();
}

void OrvZuChannelListWindow::processState(int state)
{
    // Editing, the buttons have the focus: the row they act on stays marked
    // by a frame in the colour of a current row without focus, its texts
    // in their colours at rest (a filled bar would swallow the numbers).
    const bool editing = state == EditingState;
    d->listView->setHighlightSelectionWithoutFocus(editing);
    d->selectionFrame.setDrawingType(editing ? OrvRectDecorator::Outline : OrvRectDecorator::Fill);
    d->listView->update();
    switch (state) {
    case ClosedState:
        d->previewDelayTimer->stop();
        d->editor->hide();
        d->editor->buttonBox()->setOrientation(Qt::Vertical);
        d->editor->setStateWithoutFocus(ZuListEditor::Compact);
        d->placeEditorBesideList();
        d->preview->hide();
        d->focusList();
        d->listView->setCurrentItemVisible(true);
        break;
    case EditingState:
        d->editor->buttonBox()->setOrientation(Qt::Horizontal);
        d->editor->setState(ZuListEditor::Editing);
        // Beside the list the row itself stands for the copy.
        d->editor->renderWidget()->hide();
        // The row's buttons first: the editor is sized for them.
        d->editor->setCurrentIndex(d->current());
        d->placeEditorBesideList();
        d->preview->hide();
        d->moveEditorToRow(d->current());
        d->listView->setCurrentItemVisible(true);
        break;
    case MovingState:
        d->editor->setState(ZuListEditor::Moving);
        d->resizeEditorMoving();
        d->moveEditorToRow(d->current());
        d->listView->setCurrentItemVisible(false);
        break;
    default: break;
    }
}

void OrvZuChannelListWindow::onControllerStateExited(int state)
{
    if (state == MovingState && d->model)
        d->model->submit();
}

void OrvZuChannelListWindow::processControllerOutput(int output)
{
    switch (output) {
    case 0:
        d->editor->buttonBox()->setOrientation(Qt::Vertical);
        d->editor->setState(ZuListEditor::Compact);
        d->focusList();
        d->placeEditorBesideList();
        d->moveEditorToCurrentRow();
        d->editor->show();
        d->listView->setCurrentItemVisible(true);
        break;
    case 1: d->moveEditorToCurrentRow(); break;
    case 2:
        d->movePreviewToCurrentRow();
        d->preview->show();
        break;
    case 3: d->moveCursorWithEditor(OrvListView::MoveUp); break;
    case 4: d->moveCursorWithEditor(OrvListView::MoveDown); break;
    case 5: d->swapWithNeighbour(OrvListView::MoveDown); break;
    case 6: d->swapWithNeighbour(OrvListView::MoveUp); break;
    default: break;
    }
}

void OrvZuChannelListWindow::onCurrentChannelChanged(const QModelIndex &index)
{
    if (isVisible())
        d->setupButtons(index);
    else
        d->buttonsStale = true;
    d->followCurrent(index);
    if (isVisible())
        d->feedIndexInput(index);
}

void OrvZuChannelListWindow::processEditorButtonPress(int id)
{
    switch (id) {
    case OrvZuStandardButtons::TO_FAVOURITES: d->addCurrentToFavourites(); break;
    case OrvZuStandardButtons::REMOVE: d->removeCurrentFromFavourites(); break;
    case OrvZuStandardButtons::MOVE: d->controller.processKey(MoveButtonInput); break;
    default: break;
    }
}

void OrvZuChannelListWindow::onPreviewDelayExpired()
{
    d->controller.processKey(PreviewDelayInput);
}

void OrvZuChannelListWindow::showEvent(QShowEvent *event)
{
    if (d->buttonsStale)
        d->setupButtons(d->current());
    QWidget::showEvent(event);
}

void OrvZuChannelListWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d->relayout();
    QWidget::customEvent(event);
}

bool OrvZuChannelListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->editor && event->type() == QEvent::LayoutRequest && !d->editor->isHidden()
        && d->editor->state() != ZuListEditor::Moving) {
        const OrvButtonBox *box = d->editor->buttonBox();
        if (box->sizeHint().expandedTo(box->minimumSizeHint()) != d->editor->size()) {
            d->placeEditorBesideList();
            d->moveEditorToRow(d->current());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuChannelListWindow::keyPressEvent(QKeyEvent *event)
{
    if (d->controller.processKey(event->key()))
        event->accept();
    else
        event->ignore();
}

void OrvZuChannelListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

#include "moc_orvzuchannellistwindow.cpp"
