#ifndef ORVZUSCREENSAVERWINDOW_H
#define ORVZUSCREENSAVERWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemModel;
class OrvListView;
class OrvZuScreenSaverWindowPrivate;

// The size of a grid of columns x rows items with spacing around and
// between them.
QSize tableSize(int columns, int rows, const QSize &itemSize, int spacing);

// The screen saver's view: a 3 x 3 card grid centred in the window, which
// paints nothing itself. The list view takes the focus.
class OrvZuScreenSaverWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectionFrameWidth READ selectionFrameWidth WRITE setSelectionFrameWidth)
public:
    explicit OrvZuScreenSaverWindow(QWidget *parent = nullptr);
    ~OrvZuScreenSaverWindow() override;

    void setModel(QAbstractItemModel *model);
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    // One item's rectangle centred in the window, in window coordinates.
    QRect centralItemRect() const;
    void installEventFilterToView(QObject *filter);
    OrvListView *view() const;

    int selectionFrameWidth() const;
    void setSelectionFrameWidth(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<OrvZuScreenSaverWindowPrivate> d;
};

#endif // ORVZUSCREENSAVERWINDOW_H
