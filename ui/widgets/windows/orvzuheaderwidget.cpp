#include "orvzuheaderwidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

OrvZuHeaderWidget::OrvZuHeaderWidget(QWidget *parent)
    : QWidget(parent)
    , m_header(new QLabel(this))
    , m_subHeader(new QLabel(this))
{
    m_header->setObjectName(QStringLiteral("OrvZuHeaderWidget_Header"));
    m_subHeader->setObjectName(QStringLiteral("OrvZuHeaderWidget_SubHeader"));
    // Titles come from models and the platform: never rich text.
    m_header->setTextFormat(Qt::PlainText);
    m_subHeader->setTextFormat(Qt::PlainText);
    // A sub-header such as "Account: 7701-0042" goes on to a second line
    // in a narrow column rather than losing its last digits.
    m_subHeader->setWordWrap(true);
    m_header->setForegroundRole(QPalette::Text);
    m_subHeader->setForegroundRole(QPalette::Text);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_subHeader);
    m_header->installEventFilter(this);
}

OrvZuHeaderWidget::~OrvZuHeaderWidget() = default;

void OrvZuHeaderWidget::setHeaderText(const QString &text)
{
    m_headerText = text;
    showHeaderText();
}

QString OrvZuHeaderWidget::headerText() const
{
    return m_headerText;
}

void OrvZuHeaderWidget::showHeaderText()
{
    const int width = m_header->contentsRect().width();
    // Before the first layout the whole title shows.
    const QString shown = width > 0 ? elidedToWidth(m_header->fontMetrics(), m_headerText, Qt::ElideRight, width) : m_headerText;
    if (shown != m_header->text())
        m_header->setText(shown);
}

bool OrvZuHeaderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showHeaderText();
    return QWidget::eventFilter(watched, event);
}

void OrvZuHeaderWidget::setSubHeaderText(const QString &text)
{
    m_subHeader->setText(text);
}

QString OrvZuHeaderWidget::subHeaderText() const
{
    return m_subHeader->text();
}

void OrvZuHeaderWidget::setSubheaderPrefix(const QString &prefix)
{
    m_prefix = prefix;
    updateSubHeader();
}

void OrvZuHeaderWidget::setSubHeaderTextRole(int role)
{
    m_role = role;
    m_mode = RoleSubHeader;
    updateSubHeader();
}

int OrvZuHeaderWidget::subHeaderTextRole() const
{
    return m_role;
}

void OrvZuHeaderWidget::setSubHeaderTextMode(SubHeaderMode mode)
{
    m_mode = mode;
    if (mode == NoSubHeader)
        m_subHeader->clear();
    else
        updateSubHeader();
}

OrvZuHeaderWidget::SubHeaderMode OrvZuHeaderWidget::subHeaderTextMode() const
{
    return m_mode;
}

void OrvZuHeaderWidget::setCurrentIndex(const QModelIndex &index)
{
    m_current = index;
    updateSubHeader();
}

QSize OrvZuHeaderWidget::sizeHint() const
{
    const QMargins m = contentsMargins();
    QSize h = m_header->sizeHint();
    // The room the whole title asks, not the elided one shown now.
    const QFontMetrics metrics = m_header->fontMetrics();
    h.rwidth() += metrics.horizontalAdvance(m_headerText) - metrics.horizontalAdvance(m_header->text());
    const QSize s = m_subHeader->sizeHint();
    return QSize(qMax(h.width(), s.width()) + m.left() + m.right(),
                 h.height() + s.height() + m.top() + m.bottom());
}

bool OrvZuHeaderWidget::hasHeightForWidth() const
{
    return true;
}

int OrvZuHeaderWidget::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int inner = qMax(1, width - m.left() - m.right());
    const int sub = m_subHeader->text().isEmpty() ? m_subHeader->sizeHint().height() : m_subHeader->heightForWidth(inner);
    return m_header->sizeHint().height() + sub + m.top() + m.bottom();
}

void OrvZuHeaderWidget::updateSubHeader()
{
    if (m_mode == NoSubHeader)
        return;
    if (!m_current.isValid()) {
        m_subHeader->clear();
        return;
    }
    QString text;
    if (m_mode == RoleSubHeader) {
        text = m_current.data(m_role).toString();
    } else {
        const QAbstractItemModel *model = m_current.model();
        const QModelIndex parent = m_current.parent();
        int position = 0;
        int total = 0;
        for (int row = 0, rows = model->rowCount(parent); row < rows; ++row) {
            const QModelIndex at = model->index(row, m_current.column(), parent);
            if (!(model->flags(at) & Qt::ItemIsEnabled))
                continue;
            ++total;
            if (row == m_current.row())
                position = total;
        }
        // A disabled current row has no place among the enabled ones.
        if (position == 0) {
            m_subHeader->clear();
            return;
        }
        text = tr("%1 of %2").arg(position).arg(total);
    }
    m_subHeader->setText(m_prefix + text);
}

#include "moc_orvzuheaderwidget.cpp"
