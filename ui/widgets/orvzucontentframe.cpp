#include "widgets/orvzucontentframe.h"

#include "toolkit/orvitemrender.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMap>
#include <QtWidgets/QLabel>

OrvZuContentFrame::OrvZuContentFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OrvZuContentFrame"));
    setListView(new OrvListView(this));
}

OrvZuContentFrame::~OrvZuContentFrame() = default;

OrvListView *OrvZuContentFrame::listView() const
{
    return m_view;
}

void OrvZuContentFrame::setListView(OrvListView *view)
{
    if (!view || view == m_view)
        return;
    delete m_view;
    m_view = view;
    view->setParent(this);
    setFocusProxy(view);
    connect(view, &OrvAbstractItemView::currentChanged, this, &OrvZuContentFrame::currentChanged);
    connect(view, &OrvAbstractItemView::selectionChanged, this, &OrvZuContentFrame::selectionChanged);
    if (m_model)
        view->setModel(m_model);
    if (m_itemRender)
        view->setItemRender(m_itemRender);
    view->show();
    layoutContents();
}

void OrvZuContentFrame::setModel(QAbstractItemModel *model)
{
    m_model = model;
    m_view->setModel(model);
    connectModel();
}

QAbstractItemModel *OrvZuContentFrame::model() const
{
    return m_model;
}

void OrvZuContentFrame::setItemRender(OrvItemRender *render)
{
    m_itemRender = render;
    m_view->setItemRender(render);
}

OrvItemRender *OrvZuContentFrame::itemRender() const
{
    return m_itemRender;
}

void OrvZuContentFrame::setViewRender(OrvRender *render)
{
    m_view->setItemRender(render);
}

void OrvZuContentFrame::setDetailWidget(QWidget *widget)
{
    m_detail = widget;
    if (!widget)
        return;
    widget->setParent(this);
    widget->hide();
}

QWidget *OrvZuContentFrame::detailWidget() const
{
    return m_detail;
}

void OrvZuContentFrame::setSelectionFrame(OrvDecorator *frame)
{
    m_view->setSelectionFrame(frame);
}

QModelIndex OrvZuContentFrame::currentIndex() const
{
    return m_view->currentIndex();
}

void OrvZuContentFrame::setCurrentIndex(const QModelIndex &index)
{
    m_view->setCurrentIndex(index);
}

void OrvZuContentFrame::setCurrentAndSelectedIndex(const QModelIndex &index)
{
    m_view->setCurrentIndex(index);
    m_view->setSelectedIndex(index);
}

void OrvZuContentFrame::resetCurrentAndSelectedIndex()
{
    m_view->setCurrentIndex(QModelIndex());
    m_view->setSelectedIndex(QModelIndex());
}

void OrvZuContentFrame::selectCurrentIndex()
{
    m_view->selectCurrentIndex();
}

void OrvZuContentFrame::setCurrentIndexToFirst()
{
    if (m_model && m_model->rowCount(m_view->rootIndex()) > 0)
        m_view->setCurrentIndex(m_model->index(0, 0, m_view->rootIndex()));
}

void OrvZuContentFrame::setAutoCorrectionCurrentEnabled(bool enabled)
{
    m_view->setAutoCorrectionCurrentEnabled(enabled);
}

void OrvZuContentFrame::setUniformItemSizes(bool uniform)
{
    m_view->setUniformItemSizes(uniform);
}

void OrvZuContentFrame::setAutoScrollMargin(int margin)
{
    m_view->setAutoScrollMargin(margin);
}

void OrvZuContentFrame::setFetchMoreEnabled(bool enabled)
{
    m_view->setFetchMoreEnabled(enabled);
}

void OrvZuContentFrame::setViewMode(OrvListView::ViewMode mode)
{
    m_view->setViewMode(mode);
}

void OrvZuContentFrame::setVerticalScrollMode(OrvAbstractItemView::ScrollMode mode)
{
    m_view->setVerticalScrollMode(mode);
}

void OrvZuContentFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void OrvZuContentFrame::layoutContents()
{
    if (m_view)
        m_view->setGeometry(contentsRect());
    updateEmptyLabel();
}

void OrvZuContentFrame::setEmptyText(const QString &text)
{
    if (!m_emptyLabel && !text.isEmpty()) {
        m_emptyLabel = new QLabel(this);
        // Styled as the other screens' empty-category text.
        m_emptyLabel->setObjectName(QStringLiteral("InfoText"));
        m_emptyLabel->setTextFormat(Qt::PlainText);
        m_emptyLabel->setForegroundRole(QPalette::WindowText);
        m_emptyLabel->setWordWrap(true);
        m_emptyLabel->setAlignment(Qt::AlignCenter);
        m_emptyLabel->hide();
    }
    if (m_emptyLabel)
        m_emptyLabel->setText(text);
    updateEmptyLabel();
}

QString OrvZuContentFrame::emptyText() const
{
    return m_emptyLabel ? m_emptyLabel->text() : QString();
}

QLabel *OrvZuContentFrame::emptyLabel() const
{
    return m_emptyLabel;
}

void OrvZuContentFrame::updateEmptyLabel()
{
    if (!m_emptyLabel)
        return;
    const bool empty = !m_model || m_model->rowCount() == 0;
    const bool shown = empty && !m_emptyLabel->text().isEmpty() && m_view;
    if (shown) {
        // Over the list, in its type.
        m_emptyLabel->setFont(m_view->font());
        m_emptyLabel->setGeometry(m_view->geometry());
        m_emptyLabel->raise();
    }
    m_emptyLabel->setVisible(shown);
    if (shown != m_emptyTextShown) {
        m_emptyTextShown = shown;
        emptyTextShownChanged(shown);
    }
}

void OrvZuContentFrame::emptyTextShownChanged(bool)
{ }

void OrvZuContentFrame::connectModel()
{
    disconnect(m_dataChanged);
    disconnect(m_dataFieldChanged);
    for (const QMetaObject::Connection &connection : std::as_const(m_rowCountChanges))
        disconnect(connection);
    m_rowCountChanges.clear();
    updateEmptyLabel();
    if (!m_model)
        return;
    const auto update = [this] { updateEmptyLabel(); };
    m_rowCountChanges = {connect(m_model, &QAbstractItemModel::rowsInserted, this, update),
                         connect(m_model, &QAbstractItemModel::rowsRemoved, this, update),
                         connect(m_model, &QAbstractItemModel::modelReset, this, update),
                         connect(m_model, &QAbstractItemModel::layoutChanged, this, update)};
    m_dataChanged = connect(m_model, &QAbstractItemModel::dataChanged, this,
                            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                Q_EMIT dataChanged(topLeft, bottomRight);
                            });
    // The program's list models announce single changed fields.
    if (m_model->metaObject()->indexOfSignal("dataFieldChanged(QModelIndex,int)") >= 0)
        m_dataFieldChanged = connect(m_model, SIGNAL(dataFieldChanged(QModelIndex,int)), this,
                                     SIGNAL(dataFieldChanged(QModelIndex,int)));
}

QRect OrvZuContentFrame::wholeRowsGeometry(QRect rect) const
{
    const OrvListView *list = listView();
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    if (!model || model->rowCount() < 1)
        return rect;
    // Rows of their own sizes have no one pitch: the laid-out lines tell
    // where a list of rows, or a grid filling lines left to right, ends.
    const bool grid = list->isWrapping() && list->flow() == OrvListView::LeftToRight;
    const bool column = !list->isWrapping() && list->flow() == OrvListView::TopToBottom;
    if (!list->uniformItemSizes() && (grid || column)
        && list->verticalScrollMode() == OrvAbstractItemView::ScrollPerItem)
        return wholeLinesGeometry(rect);
    // The list takes the frame's height less the frame's own margins.
    const QMargins margins = contentsMargins();
    const int listHeight = rect.height() - margins.top() - margins.bottom();
    rect.setBottom(rect.bottom() - (listHeight - list->wholeRowsHeight(listHeight, OrvListView::TrimWhenRowsOverflow)));
    return rect;
}

QRect OrvZuContentFrame::wholeRowsListGeometry(const QRect &listRect) const
{
    const QMargins margins = contentsMargins();
    return OrvZuContentFrame::wholeRowsGeometry(listRect.marginsAdded(margins)).marginsRemoved(margins);
}

QRect OrvZuContentFrame::wholeLinesGeometry(QRect rect) const
{
    const OrvListView *list = listView();
    const QAbstractItemModel *model = list->model();
    const int column = list->modelColumn();
    // Rows of their own sizes have no one pitch: the list ends below the
    // last of its laid-out lines that fits whole at rest. Each line's tiles
    // share its top; the line reaches as low as its tallest tile.
    QMap<int, int> lineBottoms;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QRect r = list->rectForIndex(model->index(row, column));
        if (r.isEmpty())
            continue;
        int &bottom = lineBottoms[r.top()];
        bottom = qMax(bottom, r.bottom() + 1);
    }
    if (lineBottoms.isEmpty())
        return rect;
    // The rows start below a margin that the list keeps below them too.
    const int margin = qMax(0, lineBottoms.firstKey());
    const QMargins margins = contentsMargins();
    const int limit = rect.height() - margins.top() - margins.bottom() - margin;
    int wholeBottom = -1;
    for (auto it = lineBottoms.cbegin(); it != lineBottoms.cend(); ++it) {
        if (it.value() <= limit) {
            wholeBottom = it.value();
            continue;
        }
        // The first line that does not fit: cut where it shows, kept out of
        // sight where it does not. The list ends a margin below the last
        // whole line, or sooner where the cut line would peep into it.
        if (wholeBottom < 0 || it.key() >= limit)
            return rect;
        const int end = qMin(wholeBottom + margin, it.key());
        rect.setBottom(rect.bottom() - (limit + margin - end));
        return rect;
    }
    return rect;
}

#include "moc_orvzucontentframe.cpp"
