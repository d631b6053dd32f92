#include "widgets/windows/multiscreenlistwidget.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// A device tile until the style gives the render its size.
const QSize MultiScreenListTileSize(180, 180);
// Room above and below the row of tiles.
const int MultiScreenListStripMargin = 20;

} // namespace

namespace Zu {

MultiScreenListWidget::MultiScreenListWidget(QWidget *parent)
    : BaseMultiScreenWidget(parent)
    , m_caption(new QLabel(this))
    , m_list(new OrvListView(this))
    , m_strip(new QHBoxLayout)
    , m_leadRoom(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum))
{
    setObjectName(QStringLiteral("MultiScreenListWidget"));
    m_caption->setObjectName(QStringLiteral("MultiScreenListWidget_CaptionLabel"));
    m_caption->setTextFormat(Qt::PlainText);
    m_list->setObjectName(QStringLiteral("MultiScreenListWidget_ListView"));
    m_list->setFlow(OrvListView::LeftToRight);
    m_list->setFocusPolicy(Qt::StrongFocus);
    OrvItemRender *render = Renders::createRender(m_list, initDeviceMenuRender, QStringLiteral("DeviceMenuRender"));
    render->setSize(MultiScreenListTileSize);
    m_list->setItemRender(render);
    m_selectionFrame = std::make_unique<OrvRectDecorator>();
    m_list->setSelectionFrame(m_selectionFrame.get());
    // One row of tiles; the page's spare room stays below it. The row's
    // length does not widen the page: the strip takes the width it is given.
    m_list->setFixedHeight(MultiScreenListTileSize.height() + MultiScreenListStripMargin);
    m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The strip after the left arrow's room; the rest of the line stays free.
    m_strip->setContentsMargins(0, 0, 0, 0);
    m_strip->setSpacing(0);
    m_strip->addSpacerItem(m_leadRoom);
    m_strip->addWidget(m_list, 1);
    m_strip->addStretch(0);
    contentLayout()->addWidget(m_caption);
    contentLayout()->addLayout(m_strip);
    contentLayout()->addStretch(1);
    setFocusProxy(m_list);
    connect(m_list, &OrvListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT activated(index);
    });
    // The arrows follow the strip's scrolling and focus.
    connect(m_list, &OrvListView::currentChanged, this, qOverload<>(&QWidget::update));
    connect(m_list, &OrvListView::horizontalScrollBarValueChanged, this, qOverload<>(&QWidget::update));
    m_list->installEventFilter(this);
    retranslate();
}

MultiScreenListWidget::~MultiScreenListWidget()
{
    // The list only borrows the frame.
    m_list->setSelectionFrame(nullptr);
}

void MultiScreenListWidget::setMode(Mode mode)
{
    m_mode = mode;
    m_caption->setVisible(mode == GroupListMode);
}

MultiScreenListWidget::Mode MultiScreenListWidget::mode() const
{
    return m_mode;
}

void MultiScreenListWidget::setModel(QAbstractItemModel *model)
{
    if (m_list->model() != model) {
        if (m_list->model())
            disconnect(m_list->model(), nullptr, this, nullptr);
        m_list->setModel(model);
        // A row grown past the page makes room for the arrows.
        if (model) {
            connect(model, &QAbstractItemModel::rowsInserted, this, &MultiScreenListWidget::fitWholeTiles);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &MultiScreenListWidget::fitWholeTiles);
            connect(model, &QAbstractItemModel::modelReset, this, &MultiScreenListWidget::fitWholeTiles);
        }
        fitWholeTiles();
    }
    if (model && !m_list->currentIndex().isValid() && model->rowCount() > 0)
        m_list->setCurrentIndex(model->index(0, 0));
}

QAbstractItemModel *MultiScreenListWidget::model() const
{
    return m_list->model();
}

QModelIndex MultiScreenListWidget::currentIndex() const
{
    return m_list->currentIndex();
}

OrvListView *MultiScreenListWidget::listView() const
{
    return m_list;
}

void MultiScreenListWidget::setArrowIcons(const QPixmap &normal, const QPixmap &focused)
{
    const QTransform turn = QTransform().rotate(180);
    m_arrow = normal;
    m_focusedArrow = focused;
    m_rightArrow = normal.transformed(turn);
    m_focusedRightArrow = focused.transformed(turn);
    fitWholeTiles();
    update();
}

int MultiScreenListWidget::arrowRoom() const
{
    return m_arrow.isNull() ? 0 : qRound(m_arrow.deviceIndependentSize().width());
}

QRect MultiScreenListWidget::arrowRect(Qt::Edge edge) const
{
    const QAbstractItemModel *model = m_list->model();
    const int rows = model ? model->rowCount(m_list->rootIndex()) : 0;
    if (m_arrow.isNull() || rows == 0 || !m_list->isVisibleTo(this))
        return QRect();
    // A tile lies beyond an end of the strip when it starts before the
    // strip or ends after it.
    bool beyond = false;
    if (edge == Qt::LeftEdge) {
        const QRect first = m_list->visualRect(model->index(0, 0, m_list->rootIndex()));
        beyond = first.isValid() && first.left() < 0;
    } else if (edge == Qt::RightEdge) {
        const QRect last = m_list->visualRect(model->index(rows - 1, 0, m_list->rootIndex()));
        beyond = last.isValid() && last.right() >= m_list->width();
    }
    if (!beyond)
        return QRect();
    const QSize size = m_arrow.deviceIndependentSize().toSize();
    const QRect strip = m_list->geometry();
    const int top = strip.center().y() - size.height() / 2;
    const int left = edge == Qt::LeftEdge ? strip.left() - size.width() : strip.right() + 1;
    return QRect(QPoint(left, top), size);
}

void MultiScreenListWidget::paintEvent(QPaintEvent *event)
{
    BaseMultiScreenWidget::paintEvent(event);
    QPainter painter(this);
    const bool focused = m_list->hasFocus();
    const QRect left = arrowRect(Qt::LeftEdge);
    if (left.isValid())
        painter.drawPixmap(left, focused ? m_focusedArrow : m_arrow);
    const QRect right = arrowRect(Qt::RightEdge);
    if (right.isValid())
        painter.drawPixmap(right, focused ? m_focusedRightArrow : m_rightArrow);
}

bool MultiScreenListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows take the focus colour with the strip, and go where it goes.
    if (watched == m_list
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut || event->type() == QEvent::Move
            || event->type() == QEvent::Resize))
        update();
    return BaseMultiScreenWidget::eventFilter(watched, event);
}

void MultiScreenListWidget::resizeEvent(QResizeEvent *event)
{
    BaseMultiScreenWidget::resizeEvent(event);
    fitWholeTiles();
}

void MultiScreenListWidget::fitWholeTiles()
{
    // The strip is as wide as the whole tiles that fit the page; the rest
    // scroll in, so no tile is cut at the edge. A row longer than that
    // gives up the room of an arrow at each end of the strip.
    const int room = contentLayout()->contentsRect().width();
    const auto *render = qobject_cast<const OrvItemRender *>(m_list->itemRender());
    const bool grid = m_list->gridSize().isValid();
    const int tile = grid ? m_list->gridSize().width() : render ? render->size().width() : 0;
    if (room <= 0 || tile <= 0)
        return;
    const int gap = grid ? 0 : m_list->spacing();
    const int inset = m_list->margin() == -1 ? m_list->spacing() : m_list->margin();
    // Tiles start after the left margin; the strip ends where the next one would.
    const int lead = m_list->contentsMargins().left() + inset;
    const auto wholeTiles = [&](int width) { return qMax(1, (width - lead + gap) / (tile + gap)); };
    const QAbstractItemModel *model = m_list->model();
    const int rows = model ? model->rowCount(m_list->rootIndex()) : 0;
    int whole = wholeTiles(room);
    int arrows = 0;
    if (rows > whole && arrowRoom() > 0) {
        arrows = arrowRoom();
        whole = wholeTiles(room - 2 * arrows);
    }
    const int width = qMax(0, qMin(room - 2 * arrows, lead + whole * (tile + gap)));
    // Between its arrows the strip stands in the middle of the page.
    const int before = arrows > 0 ? arrows + (room - 2 * arrows - width) / 2 : 0;
    if (m_leadRoom->sizeHint().width() != before) {
        m_leadRoom->changeSize(before, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        m_strip->invalidate();
    }
    m_list->setMaximumWidth(width);
    if (render && !grid)
        m_list->setFixedHeight(render->size().height() + MultiScreenListStripMargin);
    update();
}

void MultiScreenListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseMultiScreenWidget::changeEvent(event);
}

void MultiScreenListWidget::retranslate()
{
    m_caption->setText(tr("MY_DEVICES"));
}

} // namespace Zu

#include "moc_multiscreenlistwidget.cpp"
