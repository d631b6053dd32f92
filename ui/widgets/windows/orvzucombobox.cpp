#include "orvzucombobox.h"

#include "core/orvkeycodes.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/renders.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>

namespace {

// The text fills the row but for half a row's height at either side,
// in the middle of the row.
void orvZuComboBoxLayoutRender(OrvItemRender *render, const OrvRenderOption &option)
{
    if (OrvRenderItem *text = render->item(QStringLiteral("text"))) {
        const int inset = option.rect.height() / 2;
        text->setRect(QRect(inset, 0, qMax(0, option.rect.width() - 2 * inset), option.rect.height()));
    }
}

void orvZuComboBoxInitRender(OrvItemRender *render)
{
    Renders::addTextItem(render, QStringLiteral("text"), Qt::DisplayRole, Qt::AlignLeft | Qt::AlignVCenter);
    render->setLayoutFunction(orvZuComboBoxLayoutRender);
}

bool orvZuComboBoxIsCloseKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Home || key == Qt::Key_Escape || key == Orv::Key_Back;
}

} // namespace

OrvZuComboBox::OrvZuComboBox(QWidget *parent)
    : QWidget(parent)
    , m_model(new QStandardItemModel(this))
    , m_label(new QLabel(this))
    , m_viewObjectName(QStringLiteral("OrvZuComboBox_View"))
{
    m_label->setObjectName(QStringLiteral("OrvZuComboBox_Label"));
    // Network and device names may come from outside.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setForegroundRole(QPalette::WindowText);
    setFocusPolicy(Qt::StrongFocus);
}

OrvZuComboBox::~OrvZuComboBox()
{
    // The list lives in the window, not in the box.
    delete m_popup.data();
}

void OrvZuComboBox::addItem(const QString &text, const QVariant &value)
{
    auto *item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setEditable(false);
    m_model->appendRow(item);
    if (m_current < 0)
        setCurrentIndex(0);
}

int OrvZuComboBox::count() const
{
    return m_model->rowCount();
}

void OrvZuComboBox::setCurrentIndex(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_current = row;
    m_label->setText(currentText());
    if (m_popup)
        m_view->setCurrentIndex(m_model->index(row, 0));
}

int OrvZuComboBox::currentIndex() const
{
    return m_current;
}

QString OrvZuComboBox::currentText() const
{
    return m_current < 0 ? QString() : m_model->index(m_current, 0).data().toString();
}

QVariant OrvZuComboBox::itemData(int row, int role) const
{
    if (row < 0 || row >= m_model->rowCount())
        return QVariant();
    return m_model->index(row, 0).data(role);
}

void OrvZuComboBox::setViewObjectName(const QString &name)
{
    m_viewObjectName = name;
    if (m_popup)
        m_view->setObjectName(name);
}

OrvListView *OrvZuComboBox::view() const
{
    return m_popup ? m_view : nullptr;
}

bool OrvZuComboBox::isPopupVisible() const
{
    return m_popup && m_popup->isVisible();
}

void OrvZuComboBox::ensureView()
{
    if (m_popup)
        return;
    m_popup = new QWidget(window());
    m_popup->setObjectName(QStringLiteral("OrvZuComboBox_Popup"));
    m_popup->installEventFilter(this);
    m_view = new OrvListView(m_popup);
    m_view->setObjectName(m_viewObjectName);
    m_render = Renders::createRender(m_view, orvZuComboBoxInitRender, QStringLiteral("ComboBoxRender"));
    m_view->setItemRender(m_render);
    m_view->setSelectionFrame(&m_selectionFrame);
    m_view->setModel(m_model);
    m_popup->setAutoFillBackground(true);
    m_popup->setBackgroundRole(QPalette::Base);
    m_popup->setFocusProxy(m_view);
    m_view->installEventFilter(this);
    m_popup->hide();
    connect(m_view, &OrvListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            setCurrentIndex(index.row());
        hidePopup();
    });
}

void OrvZuComboBox::showPopup()
{
    if (m_model->rowCount() == 0)
        return;
    ensureView();
    QWidget *top = window();
    // Below the box, as many rows as fit in the window.
    // Rows as high as the box unless the style says otherwise.
    if (m_render->height() <= 0)
        m_render->setHeight(qMax(height(), fontMetrics().height()));
    const int rowHeight = m_render->height();
    const QPoint origin = mapTo(top, QPoint(0, height()));
    int rows = m_model->rowCount();
    int top_y = origin.y();
    if (top_y + rows * rowHeight > top->height()) {
        const int above = mapTo(top, QPoint(0, 0)).y();
        if (above > top->height() - top_y)
            top_y = qMax(0, above - rows * rowHeight);
        rows = qMax(1, qMin(rows, (top->height() - top_y) / rowHeight));
    }
    // Made after the style pass: the list looks like the box.
    m_popup->setPalette(palette());
    m_popup->setFont(font());
    m_popup->setGeometry(origin.x(), top_y, width(), rows * rowHeight);
    m_view->setGeometry(m_popup->rect());
    m_view->setCurrentIndex(m_model->index(qMax(0, m_current), 0));
    m_popup->show();
    m_popup->raise();
    m_view->setFocus(Qt::PopupFocusReason);
}

void OrvZuComboBox::hidePopup()
{
    if (!m_popup || m_popup->isHidden())
        return;
    const bool hadFocus = m_view->hasFocus();
    m_popup->hide();
    if (hadFocus)
        setFocus(Qt::PopupFocusReason);
}

QSize OrvZuComboBox::sizeHint() const
{
    int width = 120;
    for (int row = 0; row < m_model->rowCount(); ++row)
        width = qMax(width, fontMetrics().horizontalAdvance(m_model->index(row, 0).data().toString()));
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right() + 2 * fontMetrics().averageCharWidth(),
                 m_label->sizeHint().height() + margins.top() + margins.bottom());
}

bool OrvZuComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && (watched == m_view || watched == m_popup.data())) {
        if (event->type() == QEvent::KeyPress) {
            if (orvZuComboBoxIsCloseKey(static_cast<QKeyEvent *>(event)->key())) {
                hidePopup();
                return true;
            }
            // What the list left stops here.
            if (watched == m_popup.data())
                return true;
        } else if (event->type() == QEvent::FocusOut && watched == m_view && m_popup->isVisible()) {
            m_popup->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_model->rowCount() > 0) {
            showPopup();
            return;
        }
    }
    event->ignore();
}

void OrvZuComboBox::paintEvent(QPaintEvent *)
{
    // The field's edge, in the highlight colour while it has the focus.
    QPainter painter(this);
    const bool focused = hasFocus();
    painter.setPen(QPen(palette().color(focused ? QPalette::Highlight : QPalette::Mid), focused ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void OrvZuComboBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(contentsRect().adjusted(fontMetrics().averageCharWidth(), 0, 0, 0));
}

void OrvZuComboBox::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    hidePopup();
}

#include "moc_orvzucombobox.cpp"
