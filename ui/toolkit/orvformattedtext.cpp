#include "toolkit/orvformattedtext.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace {
QTextLayout::FormatRange colouredRange(int start, int length, const QColor &color)
{
    QTextLayout::FormatRange range;
    range.start = start;
    range.length = length;
    range.format.setForeground(QBrush(color, Qt::SolidPattern));
    return range;
}

const int registered = qRegisterMetaType<OrvFormattedText>("OrvFormattedText");
} // namespace

void OrvFormattedText::colorizeText(const QRegularExpression &expression, const QColor &color, int start)
{
    Q_UNUSED(registered);
    if (start < 0 || start > text.size() || !expression.isValid())
        return;
    // A caret still means the start of the whole text, not of the search.
    const QRegularExpressionMatch match = expression.match(text, start);
    if (!match.hasMatch())
        return;
    formats.append(colouredRange(int(match.capturedStart()), int(match.capturedLength()), color));
}

void OrvFormattedText::appendColoredText(const QString &string, const QColor &color)
{
    formats.append(colouredRange(int(text.size()), int(string.size()), color));
    text += string;
}
