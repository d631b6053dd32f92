#ifndef ORVSCROLLBARWIDGET_H
#define ORVSCROLLBARWIDGET_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvAbstractItemView;
class OrvScrollBarWidgetPrivate;
namespace OrvGui {
class OrvAbstractSlider;
}

// A vertical scroll bar beside one content widget, usually an item view
// whose scrolling it mirrors; the bar never drives the view.
class OrvScrollBarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int scrollBarWidth READ scrollBarWidth WRITE setScrollBarWidth)
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)

public:
    explicit OrvScrollBarWidget(QWidget *parent = nullptr);
    ~OrvScrollBarWidget() override;

    // Borrowed, not reparented.
    QWidget *widget() const;
    void setWidget(QWidget *widget);
    OrvGui::OrvAbstractSlider *verticalScrollBar() const;
    // Replaces the pointer only.
    void setVerticalScrollBar(OrvGui::OrvAbstractSlider *scrollBar);
    Qt::ScrollBarPolicy verticalScrollBarPolicy() const;
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void setItemView(OrvAbstractItemView *view);
    int scrollBarWidth() const;
    void setScrollBarWidth(int width);
    int contentsSpacing() const;
    void setContentsSpacing(int spacing);

public Q_SLOTS:
    void setVerticalScrollBarRange(int minimum, int maximum);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isScrollBarNeeded() const;
    void relayout();

    std::unique_ptr<OrvScrollBarWidgetPrivate> d;
};

#endif // ORVSCROLLBARWIDGET_H
