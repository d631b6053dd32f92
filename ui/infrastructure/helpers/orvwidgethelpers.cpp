#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QMargins>
#include <QtCore/QVariant>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

namespace {

const char CustomAlignmentProperty[] = "custom_alignment";

QWidget *parentOf(const QWidget *widget)
{
    return widget ? widget->parentWidget() : nullptr;
}

// Bits per pixel of the image formats 1 to 15; 0 and anything above count as 32.
const int BitsPerPixel[16] = {
    32,         // Invalid
    1,  1,      // Mono, MonoLSB
    8,          // Indexed8
    32, 32, 32, // RGB32, ARGB32, ARGB32_Premultiplied
    16,         // RGB16
    24, 24, 24, // ARGB8565_Premultiplied, RGB666, ARGB6666_Premultiplied
    16,         // RGB555
    24,         // ARGB8555_Premultiplied
    24,         // RGB888
    16, 16      // RGB444, ARGB4444_Premultiplied
};

} // namespace

void alignRect(const QRect &outer, QRect *rect, Qt::Alignment flags)
{
    if (!rect)
        return;
    if (flags & Qt::AlignRight)
        rect->moveRight(outer.right());
    else if (flags & Qt::AlignLeft)
        rect->moveLeft(outer.left());
    else if (flags & Qt::AlignHCenter)
        rect->moveLeft(outer.left() + ((outer.right() - outer.left()) - (rect->right() - rect->left())) / 2);

    if (flags & Qt::AlignTop)
        rect->moveTop(outer.top());
    else if (flags & Qt::AlignBottom)
        rect->moveBottom(outer.bottom());
    else if (flags & Qt::AlignVCenter)
        rect->moveTop(outer.top() + ((outer.bottom() - outer.top()) - (rect->bottom() - rect->top())) / 2);
}

QRect alignedRect(const QRect &rect, const QRect &outer, Qt::Alignment flags)
{
    QRect result = rect;
    alignRect(outer, &result, flags);
    return result;
}

void alignWidget(QWidget *widget, Qt::Alignment flags, Orv::WidgetAlignType kind)
{
    QWidget *parent = parentOf(widget);
    if (!parent)
        return;
    const QRect outer =
        kind == Orv::AlignInContentsRect ? parent->contentsRect() : QRect(0, 0, parent->width(), parent->height());
    alignWidget(widget, flags, outer);
}

void alignWidget(QWidget *widget, Qt::Alignment flags)
{
    alignWidget(widget, flags, Orv::AlignInContentsRect);
}

void alignWidget(QWidget *widget, Qt::Alignment flags, const QRect &outer)
{
    if (!widget)
        return;
    QRect geometry = widget->geometry();
    alignRect(outer, &geometry, flags);
    widget->setGeometry(geometry);
}

void alignWidget(QWidget *widget, Qt::Alignment flags, const QMargins &margins)
{
    QWidget *parent = parentOf(widget);
    if (!parent)
        return;
    const QRect outer = parent->contentsRect().adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    alignWidget(widget, flags, outer);
}

QMargins safeAreaMargins(const QSize &screen)
{
    const int horizontal = (qMax(0, screen.width()) * 5 + 99) / 100;
    const int vertical = (qMax(0, screen.height()) * 5 + 99) / 100;
    return QMargins(horizontal, vertical, horizontal, vertical);
}

QRect safeAreaRect(const QSize &screen)
{
    return QRect(QPoint(0, 0), screen).marginsRemoved(safeAreaMargins(screen));
}

QRect safeContentsRect(const QWidget *widget)
{
    if (!widget)
        return QRect();
    const QWidget *window = widget->window();
    const QRect safe(widget->mapFrom(window, safeAreaRect(window->size()).topLeft()), safeAreaRect(window->size()).size());
    const QRect inside = widget->contentsRect() & safe;
    return inside.isEmpty() ? widget->contentsRect() : inside;
}

void stretchWidgetBetween(QWidget *widget, int left, int right)
{
    if (!widget)
        return;
    QRect geometry = widget->geometry();
    geometry.setLeft(left);
    geometry.setRight(right);
    widget->setGeometry(geometry);
}

void stretchWidgetBetween(QWidget *widget, QWidget *leftNeighbour, QWidget *rightNeighbour)
{
    QWidget *parent = parentOf(widget);
    if (!parent)
        return;
    const QRect contents = parent->contentsRect();
    const int left = leftNeighbour ? leftNeighbour->geometry().right() + 1 : contents.left();
    const int right = rightNeighbour ? rightNeighbour->x() : contents.right() + 1;
    stretchWidgetBetween(widget, left, right);
}

void alignWidgetTo(QWidget *widget, Qt::Alignment flags, int coordinate)
{
    if (!widget)
        return;
    QRect geometry = widget->geometry();
    if (flags & Qt::AlignBottom)
        geometry.moveBottom(coordinate);
    else if (flags & Qt::AlignTop)
        geometry.moveTop(coordinate);
    widget->setGeometry(geometry);
}

bool resizeToParent(QWidget *widget)
{
    QWidget *parent = parentOf(widget);
    if (!parent)
        return false;
    widget->setGeometry(0, 0, parent->width(), parent->height());
    return true;
}

void resizeToSizeHint(QWidget *widget)
{
    if (widget)
        widget->resize(widget->sizeHint());
}

void resizeToParentContentsRect(QWidget *widget)
{
    if (QWidget *parent = parentOf(widget))
        widget->setGeometry(parent->contentsRect());
}

void setCustomAlignment(QWidget *widget, Qt::Alignment flags)
{
    if (!widget)
        return;
    widget->setProperty(CustomAlignmentProperty, int(flags));
    alignWidget(widget, flags);
}

Qt::Alignment customAlignment(QWidget *widget)
{
    if (!widget)
        return Qt::Alignment();
    return Qt::Alignment(widget->property(CustomAlignmentProperty).toInt());
}

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    setBrush(widget, role, QBrush(color));
}

void setBrush(QWidget *widget, QPalette::ColorRole role, const QBrush &brush)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, brush);
    widget->setPalette(palette);
}

QFont fontFromTemplate(const QFont &fontTemplate, QWidget *widget)
{
    QFont font = fontTemplate;
    if (widget)
        font.setFamilies(QStringList{widget->font().family()});
    return font;
}

QRect paintRenderRect(const QRect &itemRect, const QRect &rect)
{
    QRect result = rect.translated(itemRect.topLeft());
    if (rect.right() - rect.left() < 0)
        result.setRight(itemRect.right());
    if (rect.bottom() - rect.top() < 0)
        result.setBottom(itemRect.bottom());
    return result;
}

QSize expandedRenderSize(const QSize &size, const QSize &fallback)
{
    return QSize(size.width() <= 0 ? fallback.width() : size.width(), size.height() <= 0 ? fallback.height() : size.height());
}

QString elidedToWidth(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString elided = metrics.elidedText(text, mode, width);
    // The ellipsis stands against the word it cuts or ends, not after a gap.
    const QChar ellipsis(0x2026);
    if (mode == Qt::ElideRight && elided.endsWith(ellipsis)) {
        qsizetype end = elided.size() - 1;
        while (end > 0 && elided.at(end - 1).isSpace())
            --end;
        elided.remove(end, elided.size() - 1 - end);
    } else if (mode == Qt::ElideLeft && elided.startsWith(ellipsis)) {
        qsizetype start = 1;
        while (start < elided.size() && elided.at(start).isSpace())
            ++start;
        elided.remove(1, start - 1);
    }
    return elided;
}

float easeInQuad(float x)
{
    return x * x;
}

qint64 byteCount(const QImage *image)
{
    if (!image)
        return 0;
    return qint64(image->bytesPerLine()) * image->height();
}

qint64 byteCount(const QSize &size, QImage::Format format)
{
    if (size.width() < 0 || size.height() < 0)
        return 0;
    const int index = int(format);
    const int bits = (index > 0 && index < 16) ? BitsPerPixel[index] : 32;
    return qint64(size.width()) * size.height() * bits / 8;
}
