#include "zuselectorwidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "windowrelayout_p.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

namespace {

// The list's height, at most the one given, at which it ends with a whole
// row: its last row may take the room of its bottom margin, but no row is
// cut in half. A list whose rows all fit keeps the height.
int wholeRowsListHeight(const OrvListView *list, int height)
{
    const int margin = list->rowsMargin();
    return qMin(height, list->wholeRowsHeight(height + margin, OrvListView::TrimWhenRowsOverflow) - margin);
}

// The selector's height, at most the one given, at which its list ends
// between two rows: the room a row cut in half would take is given up,
// but for the usual gap above the note. The list takes the height less
// what lies around it (the margins, the header and the note).
int wholeRowsSelectorHeight(const OrvListView *list, int height, int aroundList, int gap)
{
    const int room = height - aroundList;
    if (room <= 0)
        return height;
    const int rows = wholeRowsListHeight(list, room);
    return height - qMax(0, room - rows - gap);
}

// How far in from the list's side a row's text starts: the header and the
// note start there too, in line with the names under and over them.
int rowTextInset(const OrvListView *list)
{
    const int margin = list->rowsMargin();
    const QObject *render = list->itemRender();
    if (!render)
        return margin;
    return margin + qMax(0, qMax(propertyAsPoint(render, "textTopleft").x(), propertyAsMargins(render, "textMargins").left));
}

} // namespace

ZuSelectorWidget::ZuSelectorWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_header(new QLabel(this))
    , m_list(new OrvListView(this))
    , m_info(new QLabel(this))
    , m_selectionFrame(new OrvRectDecorator)
{
    m_selectionFrame->setShowSelection(true);
    // Bright while the list has the focus, muted while it only keeps its row.
    m_selectionFrame->setFillingRole(QPalette::Highlight);
    m_selectionFrame->setColorGroup(QPalette::Inactive);
    m_list->setSelectionFrame(m_selectionFrame.get());
    m_header->setObjectName(QStringLiteral("ZuSelectorWidget_Header"));
    m_list->setObjectName(QStringLiteral("ZuSelectorWidget_ListView"));
    m_info->setObjectName(QStringLiteral("ZuSelectorWidget_InfoText"));
    // Names and offers come from the platform: shown as they are.
    m_header->setTextFormat(Qt::PlainText);
    m_info->setTextFormat(Qt::PlainText);
    m_header->setForegroundRole(QPalette::Text);
    m_info->setForegroundRole(QPalette::Text);
    m_info->setWordWrap(true);
    m_info->hide();
    setFocusProxy(m_list);
    connect(m_list, &OrvAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT activated(index);
    });
}

ZuSelectorWidget::~ZuSelectorWidget()
{
    // The list goes after the frame it draws.
    m_list->setSelectionFrame(nullptr);
}

void ZuSelectorWidget::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &watch : std::as_const(m_rowWatches))
        disconnect(watch);
    m_rowWatches.clear();
    m_list->setModel(model);
    // The information text moves as the list gets or loses its rows.
    if (model) {
        const auto relayout = [this] { layoutContents(); };
        m_rowWatches << connect(model, &QAbstractItemModel::rowsInserted, this, relayout)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this, relayout)
                     << connect(model, &QAbstractItemModel::modelReset, this, relayout);
    }
    layoutContents();
}

QAbstractItemModel *ZuSelectorWidget::model() const
{
    return m_list->model();
}

void ZuSelectorWidget::setItemRender(OrvRender *render)
{
    m_list->setItemRender(render);
}

void ZuSelectorWidget::setHeaderText(const QString &text)
{
    m_header->setText(text);
    layoutContents();
}

QString ZuSelectorWidget::headerText() const
{
    return m_header->text();
}

void ZuSelectorWidget::setHeaderObjectName(const QString &name)
{
    m_header->setObjectName(name);
}

void ZuSelectorWidget::setListViewObjectName(const QString &name)
{
    m_list->setObjectName(name);
}

void ZuSelectorWidget::setInfoText(const QString &text)
{
    m_info->setText(text);
    m_info->setVisible(!text.isEmpty());
    layoutContents();
}

QString ZuSelectorWidget::infoText() const
{
    return m_info->text();
}

void ZuSelectorWidget::setListViewMode(OrvListView::ViewMode mode)
{
    m_list->setViewMode(mode);
}

void ZuSelectorWidget::enableDifferentItemSizes()
{
    m_list->setUniformItemSizes(false);
}

OrvListView *ZuSelectorWidget::listView() const
{
    return m_list;
}

QModelIndex ZuSelectorWidget::currentIndex() const
{
    return m_list->currentIndex();
}

void ZuSelectorWidget::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
}

QSize ZuSelectorWidget::sizeHint() const
{
    // The usual width, wider where the header or a row's text asks for more;
    // as high as the rows and the note need, inside the screen's safe area:
    // a name is elided and a row left for scrolling only where the screen
    // has no more room.
    QSize hint(600, 400);
    const QMargins margins = contentsMargins();
    const QWidget *screen = parentWidget();
    const QRect room = screen ? safeContentsRect(screen) : QRect(QPoint(0, 0), hint);
    const int inset = rowTextInset(m_list);
    if (!m_header->text().isEmpty())
        hint.setWidth(qMax(hint.width(), m_header->sizeHint().width() + margins.left() + margins.right() + 2 * inset));
    const QAbstractItemModel *rows = m_list->model();
    const int count = rows ? rows->rowCount() : 0;
    if (count > 0) {
        const QFontMetrics metrics(m_list->font());
        int widest = 0;
        for (int row = 0; row < count; ++row)
            widest = qMax(widest, metrics.horizontalAdvance(rows->index(row, 0).data(Qt::DisplayRole).toString()));
        // Around a row's text: our margins, the list's frame and margins,
        // and the text's inset on either side of it.
        const int listMargin = m_list->rowsMargin();
        const QObject *render = m_list->itemRender();
        const int inset =
            render ? qMax(propertyAsPoint(render, "textTopleft").x(), propertyAsMargins(render, "textMargins").left) : 0;
        const int around = margins.left() + margins.right() + m_list->width() - m_list->contentsRect().width()
                           + 2 * listMargin + 2 * inset + metrics.averageCharWidth();
        hint.setWidth(qMax(hint.width(), widest + around));
    } else if (!m_info->isHidden()) {
        // Without rows the note is what the selector says: on one line
        // where the screen has the room.
        const int line = QFontMetrics(m_info->font()).horizontalAdvance(m_info->text());
        hint.setWidth(qMax(hint.width(), line + margins.left() + margins.right() + 2 * inset + 1));
    }
    const int width = qMin(hint.width(), room.width());
    const int header = m_header->text().isEmpty() ? 0 : m_header->sizeHint().height();
    // The note keeps a gap from the rows above it; without rows it says
    // so right under the header.
    const int gap = count > 0 ? margins.top() : 0;
    const int note =
        m_info->isHidden() ? 0 : gap + m_info->heightForWidth(width - margins.left() - margins.right() - 2 * inset);
    const int list = count > 0 ? m_list->sizeHint().height() : 0;
    hint.setHeight(margins.top() + header + list + note + margins.bottom());
    hint = hint.boundedTo(room.size());
    if (count > 0) {
        const int info = m_info->isHidden() ? 0 : note - margins.top();
        hint.setHeight(wholeRowsSelectorHeight(m_list, hint.height(), margins.top() + margins.bottom() + header + info,
                                               m_info->isHidden() ? 0 : margins.top()));
    }
    return hint;
}

void ZuSelectorWidget::fitToContents(const QRect &room)
{
    QAbstractItemModel *rows = m_list->model();
    auto *render = qobject_cast<OrvItemRender *>(m_list->itemRender());
    const QMargins margins = contentsMargins();
    // Laid out at the widest first: what lies around a row's own width is
    // the list's frame and margins.
    // A hidden window gets its resize events only when shown: lay out now.
    setGeometry(room);
    layoutContents();
    m_list->doItemsLayout();
    const QModelIndex first = rows && rows->rowCount() > 0 ? rows->index(0, 0) : QModelIndex();
    const int rowWidth = first.isValid() ? m_list->visualRect(first).width() : 0;
    const int around = rowWidth > 0 ? width() - rowWidth : margins.left() + margins.right();
    const int inset = rowTextInset(m_list);
    int needed = m_header->text().isEmpty() ? 0 : m_header->sizeHint().width() + margins.left() + margins.right() + 2 * inset;
    if (render && first.isValid()) {
        OrvRenderOption option;
        option.initFrom(m_list);
        option.flags |= OrvRenderOption::NoImageLoading;
        option.rect = QRect(0, 0, rowWidth, 0);
        for (int row = 0; row < rows->rowCount(); ++row) {
            option.index = rows->index(row, 0);
            render->relayout(option);
            // A row's text keeps as much room after it as before it.
            const QRect used = render->boundingRect(option);
            if (!used.isEmpty())
                needed = qMax(needed, around + used.right() + 1 + qMax(0, used.left()));
        }
    }
    const int width = qBound(minimumWidth(), needed, room.width());
    resize(width, room.height());
    layoutContents();
    m_list->doItemsLayout();
    // At that width the rows and the note take the lines they need.
    const int header = m_header->text().isEmpty() ? 0 : m_header->sizeHint().height();
    const int note = m_info->isHidden() ? 0 : margins.top() + m_info->heightForWidth(contentsRect().width() - 2 * inset);
    const int needHeight = margins.top() + header + m_list->sizeHint().height() + note + margins.bottom();
    const int info = m_info->isHidden() ? 0 : note - margins.top();
    const int height = wholeRowsSelectorHeight(m_list, qBound(minimumHeight(), needHeight, room.height()),
                                               margins.top() + margins.bottom() + header + info,
                                               m_info->isHidden() ? 0 : margins.top());
    resize(width, qMax(minimumHeight(), height));
    QRect placed = geometry();
    placed.moveCenter(room.center());
    setGeometry(placed);
    layoutContents();
    m_list->doItemsLayout();
}

bool ZuSelectorWidget::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The styled fonts change the heights of the header and the text.
    if (Zu::isWindowRelayoutEvent(event))
        layoutContents();
    return handled;
}

void ZuSelectorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void ZuSelectorWidget::layoutContents()
{
    const QRect area = contentsRect();
    // The header and the note in line with the rows' text.
    const int inset = qMin(rowTextInset(m_list), area.width() / 4);
    const QRect text = area.adjusted(inset, 0, -inset, 0);
    // A selector without a header starts with its rows.
    const int headerHeight = m_header->text().isEmpty() ? 0 : m_header->sizeHint().height();
    m_header->setGeometry(text.x(), area.y(), text.width(), headerHeight);
    int top = area.y() + headerHeight;
    int bottom = area.bottom();
    if (!m_info->isHidden()) {
        const int infoHeight = m_info->heightForWidth(text.width());
        // An empty list says so where its rows would be.
        const QAbstractItemModel *rows = m_list->model();
        if (rows && rows->rowCount() == 0) {
            m_info->setGeometry(text.x(), top, text.width(), infoHeight);
            top += infoHeight;
        } else {
            m_info->setGeometry(text.x(), bottom - infoHeight + 1, text.width(), infoHeight);
            bottom -= infoHeight;
        }
    }
    // Whole rows only: the list's end cuts no row in half, the rows past it
    // come up as the list scrolls.
    const int height = qMax(top, bottom) - top + 1;
    m_list->setGeometry(area.x(), top, area.width(), wholeRowsListHeight(m_list, height));
}

#include "moc_zuselectorwidget.cpp"
