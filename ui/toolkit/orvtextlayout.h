#ifndef ORVTEXTLAYOUT_H
#define ORVTEXTLAYOUT_H

#include <QtCore/QString>

class QFont;
class QTextLayout;

// Line breaking and elision shared by the static and multi-line texts. Each
// function takes a layout whose text and font are set and replaces its lines.

// Lines of the width, one under the other with the font's leading between
// them. False when the width is below 1 or the text does not fit into
// maxHeight (below 1: no limit); the overflowing line stays in the layout.
// A word wider than the width is broken where it reaches the edge, also
// when the layout wraps at word boundaries only.
bool layoutMultilineText(QTextLayout *layout, int width, int maxHeight);

// The height that the given number of lines of the font take when laid
// out as above: the one measure for a limit given in lines.
int multilineTextHeight(const QFont &font, int lines);

// The height of as many whole lines of the font as fit into the height, as
// above; 0 when not even one fits, the height itself when lines of the font
// take no room one below the other.
int wholeLinesHeight(const QFont &font, int height);

// For a layout whose last line overflowed: every line above the last fitting
// one unchanged, the rest of the text cut to one line ending in an ellipsis.
QString elidedTextFromLayout(QTextLayout *layout, int width);

// Lays out; when the text does not fit, lays out its elided form instead.
// Wrapped at words, a word wider than the width is elided on its own line
// rather than broken.
void elidedMultilineText(QTextLayout *layout, int width, int maxHeight);
void elidedMultilineText(const QString &text, int width, int maxHeight, QTextLayout *layout);

#endif // ORVTEXTLAYOUT_H
