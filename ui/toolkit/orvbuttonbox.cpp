#include "toolkit/orvbuttonbox.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox_p.h"
#include "toolkit/orvimagerequest.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {
// Sent by the style manager after it has set a widget's style properties.
const int StyleAppliedEvent = 1001;
} // namespace

Orv::ImageAcceleration OrvButtonBoxPrivate::s_imageAcceleration = Orv::DefaultImageAcceleration;

UpdateAndRelayoutButtonBox::UpdateAndRelayoutButtonBox(OrvButtonBox *box) : ImageListener(CustomListener), m_box(box)
{ }

void UpdateAndRelayoutButtonBox::onImageReady()
{
    if (!m_box)
        return;
    m_box->d_func()->relayout();
    m_box->update();
}

QObject *UpdateAndRelayoutButtonBox::target() const
{
    return m_box.data();
}

OrvButtonBoxPrivate::OrvButtonBoxPrivate() = default;

OrvButtonBoxPrivate::~OrvButtonBoxPrivate() = default;

void OrvButtonBoxPrivate::initialize(OrvButtonBox *box, bool keepSizes)
{
    q_ptr = box;
    currentIndex = -1;
    buttons.clear();
    mode = OrvButtonBox::Mode_IconAndText;
    selectionShowMode = OrvButtonBox::SelectionWithFocus;
    highlightedTextRole = QPalette::WindowText;
    textRole = QPalette::WindowText;
    orientation = Qt::Horizontal;
    spacing = 0;
    cornerRadius = 0;
    alignment = Qt::AlignLeft | Qt::AlignTop;
    buttonSpacing = 0;
    buttonCornerRadius = 0;
    buttonMinimumWidth = -1;
    buttonAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (!keepSizes) {
        buttonWidth = -1;
        buttonHeight = -1;
        buttonTextMargins = OrvMargins();
        buttonIconMargins = OrvMargins();
    }
    imageListener = QSharedPointer<ImageListener>(new UpdateAndRelayoutButtonBox(box));
}

void OrvButtonBoxPrivate::onClearButtons()
{ }

bool OrvButtonBoxPrivate::buttonHasText(int index) const
{
    Q_Q(const OrvButtonBox);
    const OrvButton *button = buttons.at(index).button;
    if (button->text().isEmpty())
        return false;
    if (button->isAlwaysText())
        return true;
    switch (mode) {
    case OrvButtonBox::Mode_TextOnly:
    case OrvButtonBox::Mode_IconAndText: return true;
    case OrvButtonBox::Mode_IconOnly: return false;
    case OrvButtonBox::Mode_TextForSelected:
        // A button without a picture keeps its caption: it would be blank.
        return (index == currentIndex && q->hasFocus()) || !buttonHasIcon(index);
    }
    return false;
}

QImage *OrvButtonBoxPrivate::image(const QString &url) const
{
    if (url.isEmpty())
        return nullptr;
    return MainImageStore::requestImage(
        OrvImageRequest::Builder().url(url).imageAcceleration(s_imageAcceleration).listener(imageListener).build());
}

bool OrvButtonBoxPrivate::buttonHasIcon(int index) const
{
    if (mode == OrvButtonBox::Mode_TextOnly)
        return false;
    return image(buttons.at(index).button->imageUrl()) != nullptr;
}

int OrvButtonBoxPrivate::innerSpacing(int index) const
{
    return buttonHasText(index) && buttonHasIcon(index) ? buttonSpacing : 0;
}

QString OrvButtonBoxPrivate::shownText(int index) const
{
    const ButtonData &data = buttons.at(index);
    return data.shownText.isNull() ? data.button->text() : data.shownText;
}

QSize OrvButtonBoxPrivate::captionSize(int index, bool shown) const
{
    Q_Q(const OrvButtonBox);
    const QString text = shown ? shownText(index) : buttons.at(index).button->text();
    if (text.isEmpty())
        return QSize(0, 0);
    const QRect bounds = QFontMetrics(q->font()).boundingRect(text);
    int width = bounds.width() + buttonTextMargins.left + buttonTextMargins.right;
    if (buttonHasIcon(index))
        width -= buttonTextMargins.left;
    return QSize(width, bounds.height() + buttonTextMargins.top + buttonTextMargins.bottom);
}

QSize OrvButtonBoxPrivate::iconSize(int index) const
{
    if (!buttonHasIcon(index))
        return QSize(0, 0);
    const QImage *icon = image(buttons.at(index).button->imageUrl());
    if (!icon)
        return QSize(0, 0);
    int width = icon->width() + buttonIconMargins.left + buttonIconMargins.right;
    if (buttonHasText(index))
        width -= buttonIconMargins.right;
    return QSize(width, icon->height() + buttonIconMargins.top + buttonIconMargins.bottom);
}

int OrvButtonBoxPrivate::textureHeight() const
{
    Q_Q(const OrvButtonBox);
    const QPalette &palette = q->palette();
    const QPalette::ColorGroup group = palette.currentColorGroup();
    return qMax(palette.brush(group, QPalette::Button).texture().height(),
                palette.brush(group, QPalette::Highlight).texture().height());
}

QSize OrvButtonBoxPrivate::buttonSize(int index, bool shown) const
{
    const QSize caption = captionSize(index, shown);
    const QSize icon = iconSize(index);
    int width = buttonWidth;
    if (buttonWidth == -1 || buttonMinimumWidth != -1) {
        width = icon.width() + innerSpacing(index);
        if (buttonHasText(index))
            width += caption.width();
        if (!squeezed)
            width = qMax(width, buttonMinimumWidth);
    }
    int height = buttonHeight;
    if (buttonHeight == -1)
        height = qMax(qMax(caption.height(), icon.height()), textureHeight());
    return QSize(width, height);
}

void OrvButtonBoxPrivate::relayout()
{
    Q_Q(OrvButtonBox);
    squeezed = false;
    for (ButtonData &data : buttons)
        data.shownText = QString();
    placeButtons();
    // Buttons held to a least width wider than their captions give up that
    // room first: a row that then fits keeps every caption whole.
    const QRect room = q->contentsRect();
    if (buttonMinimumWidth > 0 && orientation == Qt::Horizontal && !buttons.isEmpty()
        && buttons.last().rect.right() > room.right()) {
        squeezed = true;
        placeButtons();
        if (buttons.last().rect.right() <= room.right()) {
            q->updateGeometry();
            return;
        }
        squeezed = false;
        placeButtons();
    }
    // A row of captions wider than the box (a caption on every button, or
    // no pictures to stand for the buttons): the other buttons' captions
    // give way to the current one's.
    for (int pass = 0; pass < 3 && shortenCaptions(false); ++pass)
        placeButtons();
    // Still too wide (the others are down to their least width): the
    // buttons give up that width and every caption, the current one's
    // too, takes an equal share.
    const QRect contents = q->contentsRect();
    if (!buttons.isEmpty() && buttons.last().rect.right() > contents.right()) {
        squeezed = true;
        for (ButtonData &data : buttons)
            data.shownText = QString();
        placeButtons();
        for (int pass = 0; pass < 3 && shortenCaptions(true); ++pass)
            placeButtons();
    }
    // A stacked caption wider than the box ends in an ellipsis at its edge.
    const QFontMetrics metrics(q->font());
    for (int pass = 0; pass < 3 && orientation == Qt::Vertical; ++pass) {
        bool shortened = false;
        for (int i = 0; i < buttons.size(); ++i) {
            const int overflow = buttons.at(i).rect.right() - contents.right();
            if (overflow <= 0 || !buttonHasText(i) || shownText(i).isEmpty())
                continue;
            const int limit = qMax(0, metrics.horizontalAdvance(shownText(i)) - overflow);
            buttons[i].shownText = elidedToWidth(metrics, buttons.at(i).button->text(), Qt::ElideRight, limit);
            shortened = true;
        }
        if (!shortened)
            break;
        placeButtons();
    }
    q->updateGeometry();
}

bool OrvButtonBoxPrivate::captionsShortened() const
{
    return std::any_of(buttons.cbegin(), buttons.cend(), [](const ButtonData &data) { return !data.shownText.isNull(); });
}

bool OrvButtonBoxPrivate::shortenCaptions(bool includeCurrent)
{
    Q_Q(OrvButtonBox);
    if (orientation != Qt::Horizontal || buttons.isEmpty())
        return false;
    const QRect contents = q->contentsRect();
    int overflow = buttons.last().rect.right() - contents.right();
    if (overflow <= 0 || contents.width() <= 0)
        return false;
    const QFontMetrics metrics(q->font());
    QList<int> others;
    QList<int> widths;
    int total = 0;
    for (int i = 0; i < buttons.size(); ++i) {
        if ((i == currentIndex && !includeCurrent) || !buttonHasText(i))
            continue;
        const int width = metrics.horizontalAdvance(shownText(i));
        if (width <= 0)
            continue;
        others << i;
        widths << width;
        total += width;
    }
    if (others.isEmpty())
        return false;
    // Narrow captions stay whole; the wide ones share what is left equally.
    QList<int> sorted = widths;
    std::sort(sorted.begin(), sorted.end());
    int left = qMax(0, total - overflow);
    int limit = 0;
    for (int n = 0; n < sorted.size(); ++n) {
        const int share = left / int(sorted.size() - n);
        if (sorted.at(n) > share) {
            limit = share;
            break;
        }
        left -= sorted.at(n);
        limit = sorted.at(n);
    }
    bool changed = false;
    for (int k = 0; k < others.size(); ++k) {
        if (widths.at(k) <= limit)
            continue;
        ButtonData &data = buttons[others.at(k)];
        const QString shorter = elidedToWidth(metrics, data.button->text(), Qt::ElideRight, limit);
        if (shorter != shownText(others.at(k))) {
            data.shownText = shorter;
            changed = true;
        }
    }
    return changed;
}

void OrvButtonBoxPrivate::placeButtons()
{
    Q_Q(OrvButtonBox);
    const QRect contents = q->contentsRect();
    const QFontMetrics metrics(q->font());
    QPoint start = contents.topLeft();
    for (int i = 0; i < buttons.size(); ++i) {
        ButtonData &data = buttons[i];
        const QSize size = buttonSize(i, true);
        data.rect = QRect(start, size);
        const QSize icon = iconSize(i);
        const QSize caption = captionSize(i, true);
        const bool hasText = buttonHasText(i);
        QRect block(0, 0, icon.width(), icon.height());
        if (hasText)
            block.setSize(QSize(block.width() + caption.width() + innerSpacing(i), qMax(icon.height(), caption.height())));
        // A picture alone stands in the middle of its button.
        Qt::Alignment blockAlignment = buttonAlignment;
        if (!hasText && icon.width() > 0)
            blockAlignment = (buttonAlignment & Qt::AlignVertical_Mask) | Qt::AlignHCenter;
        alignRect(data.rect, &block, blockAlignment);
        data.iconPos = QPoint(block.left() + buttonIconMargins.left,
                              block.top() + (block.height() - icon.height()) / 2 + buttonIconMargins.top);
        const int textWidth = metrics.boundingRect(shownText(i)).width();
        data.textPos = QPoint(block.right() - buttonTextMargins.right - textWidth,
                              block.top() + (block.height() - caption.height()) / 2 + buttonTextMargins.top);
        if (orientation == Qt::Horizontal)
            start.rx() += size.width() + spacing;
        else
            start.ry() += size.height() + spacing;
    }
    if (!buttons.isEmpty()) {
        int shift = 0;
        if (alignment & Qt::AlignRight)
            shift = contents.right() - buttons.last().rect.right();
        else if (alignment & Qt::AlignHCenter)
            shift = (contents.right() - buttons.last().rect.right()) / 2;
        if (shift) {
            for (ButtonData &data : buttons) {
                data.rect.translate(shift, 0);
                data.textPos.rx() += shift;
                data.iconPos.rx() += shift;
            }
        }
    }
}

void OrvButtonBoxPrivate::updateAll()
{
    Q_Q(OrvButtonBox);
    q->update();
}

void OrvButtonBoxPrivate::updateButton(int index)
{
    Q_Q(OrvButtonBox);
    if (index >= 0 && index < buttons.size())
        q->update(buttons.at(index).rect);
}

bool OrvButtonBoxPrivate::isSelectionShown(int index) const
{
    Q_Q(const OrvButtonBox);
    if (index != currentIndex)
        return false;
    switch (selectionShowMode) {
    case OrvButtonBox::SelectionAlways: return true;
    case OrvButtonBox::SelectionWithFocus: return q->hasFocus();
    default: return false;
    }
}

QPalette::ColorGroup OrvButtonBoxPrivate::colorGroup(int index) const
{
    Q_Q(const OrvButtonBox);
    if (!buttons.at(index).enabled)
        return QPalette::Disabled;
    return q->hasFocus() ? QPalette::Active : QPalette::Inactive;
}

void OrvButtonBoxPrivate::drawFrame(QPainter *painter, int index, bool selected)
{
    Q_Q(OrvButtonBox);
    const QRect rect = buttons.at(index).rect;
    painter->setPen(Qt::NoPen);
    painter->setBrushOrigin(rect.topLeft());
    painter->setBrush(q->palette().brush(colorGroup(index), selected ? QPalette::Highlight : QPalette::Button));
    painter->drawRoundedRect(rect, buttonCornerRadius, buttonCornerRadius);
}

void OrvButtonBoxPrivate::drawContent(QPainter *painter, int index, bool selected)
{
    Q_Q(OrvButtonBox);
    const ButtonData &data = buttons.at(index);
    if (buttonHasIcon(index)) {
        QString url = data.button->imageUrl();
        // A state without a picture of its own keeps the normal one.
        if (index == currentIndex && q->hasFocus() && !data.button->selectedImageUrl().isEmpty())
            url = data.button->selectedImageUrl();
        if (!data.enabled && !data.button->disabledImageUrl().isEmpty())
            url = data.button->disabledImageUrl();
        if (const QImage *icon = image(url))
            painter->drawImage(data.iconPos, *icon);
    }
    if (buttonHasText(index)) {
        painter->setPen(q->palette().color(colorGroup(index), selected ? highlightedTextRole : textRole));
        painter->drawText(data.textPos + QPoint(0, QFontMetrics(q->font()).ascent()), shownText(index));
    }
}

bool OrvButtonBoxPrivate::moveCurrent(int step)
{
    Q_Q(OrvButtonBox);
    if (currentIndex < 0)
        return false;
    for (int i = currentIndex + step; i >= 0 && i < buttons.size(); i += step) {
        if (q->setCurrentIndex(i))
            return true;
    }
    return false;
}

OrvButtonBox::OrvButtonBox(QWidget *parent) : QWidget(parent), d_ptr(new OrvButtonBoxPrivate)
{
    d_ptr->initialize(this, false);
    setFocusPolicy(Qt::StrongFocus);
}

OrvButtonBox::OrvButtonBox(OrvButtonBoxPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    d_ptr->initialize(this, true);
    setFocusPolicy(Qt::StrongFocus);
}

OrvButtonBox::~OrvButtonBox() = default;

void OrvButtonBox::setImageAcceleration(Orv::ImageAcceleration acceleration)
{
    OrvButtonBoxPrivate::s_imageAcceleration = acceleration;
}

void OrvButtonBox::addButton(OrvButton *button, const QVariant &userData)
{
    Q_D(OrvButtonBox);
    if (!button)
        return;
    ButtonData data;
    data.button = button;
    data.userData = userData;
    d->buttons.append(data);
    if (d->currentIndex < 0)
        d->currentIndex = 0;
    d->relayout();
    d->updateButton(int(d->buttons.size()) - 1);
}

bool OrvButtonBox::insertButton(int index, OrvButton *button)
{
    Q_D(OrvButtonBox);
    if (!button || index < 0 || index >= d->buttons.size())
        return false;
    ButtonData data;
    data.button = button;
    d->buttons.insert(index, data);
    if (d->currentIndex >= index)
        ++d->currentIndex;
    d->relayout();
    QRect dirty;
    for (int i = index; i < d->buttons.size(); ++i)
        dirty |= d->buttons.at(i).rect;
    update(dirty);
    return true;
}

int OrvButtonBox::removeButton(int id)
{
    Q_D(OrvButtonBox);
    const int index = indexOfButton(id);
    if (index < 0)
        return -1;
    d->buttons.remove(index);
    if (index < d->currentIndex || d->currentIndex == d->buttons.size())
        --d->currentIndex;
    d->relayout();
    d->updateAll();
    return index;
}

void OrvButtonBox::replaceButton(int id, OrvButton *button)
{
    Q_D(OrvButtonBox);
    const int index = indexOfButton(id);
    if (index < 0 || !button)
        return;
    const QRect oldRect = d->buttons.at(index).rect;
    ButtonData &data = d->buttons[index];
    data.button = button;
    data.enabled = true;
    data.userData = QVariant();
    d->relayout();
    update(oldRect | d->buttons.at(index).rect | d->buttons.last().rect);
}

void OrvButtonBox::clearButtons()
{
    Q_D(OrvButtonBox);
    d->buttons.clear();
    d->currentIndex = -1;
    d->onClearButtons();
    d->relayout();
    d->updateAll();
}

void OrvButtonBox::setButtonEnabled(int id, bool enabled)
{
    Q_D(OrvButtonBox);
    const int index = indexOfButton(id);
    if (index < 0)
        return;
    d->buttons[index].enabled = enabled;
    d->updateButton(index);
}

bool OrvButtonBox::isButtonEnabled(int id) const
{
    Q_D(const OrvButtonBox);
    const int index = indexOfButton(id);
    return index >= 0 && d->buttons.at(index).enabled;
}

bool OrvButtonBox::setCurrentIndex(int index)
{
    Q_D(OrvButtonBox);
    if (index < 0 || index >= d->buttons.size() || index == d->currentIndex || !d->buttons.at(index).enabled)
        return false;
    const int old = d->currentIndex;
    d->currentIndex = index;
    // Shortened captions keep the current one's whole: laid out again.
    if (d->mode == Mode_TextForSelected || d->captionsShortened()) {
        d->relayout();
        d->updateAll();
    } else {
        QRect dirty = d->buttons.at(index).rect;
        if (old >= 0 && old < d->buttons.size())
            dirty |= d->buttons.at(old).rect;
        update(dirty);
    }
    Q_EMIT currentButtonChanged(d->buttons.at(index).button->id());
    onCurrentIndexChanged(index);
    return true;
}

bool OrvButtonBox::setCurrentButton(int id)
{
    return setCurrentIndex(indexOfButton(id));
}

int OrvButtonBox::currentIndex() const
{
    Q_D(const OrvButtonBox);
    return d->currentIndex;
}

int OrvButtonBox::currentButton() const
{
    Q_D(const OrvButtonBox);
    if (d->currentIndex < 0 || d->currentIndex >= d->buttons.size())
        return -1;
    return d->buttons.at(d->currentIndex).button->id();
}

int OrvButtonBox::buttonCount() const
{
    Q_D(const OrvButtonBox);
    return int(d->buttons.size());
}

bool OrvButtonBox::isEmpty() const
{
    Q_D(const OrvButtonBox);
    return d->buttons.isEmpty();
}

int OrvButtonBox::indexOfButton(int id) const
{
    Q_D(const OrvButtonBox);
    for (int i = 0; i < d->buttons.size(); ++i) {
        if (d->buttons.at(i).button->id() == id)
            return i;
    }
    return -1;
}

bool OrvButtonBox::containsButton(int id) const
{
    return indexOfButton(id) >= 0;
}

QVariant OrvButtonBox::userData(int id) const
{
    Q_D(const OrvButtonBox);
    const int index = indexOfButton(id);
    return index < 0 ? QVariant() : d->buttons.at(index).userData;
}

QStringList OrvButtonBox::buttonCaptions() const
{
    Q_D(const OrvButtonBox);
    QStringList captions;
    for (const ButtonData &data : d->buttons)
        captions << data.button->text();
    return captions;
}

QString OrvButtonBox::currentButtonText() const
{
    Q_D(const OrvButtonBox);
    if (d->currentIndex < 0 || d->currentIndex >= d->buttons.size())
        return QString();
    return d->buttons.at(d->currentIndex).button->text();
}

bool OrvButtonBox::isFocusable() const
{
    Q_D(const OrvButtonBox);
    for (const ButtonData &data : d->buttons) {
        if (data.enabled)
            return true;
    }
    return false;
}

QRect OrvButtonBox::buttonRect(int index) const
{
    Q_D(const OrvButtonBox);
    return index >= 0 && index < d->buttons.size() ? d->buttons.at(index).rect : QRect();
}

QPoint OrvButtonBox::buttonTextPos(int index) const
{
    Q_D(const OrvButtonBox);
    return index >= 0 && index < d->buttons.size() ? d->buttons.at(index).textPos : QPoint();
}

QPoint OrvButtonBox::buttonIconPos(int index) const
{
    Q_D(const OrvButtonBox);
    return index >= 0 && index < d->buttons.size() ? d->buttons.at(index).iconPos : QPoint();
}

bool OrvButtonBox::buttonHasText(int index) const
{
    Q_D(const OrvButtonBox);
    return index >= 0 && index < d->buttons.size() && d->buttonHasText(index);
}

bool OrvButtonBox::buttonHasIcon(int index) const
{
    Q_D(const OrvButtonBox);
    return index >= 0 && index < d->buttons.size() && d->buttonHasIcon(index);
}

int OrvButtonBox::buttonSpacing() const
{
    return d_func()->buttonSpacing;
}
void OrvButtonBox::setButtonSpacing(int spacing)
{
    d_func()->buttonSpacing = spacing;
}
int OrvButtonBox::buttonMinimumWidth() const
{
    return d_func()->buttonMinimumWidth;
}
void OrvButtonBox::setButtonMinimumWidth(int width)
{
    d_func()->buttonMinimumWidth = width;
}
int OrvButtonBox::buttonCornerRadius() const
{
    return d_func()->buttonCornerRadius;
}
void OrvButtonBox::setButtonCornerRadius(int radius)
{
    d_func()->buttonCornerRadius = radius;
}
OrvMargins OrvButtonBox::buttonIconMargins() const
{
    return d_func()->buttonIconMargins;
}
void OrvButtonBox::setButtonIconMargins(const OrvMargins &margins)
{
    d_func()->buttonIconMargins = margins;
}
OrvMargins OrvButtonBox::buttonTextMargins() const
{
    return d_func()->buttonTextMargins;
}
void OrvButtonBox::setButtonTextMargins(const OrvMargins &margins)
{
    d_func()->buttonTextMargins = margins;
}
int OrvButtonBox::buttonWidth() const
{
    return d_func()->buttonWidth;
}

void OrvButtonBox::setButtonWidth(int width)
{
    Q_D(OrvButtonBox);
    if (width == d->buttonWidth)
        return;
    d->buttonWidth = width;
    d->relayout();
}

int OrvButtonBox::buttonHeight() const
{
    return d_func()->buttonHeight;
}
void OrvButtonBox::setButtonHeight(int height)
{
    d_func()->buttonHeight = height;
}
int OrvButtonBox::cornerRadius() const
{
    return d_func()->cornerRadius;
}
void OrvButtonBox::setCornerRadius(int radius)
{
    d_func()->cornerRadius = radius;
}
int OrvButtonBox::spacing() const
{
    return d_func()->spacing;
}
void OrvButtonBox::setSpacing(int spacing)
{
    d_func()->spacing = spacing;
}
OrvButtonBox::Mode OrvButtonBox::mode() const
{
    return d_func()->mode;
}
void OrvButtonBox::setMode(Mode mode)
{
    d_func()->mode = mode;
}
QPalette::ColorRole OrvButtonBox::highlightedTextRole() const
{
    return d_func()->highlightedTextRole;
}
void OrvButtonBox::setHighlightedTextRole(QPalette::ColorRole role)
{
    d_func()->highlightedTextRole = role;
}
QPalette::ColorRole OrvButtonBox::textRole() const
{
    return d_func()->textRole;
}
void OrvButtonBox::setTextRole(QPalette::ColorRole role)
{
    d_func()->textRole = role;
}
Qt::Orientation OrvButtonBox::orientation() const
{
    return d_func()->orientation;
}
void OrvButtonBox::setOrientation(Qt::Orientation orientation)
{
    Q_D(OrvButtonBox);
    if (d->orientation == orientation)
        return;
    d->orientation = orientation;
    d->relayout();
    update();
}
Qt::Alignment OrvButtonBox::alignment() const
{
    return d_func()->alignment;
}
void OrvButtonBox::setAlignment(Qt::Alignment alignment)
{
    Q_D(OrvButtonBox);
    if (d->alignment == alignment)
        return;
    d->alignment = alignment;
    // The row moves at once, not at the next change of its buttons.
    d->relayout();
    update();
}
void OrvButtonBox::setButtonAlignment(Qt::Alignment alignment)
{
    d_func()->buttonAlignment = alignment;
}
OrvButtonBox::SelectionShowMode OrvButtonBox::selectionShowMode() const
{
    return d_func()->selectionShowMode;
}
void OrvButtonBox::setSelectionShowMode(SelectionShowMode mode)
{
    d_func()->selectionShowMode = mode;
}

QSize OrvButtonBoxPrivate::minimumSizeFor(Qt::Orientation orientation) const
{
    Q_Q(const OrvButtonBox);
    const QMargins margins = q->contentsMargins();
    const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (buttons.isEmpty()) {
        int height = qMax(0, buttonHeight);
        if (orientation == Qt::Horizontal)
            height = qMax(height, textureHeight());
        return QSize(qMax(0, buttonWidth), height) + marginSize;
    }
    QSize minimum(0, 0);
    for (int i = 0; i < buttons.size(); ++i) {
        const QSize size = buttonSize(i);
        const int gap = i > 0 ? spacing : 0;
        if (orientation == Qt::Horizontal)
            minimum = QSize(minimum.width() + gap + size.width(), qMax(minimum.height(), size.height()));
        else
            minimum = QSize(qMax(minimum.width(), size.width()), minimum.height() + gap + size.height());
    }
    return minimum + marginSize;
}

QSize OrvButtonBox::sizeHintFor(Qt::Orientation orientation) const
{
    Q_D(const OrvButtonBox);
    QSize hint = d->minimumSizeFor(orientation);
    if (d->buttons.isEmpty() || d->mode != Mode_TextForSelected)
        return hint;
    // Wide enough for whichever button shows its caption.
    int widestCaption = 0;
    int widestButton = 0;
    int rowWidth = 0;
    for (int i = 0; i < d->buttons.size(); ++i) {
        const QSize icon = d->iconSize(i);
        const QSize caption = d->captionSize(i);
        widestCaption = qMax(widestCaption, caption.width() + d->buttonSpacing);
        widestButton = qMax(widestButton, icon.width() + widestCaption);
        rowWidth += icon.width() + (i > 0 ? d->spacing : 0);
        if (d->buttons.at(i).button->isAlwaysText() || !d->buttonHasIcon(i))
            rowWidth += caption.width();
    }
    const QMargins margins = contentsMargins();
    hint.setWidth((orientation == Qt::Horizontal ? rowWidth + widestCaption : widestButton) + margins.left() + margins.right());
    return hint;
}

QSize OrvButtonBox::sizeHint() const
{
    return sizeHintFor(orientation());
}

QSize OrvButtonBox::minimumSizeHint() const
{
    return d_func()->minimumSizeFor(orientation());
}

QSize OrvButtonBox::minimumSizeHintFor(Qt::Orientation orientation) const
{
    return d_func()->minimumSizeFor(orientation);
}

void OrvButtonBox::pressButton(int id)
{
    Q_D(OrvButtonBox);
    const int index = indexOfButton(id);
    if (index < 0)
        return;
    setCurrentIndex(index);
    const QVariant data = d->buttons.at(index).userData;
    Q_EMIT buttonPressed(id);
    Q_EMIT buttonPressed(id, data);
}

void OrvButtonBox::pressCurrentButton()
{
    if (currentIndex() >= 0)
        pressButton(currentButton());
}

void OrvButtonBox::onCurrentIndexChanged(int)
{ }

bool OrvButtonBox::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->relayout();
    return QWidget::event(event);
}

void OrvButtonBox::customEvent(QEvent *event)
{
    if (event->type() == QEvent::Type(StyleAppliedEvent)) {
        d_func()->relayout();
        update();
    }
    QWidget::customEvent(event);
}

void OrvButtonBox::resizeEvent(QResizeEvent *event)
{
    d_func()->relayout();
    QWidget::resizeEvent(event);
}

void OrvButtonBox::paintEvent(QPaintEvent *event)
{
    Q_D(OrvButtonBox);
    QPainter painter(this);
    painter.setFont(font());
    if (d->cornerRadius > 0 && !d->buttons.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(d->buttons.first().rect | d->buttons.last().rect), d->cornerRadius, d->cornerRadius);
        painter.setClipPath(path);
    }
    if (d->buttonCornerRadius > 0)
        painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < d->buttons.size(); ++i) {
        if (!event->region().intersects(d->buttons.at(i).rect))
            continue;
        const bool selected = d->isSelectionShown(i);
        d->drawFrame(&painter, i, selected);
        d->drawContent(&painter, i, selected);
    }
}

void OrvButtonBox::keyPressEvent(QKeyEvent *event)
{
    Q_D(OrvButtonBox);
    const bool row = d->orientation == Qt::Horizontal;
    bool handled = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressCurrentButton();
        handled = true;
        break;
    case Qt::Key_Left: handled = row && d->moveCurrent(-1); break;
    case Qt::Key_Right: handled = row && d->moveCurrent(1); break;
    case Qt::Key_Up: handled = !row && d->moveCurrent(-1); break;
    case Qt::Key_Down: handled = !row && d->moveCurrent(1); break;
    default: break;
    }
    if (handled)
        event->accept();
    else
        event->ignore();
}

void OrvButtonBox::focusInEvent(QFocusEvent *event)
{
    Q_D(OrvButtonBox);
    QWidget::focusInEvent(event);
    if (d->currentIndex < 0 || d->currentIndex >= d->buttons.size() || !d->buttons.at(d->currentIndex).enabled) {
        for (int i = 0; i < d->buttons.size(); ++i) {
            if (d->buttons.at(i).enabled) {
                // The disabled current button may not be left through
                // setCurrentIndex when it is that same index.
                if (i != d->currentIndex)
                    setCurrentIndex(i);
                break;
            }
        }
    }
    if (d->mode == Mode_TextForSelected)
        d->relayout();
    update();
}

void OrvButtonBox::focusOutEvent(QFocusEvent *event)
{
    Q_D(OrvButtonBox);
    QWidget::focusOutEvent(event);
    if (d->mode == Mode_TextForSelected)
        d->relayout();
    update();
}

#include "moc_orvbuttonbox.cpp"
