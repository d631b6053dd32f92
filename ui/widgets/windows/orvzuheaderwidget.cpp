#include "orvzuheaderwidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>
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
    // No sub-header, no line for it: what follows starts under the title.
    m_subHeader->hide();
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

int OrvZuHeaderWidget::titleLineCount() const
{
    return m_titleLines;
}

void OrvZuHeaderWidget::setTitleLineCount(int lines)
{
    m_titleLines = qMax(1, lines);
    showHeaderText();
    updateGeometry();
}

int OrvZuHeaderWidget::titleHeight(const QString &shown) const
{
    // The label's height with the title shown now, a line's spacing more
    // or less for each line more or less.
    const int lineSpacing = m_header->fontMetrics().lineSpacing();
    const int extra = int(shown.count(QLatin1Char('\n'))) - int(m_header->text().count(QLatin1Char('\n')));
    return m_header->sizeHint().height() + extra * lineSpacing;
}

QString OrvZuHeaderWidget::titleForWidth(int width) const
{
    const QFontMetrics metrics = m_header->fontMetrics();
    if (m_titleLines == 1 || metrics.horizontalAdvance(m_headerText) <= width)
        return elidedToWidth(metrics, m_headerText, Qt::ElideRight, width);
    QTextLayout layout(m_headerText, m_header->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last line takes the rest of the title.
        const bool last = lines.size() == m_titleLines - 1;
        const QString text = last ? m_headerText.mid(line.textStart()) : m_headerText.mid(line.textStart(), line.textLength());
        // A word wider than the line ends in an ellipsis too.
        lines << elidedToWidth(metrics, text.trimmed(), Qt::ElideRight, width);
        if (last)
            break;
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

void OrvZuHeaderWidget::showHeaderText()
{
    const int width = m_header->contentsRect().width();
    // Before the first layout the whole title shows.
    const QString shown = width > 0 ? titleForWidth(width) : m_headerText;
    if (shown != m_header->text()) {
        const bool linesChanged = shown.count(QLatin1Char('\n')) != m_header->text().count(QLatin1Char('\n'));
        m_header->setText(shown);
        // A title on more or fewer lines asks its owner for another height.
        if (linesChanged)
            updateGeometry();
    }
}

bool OrvZuHeaderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showHeaderText();
    return QWidget::eventFilter(watched, event);
}

void OrvZuHeaderWidget::changeEvent(QEvent *event)
{
    // A sub-header made from the current index is said again in a new
    // language: "%1 of %2" is this widget's own text, and a model's role
    // may be translated on the fly.
    if (event->type() == QEvent::LanguageChange && m_mode != NoSubHeader && m_current.isValid())
        updateSubHeader();
    QWidget::changeEvent(event);
}

void OrvZuHeaderWidget::setSubHeaderText(const QString &text)
{
    showSubHeaderText(text);
}

void OrvZuHeaderWidget::showSubHeaderText(const QString &text)
{
    const bool wasEmpty = m_subHeader->text().isEmpty();
    m_subHeader->setText(text);
    m_subHeader->setHidden(text.isEmpty());
    // A line more or less asks the owner for another height.
    if (wasEmpty != text.isEmpty())
        updateGeometry();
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
        showSubHeaderText(QString());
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
    // The room the whole title asks on one line, not the elided or
    // wrapped one shown now.
    const QFontMetrics metrics = m_header->fontMetrics();
    int shownWidth = 0;
    for (const QString &line : m_header->text().split(QLatin1Char('\n')))
        shownWidth = qMax(shownWidth, metrics.horizontalAdvance(line));
    h.rwidth() += metrics.horizontalAdvance(m_headerText) - shownWidth;
    const QSize s = m_subHeader->text().isEmpty() ? QSize(0, 0) : m_subHeader->sizeHint();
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
    const int sub = m_subHeader->text().isEmpty() ? 0 : m_subHeader->heightForWidth(inner);
    const QMargins title = m_header->contentsMargins();
    const int titleWidth = inner - title.left() - title.right() - 2 * m_header->margin();
    return titleHeight(titleWidth > 0 ? titleForWidth(titleWidth) : m_headerText) + sub + m.top() + m.bottom();
}

void OrvZuHeaderWidget::updateSubHeader()
{
    if (m_mode == NoSubHeader)
        return;
    if (!m_current.isValid()) {
        showSubHeaderText(QString());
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
            showSubHeaderText(QString());
            return;
        }
        text = tr("%1 of %2").arg(position).arg(total);
    }
    showSubHeaderText(m_prefix + text);
}

#include "moc_orvzuheaderwidget.cpp"
