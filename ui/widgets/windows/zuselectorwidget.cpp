#include "zuselectorwidget.h"

#include "toolkit/orvrectdecorator.h"
#include "windowrelayout_p.h"

#include <QtWidgets/QLabel>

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
    m_list->setModel(model);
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
    return QSize(600, 400);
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
    // A selector without a header starts with its rows.
    const int headerHeight = m_header->text().isEmpty() ? 0 : m_header->sizeHint().height();
    m_header->setGeometry(area.x(), area.y(), area.width(), headerHeight);
    int bottom = area.bottom();
    if (!m_info->isHidden()) {
        const int infoHeight = m_info->heightForWidth(area.width());
        m_info->setGeometry(area.x(), bottom - infoHeight + 1, area.width(), infoHeight);
        bottom -= infoHeight;
    }
    m_list->setGeometry(QRect(QPoint(area.x(), area.y() + headerHeight), QPoint(area.right(), bottom)));
}

#include "moc_zuselectorwidget.cpp"
