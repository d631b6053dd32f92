#include "widgets/orvzumenuwindow.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

namespace {

// Lets the list's entries be drawn and sized by a render.
class RenderDelegate : public QAbstractItemDelegate
{
public:
    RenderDelegate(OrvRender *render, QObject *parent) : QAbstractItemDelegate(parent), m_render(render) { }

    OrvRender *render() const { return m_render; }

    void paint(QPainter *painter, const QStyleOptionViewItem &item, const QModelIndex &index) const override
    {
        if (!m_render)
            return;
        // The render draws no selection of its own: the current entry
        // stands on the highlight, as in the plain list.
        if (item.state & QStyle::State_Selected)
            painter->fillRect(item.rect, item.palette.brush(QPalette::Highlight));
        m_render->paint(painter, optionOf(item, index), index);
    }

    // The list asks the sizes before anything is drawn: the render lays its
    // items out first, or an entry measures empty and the list shows nothing.
    QSize sizeHint(const QStyleOptionViewItem &item, const QModelIndex &index) const override
    {
        if (!m_render)
            return QSize();
        const OrvRenderOption option = optionOf(item, index);
        m_render->relayout(option);
        return m_render->sizeHint(option, index);
    }

private:
    static OrvRenderOption optionOf(const QStyleOptionViewItem &item, const QModelIndex &index)
    {
        OrvRenderOption option;
        if (item.widget)
            option.initFrom(item.widget);
        option.rect = item.rect;
        option.state = item.state;
        option.index = index;
        if (item.state & QStyle::State_Selected)
            option.flags |= OrvRenderOption::SelectedItem;
        if (item.state & QStyle::State_HasFocus)
            option.flags |= OrvRenderOption::CurrentItem;
        return option;
    }

    QPointer<OrvRender> m_render;
};

// The menu list: a picture that arrives after its entry was drawn asks the
// list by name to draw the entry again.
class MenuListView : public QListView
{
    Q_OBJECT
public:
    using QListView::QListView;

public Q_SLOTS:
    void updateImageRect(const QModelIndex &index)
    {
        if (!index.isValid() || index.model() != model())
            return;
        if (auto *own = dynamic_cast<RenderDelegate *>(itemDelegate()); own && own->render())
            own->render()->clearCache(index);
        update(index);
    }
};

} // namespace

OrvZuMenuWindow::OrvZuMenuWindow(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_header(new QLabel(this))
    , m_list(new MenuListView(this))
{
    m_header->setObjectName(QStringLiteral("OrvZuMenuWindow_Header"));
    m_list->setObjectName(QStringLiteral("OrvZuMenuWindow_List"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A screen: the main window gives it its whole contents rectangle.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_list);
    m_layoutMargins = layout->contentsMargins();
    // The list takes the focus given to the window.
    setFocusProxy(m_list);
    connect(m_list, &QAbstractItemView::activated, this, &OrvZuMenuWindow::activated);
}

OrvZuMenuWindow::~OrvZuMenuWindow() = default;

void OrvZuMenuWindow::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
    // The current entry is the chosen one: it stands on the highlight as
    // soon as the list takes the focus (which makes the first entry current
    // without choosing it), not only after the first key.
    QItemSelectionModel *selection = m_list->selectionModel();
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentChanged, m_list, [selection](const QModelIndex &current) {
        if (current.isValid() && !selection->isSelected(current))
            selection->select(current, QItemSelectionModel::ClearAndSelect);
    });
    // A list focused while hidden, or filled again while it keeps the
    // focus, gets no focus event that would make an entry current: OK would
    // open nothing. The first entry is current whenever there is one.
    const auto keepCurrent = [this, model] {
        if (!m_list->currentIndex().isValid() && model->rowCount() > 0)
            m_list->setCurrentIndex(model->index(0, 0));
    };
    connect(model, &QAbstractItemModel::modelReset, m_list, keepCurrent);
    connect(model, &QAbstractItemModel::rowsInserted, m_list, keepCurrent);
    keepCurrent();
}

QAbstractItemModel *OrvZuMenuWindow::model() const
{
    return m_list->model();
}

void OrvZuMenuWindow::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuMenuWindow::headerText() const
{
    return m_header->text();
}

QModelIndex OrvZuMenuWindow::currentIndex() const
{
    return m_list->currentIndex();
}

void OrvZuMenuWindow::setCurrentIndex(const QModelIndex &index)
{
    m_list->setCurrentIndex(index);
}

QListView *OrvZuMenuWindow::listView() const
{
    return m_list;
}

void OrvZuMenuWindow::setEntriesAsTiles()
{
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // A list that may show a scroll bar keeps its width free on every row,
    // which would send the last tile that fits to the next row. The keys
    // scroll the rows; the bar is not needed.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->installEventFilter(this);
}

bool OrvZuMenuWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Left and right step through the tiles in their order, on from the
    // end of a row to the start of the next and back: every entry is in
    // reach of the two keys, whatever the rows the screen's width makes.
    if (watched == m_list && event->type() == QEvent::KeyPress && m_list->model()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const QModelIndex current = m_list->currentIndex();
            const int row = current.isValid() ? current.row() + (key == Qt::Key_Right ? 1 : -1) : 0;
            if (row >= 0 && row < m_list->model()->rowCount(m_list->rootIndex()))
                m_list->setCurrentIndex(m_list->model()->index(row, m_list->modelColumn(), m_list->rootIndex()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuMenuWindow::setItemRender(OrvRender *render)
{
    // The list keeps a delegate at all times; the one replaced was its own.
    QAbstractItemDelegate *previous = m_list->itemDelegate();
    if (render)
        m_list->setItemDelegate(new RenderDelegate(render, m_list));
    else
        m_list->setItemDelegate(new QStyledItemDelegate(m_list));
    delete previous;
}

OrvRender *OrvZuMenuWindow::itemRender() const
{
    auto *own = dynamic_cast<RenderDelegate *>(m_list->itemDelegate());
    return own ? own->render() : nullptr;
}

QMargins OrvZuMenuWindow::entryMargins() const
{
    // A window over the whole screen keeps its header and entries inside
    // the screen's safe area; a smaller one keeps its own margins.
    const QRect contents = contentsRect();
    const QRect safe = safeContentsRect(this);
    if (safe.isEmpty())
        return m_layoutMargins;
    return QMargins(qMax(m_layoutMargins.left(), safe.left() - contents.left()),
                    qMax(m_layoutMargins.top(), safe.top() - contents.top()),
                    qMax(m_layoutMargins.right(), contents.right() - safe.right()),
                    qMax(m_layoutMargins.bottom(), contents.bottom() - safe.bottom()));
}

int OrvZuMenuWindow::entriesWidth() const
{
    const QMargins margins = entryMargins();
    return qMax(0, contentsRect().width() - margins.left() - margins.right() - m_list->frameWidth() * 2);
}

void OrvZuMenuWindow::resizeEvent(QResizeEvent *event)
{
    if (QLayout *box = layout())
        box->setContentsMargins(entryMargins());
    QWidget::resizeEvent(event);
}

#include "moc_orvzumenuwindow.cpp"
#include "orvzumenuwindow.moc"
