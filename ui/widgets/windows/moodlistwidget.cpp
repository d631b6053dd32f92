#include "moodlistwidget.h"

#include "catalogue/episodelayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QLabel>

namespace Zu {

MoodListWidget::MoodListWidget(QWidget *parent)
    : QWidget(parent)
    , m_header(new QLabel(this))
    , m_list(new OrvListView(this))
{
    m_header->setObjectName(QStringLiteral("MoodListWidget_Header"));
    m_list->setObjectName(QStringLiteral("MoodListWidget_ListView"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    m_header->setForegroundRole(QPalette::WindowText);
    OrvItemRender *render = Renders::createRender(this, initMoodListRender, QStringLiteral("MoodListRender"));
    // The mood's background fills its row: without a styled height a row
    // would take the whole list.
    render->setHeight(2 * fontMetrics().height());
    m_list->setItemRender(render);
    setFocusProxy(m_list);
    connect(m_list, &OrvListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT activated(index);
    });
}

MoodListWidget::~MoodListWidget() = default;

void MoodListWidget::setModel(QAbstractItemModel *model)
{
    m_list->setModel(model);
    if (model && model->rowCount() > 0)
        m_list->setCurrentIndex(model->index(0, 0));
    updateGeometry();
}

QAbstractItemModel *MoodListWidget::model() const
{
    return m_list->model();
}

void MoodListWidget::setHeaderText(const QString &text)
{
    m_header->setText(text);
    updateGeometry();
    layoutContents();
}

QString MoodListWidget::headerText() const
{
    return m_header->text();
}

OrvListView *MoodListWidget::listView() const
{
    return m_list;
}

QModelIndex MoodListWidget::currentIndex() const
{
    return m_list->currentIndex();
}

QSize MoodListWidget::sizeHint() const
{
    const QMargins margins = contentsMargins();
    int width = qMax(m_header->sizeHint().width(), 360);
    int height = m_header->sizeHint().height();
    if (QAbstractItemModel *model = m_list->model()) {
        OrvRenderOption option;
        option.initFrom(m_list);
        option.rect = QRect(0, 0, width, 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            option.index = index;
            const QSize item = m_list->itemRender() ? m_list->itemRender()->sizeHint(option, index) : QSize();
            // Wide enough for the mood's name clear of its bar's ends, within the screen.
            const int text = m_list->fontMetrics().horizontalAdvance(index.data().toString())
                + 2 * qMax(moodListTextPadding(), m_list->fontMetrics().averageCharWidth());
            width = qMax(width, qMax(item.width(), text));
            height += qMax(item.height(), fontMetrics().height()) + m_list->spacing();
        }
    }
    // The rows lie inside the list's own margins and the room round them.
    const QMargins list = m_list->contentsMargins();
    const int layout = m_list->margin() < 0 ? m_list->spacing() : m_list->margin();
    width += list.left() + list.right() + 2 * qMax(0, layout);
    width += margins.left() + margins.right();
    // A long mood takes the room up to the safe area's edges before it is
    // cut short.
    const QWidget *parent = parentWidget();
    if (parent && parent->width() > 0)
        width = qMin(width, safeAreaRect(parent->size()).width());
    return QSize(width, height + margins.top() + margins.bottom());
}

void MoodListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void MoodListWidget::layoutContents()
{
    const QRect area = contentsRect();
    const int headerHeight = m_header->sizeHint().height();
    m_header->setGeometry(area.x(), area.y(), area.width(), headerHeight);
    m_list->setGeometry(QRect(QPoint(area.x(), area.y() + headerHeight), area.bottomRight()));
}

} // namespace Zu

#include "moc_moodlistwidget.cpp"
