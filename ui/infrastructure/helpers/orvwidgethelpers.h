#ifndef ORVWIDGETHELPERS_H
#define ORVWIDGETHELPERS_H

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtGui/QPalette>

class QBrush;
class QColor;
class QFont;
class QFontMetrics;
class QString;
class QMargins;
class QWidget;

// Placing and sizing widgets relative to their parent, palettes, fonts,
// render rectangles and image sizes. Every function that changes a geometry
// calls QWidget::setGeometry once, also when nothing changed.

namespace Orv {
enum WidgetAlignType {
    AlignInContentsRect = 0, // the parent's contentsRect()
    AlignInParentRect = 1    // the parent's whole area
};
} // namespace Orv

// Moves the rectangle, keeping its size, to the alignment inside outer. The
// first horizontal flag of Right, Left, HCenter wins, and of Top, Bottom,
// VCenter vertically; without one the position on that axis stays.
void alignRect(const QRect &outer, QRect *rect, Qt::Alignment flags);
QRect alignedRect(const QRect &rect, const QRect &outer, Qt::Alignment flags);

void alignWidget(QWidget *widget, Qt::Alignment flags, Orv::WidgetAlignType kind);
void alignWidget(QWidget *widget, Qt::Alignment flags);
void alignWidget(QWidget *widget, Qt::Alignment flags, const QRect &outer);
// Inside the parent's contents rectangle shrunk by the margins.
void alignWidget(QWidget *widget, Qt::Alignment flags, const QMargins &margins);

// Left and right are the first and last column, inclusive.
void stretchWidgetBetween(QWidget *widget, int left, int right);
void stretchWidgetBetween(QWidget *widget, QWidget *leftNeighbour, QWidget *rightNeighbour);
// Moves the widget vertically so its bottom (AlignBottom) or top (AlignTop)
// edge lies on the coordinate.
void alignWidgetTo(QWidget *widget, Qt::Alignment flags, int coordinate);

// The screen's safe area: 5 % of each side (rounded up) may be cut off by
// a television, so nothing that must be read or focused lies there.
QMargins safeAreaMargins(const QSize &screen);
QRect safeAreaRect(const QSize &screen);
// The part of the widget's contents rectangle inside the safe area of the
// window it is shown in, in the widget's coordinates; the whole contents
// rectangle when no part of it is inside (a widget beside the safe area
// lays itself out as it would without one).
QRect safeContentsRect(const QWidget *widget);

bool resizeToParent(QWidget *widget);
void resizeToSizeHint(QWidget *widget);
void resizeToParentContentsRect(QWidget *widget);

// Keeps the flags in the property "custom_alignment" and aligns at once.
void setCustomAlignment(QWidget *widget, Qt::Alignment flags);
Qt::Alignment customAlignment(QWidget *widget);

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
void setBrush(QWidget *widget, QPalette::ColorRole role, const QBrush &brush);
// The template with the family of the widget's font.
QFont fontFromTemplate(const QFont &fontTemplate, QWidget *widget);

// A rectangle given relative to an item rectangle, in the view's
// coordinates; an empty width or height extends to the item's edge.
QRect paintRenderRect(const QRect &itemRect, const QRect &rect);
QSize expandedRenderSize(const QSize &size, const QSize &fallback);
float easeInQuad(float x);

// The text as it stands when its advance fits the width, else elided with
// "…". QFontMetrics::elidedText alone measures in fractions and shortens a
// text whose rounded advance is exactly the width. No space is left between
// the ellipsis and the text.
QString elidedToWidth(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width);

qint64 byteCount(const QImage *image);
qint64 byteCount(const QSize &size, QImage::Format format);

#endif // ORVWIDGETHELPERS_H
