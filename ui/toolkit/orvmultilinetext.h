#ifndef ORVMULTILINETEXT_H
#define ORVMULTILINETEXT_H

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QTextLayout>

class QPainter;
class QWidget;

// A multi-line text that always elides, lays out at once on every effective
// change and asks its parent widget to repaint the union of the area it
// covered before and after.
class OrvMultilineText
{
public:
    OrvMultilineText();
    // Not owned.
    explicit OrvMultilineText(QWidget *parent);
    ~OrvMultilineText();
    OrvMultilineText(const OrvMultilineText &) = delete;
    OrvMultilineText &operator=(const OrvMultilineText &) = delete;

    QWidget *parentWidget() const { return m_parent; }
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    QString text() const { return m_text; }
    QString layoutText() const { return m_layout.text(); }
    void setText(const QString &text);
    void clear() { setText(QString(QLatin1String(""))); }

    QSize maxSize() const { return QSize(m_maxWidth, m_maxHeight); }
    void setMaxSize(const QSize &size);
    void setMaxSize(int width, int height) { setMaxSize(QSize(width, height)); }
    void setMaxWidth(int width) { setMaxSize(width, m_maxHeight); }
    void setMaxHeight(int height) { setMaxSize(m_maxWidth, height); }
    // Fixed with the current font's line spacing.
    void setMaxLinesCount(int lines);

    QPoint pos() const { return m_layout.position().toPoint(); }
    int x() const { return pos().x(); }
    int y() const { return pos().y(); }
    void move(const QPoint &point);
    void move(int x, int y) { move(QPoint(x, y)); }
    void setRect(const QRect &rect);
    QRect rect() const { return QRect(pos(), maxSize()); }
    QRect boundingRect() const;
    int height() const;
    int bottom() const { return y() + height(); }
    int linesCount() const { return m_layout.lineCount(); }

    QFont font() const { return m_layout.font(); }
    void setFont(const QFont &font);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    QList<QTextLayout::FormatRange> additionalFormats() const { return m_layout.formats(); }
    void setAdditionalFormats(const QList<QTextLayout::FormatRange> &formats);
    void clearAdditionalFormats();
    void setWrapAnywhere();

    void relayout();
    void draw(QPainter *painter, const QRectF &clip) const;

private:
    void updateParent(const QRect &before) const;

    QString m_text;
    QTextLayout m_layout;
    int m_maxWidth = -1;
    int m_maxHeight = -1;
    QWidget *m_parent = nullptr;
};

#endif // ORVMULTILINETEXT_H
