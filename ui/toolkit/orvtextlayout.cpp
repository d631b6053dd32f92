#include "toolkit/orvtextlayout.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>

namespace {

// Word wrapping leaves a word wider than the line in one piece, running out
// of the box; breaking anywhere only where no word boundary fits does not.
class BreakLongWords
{
public:
    explicit BreakLongWords(QTextLayout *layout) : m_layout(layout), m_option(layout->textOption())
    {
        if (m_option.wrapMode() != QTextOption::WordWrap)
            return;
        QTextOption option = m_option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout->setTextOption(option);
        m_changed = true;
    }
    ~BreakLongWords()
    {
        if (m_changed)
            m_layout->setTextOption(m_option);
    }
    BreakLongWords(const BreakLongWords &) = delete;
    BreakLongWords &operator=(const BreakLongWords &) = delete;

private:
    QTextLayout *m_layout;
    QTextOption m_option;
    bool m_changed = false;
};

bool wrapsAtWords(const QTextOption &option)
{
    return option.wrapMode() == QTextOption::WordWrap || option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// The ranges as they fall on the text once its characters [from, from + removed)
// are replaced by inserted ones: a range in the replaced part ends at its start.
QList<QTextLayout::FormatRange> shiftedFormats(QList<QTextLayout::FormatRange> formats, int from, int removed, int inserted)
{
    const auto moved = [&](int position) {
        if (position <= from)
            return position;
        if (position >= from + removed)
            return position - removed + inserted;
        return from + qMin(position - from, inserted);
    };
    for (QTextLayout::FormatRange &range : formats) {
        if (range.length <= 0)
            continue;
        const int start = moved(range.start);
        range.length = qMax(0, moved(range.start + range.length) - start);
        range.start = start;
    }
    return formats;
}

// Lines of whole words: a word wider than the width is cut to it with an
// ellipsis, on a line of its own, and the text goes on below it. Breaking
// the word where it reaches the edge would show a fragment as if it were
// a word of its own.
void elideLongWords(QTextLayout *layout, int width)
{
    const QTextOption option = layout->textOption();
    if (width < 1 || !wrapsAtWords(option))
        return;
    QTextOption wordWrap = option;
    wordWrap.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(wordWrap);
    const QFontMetrics metrics(layout->font());
    QString text = layout->text();
    QList<QTextLayout::FormatRange> formats = layout->formats();
    QString word; // the word as it was, while it is elided shorter
    QString elided;
    int wordStart = -1;
    int elideWidth = width;
    for (int step = 0; step <= text.size() + 16; ++step) {
        layout->setText(text);
        layout->beginLayout();
        int overflow = -1;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            if (line.naturalTextWidth() > width) {
                overflow = line.lineNumber();
                break;
            }
        }
        layout->endLayout();
        if (overflow < 0)
            break;
        const QTextLine line = layout->lineAt(overflow);
        const int start = line.textStart();
        int length = line.textLength();
        while (length > 0 && text.at(start + length - 1).isSpace())
            --length;
        if (start == wordStart && !elided.isEmpty() && QStringView(text).mid(start, length) == elided) {
            // The layout measures the elided word wider than the metrics did.
            elideWidth -= qMax(1, width / 16);
            if (elideWidth < 1)
                break; // not even the ellipsis fits
        } else {
            word = text.mid(start, length);
            wordStart = start;
            elideWidth = width;
        }
        elided = metrics.elidedText(word, Qt::ElideRight, elideWidth);
        formats = shiftedFormats(formats, start, length, elided.size());
        text.replace(start, length, elided);
    }
    layout->setText(text);
    layout->setFormats(formats);
    layout->setTextOption(option);
}

} // namespace

bool layoutMultilineText(QTextLayout *layout, int width, int maxHeight)
{
    const int leading = QFontMetrics(layout->font()).leading();
    if (width < 1) {
        layout->clearLayout();
        return false;
    }
    const BreakLongWords breakLongWords(layout);
    layout->beginLayout();
    int y = 0;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y > 0 ? y + leading : y));
        const int bottom = int(line.y() + line.height());
        // A line whose glyphs reach into the pixel row below the limit does
        // not fit.
        if (maxHeight >= 1 && maxHeight < qCeil(line.y() + line.height())) {
            layout->endLayout();
            return false;
        }
        y = bottom;
    }
    layout->endLayout();
    return true;
}

int multilineTextHeight(const QFont &font, int lines)
{
    if (lines < 1)
        return 0;
    // Lines as the text's own lines are measured, not the font metrics'
    // rounded line spacing, which can be a pixel less.
    QString probe(QLatin1Char('X'));
    for (int i = 1; i < lines; ++i)
        probe += QChar(QChar::LineSeparator) + QLatin1Char('X');
    QTextLayout layout(probe, font);
    layoutMultilineText(&layout, 1 << 20, -1);
    if (layout.lineCount() == 0)
        return 0;
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return qCeil(last.y() + last.height());
}

int wholeLinesHeight(const QFont &font, int height)
{
    if (height <= 0)
        return 0;
    const int first = multilineTextHeight(font, 1);
    if (height < first)
        return 0;
    // Lines that add no height below the first (a font of less than a pixel)
    // fit without end: the height stays as it is.
    const int step = multilineTextHeight(font, 2) - first;
    if (first <= 0 || step <= 0)
        return height;
    int lines = 1 + (height - first) / step;
    while (lines > 0 && multilineTextHeight(font, lines) > height)
        --lines;
    while (lines > 0 && multilineTextHeight(font, lines + 1) <= height)
        ++lines;
    return multilineTextHeight(font, lines);
}

QString elidedTextFromLayout(QTextLayout *layout, int width)
{
    const QString text = layout->text();
    const int lines = layout->lineCount();
    int kept = 0;
    for (int i = 0; i < lines - 2; ++i)
        kept += layout->lineAt(i).textLength();
    kept = qBound(0, kept, int(text.size()));
    const QFontMetrics metrics(layout->font());
    return text.left(kept) + elidedToWidth(metrics, text.mid(kept), Qt::ElideRight, width);
}

void elidedMultilineText(QTextLayout *layout, int width, int maxHeight)
{
    elideLongWords(layout, width);
    if (layoutMultilineText(layout, width, maxHeight))
        return;
    if (layout->lineCount() == 0)
        return; // width below 1: there is nothing to elide
    const QString text = layout->text();
    const int fitting = layout->lineCount() - 1;
    // The elided last line can still break in two where the layout measures
    // it wider than the font metrics did: it is elided shorter until it fits.
    for (int elideWidth = width; elideWidth > 0; elideWidth -= qMax(1, width / 16)) {
        layout->setText(text);
        layoutMultilineText(layout, width, maxHeight);
        layout->setText(elidedTextFromLayout(layout, elideWidth));
        if (layoutMultilineText(layout, width, maxHeight))
            return;
    }
    // Nothing fits: only the lines inside the box are kept, none below it.
    QTextLayout fitted(layout->text(), layout->font());
    fitted.setTextOption(layout->textOption());
    layoutMultilineText(&fitted, width, maxHeight);
    layout->beginLayout();
    for (int i = 0; i < fitting && i < fitted.lineCount(); ++i) {
        QTextLine line = layout->createLine();
        line.setLineWidth(width);
        line.setPosition(fitted.lineAt(i).position());
    }
    layout->endLayout();
}

void elidedMultilineText(const QString &text, int width, int maxHeight, QTextLayout *layout)
{
    layout->setText(text);
    elidedMultilineText(layout, width, maxHeight);
}
