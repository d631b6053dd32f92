#include "widgets/zulisteditor.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstylemanager.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>

namespace {
// The copy's height until the list tells its own.
const int RowHeight = 60;
const int Spacing = 8;
} // namespace

ZuListEditor::ZuListEditor(QWidget *parent)
    : QWidget(parent)
    , m_rowHeight(RowHeight)
    , m_row(new OrvRenderWidget(this))
    , m_buttons(new OrvButtonBox(this))
    , m_moveIcon(new QLabel(this))
{
    setObjectName(QStringLiteral("ZuListEditor"));
    setFocusPolicy(Qt::StrongFocus);
    m_row->setObjectName(QStringLiteral("ZuListEditor_OrvRenderWidget"));
    m_buttons->setObjectName(QStringLiteral("ZuListEditor_ButtonBox"));
    m_moveIcon->setObjectName(QStringLiteral("ZuListEditor_MoveIcon"));
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &ZuListEditor::buttonPressed);
    apply(Compact, false);
}

ZuListEditor::~ZuListEditor()
{
    m_buttons->clearButtons();
}

ZuListEditor::State ZuListEditor::state() const
{
    return m_state;
}

void ZuListEditor::setState(State state)
{
    apply(state, true);
}

void ZuListEditor::setStateWithoutFocus(State state)
{
    apply(state, false);
}

void ZuListEditor::setRender(OrvItemRender *render)
{
    m_row->setRender(render);
}

void ZuListEditor::setCurrentIndex(const QModelIndex &index)
{
    m_row->setContentIndex(index);
}

QModelIndex ZuListEditor::currentIndex() const
{
    return m_row->contentIndex();
}

void ZuListEditor::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    if (buttons == m_buttonIds)
        return;
    m_buttonIds = buttons;
    stackButtons(false); // measured again for the new captions
    setStandardButtons(m_buttons, buttons);
    relayout();
}

QList<OrvZuStandardButtons::StandardButton> ZuListEditor::buttons() const
{
    return m_buttonIds;
}

void ZuListEditor::setMoveIcon(const QPixmap &icon)
{
    m_moveIcon->setPixmap(icon);
    relayout();
}

int ZuListEditor::rowHeight() const
{
    return m_rowHeight;
}

void ZuListEditor::setRowHeight(int height)
{
    height = qMax(1, height);
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    updateGeometry();
    relayout();
}

void ZuListEditor::setButtonsStackable(bool stackable)
{
    m_stackable = stackable;
    relayout();
}

bool ZuListEditor::stacksButtonsAt(int width) const
{
    // Stacked, the buttons are widened: the row's width measured before.
    const int row = m_stacked ? m_rowWidth : m_buttons->minimumSizeHintFor(Qt::Horizontal).width();
    return m_stackable && row > width;
}

// Only the stack the editor made itself is undone: an owner may set the
// buttons' orientation of its own.
void ZuListEditor::stackButtons(bool stacked)
{
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    if (stacked) {
        // Every button of the column as wide as the widest one.
        m_rowWidth = m_buttons->minimumSizeHintFor(Qt::Horizontal).width();
        m_styledButtonMinimumWidth = m_buttons->buttonMinimumWidth();
        const QMargins margins = m_buttons->contentsMargins();
        m_buttons->setButtonMinimumWidth(m_buttons->minimumSizeHintFor(Qt::Vertical).width() - margins.left()
                                         - margins.right());
    } else {
        m_buttons->setButtonMinimumWidth(m_styledButtonMinimumWidth);
    }
    m_buttons->setOrientation(stacked ? Qt::Vertical : Qt::Horizontal);
}

QSize ZuListEditor::editingSizeForWidth(int width) const
{
    const Qt::Orientation orientation = stacksButtonsAt(width) ? Qt::Vertical : Qt::Horizontal;
    const QSize buttons = m_buttons->sizeHintFor(orientation);
    return QSize(qMax(width, orientation == Qt::Vertical ? buttons.width() : 0), m_rowHeight + Spacing + buttons.height());
}

OrvRenderWidget *ZuListEditor::renderWidget() const
{
    return m_row;
}

OrvButtonBox *ZuListEditor::buttonBox() const
{
    return m_buttons;
}

QLabel *ZuListEditor::moveIconLabel() const
{
    return m_moveIcon;
}

QSize ZuListEditor::sizeHint() const
{
    const QSize buttons = m_buttons->sizeHint();
    if (m_state == Compact)
        return buttons;
    return QSize(qMax(buttons.width(), 400), m_rowHeight + (m_state == Editing ? Spacing + buttons.height() : 0));
}

void ZuListEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ZuListEditor::apply(State state, bool giveFocus)
{
    const bool changed = state != m_state;
    m_state = state;
    m_row->setVisible(state != Compact);
    m_buttons->setVisible(state != Moving);
    m_moveIcon->setVisible(state == Moving);
    markMovedRow(state == Moving);
    relayout();
    if (giveFocus) {
        if (state == Editing)
            m_buttons->setFocus();
        else if (state == Moving)
            setFocus();
    }
    if (changed)
        Q_EMIT stateChanged(state);
}

void ZuListEditor::markMovedRow(bool moving)
{
    // The row on the move sits on the focus bar, its text in the bar's
    // text colour, as a focused row of the list would. Open, the editor
    // hides the rows under it.
    setAutoFillBackground(m_state != Compact);
    setBackgroundRole(moving ? QPalette::Highlight : QPalette::Window);
    updateRowPalette();
}

void ZuListEditor::updateRowPalette()
{
    if (m_state != Moving) {
        m_row->setPalette(QPalette()); // the editor's own again
        return;
    }
    QPalette rowPalette = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        rowPalette.setBrush(group, QPalette::WindowText, rowPalette.brush(group, QPalette::HighlightedText));
        rowPalette.setBrush(group, QPalette::Text, rowPalette.brush(group, QPalette::HighlightedText));
        // Secondary texts (a channel's number) too: their grey vanishes on the bar.
        rowPalette.setBrush(group, QPalette::Mid, rowPalette.brush(group, QPalette::HighlightedText));
    }
    m_row->setPalette(rowPalette);
}

void ZuListEditor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A style given later brings its own colours for the mark.
    if (event->type() == QEvent::PaletteChange && m_state == Moving)
        updateRowPalette();
}

void ZuListEditor::customEvent(QEvent *event)
{
    QWidget::customEvent(event);
    // The style fills the open editor's background; compact, the buttons
    // stand on the row's focus bar without a block behind them.
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        markMovedRow(m_state == Moving);
}

void ZuListEditor::relayout()
{
    const QRect area = rect();
    if (m_state == Compact) {
        stackButtons(false);
        m_buttons->setGeometry(area);
        return;
    }
    if (m_state == Editing && area.height() < m_rowHeight + Spacing + m_buttons->sizeHintFor(Qt::Horizontal).height()) {
        // Given no more than a row's height: the buttons at the right end of
        // the row, the copy of the row left of them.
        stackButtons(false);
        const QSize buttons = m_buttons->sizeHint();
        const int width = qMin(buttons.width(), area.width());
        const int height = qMin(buttons.height(), area.height());
        m_buttons->setGeometry(area.right() + 1 - width, area.top() + (area.height() - height) / 2, width, height);
        // The copy's line level with the buttons' captions.
        const int line = qMin(m_row->fontMetrics().lineSpacing(), area.height());
        m_row->setGeometry(area.left(), area.top() + (area.height() - line) / 2, qMax(0, area.width() - width - Spacing), line);
        return;
    }
    // Under the copy, the buttons in a row where their captions fit whole,
    // stacked where they would be cut.
    if (m_state == Editing)
        stackButtons(stacksButtonsAt(area.width()));
    const QSize icon = m_moveIcon->pixmap().isNull() ? QSize(0, 0) : m_moveIcon->pixmap().size();
    // The copy as tall as the list's row: its text where the row's stood.
    const int rowHeight = m_state == Editing ? qMin(m_rowHeight, area.height()) : area.height();
    m_row->setGeometry(area.left(), area.top(), area.width() - (m_state == Moving ? icon.width() + Spacing : 0), rowHeight);
    m_moveIcon->setGeometry(area.right() + 1 - icon.width(), area.top() + (rowHeight - icon.height()) / 2, icon.width(),
                            icon.height());
    m_buttons->setGeometry(area.left(), area.top() + rowHeight + Spacing, area.width(),
                           qMax(0, area.height() - rowHeight - Spacing));
}

#include "moc_zulisteditor.cpp"
