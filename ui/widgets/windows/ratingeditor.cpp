#include "ratingeditor.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvratingviewer.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Zu {

namespace {

QPixmap ratingEditorTurned(const QPixmap &left)
{
    return left.isNull() ? QPixmap() : left.transformed(QTransform().rotate(180));
}

} // namespace

RatingEditor::RatingEditor(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_header(new QLabel(this))
    , m_buttons(new OrvButtonBox(this))
    , m_viewer(std::make_unique<OrvRatingViewer>())
{
    m_header->setObjectName(QStringLiteral("RatingEditor_Header"));
    m_buttons->setObjectName(QStringLiteral("RatingEditor_ButtonBox"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    m_header->setWordWrap(true);
    m_header->setForegroundRole(QPalette::WindowText);
    m_buttons->setAlignment(Qt::AlignCenter);
    m_buttons->setButtonAlignment(Qt::AlignCenter);
    m_viewer->setMaxRating(10);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &RatingEditor::buttonPressed);
}

RatingEditor::~RatingEditor() = default;

void RatingEditor::setItemIcons(const QPixmap &inactive, const QPixmap &highlighted)
{
    m_viewer->setInactiveItemIcon(inactive);
    m_viewer->setHighlightedItemIcon(highlighted);
    updateGeometry();
    layoutContents();
}

void RatingEditor::setArrowIcons(const QPixmap &left, const QPixmap &leftSelected)
{
    m_leftArrow = left;
    m_leftArrowSelected = leftSelected;
    m_rightArrow = ratingEditorTurned(left);
    m_rightArrowSelected = ratingEditorTurned(leftSelected);
    updateGeometry();
    layoutContents();
}

int RatingEditor::minRating() const
{
    return m_minRating;
}

void RatingEditor::setMinRating(int rating)
{
    m_minRating = qMax(0, rating);
    if (m_viewer->maxRating() < m_minRating)
        m_viewer->setMaxRating(m_minRating);
    setRating(this->rating());
}

int RatingEditor::maxRating() const
{
    return m_viewer->maxRating();
}

void RatingEditor::setMaxRating(int rating)
{
    m_viewer->setMaxRating(qMax(rating, m_minRating));
    setRating(this->rating());
    updateGeometry();
    layoutContents();
}

float RatingEditor::rating() const
{
    return m_viewer->rating();
}

void RatingEditor::setRating(float rating)
{
    if (!std::isfinite(rating))
        rating = float(m_minRating);
    m_viewer->setRating(qBound(float(m_minRating), rating, float(maxRating())));
    update();
}

void RatingEditor::setHeaderText(const QString &text)
{
    m_header->setText(text);
    updateGeometry();
    layoutContents();
}

QString RatingEditor::headerText() const
{
    return m_header->text();
}

void RatingEditor::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(m_buttons, buttons);
    updateGeometry();
    layoutContents();
}

OrvButtonBox *RatingEditor::buttonBox() const
{
    return m_buttons;
}

int RatingEditor::spacing() const
{
    return m_spacing;
}

void RatingEditor::setSpacing(int spacing)
{
    m_spacing = qMax(0, spacing);
    updateGeometry();
    layoutContents();
}

QSize RatingEditor::arrowSize() const
{
    return m_leftArrow.isNull() ? QSize(0, 0) : m_leftArrow.deviceIndependentSize().toSize();
}

QSize RatingEditor::rowSize() const
{
    const QSize arrow = arrowSize();
    const int arrows = arrow.isEmpty() ? 0 : 2 * (arrow.width() + m_spacing);
    return QSize(m_viewer->boundingRect().width() + arrows, qMax(m_viewer->height(), arrow.height()));
}

QSize RatingEditor::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSize row = rowSize();
    const QSize buttons = m_buttons->sizeHint();
    const int width = qMax(qMax(row.width(), buttons.width()), qMax(m_header->sizeHint().width(), 320));
    const int height = m_header->heightForWidth(width) + m_spacing + row.height() + m_spacing + buttons.height();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

bool RatingEditor::event(QEvent *event)
{
    // The style sets fonts and pictures after construction.
    if (event->type() == QEvent::Type(1001) || event->type() == QEvent::FontChange)
        layoutContents();
    return QWidget::event(event);
}

void RatingEditor::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (!hasFocus()) {
        // Keys the buttons left: Up returns to the rating row.
        if (key == Qt::Key_Up && m_buttons->hasFocus()) {
            setFocus(Qt::OtherFocusReason);
            return;
        }
        event->ignore();
        return;
    }
    switch (key) {
    case Qt::Key_Left: setRating(qMax(float(m_minRating), std::ceil(rating()) - 1.0f)); return;
    case Qt::Key_Right: setRating(qMin(float(maxRating()), std::floor(rating()) + 1.0f)); return;
    case Qt::Key_Down:
        if (m_buttons->isFocusable()) {
            m_buttons->setFocus(Qt::OtherFocusReason);
            return;
        }
        break;
    default: break;
    }
    event->ignore();
}

void RatingEditor::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void RatingEditor::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

QRect RatingEditor::focusFrameRect() const
{
    const int item = int(std::ceil(rating())) - 1;
    return hasFocus() && item >= 0 ? m_viewer->itemRect(item) : QRect();
}

void RatingEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_viewer->paint(&painter);
    const bool selected = hasFocus();
    if (const QRect frame = focusFrameRect(); !frame.isEmpty()) {
        const qreal pen = qMax(2, frame.height() / 12);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(frame).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        painter.restore();
    }
    if (rating() > float(m_minRating))
        painter.drawPixmap(m_leftArrowRect, selected && !m_leftArrowSelected.isNull() ? m_leftArrowSelected : m_leftArrow);
    if (rating() < float(maxRating()))
        painter.drawPixmap(m_rightArrowRect,
                           selected && !m_rightArrowSelected.isNull() ? m_rightArrowSelected : m_rightArrow);
}

void RatingEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}

void RatingEditor::layoutContents()
{
    const QRect area = contentsRect();
    const int headerHeight = m_header->heightForWidth(area.width());
    m_header->setGeometry(area.x(), area.y(), area.width(), headerHeight);

    const QSize row = rowSize();
    const QSize arrow = arrowSize();
    const int rowTop = area.y() + headerHeight + m_spacing;
    const int rowLeft = area.x() + (area.width() - row.width()) / 2;
    const int arrowTop = rowTop + (row.height() - arrow.height()) / 2;
    m_leftArrowRect = QRect(QPoint(rowLeft, arrowTop), arrow);
    const int itemsLeft = arrow.isEmpty() ? rowLeft : rowLeft + arrow.width() + m_spacing;
    m_viewer->move(itemsLeft, rowTop + (row.height() - m_viewer->height()) / 2);
    m_rightArrowRect = QRect(QPoint(rowLeft + row.width() - arrow.width(), arrowTop), arrow);

    const int buttonsTop = rowTop + row.height() + m_spacing;
    const int buttonsHeight = qMin(m_buttons->sizeHint().height(), qMax(0, area.bottom() - buttonsTop + 1));
    m_buttons->setGeometry(area.x(), buttonsTop, area.width(), buttonsHeight);
    update();
}

} // namespace Zu

#include "moc_ratingeditor.cpp"
