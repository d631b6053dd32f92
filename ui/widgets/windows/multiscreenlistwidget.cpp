#include "widgets/windows/multiscreenlistwidget.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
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
    : BaseMultiScreenWidget(parent), m_caption(new QLabel(this)), m_list(new OrvListView(this))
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
    contentLayout()->addWidget(m_caption);
    contentLayout()->addWidget(m_list);
    contentLayout()->addStretch(1);
    setFocusProxy(m_list);
    connect(m_list, &OrvListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT activated(index);
    });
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
    if (m_list->model() != model)
        m_list->setModel(model);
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

void MultiScreenListWidget::resizeEvent(QResizeEvent *event)
{
    BaseMultiScreenWidget::resizeEvent(event);
    fitWholeTiles();
}

void MultiScreenListWidget::fitWholeTiles()
{
    // The strip is as wide as the whole tiles that fit the page; the rest
    // scroll in, so no tile is cut at the edge.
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
    const int whole = qMax(1, (room - lead + gap) / (tile + gap));
    m_list->setMaximumWidth(qMin(room, lead + whole * (tile + gap)));
    if (render && !grid)
        m_list->setFixedHeight(render->size().height() + MultiScreenListStripMargin);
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
