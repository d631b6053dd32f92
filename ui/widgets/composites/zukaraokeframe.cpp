#include "widgets/composites/zukaraokeframe.h"

#include "catalogue/widgetfactory.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"
#include "tvscreens/widgets/zulisteditorcontroller.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "widgets/composites/searchframeparts.h"
#include "widgets/zulisteditor.h"

#include <QtWidgets/QApplication>

namespace {
// Between the current row's text and the compact buttons.
constexpr int KaraokeFrameCompactSpacing = 12;

// Tells the list's render how much of the current row's right end the
// buttons cover, and redraws the list when that changes.
void karaokeFrameReserveCurrentRow(OrvListView *view, int width)
{
    QObject *render = view->itemRender();
    if (!render || render->property("currentRowReserve").toInt() == width)
        return;
    render->setProperty("currentRowReserve", width);
    view->update();
}
} // namespace

ZuKaraokeFrame::ZuKaraokeFrame(QWidget *parent) : OrvZuContentFrame(parent), m_editor(createListEditor(this))
{
    setObjectName(QStringLiteral("ZuKaraokeFrame"));
    // The playlist's rows are narrow: the style gives its buttons their size.
    m_editor->buttonBox()->setObjectName(QStringLiteral("ZuKaraokeFrame_EditorButtonBox"));
    m_editor->setButtonsStackable(true);
    m_editor->hide();
    m_controller = std::make_unique<ZuListEditorController>(listView(), m_editor);
    connect(m_editor, &ZuListEditor::buttonPressed, this, &ZuKaraokeFrame::buttonPressed);
    connect(m_editor, &ZuListEditor::stateChanged, this, &ZuKaraokeFrame::updateEditorGeometry);
    connect(this, &OrvZuContentFrame::currentChanged, this, &ZuKaraokeFrame::updateEditorGeometry);
    // The buttons show only while the user is on the list. Checked once the
    // focus has settled: an editor state change hides the focused part first.
    m_focusChanged =
        connect(qApp, &QApplication::focusChanged, this, &ZuKaraokeFrame::updateEditorGeometry, Qt::QueuedConnection);
}

ZuKaraokeFrame::~ZuKaraokeFrame()
{
    // The children go after this part of the frame: no more calls here
    // from their focus or state changes. The controller watches them; it
    // goes first.
    disconnect(m_focusChanged);
    disconnect(m_editableLayout);
    disconnect(m_editor, nullptr, this, nullptr);
    disconnect(this, &OrvZuContentFrame::currentChanged, this, nullptr);
    m_controller.reset();
}

void ZuKaraokeFrame::setEditorItemRender(OrvItemRender *render)
{
    m_editor->setRender(render);
}

void ZuKaraokeFrame::setEditableModel(Orv::KaraokePlaylistModel *model)
{
    disconnect(m_editableLayout);
    m_controller->setEditableModel(model);
    // After a swap the current row has moved; the view lays out first.
    if (model)
        m_editableLayout =
            connect(model, &QAbstractItemModel::layoutChanged, this, &ZuKaraokeFrame::updateEditorGeometry, Qt::QueuedConnection);
}

void ZuKaraokeFrame::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    m_editor->setButtons(buttons);
    updateEditorGeometry();
}

void ZuKaraokeFrame::switchEditorToMovingState()
{
    listView()->setCurrentItemVisible(false);
    m_editor->setState(ZuListEditor::Moving);
}

void ZuKaraokeFrame::updateEditorGeometry()
{
    OrvListView *view = listView();
    const bool onList = SearchFrameParts::hasFocusInside(view) || SearchFrameParts::hasFocusInside(m_editor);
    // The focus went elsewhere: the row is the list's again.
    if (!onList && QApplication::focusWidget() && m_editor->state() != ZuListEditor::Compact) {
        m_controller->minimizeEditor();
        return; // The state change lays the editor out again.
    }
    const QModelIndex current = view->currentIndex();
    m_editor->setCurrentIndex(current);
    QRect row = current.isValid() ? view->visualRect(current) : QRect();
    const bool shown = onList && view->isVisible() && row.isValid()
                       && (m_editor->state() != ZuListEditor::Compact || !m_editor->buttons().isEmpty());
    if (!shown) {
        karaokeFrameReserveCurrentRow(view, 0);
        view->setRoomAfter(QModelIndex(), 0);
        m_editor->hide();
        return;
    }
    // The copy of the row as tall as the list's rows.
    m_editor->setRowHeight(row.height());
    // Open under the copy, the buttons take room of their own in the list:
    // the songs after the row move down, none hides under the editor.
    const QSize buttons = m_editor->buttonBox()->sizeHintFor(Qt::Horizontal);
    const bool underTheRow = m_editor->state() == ZuListEditor::Editing
                             && (buttons.height() > row.height() || buttons.width() > row.width() * 3 / 4);
    const QSize opened = underTheRow ? m_editor->editingSizeForWidth(row.width()) : QSize();
    view->setRoomAfter(current, underTheRow ? opened.height() - row.height() : 0);
    if (underTheRow)
        view->scrollTo(current);
    // Laid out again, the list may have scrolled.
    row = view->visualRect(current);
    row.moveTopLeft(view->mapTo(this, row.topLeft()));
    const QRect area = view->geometry();
    const QSize hint = m_editor->sizeHint();
    QRect placed;
    switch (m_editor->state()) {
    case ZuListEditor::Compact: {
        // A button on the row's focus bar, at its right end: as far from
        // the bar's end as from its top and bottom.
        QRect bar = row;
        if (const OrvDecorator *selection = view->selectionFrame()) {
            OrvRenderOption option;
            option.rect = view->visualRect(current);
            bar = selection->boundingRect(option).translated(row.topLeft() - option.rect.topLeft()) | row;
        }
        const int gap = qMax(0, (bar.height() - hint.height()) / 2);
        placed = QRect(bar.right() + 1 - gap - hint.width(), bar.top() + gap, hint.width(), hint.height());
        break;
    }
    case ZuListEditor::Editing:
        // In the row's place when its buttons fit the row's height and leave
        // a quarter of it to the copy of the row beside them; otherwise the
        // buttons under the copy (stacked where a row of them would be cut),
        // so the song being edited stays in view.
        placed = underTheRow ? QRect(row.topLeft(), opened) : row;
        break;
    case ZuListEditor::Moving: placed = row; break;
    }
    // Whole inside the list: the buttons are never cut at its edges.
    placed.setWidth(qMin(placed.width(), area.width()));
    placed.moveLeft(qBound(area.left(), placed.left(), area.right() + 1 - placed.width()));
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    // The compact buttons cover the row's right end: its text ends before.
    const bool compact = m_editor->state() == ZuListEditor::Compact;
    karaokeFrameReserveCurrentRow(view, compact ? row.right() + 1 - placed.left() + KaraokeFrameCompactSpacing : 0);
    m_editor->setGeometry(placed);
    m_editor->raise();
    m_editor->show();
}

ZuListEditor *ZuKaraokeFrame::listEditor() const
{
    return m_editor;
}

void ZuKaraokeFrame::customEvent(QEvent *event)
{
    if (SearchFrameParts::isStylesApplied(event))
        updateEditorGeometry();
    OrvZuContentFrame::customEvent(event);
}

void ZuKaraokeFrame::layoutContents()
{
    OrvZuContentFrame::layoutContents();
    updateEditorGeometry();
}

#include "moc_zukaraokeframe.cpp"
