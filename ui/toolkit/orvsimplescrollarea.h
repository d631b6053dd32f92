#ifndef ORVSIMPLESCROLLAREA_H
#define ORVSIMPLESCROLLAREA_H

#include <QtCore/QList>
#include <QtWidgets/QFrame>

#include <memory>

namespace OrvGui {

class OrvScrollBar;
class OrvSimpleScrollAreaPrivate;

// Content that draws its own text tells where its lines start (in its own
// coordinates, ascending); a scroll area with whole lines then shows none
// of them cut at the bottom, wherever it is scrolled.
class OrvLineStops
{
public:
    virtual ~OrvLineStops() = default;
    virtual QList<int> lineStops() const = 0;
};

// A frame with a viewport showing one content widget, moved by two scroll
// bars and the arrow keys. Bars appear or disappear one event-loop turn
// after their range changes. With whole lines on, the viewport ends where
// no line of the content's labels shows cut at its bottom, and a single
// step moves by the line there. Content with its own line stops keeps the
// whole viewport and the part under the last whole line is left out.
class OrvSimpleScrollArea : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::ScrollBarPolicy verticalScrollBarPolicy READ verticalScrollBarPolicy WRITE setVerticalScrollBarPolicy)
    Q_PROPERTY(Qt::ScrollBarPolicy horizontalScrollBarPolicy READ horizontalScrollBarPolicy WRITE setHorizontalScrollBarPolicy)
    Q_PROPERTY(bool widgetResizable READ widgetResizable WRITE setWidgetResizable)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool wholeLines READ wholeLines WRITE setWholeLines)
public:
    explicit OrvSimpleScrollArea(QWidget *parent = nullptr);
    ~OrvSimpleScrollArea() override;

    QWidget *widget() const;
    // Deletes the previous content widget.
    void setWidget(QWidget *widget);
    QWidget *takeWidget();
    QWidget *viewport() const;
    OrvScrollBar *verticalScrollBar() const;
    OrvScrollBar *horizontalScrollBar() const;
    Qt::ScrollBarPolicy verticalScrollBarPolicy() const;
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    Qt::ScrollBarPolicy horizontalScrollBarPolicy() const;
    void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    QSize maximumViewportSize() const;
    void ensureVisible(int x, int y, int xMargin = 50, int yMargin = 50);
    bool wholeLines() const;
    void setWholeLines(bool whole);

    // Not provided: each warns and changes nothing.
    bool widgetResizable() const;
    void setWidgetResizable(bool resizable);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    void setVerticalScrollBar(OrvScrollBar *bar);
    void setHorizontalScrollBar(OrvScrollBar *bar);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    virtual bool viewportEvent(QEvent *event);
    virtual void scrollContentsBy(int dx, int dy);

private Q_SLOTS:
    void _q_hslide(int value);
    void _q_vslide(int value);
    void _q_showOrHideScrollBars();

private:
    std::unique_ptr<OrvSimpleScrollAreaPrivate> d;
};

} // namespace OrvGui

#endif // ORVSIMPLESCROLLAREA_H
