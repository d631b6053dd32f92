#include "services/tvcommerce/formattednumberedit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

FormattedNumberEdit::FormattedNumberEdit(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormattedNumberEdit"));
    setFocusPolicy(Qt::StrongFocus);
}

FormattedNumberEdit::~FormattedNumberEdit() = default;

void FormattedNumberEdit::setFormat(const QString &format, const QChar &placeholder)
{
    m_digits.clear();
    m_format = format;
    m_placeholder = placeholder;
    m_placeholderCount = int(format.count(placeholder));
}

QString FormattedNumberEdit::format() const
{
    return m_format;
}

QChar FormattedNumberEdit::placeholder() const
{
    return m_placeholder;
}

QString FormattedNumberEdit::formattedText() const
{
    QString text = m_format;
    qsizetype from = 0;
    for (int digit : m_digits) {
        const qsizetype at = text.indexOf(m_placeholder, from);
        if (at < 0)
            break;
        text[at] = QChar(u'0' + digit);
        from = at + 1;
    }
    return text;
}

QString FormattedNumberEdit::enteredText() const
{
    QString text;
    text.reserve(m_digits.size());
    for (int digit : m_digits)
        text.append(QChar(u'0' + digit));
    return text;
}

bool FormattedNumberEdit::hasEmptyPlaceholders() const
{
    return m_digits.size() < m_placeholderCount;
}

void FormattedNumberEdit::setInputEnabled(bool enabled)
{
    m_inputEnabled = enabled;
}

bool FormattedNumberEdit::isInputEnabled() const
{
    return m_inputEnabled;
}

void FormattedNumberEdit::clearEnteredText()
{
    m_digits.clear();
    update();
}

bool FormattedNumberEdit::enterDigits(const QVector<int> &digits)
{
    if (qint64(m_digits.size()) + digits.size() > m_placeholderCount)
        return false;
    for (int digit : digits)
        if (digit < 0 || digit > 9)
            return false;
    m_digits += digits;
    Q_EMIT textChanged();
    update();
    return true;
}

bool FormattedNumberEdit::enterDigit(int digit)
{
    return enterDigits({digit});
}

bool FormattedNumberEdit::removeLastEnteredDigit()
{
    if (m_digits.isEmpty())
        return false;
    m_digits.removeLast();
    Q_EMIT textChanged();
    update();
    return true;
}

void FormattedNumberEdit::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    if (!m_inputEnabled)
        return;
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const bool taken = enterDigit(key - Qt::Key_0);
        if (!hasEmptyPlaceholders())
            Q_EMIT inputFinished();
        event->setAccepted(taken);
    } else if (key == Qt::Key_Delete || key == Qt::Key_Left) {
        event->setAccepted(removeLastEnteredDigit());
    }
}

void FormattedNumberEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, formattedText());
}

#include "moc_formattednumberedit.cpp"
