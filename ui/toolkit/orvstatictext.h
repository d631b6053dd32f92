#ifndef ORVSTATICTEXT_H
#define ORVSTATICTEXT_H

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>

class OrvFormattedText;
class QPainter;

// A text laid out lazily in a box of a maximum size (or a number of lines),
// wrapped and, unless switched off, elided on the last line that fits. Every
// effective change only marks a relayout pending; equal settings do not.
class OrvStaticText
{
public:
    OrvStaticText();
    ~OrvStaticText();
    OrvStaticText(const OrvStaticText &) = delete;
    OrvStaticText &operator=(const OrvStaticText &) = delete;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear();

    QPoint pos() const;
    int x() const { return pos().x(); }
    int y() const { return pos().y(); }
    void move(const QPoint &point);
    void move(int x, int y) { move(QPoint(x, y)); }

    QSize maximumSize() const { return QSize(m_maximumWidth, m_maximumHeight); }
    void setMaximumSize(const QSize &size);
    void setMaximumSize(int width, int height) { setMaximumSize(QSize(width, height)); }
    void setMaximumWidth(int width) { setMaximumSize(width, m_maximumHeight); }
    void setMaximumHeight(int height) { setMaximumSize(m_maximumWidth, height); }
    int maximumLinesCount() const { return m_maximumLines; }
    void setMaximumLinesCount(int lines);
    void setGeometry(const QRect &rect);
    void setRect(const QRect &rect) { setGeometry(rect); }
    // The line limit times the line spacing when there is a limit.
    int actualMaximumHeight() const;
    QSize actualMaximumSize() const { return QSize(m_maximumWidth, actualMaximumHeight()); }
    QRect maximumRect() const { return QRect(pos(), actualMaximumSize()); }
    QRect geometry() const { return maximumRect(); }
    // Where the lines are drawn, aligned vertically inside geometry().
    QRect boundingRect() const;

    QFont font() const { return m_layout.font(); }
    void setFont(const QFont &font);
    QTextOption textOption() const { return m_layout.textOption(); }
    void setTextOption(const QTextOption &option);
    Qt::Alignment textAlignment() const { return m_layout.textOption().alignment(); }
    void setTextAlignment(Qt::Alignment alignment);
    QTextOption::WrapMode wrapMode() const { return m_layout.textOption().wrapMode(); }
    void setWrapMode(QTextOption::WrapMode mode);
    bool isElided() const { return m_elided; }
    void setElided(bool elided);
    // A text that stands whole on several lines breaks them as evenly as
    // the same count of lines allows (no last word alone on its line);
    // off by default.
    bool isBalanced() const { return m_balanced; }
    void setBalanced(bool balanced);
    QList<QTextLayout::FormatRange> additionalFormats() const { return m_layout.formats(); }
    void setAdditionalFormats(const QList<QTextLayout::FormatRange> &formats);
    void clearAdditionalFormats();

    bool isRelayoutPending() const { return m_relayoutPending; }
    void invalidate() { m_relayoutPending = true; }
    void prepare() { relayout(); }
    void relayout();
    void executePendingRelayout() const;
    int lineCount() const;
    QTextLine lineAt(int i) const;
    // The text as laid out: the elided form when eliding cut it.
    QString layoutText() const;
    void draw(QPainter *painter) const;

private:
    void balanceLines(const QString &text);

    QString m_text;
    mutable QTextLayout m_layout;
    int m_maximumWidth = -1;
    int m_maximumHeight = -1;
    int m_maximumLines = -1;
    // The height of m_maximumLines lines of the font; -1 until measured.
    mutable int m_lineLimitHeight = -1;
    mutable bool m_relayoutPending = true;
    bool m_elided = true;
    bool m_balanced = false;
    // How far balanced lines, narrower than the box, move right to keep
    // their alignment in it.
    int m_balanceShift = 0;
};

// The height the text needs at its maximum width without a height limit.
int maximalHeight(const OrvStaticText &text);
void setFormattedText(const OrvFormattedText &formatted, OrvStaticText *text);

#endif // ORVSTATICTEXT_H
