#ifndef STATICTEXTMETRICS_H
#define STATICTEXTMETRICS_H

class OrvStaticText;

// Measures of static texts for widgets that stack them by hand. An empty
// text takes no room where the "minimal" measures are used.

// The widest line of the text in its font; newlines break lines.
int labelWidth(const OrvStaticText &text);
// At least one line: the larger of the font's line spacing and the height
// of the text as laid out now, within its maximum size and line limit.
int normalHeight(const OrvStaticText &text);
// 0 for an empty text, else normalHeight().
int minimalHeight(const OrvStaticText &text);
// 0 for an empty text, else the height of the whole text at its maximum
// width without a height or line limit, at least one line.
int maxHeight(const OrvStaticText &text);
// The text's top plus minimalHeight().
int bottom(const OrvStaticText &text);
// Puts the text at the x of the one above and under it, the spacing apart;
// an empty text above takes no room and no spacing.
void moveLabelUnder(OrvStaticText *text, const OrvStaticText &above, int spacing);
// As moveLabelUnder(), with the text above taking one line when empty.
void moveLabelUnderEvenIfTopEmpty(OrvStaticText *text, const OrvStaticText &above, int spacing);

#endif // STATICTEXTMETRICS_H
