#include "orvzucategorypanel.h"

#include "catalogue/movielayouts.h"
#include "catalogue/widgetfactory.h"
#include "orvzuheaderwidget.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvlistview.h"
#include "windowrelayout_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>

OrvZuCategoryPanel::OrvZuCategoryPanel(QWidget *parent)
    : QWidget(parent)
    , m_header(new OrvZuHeaderWidget(this))
    , m_list(new OrvListView(this))
    , m_render(createRenderForSeparatedCategories(this))
{
    m_header->setObjectName(QStringLiteral("CategoryPanelHeader"));
    m_list->setObjectName(QStringLiteral("CategoryPanelList"));
    m_list->setItemRender(m_render);
    m_list->installEventFilter(this);
    setFocusProxy(m_list);
    connect(m_list, &OrvListView::currentChanged, this, [this](const QModelIndex &current) {
        updateAlphabeticSelector();
        Q_EMIT currentChanged(current);
    });
}

OrvZuCategoryPanel::~OrvZuCategoryPanel() = default;

OrvListView *OrvZuCategoryPanel::listView() const
{
    return m_list;
}

OrvZuHeaderWidget *OrvZuCategoryPanel::headerWidget() const
{
    return m_header;
}

void OrvZuCategoryPanel::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_list->setModel(model);
    if (model) {
        m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, &OrvZuCategoryPanel::widthForNamesChanged);
        m_modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this, &OrvZuCategoryPanel::widthForNamesChanged);
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            m_modelConnections << connect(model, signal, this, &OrvZuCategoryPanel::widthForNamesChanged);
        m_modelConnections << connect(model, &QAbstractItemModel::dataChanged, this, &OrvZuCategoryPanel::widthForNamesChanged);
    }
    updateAlphabeticSelector();
    Q_EMIT widthForNamesChanged();
}

QAbstractItemModel *OrvZuCategoryPanel::model() const
{
    return m_list->model();
}

QModelIndex OrvZuCategoryPanel::currentIndex() const
{
    return m_list->currentIndex();
}

void OrvZuCategoryPanel::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
    updateAlphabeticSelector();
}

void OrvZuCategoryPanel::setCounterEnabled(bool enabled)
{
    m_counter = enabled;
    const QVariant noCounter(!enabled);
    m_render->setProperty("no-counter", noCounter);
    for (QObject *child : m_render->findChildren<QObject *>())
        child->setProperty("no-counter", noCounter);
    Q_EMIT widthForNamesChanged();
}

void OrvZuCategoryPanel::setNameLineCount(int lines)
{
    m_nameLines = qMax(1, lines);
    // On the renders, as the counter: a style pass builds their items anew.
    const QVariant nameLines(m_nameLines);
    m_render->setProperty("nameLineCount", nameLines);
    for (QObject *child : m_render->findChildren<QObject *>())
        child->setProperty("nameLineCount", nameLines);
    m_list->doItemsLayout();
    Q_EMIT widthForNamesChanged();
}

int OrvZuCategoryPanel::nameLineCount() const
{
    return m_nameLines;
}

int OrvZuCategoryPanel::widthForNames() const
{
    int rows = 0;
    if (const QAbstractItemModel *names = model()) {
        for (int row = 0; row < names->rowCount(); ++row)
            rows = qMax(rows, separatedCategoryRowWidth(m_render, names->index(row, 0), m_list->font()));
    }
    // The list keeps its margin (its spacing without one) on both sides of its rows.
    const int listMargin = m_list->rowsMargin();
    // The current name's bar pads it at its end as at its start; a counter's
    // badge ends the bar itself.
    const OrvRender *row = m_render ? m_render->defaultRender() : nullptr;
    if (!m_counter || !row || row->property("no-counter").toBool())
        rows += listMargin;
    const QMargins list = m_list->contentsMargins();
    const QMargins margins = contentsMargins();
    int width = rows + 2 * listMargin + list.left() + list.right() + margins.left() + margins.right();
    if (isAlphabeticSelectorShown())
        width += m_alphabet->sizeHint().width();
    return qMax(width, m_header->sizeHint().width() + margins.left() + margins.right());
}

bool OrvZuCategoryPanel::isCounterEnabled() const
{
    return m_counter;
}

void OrvZuCategoryPanel::setSkipSeparators(bool skip)
{
    m_skipSeparators = skip;
}

bool OrvZuCategoryPanel::skipSeparators() const
{
    return m_skipSeparators;
}

void OrvZuCategoryPanel::enableAlphabeticSelector()
{
    if (m_alphabet)
        return;
    m_alphabet = createAlphabeticSelector(this);
    connect(m_alphabet, &OrvAbstractItemView::activated, this, &OrvZuCategoryPanel::alphabeticCategorySelected);
    layoutContents();
    updateAlphabeticSelector();
}

OrvCenteredItemView *OrvZuCategoryPanel::alphabeticSelector() const
{
    return m_alphabet;
}

void OrvZuCategoryPanel::stickAlphabeticSelectorToCategory(int categoryId)
{
    m_alphabetCategory = categoryId;
    updateAlphabeticSelector();
}

void OrvZuCategoryPanel::setAlphabeticSelectorVisible(bool visible)
{
    m_alphabetVisible = visible;
    updateAlphabeticSelector();
}

bool OrvZuCategoryPanel::isAlphabeticSelectorShown() const
{
    return m_alphabet && !m_alphabet->isHidden();
}

bool OrvZuCategoryPanel::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (Zu::isWindowRelayoutEvent(event)) {
        layoutContents();
        // Fonts and header texts change the room the names need.
        Q_EMIT widthForNamesChanged();
    }
    return handled;
}

bool OrvZuCategoryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && m_skipSeparators && model()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const QModelIndex current = currentIndex();
            const int step = key == Qt::Key_Down ? 1 : -1;
            const int rows = model()->rowCount(current.parent());
            for (int row = current.row() + step; row >= 0 && row < rows; row += step) {
                const QModelIndex at = model()->index(row, 0, current.parent());
                if (model()->flags(at) & Qt::ItemIsEnabled) {
                    setCurrentIndex(at);
                    break;
                }
            }
            // At the ends, or with only separators beyond, the row stays.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuCategoryPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void OrvZuCategoryPanel::layoutContents()
{
    const QRect area = contentsRect();
    const int headerHeight = m_header->heightForWidth(area.width());
    m_header->setGeometry(area.x(), area.y(), area.width(), headerHeight);
    QRect list(QPoint(area.x(), area.y() + headerHeight), area.bottomRight());
    if (isAlphabeticSelectorShown()) {
        // A column of letters beside the categories.
        const int width = qBound(24, m_alphabet->sizeHint().width(), qMax(24, list.width() / 4));
        m_alphabet->setGeometry(list.right() - width + 1, list.y(), width, list.height());
        list.setRight(list.right() - width);
    }
    // No row cut at the bottom edge.
    list.setHeight(m_list->wholeRowsHeight(list.height()));
    m_list->setGeometry(list);
}

void OrvZuCategoryPanel::updateAlphabeticSelector()
{
    if (!m_alphabet)
        return;
    const QModelIndex current = currentIndex();
    const bool show = m_alphabetVisible && current.isValid()
        && current.data(CategoryIdRole).toInt() == m_alphabetCategory;
    if (show == isAlphabeticSelectorShown())
        return;
    m_alphabet->setVisible(show);
    layoutContents();
    Q_EMIT widthForNamesChanged();
}

#include "moc_orvzucategorypanel.cpp"
