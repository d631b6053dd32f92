#ifndef ORVROWTINT_H
#define ORVROWTINT_H

#include <QtGui/QColor>
#include <QtGui/QImage>

class OrvRenderOption;

// One-colour pictures in a row (a mark, a lock, signal bars) drawn in the
// colour of the row's text, so that they read wherever the text reads: on
// the focus bar as on the rows at rest.
namespace OrvRowTint {

// The colour a row's text takes: the focus text colour on the focused row,
// the window text colour elsewhere.
QColor textColor(const OrvRenderOption &option);

// The picture's shape filled with the colour, its transparency kept.
QImage tinted(const QImage &image, const QColor &color);

} // namespace OrvRowTint

#endif // ORVROWTINT_H
