#ifndef ORVSUBTITLESWIDGET_P_H
#define ORVSUBTITLESWIDGET_P_H

#include <QtCore/QString>

// The text a subtitle of the kind shows: kind 2 carries markup, whose tags
// (each shortest run from "<" to the next ">" on the same line) go; other
// kinds keep their text as it is.
QString subtitlesDisplayText(int kind, const QString &text);

#endif // ORVSUBTITLESWIDGET_P_H
