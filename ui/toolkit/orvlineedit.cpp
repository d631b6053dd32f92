#include "toolkit/orvlineedit.h"

#include "toolkit/orvvalidator.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

class OrvLineEditPrivate
{
public:
    QString text;
    QString placeholder;
    int maxLength = 100;
    int cornerRadius = 0;
    int outlineWidth = 0;
    QPoint textPos;
    QPixmap *background = nullptr;
    QPixmap *focusedBackground = nullptr;
    bool passwordMode = false;
    OrvValidator *validator = nullptr;
    QTimer *blinkTimer = nullptr;
    bool cursorVisible = false;
    bool ignoreNullKeyCode = false;

    // Only an acceptable answer, at once or after fixup, takes the text.
    bool takeCandidate(QString *candidate) const
    {
        const int position = int(text.size());
        if (validator->validate(*candidate, position) == OrvValidator::Acceptable)
            return true;
        validator->fixup(*candidate);
        return validator->validate(*candidate, position) == OrvValidator::Acceptable;
    }
};

OrvLineEdit::OrvLineEdit(QWidget *parent) : QWidget(parent), d(new OrvLineEditPrivate)
{
    d->blinkTimer = new QTimer(this);
    d->blinkTimer->setInterval(500);
    connect(d->blinkTimer, &QTimer::timeout, this, &OrvLineEdit::blinkCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContentsMargins(10, 0, 10, 0);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    setPalette(p);
}

OrvLineEdit::~OrvLineEdit() = default;

QString OrvLineEdit::text() const
{
    return d->text;
}

QString OrvLineEdit::displayText() const
{
    return d->passwordMode ? QString(d->text.size(), QLatin1Char('*')) : d->text;
}

void OrvLineEdit::setText(const QString &text)
{
    QString candidate = text;
    if (d->validator && !d->takeCandidate(&candidate))
        return;
    d->text = candidate.left(d->maxLength);
    updateTextPos();
    update();
    Q_EMIT textChanged(d->text);
}

void OrvLineEdit::clear()
{
    setText(QString());
}

bool OrvLineEdit::appendText(const QString &text)
{
    const int room = d->maxLength - int(d->text.size());
    if (room < 1)
        return false;
    const QString piece = text.left(room);
    if (d->validator) {
        QString candidate = d->text + piece;
        if (!d->takeCandidate(&candidate))
            return false;
        d->text = candidate;
    } else {
        d->text += piece;
    }
    updateTextPos();
    update();
    Q_EMIT textChanged(d->text);
    if (room == 1)
        Q_EMIT lastSymbolEntered();
    return true;
}

bool OrvLineEdit::deleteLastChar()
{
    if (d->text.isEmpty())
        return false;
    d->text.chop(1);
    updateTextPos();
    update();
    Q_EMIT textChanged(d->text);
    return true;
}

void OrvLineEdit::setMaxLength(int length)
{
    d->maxLength = qMax(0, length);
    if (d->text.size() > d->maxLength) {
        d->text.truncate(d->maxLength);
        updateTextPos();
        update();
    }
}

int OrvLineEdit::maxLength() const
{
    return d->maxLength;
}

void OrvLineEdit::setCornerRadius(int radius)
{
    d->cornerRadius = radius;
}

int OrvLineEdit::cornerRadius() const
{
    return d->cornerRadius;
}

void OrvLineEdit::setOutlineWidth(int width)
{
    d->outlineWidth = width;
}

int OrvLineEdit::outlineWidth() const
{
    return d->outlineWidth;
}

void OrvLineEdit::setPasswordMode(bool on)
{
    d->passwordMode = on;
    setInputMethodHints(on ? inputMethodHints() | Qt::ImhHiddenText : inputMethodHints() & ~Qt::ImhHiddenText);
}

bool OrvLineEdit::passwordMode() const
{
    return d->passwordMode;
}

void OrvLineEdit::setPlaceholderText(const QString &text)
{
    d->placeholder = text;
}

QString OrvLineEdit::placeholderText() const
{
    return d->placeholder;
}

void OrvLineEdit::setIgnoredNullKeyCode(bool ignore)
{
    d->ignoreNullKeyCode = ignore;
}

void OrvLineEdit::setValidator(OrvValidator *validator)
{
    d->validator = validator;
}

QPoint OrvLineEdit::textPosition() const
{
    return d->textPos;
}

bool OrvLineEdit::isCursorVisible() const
{
    return d->cursorVisible;
}

void OrvLineEdit::setBackground(QPixmap *normal, QPixmap *focused)
{
    d->background = normal;
    d->focusedBackground = focused;
    if (normal)
        resize(normal->size());
    else if (focused)
        resize(focused->size());
}

void OrvLineEdit::updateTextPos()
{
    const QFontMetrics metrics = fontMetrics();
    const int w = metrics.horizontalAdvance(displayText());
    const QRect contents = contentsRect();
    // Too long a text shows its end, where typing goes, while the field has
    // the focus; without it, its start.
    const int x = w <= contents.width() || !hasFocus() ? contents.left() : contents.right() - w + 1;
    const int y = qMax(0, metrics.ascent() + (height() - metrics.height()) / 2);
    d->textPos = QPoint(x, y);
}

QRect OrvLineEdit::cursorRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int top = (height() - metrics.height()) / 2;
    const int left = d->textPos.x() < 0 ? contentsRect().right() : d->textPos.x() + metrics.horizontalAdvance(displayText());
    return QRect(left, top, 2, metrics.height());
}

void OrvLineEdit::startBlink()
{
    d->cursorVisible = true;
    d->blinkTimer->start();
}

void OrvLineEdit::stopBlink()
{
    d->blinkTimer->stop();
    d->cursorVisible = false;
}

void OrvLineEdit::blinkCursor()
{
    d->cursorVisible = !d->cursorVisible;
    update(cursorRect());
}

void OrvLineEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == 0 && !d->ignoreNullKeyCode) {
        setText(event->text());
        Q_EMIT textEdited(d->text);
        return;
    }
    if (key == Qt::Key_Return) {
        event->accept();
        Q_EMIT returnPressed();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Backspace) {
        if (deleteLastChar())
            Q_EMIT textEdited(d->text);
        else
            event->ignore();
        return;
    }
    QString text = event->text();
    // The remote's digit keys come without text; they type their digit.
    if (text.isEmpty() && key >= Qt::Key_0 && key <= Qt::Key_9)
        text = QChar(u'0' + (key - Qt::Key_0));
    if (text.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QChar c : text) {
        if (!c.isPrint()) {
            event->ignore();
            return;
        }
        if (appendText(QString(c)))
            Q_EMIT textEdited(d->text);
        else
            Q_EMIT exceededMaximumLenght();
    }
}

void OrvLineEdit::focusInEvent(QFocusEvent *event)
{
    startBlink();
    updateTextPos();
    QWidget::focusInEvent(event);
}

void OrvLineEdit::focusOutEvent(QFocusEvent *event)
{
    stopBlink();
    updateTextPos();
    QWidget::focusOutEvent(event);
}

void OrvLineEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool focused = hasFocus();
    const QPalette &pal = palette();
    const QPixmap *pixmap = focused ? d->focusedBackground : d->background;
    if (pixmap) {
        painter.drawPixmap(0, 0, *pixmap);
    } else if (d->cornerRadius > 0) {
        const QPen oldPen = painter.pen();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pal.brush(QPalette::Window));
        painter.drawRoundedRect(rect(), d->cornerRadius, d->cornerRadius, Qt::AbsoluteSize);
        painter.setPen(oldPen);
    } else {
        painter.fillRect(rect(), pal.brush(QPalette::Window).color());
    }
    if (d->outlineWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(pal.color(focused ? QPalette::Highlight : QPalette::Midlight), d->outlineWidth));
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
    if (d->cursorVisible)
        painter.fillRect(cursorRect(), pal.color(QPalette::Text));
    const QString shown = displayText();
    if (!shown.isEmpty()) {
        painter.save();
        painter.setClipRect(contentsRect());
        painter.setPen(pal.color(QPalette::Text));
        // The start of a text too long for the field ends with an ellipsis.
        const int room = contentsRect().width();
        painter.drawText(d->textPos, focused ? shown : fontMetrics().elidedText(shown, Qt::ElideRight, room));
        painter.restore();
    } else if (!focused && !d->placeholder.isEmpty()) {
        painter.setPen(pal.color(QPalette::Midlight));
        painter.drawText(d->textPos, d->placeholder);
    }
}

void OrvLineEdit::resizeEvent(QResizeEvent *event)
{
    updateTextPos();
    QWidget::resizeEvent(event);
}

void OrvLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        updateTextPos();
        update();
        return;
    }
    QWidget::changeEvent(event);
}

QSize OrvLineEdit::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins m = contentsMargins();
    return QSize(17 * metrics.horizontalAdvance(QLatin1Char('x')) + m.left() + m.right(),
                 metrics.lineSpacing() + m.top() + m.bottom());
}

QVariant OrvLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImFont: return font();
    case Qt::ImSurroundingText: return d->text;
    case Qt::ImCursorPosition: return cursorRect().left();
    default: return QVariant();
    }
}

#include "moc_orvlineedit.cpp"
