#include "toolkit/orvkeyboard.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "storage/orvuptimeclock.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvkeyboard_p.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrenderoption.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <algorithm>
#include <cmath>

namespace {
// Auto-repeated arrow keys closer together than this are dropped.
const qint64 RepeatThrottleMs = 70;

bool isHorizontal(int direction)
{
    return direction == Qt::Key_Left || direction == Qt::Key_Right;
}

qint64 uptime()
{
    return OrvUptimeClock::instance()->appMsUptime();
}
} // namespace

OrvKeyboardPrivate::OrvKeyboardPrivate() : selectedFrame(new OrvRectDecorator)
{
    ownFrame = static_cast<OrvRectDecorator *>(selectedFrame);
}

OrvKeyboardPrivate::~OrvKeyboardPrivate()
{
    delete selectedFrame;
}

int OrvKeyboardPrivate::opposite(int direction)
{
    switch (direction) {
    case Qt::Key_Left: return Qt::Key_Right;
    case Qt::Key_Right: return Qt::Key_Left;
    case Qt::Key_Up: return Qt::Key_Down;
    case Qt::Key_Down: return Qt::Key_Up;
    }
    return direction;
}

void OrvKeyboardPrivate::addItem(const OrvKeyboardButton &button, int fixedWidth, int columnSpan, int rowSpan)
{
    Q_Q(OrvKeyboard);
    ButtonItem item;
    item.button = button;
    item.fixedWidth = fixedWidth;
    item.columnSpan = columnSpan;
    item.rowSpan = rowSpan;
    QTextOption option;
    option.setAlignment(Qt::AlignCenter);
    item.preparedText.setText(button.text());
    item.preparedText.setTextOption(option);
    buttons.append(item);
    if (currentIndex < 0 && isEnabled(int(buttons.size()) - 1))
        currentIndex = int(buttons.size()) - 1;
    needsLayout = true;
    q->update();
}

bool OrvKeyboardPrivate::isEnabled(int index) const
{
    return index >= 0 && index < buttons.size() && (buttons.at(index).button.groups() & enabledGroups);
}

int OrvKeyboardPrivate::buttonWidth(const ButtonItem &item) const
{
    Q_Q(const OrvKeyboard);
    if (item.fixedWidth > 0)
        return item.fixedWidth;
    return (q->defaultButtonWidth() + buttonSpacing) * item.columnSpan - buttonSpacing;
}

void OrvKeyboardPrivate::relayout()
{
    Q_Q(OrvKeyboard);
    placeKeys(buttonHeight);
    // Rows reaching past the keyboard's bottom: the keys grow shorter, every
    // row whole, as long as a line of their captions still fits.
    const QRect contents = q->contentsRect();
    int rows = 0;
    int bottom = contents.top();
    for (const ButtonItem &item : std::as_const(buttons)) {
        rows = qMax(rows, item.row + item.rowSpan);
        bottom = qMax(bottom, item.rect.bottom());
    }
    if (rows > 0 && contents.height() > 0 && bottom > contents.bottom()) {
        const int fitted = (contents.height() - (rows - 1) * buttonSpacing) / rows;
        if (fitted >= QFontMetrics(q->font()).height())
            placeKeys(fitted);
    }
}

// A narrow keyboard's letters wider than their keys would run over the keys'
// edges: the keys' type shrinks until every letter keeps a pixel clear of
// its key's sides, down to two thirds of the widget's font.
void OrvKeyboardPrivate::fitKeyFont()
{
    Q_Q(OrvKeyboard);
    keyFont = q->font();
    const bool pixels = keyFont.pixelSize() > 0;
    const qreal size = pixels ? keyFont.pixelSize() : keyFont.pointSizeF();
    if (size <= 0)
        return;
    const auto fits = [this](const QFont &font) {
        const QFontMetrics metrics(font);
        return std::all_of(buttons.cbegin(), buttons.cend(), [this, &metrics](const ButtonItem &item) {
            const QString text = item.button.text();
            return text.size() != 1 || metrics.boundingRect(text).width() <= buttonWidth(item) - 2;
        });
    };
    for (qreal shrunk = size; !fits(keyFont) && shrunk * 0.92 >= size * 2 / 3;) {
        shrunk *= 0.92;
        if (pixels)
            keyFont.setPixelSize(qMax(1, qRound(shrunk)));
        else
            keyFont.setPointSizeF(shrunk);
    }
}

void OrvKeyboardPrivate::placeKeys(int keyHeight)
{
    Q_Q(OrvKeyboard);
    const QRect contents = q->contentsRect();
    fitKeyFont();
    const QFontMetrics metrics(keyFont);
    int x = contents.left();
    int y = contents.top();
    int row = 0;
    int column = 0;
    QRegion spanned; // cells taken by buttons of several rows
    for (int i = 0; i < buttons.size(); ++i) {
        ButtonItem &item = buttons[i];
        const int width = buttonWidth(item);
        // A grid of a set column count keeps its rows at any width (before
        // the first layout the keyboard may be far too narrow); without one
        // the keys wrap at the edge.
        const bool full = maxColumnCount > 0 ? column >= maxColumnCount : (x + width > contents.right() && x != 0);
        if (full || rowBreaks.contains(i)) {
            y += buttonSpacing + keyHeight * item.rowSpan;
            x = contents.left();
            column = 0;
            ++row;
        }
        if (spanned.contains(QPoint(x, y))) {
            x += width + buttonSpacing;
            ++column;
        }
        item.rect = QRect(x, y, width, item.rowSpan * keyHeight + (item.rowSpan - 1) * buttonSpacing);
        item.row = row;
        item.column = column;
        if (item.rowSpan > 1)
            spanned += item.rect;
        // One line: a caption wider than its key ends in an ellipsis
        // rather than wrapping over the key's edges.
        item.preparedText.setText(elidedToWidth(metrics, item.button.text(), Qt::ElideRight, width));
        item.preparedText.setTextWidth(-1);
        item.preparedText.prepare(QTransform(), keyFont);
        x += width + buttonSpacing;
        ++column;
    }
    needsLayout = false;
    if (pendingCurrent.x() >= 0) {
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i).row == pendingCurrent.y() && buttons.at(i).column == pendingCurrent.x()) {
                if (setSelectedIndex(i))
                    moveTrack.clear();
                break;
            }
        }
    }
}

void OrvKeyboardPrivate::layoutIfNeeded()
{
    if (needsLayout)
        relayout();
}

OrvRenderOption OrvKeyboardPrivate::buttonOption(const ButtonItem &item) const
{
    Q_Q(const OrvKeyboard);
    OrvRenderOption option;
    option.initFrom(q);
    option.rect = item.rect;
    return option;
}

QRect OrvKeyboardPrivate::visualRect(int index) const
{
    if (index < 0 || index >= buttons.size())
        return QRect();
    const ButtonItem &item = buttons.at(index);
    return selectedFrame ? selectedFrame->boundingRect(buttonOption(item)) : item.rect;
}

bool OrvKeyboardPrivate::setSelectedIndex(int index)
{
    Q_Q(OrvKeyboard);
    if (index < 0 || index >= buttons.size() || index == currentIndex || !isEnabled(index))
        return false;
    const int old = currentIndex;
    previousIndex = old;
    currentIndex = index;
    q->update(visualRect(old) | visualRect(index));
    Q_EMIT q->currentButtonChanged(buttons.at(index).button);
    return true;
}

void OrvKeyboardPrivate::removeTrack(int from, int direction)
{
    const QList<QPair<int, int>> entries = moveTrack.values(from);
    for (const QPair<int, int> &entry : entries) {
        if (entry.first == direction)
            moveTrack.remove(from, entry);
    }
}

void OrvKeyboardPrivate::recordMove(int from, int to, int direction)
{
    removeTrack(from, direction);
    removeTrack(to, opposite(direction));
    moveTrack.insert(from, qMakePair(direction, to));
    moveTrack.insert(to, qMakePair(opposite(direction), from));
}

bool OrvKeyboardPrivate::moveSelection(int direction)
{
    if (currentIndex < 0)
        return false;
    const QList<QPair<int, int>> entries = moveTrack.values(currentIndex);
    for (const QPair<int, int> &entry : entries) {
        if (entry.first == direction && setSelectedIndex(entry.second)) {
            recordMove(previousIndex, currentIndex, direction);
            return true;
        }
    }
    if (!tryMoveSelection(direction))
        return false;
    if (widened) {
        moveTrack.remove(currentIndex);
        return true;
    }
    recordMove(previousIndex, currentIndex, direction);
    return true;
}

bool OrvKeyboardPrivate::tryMoveSelection(int direction)
{
    Q_Q(OrvKeyboard);
    const QRect contents = q->contentsRect();
    const QRect current = buttons.at(currentIndex).rect;
    QPoint step =
        isHorizontal(direction) ? QPoint(current.width() + buttonSpacing, 0) : QPoint(0, current.height() + buttonSpacing);
    if (direction == Qt::Key_Left || direction == Qt::Key_Up)
        step = -step;
    widened = false;

    auto candidatesIn = [this](const QRect &probe) {
        QList<int> found;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i).rect.intersects(probe))
                found << i;
        }
        return found;
    };

    QRect probe = current;
    do {
        probe.translate(step);
        const QList<int> candidates = candidatesIn(probe);
        if (candidates.isEmpty())
            break;
        if (setSelectedIndex(findEnabledButton(candidates, direction)))
            return true;
    } while (probe.intersects(contents));

    const bool widen =
        isHorizontal(direction) ? searchFlags.testFlag(OrvKeyboard::WrapInRow) : searchFlags.testFlag(OrvKeyboard::NearestInRow);
    if (!widen)
        return false;
    widened = true;
    probe.setLeft(contents.left());
    probe.setRight(contents.right());
    return setSelectedIndex(findEnabledButton(candidatesIn(probe), direction));
}

int OrvKeyboardPrivate::findEnabledButton(const QList<int> &candidates, int direction) const
{
    Q_Q(const OrvKeyboard);
    const ButtonItem &current = buttons.at(currentIndex);
    QList<int> remaining = candidates;
    if (current.rowSpan > 1) {
        int row = current.row;
        if (previousIndex >= 0 && previousIndex < buttons.size()) {
            const int previousRow = buttons.at(previousIndex).row;
            if (previousRow >= current.row && previousRow < current.row + current.rowSpan)
                row = previousRow;
        }
        remaining.clear();
        for (int i : candidates) {
            if (buttons.at(i).row == row)
                remaining << i;
        }
    }
    const bool farthest = widened && isHorizontal(direction) && searchFlags.testFlag(OrvKeyboard::WrapInRow);
    double best = farthest ? 0.0 : double(q->width()) * q->width();
    int chosen = -1;
    const QPointF centre = QRectF(current.rect).center();
    for (int i : std::as_const(remaining)) {
        if (!isEnabled(i))
            continue;
        const QPointF other = QRectF(buttons.at(i).rect).center();
        const double distance = std::abs(other.x() - centre.x()) + std::abs(other.y() - centre.y());
        if (farthest ? distance > best : distance < best) {
            best = distance;
            chosen = i;
        }
    }
    return chosen;
}

QSize OrvKeyboardPrivate::textIconSize(const QSize &text, const QSize &icon) const
{
    if (!icon.isValid() || icon.isEmpty())
        return text;
    if (!text.isValid() || text.isEmpty())
        return icon;
    if (textAnchor == Orv::AnchorLeft || textAnchor == Orv::AnchorRight)
        return QSize(icon.width() + text.width() + buttonTextSpacing, qMax(icon.height(), text.height()));
    return QSize(qMax(icon.width(), text.width()), icon.height() + text.height() + buttonTextSpacing);
}

void OrvKeyboardPrivate::drawButtonBackground(QPainter *painter, const ButtonItem &item)
{
    Q_Q(OrvKeyboard);
    if (OrvDecorator *decorator = item.button.decorator()) {
        OrvRenderOption option = buttonOption(item);
        option.state = (item.button.groups() & enabledGroups) ? QStyle::State_Enabled : QStyle::State_None;
        decorator->paint(painter, option);
        return;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrushOrigin(item.rect.topLeft());
    painter->setBrush(q->palette().brush(QPalette::Button));
    if (buttonRadius > 0) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(item.rect, buttonRadius, buttonRadius, Qt::AbsoluteSize);
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter->drawRect(item.rect);
    }
}

void OrvKeyboardPrivate::drawFrame(QPainter *painter, const ButtonItem &item)
{
    if (!selectedFrame)
        return;
    OrvRenderOption option = buttonOption(item);
    option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    selectedFrame->paint(painter, option);
}

void OrvKeyboardPrivate::drawButton(QPainter *painter, const ButtonItem &item, bool selected)
{
    Q_Q(OrvKeyboard);
    const bool enabled = item.button.groups() & enabledGroups;
    const QSizeF staticSize = item.preparedText.size();
    const QSize textSize =
        item.button.text().isEmpty() ? QSize() : QSize(qRound(staticSize.width()), qRound(staticSize.height()));
    const QIcon icon = item.button.icon();
    const QSize iconSize = icon.isNull() ? QSize() : icon.pixmap(item.rect.size(), QIcon::Active, QIcon::Off).size();
    const QSize combined = textIconSize(textSize, iconSize).boundedTo(item.rect.size());
    const QRect content = alignedRect(QRect(QPoint(0, 0), combined), item.rect, Qt::AlignCenter) & item.rect;

    Qt::Alignment textAlignment = Qt::AlignCenter;
    Qt::Alignment iconAlignment = Qt::AlignCenter;
    if (textSize.isValid() && iconSize.isValid()) {
        switch (textAnchor) {
        case Orv::AnchorLeft:
            textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case Orv::AnchorRight:
            iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            textAlignment = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case Orv::AnchorTop:
            textAlignment = Qt::AlignTop | Qt::AlignHCenter;
            iconAlignment = Qt::AlignBottom | Qt::AlignHCenter;
            break;
        default:
            iconAlignment = Qt::AlignTop | Qt::AlignHCenter;
            textAlignment = Qt::AlignBottom | Qt::AlignHCenter;
            break;
        }
    }
    if (iconSize.isValid()) {
        const QRect iconRect = alignedRect(QRect(QPoint(0, 0), iconSize), content, iconAlignment);
        const QIcon::Mode mode = selected ? QIcon::Active : enabled ? QIcon::Normal : QIcon::Disabled;
        icon.paint(painter, iconRect, Qt::AlignCenter, mode, QIcon::Off);
    }
    if (textSize.isValid()) {
        QRect textRect = alignedRect(QRect(QPoint(0, 0), textSize), content, textAlignment);
        // A lone symbol (space, erase, switch) sits where its glyph puts it
        // on the line, often low: its ink is centred in the key instead.
        const QString text = item.button.text();
        if (!iconSize.isValid() && text.size() == 1 && (text.at(0).isSymbol() || text.at(0).isPunct())) {
            const QFontMetrics metrics(keyFont);
            const QRect ink = metrics.tightBoundingRect(text);
            if (!ink.isEmpty())
                textRect.translate(0, textSize.height() / 2 - (metrics.ascent() + ink.center().y()));
        }
        const QPalette::ColorGroup group = selected ? QPalette::Active : enabled ? QPalette::Inactive : QPalette::Disabled;
        // On the focus frame's highlight the key reads in its own colour.
        const QPalette::ColorRole role = selected && selectedFrame ? QPalette::HighlightedText : QPalette::ButtonText;
        painter->setPen(q->palette().color(group, role));
        painter->drawStaticText(textRect.topLeft(), item.preparedText);
    }
}

OrvKeyboard::OrvKeyboard(QWidget *parent) : OrvKeyboard(*new OrvKeyboardPrivate, parent)
{ }

OrvKeyboard::OrvKeyboard(OrvKeyboardPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    d_ptr->q_ptr = this;
    setFocusPolicy(Qt::StrongFocus);
}

OrvKeyboard::~OrvKeyboard() = default;

void OrvKeyboard::addButton(const OrvKeyboardButton &button, int fixedWidth)
{
    d_func()->addItem(button, fixedWidth, 1, 1);
}

void OrvKeyboard::addSpannedButton(const OrvKeyboardButton &button, int columnSpan)
{
    d_func()->addItem(button, 0, columnSpan, 1);
}

void OrvKeyboard::addSpannedButton(const OrvKeyboardButton &button, int columnSpan, int rowSpan)
{
    d_func()->addItem(button, 0, columnSpan, rowSpan);
}

void OrvKeyboard::addEndOfLine()
{
    Q_D(OrvKeyboard);
    d->rowBreaks.append(int(d->buttons.size()));
    d->needsLayout = true;
}

void OrvKeyboard::clear()
{
    Q_D(OrvKeyboard);
    d->buttons.clear();
    d->rowBreaks.clear();
    d->moveTrack.clear();
    d->currentIndex = -1;
    d->pendingCurrent = QPoint(-1, -1);
    update();
}

int OrvKeyboard::maxColumnCount() const
{
    return d_func()->maxColumnCount;
}

void OrvKeyboard::setMaxColumnCount(int count)
{
    Q_D(OrvKeyboard);
    if (count == d->maxColumnCount)
        return;
    d->maxColumnCount = count;
    d->relayout();
    update();
}

int OrvKeyboard::buttonHeight() const
{
    return d_func()->buttonHeight;
}

void OrvKeyboard::setButtonHeight(int height)
{
    Q_D(OrvKeyboard);
    if (height == d->buttonHeight)
        return;
    d->buttonHeight = height;
    d->relayout();
    update();
}

int OrvKeyboard::buttonSpacing() const
{
    return d_func()->buttonSpacing;
}

void OrvKeyboard::setButtonSpacing(int spacing)
{
    d_func()->buttonSpacing = spacing;
}

int OrvKeyboard::buttonRadius() const
{
    return d_func()->buttonRadius;
}

void OrvKeyboard::setButtonRadius(int radius)
{
    Q_D(OrvKeyboard);
    d->buttonRadius = radius;
    // The focused key's highlight has the corners of the key under it.
    if (d->ownFrame)
        d->ownFrame->setCornerRadius(qMax(0, radius));
    update();
}

int OrvKeyboard::buttonTextSpacing() const
{
    return d_func()->buttonTextSpacing;
}

void OrvKeyboard::setButtonTextSpacing(int spacing)
{
    d_func()->buttonTextSpacing = spacing;
}

void OrvKeyboard::setButtonTextAnchor(Orv::Anchor anchor)
{
    d_func()->textAnchor = anchor;
}

void OrvKeyboard::setEnabledGroups(OrvKeyboardButton::ButtonGroups groups)
{
    d_func()->enabledGroups = groups;
    update();
}

void OrvKeyboard::setButtonSearchFlags(ButtonSearchFlags flags)
{
    d_func()->searchFlags = flags;
}

void OrvKeyboard::setSelectedFrame(OrvDecorator *frame)
{
    Q_D(OrvKeyboard);
    if (frame == d->selectedFrame)
        return;
    delete d->selectedFrame;
    d->selectedFrame = frame;
    d->ownFrame = nullptr;
}

OrvDecorator *OrvKeyboard::selectedFrame() const
{
    return d_func()->selectedFrame;
}

void OrvKeyboard::setCurrentButton(int row, int column)
{
    Q_D(OrvKeyboard);
    d->layoutIfNeeded();
    for (int i = 0; i < d->buttons.size(); ++i) {
        const ButtonItem &item = d->buttons.at(i);
        if (item.row == row && item.column == column) {
            if (d->setSelectedIndex(i))
                d->moveTrack.clear();
            break;
        }
    }
    // Until the keys are first shown their rows may change with the width
    // the keyboard gets: each layout takes the key asked for again.
    d->pendingCurrent = QPoint(column, row);
}

int OrvKeyboard::currentRow() const
{
    Q_D(const OrvKeyboard);
    return d->currentIndex < 0 ? -1 : d->buttons.at(d->currentIndex).row;
}

int OrvKeyboard::currentColumn() const
{
    Q_D(const OrvKeyboard);
    return d->currentIndex < 0 ? -1 : d->buttons.at(d->currentIndex).column;
}

QString OrvKeyboard::currentButtonText() const
{
    Q_D(const OrvKeyboard);
    return d->currentIndex < 0 ? QString() : d->buttons.at(d->currentIndex).button.text();
}

int OrvKeyboard::rowCount(int column) const
{
    Q_D(const OrvKeyboard);
    int count = 0;
    for (const ButtonItem &item : d->buttons) {
        if (item.column == column)
            count = qMax(count, item.row + 1);
    }
    return count;
}

int OrvKeyboard::columnCount(int row) const
{
    Q_D(const OrvKeyboard);
    int count = 0;
    for (const ButtonItem &item : d->buttons) {
        if (item.row == row)
            count = qMax(count, item.column + 1);
    }
    return count;
}

int OrvKeyboard::defaultButtonWidth() const
{
    Q_D(const OrvKeyboard);
    if (d->maxColumnCount <= 0)
        return 0;
    return (contentsRect().width() - (d->maxColumnCount - 1) * d->buttonSpacing) / d->maxColumnCount;
}

const QList<ButtonItem> &OrvKeyboard::buttonItems() const
{
    // Rows and places of keys added since the last layout are laid out
    // first: callers size the keyboard from them.
    const_cast<OrvKeyboardPrivate *>(d_func())->layoutIfNeeded();
    return d_func()->buttons;
}

void OrvKeyboard::keyPressEvent(QKeyEvent *event)
{
    Q_D(OrvKeyboard);
    d->pendingCurrent = QPoint(-1, -1);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (d->currentIndex < 0) {
            event->ignore();
            return;
        }
        Q_EMIT buttonPressed(d->buttons.at(d->currentIndex).button);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        const qint64 now = uptime();
        if (event->isAutoRepeat() && d->moveTime >= 0 && now - d->moveTime <= RepeatThrottleMs) {
            event->accept();
            return;
        }
        d->moveTime = now;
        d->layoutIfNeeded();
        if (d->moveSelection(event->key()))
            event->accept();
        else
            event->ignore();
        return;
    }
    default: event->ignore();
    }
}

void OrvKeyboard::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update(d_func()->visualRect(d_func()->currentIndex));
}

void OrvKeyboard::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(d_func()->visualRect(d_func()->currentIndex));
}

void OrvKeyboard::resizeEvent(QResizeEvent *event)
{
    d_func()->relayout();
    QWidget::resizeEvent(event);
}

void OrvKeyboard::changeEvent(QEvent *event)
{
    // The key texts are prepared for the font: a new font (a style pass sets
    // it after the sizes) lays the keys out again.
    if (event->type() == QEvent::FontChange) {
        d_func()->needsLayout = true;
        update();
    }
    QWidget::changeEvent(event);
}

void OrvKeyboard::paintEvent(QPaintEvent *event)
{
    Q_D(OrvKeyboard);
    d->layoutIfNeeded();
    d->pendingCurrent = QPoint(-1, -1);
    QPainter painter(this);
    painter.setFont(d->keyFont);
    for (int i = 0; i < d->buttons.size(); ++i) {
        const ButtonItem &item = d->buttons.at(i);
        if (!event->region().intersects(item.rect))
            continue;
        const bool selected = hasFocus() && i == d->currentIndex;
        d->drawButtonBackground(&painter, item);
        if (selected)
            d->drawFrame(&painter, item);
        d->drawButton(&painter, item, selected);
    }
}

#include "moc_orvkeyboard.cpp"
