#ifndef ORVZUTOOLTIP_H
#define ORVZUTOOLTIP_H

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QTimer;

class OrvZuToolTipItem
{
public:
    enum Type {
        Text = 0,
        Picture = 1,
        PictureWithText = 2,
        // Ends the row: the next item starts a new one.
        Empty = 3
    };
};

// The strip at the bottom (or top, see setEdge) of its parent that names
// the keys acting on the current screen: rows of items (a text, a picture,
// a picture with its text). orvShow() shows it with its first row and then one more row every
// show-row delay (all at once for 0); with auto-hide it hides again after
// the auto-hide delay. The slide type is kept for the style; the strip
// shows and hides at once. Its height is its lines' and its styled padding
// (contentsMargins), the padding at least the screen's safe margin: the
// band reaches the screen's edge, the hints stay inside the safe area.
class OrvZuToolTip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize)
public:
    OrvZuToolTip(QWidget *parent, int slideType = 0);
    ~OrvZuToolTip() override;

    int slideType() const;
    int showRowDelay() const;
    void setShowRowDelay(int ms);
    void setAutoHideEnabled(bool enabled);
    bool isAutoHideEnabled() const;
    void setAutoHideDelay(int ms);
    // The parent's edge the strip runs along: Qt::BottomEdge (the default)
    // or Qt::TopEdge; a shown strip moves at once.
    void setEdge(Qt::Edge edge);
    Qt::Edge edge() const;
    // Picture items are scaled to this size (kept in proportion).
    void setImageSize(const QSize &size);
    QSize imageSize() const;

    // For Picture the first text is the picture's path; for
    // PictureWithText the first is the path and the second the caption.
    void addToolTipItem(OrvZuToolTipItem::Type type, const QString &text, const QString &secondText = QString());
    void clear();
    // Whether it holds any item.
    bool isActive() const;
    int rowCount() const;
    int shownRowCount() const;
    // The texts of a row, pictures as their paths.
    QStringList rowTexts(int row) const;

    // Where the shown items lie (picture and caption together), in order,
    // in the strip's coordinates: a row wider than the strip goes on in a
    // second line.
    QList<QRect> shownItemRects() const;

    QSize sizeHint() const override;
    // Where the rows are drawn: inside the styled margins and, the strip
    // running across the whole screen, inside the screen's safe area.
    QRect textRect() const;

public Q_SLOTS:
    void orvShow();
    void orvHide();

Q_SIGNALS:
    void hidden();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Item
    {
        OrvZuToolTipItem::Type type;
        QString text;
        QString secondText;
        QPixmap picture;
    };
    int rowHeight() const;
    bool atTop() const;
    QMargins insets() const;
    int lineWidth() const;
    int itemWidth(const Item &item) const;
    static QString caption(const Item &item);
    // The items of a row, by index, broken into lines no wider than the
    // strip's text width: a long row of hints goes on below, not off the
    // screen's edge.
    QList<QList<int>> lines(int row) const;
    int shownLineCount() const;
    struct Placed
    {
        const Item *item;
        QRect picture;
        QRect caption;
        QString shownCaption;
    };
    QList<Placed> placedItems() const;
    void place();

    int m_slideType;
    QList<QList<Item>> m_rows;
    // Row breaks not followed by an item yet: a break at the end opens no
    // empty row at the bottom.
    int m_pendingBreaks = 0;
    QSize m_imageSize = QSize(32, 32);
    int m_shownRows = 0;
    bool m_autoHide = false;
    Qt::Edge m_edge = Qt::BottomEdge;
    QTimer *m_rowTimer;
    QTimer *m_hideTimer;
};

#endif // ORVZUTOOLTIP_H
