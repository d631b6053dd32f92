#include "settings/system/orvzuscreensaverwindow.h"

#include "catalogue/servicelayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/renders.h"

#include <QtGui/QResizeEvent>
#include <QtGui/QShowEvent>

QSize tableSize(int columns, int rows, const QSize &itemSize, int spacing)
{
    return QSize(spacing + columns * (spacing + itemSize.width()), spacing + rows * (spacing + itemSize.height()));
}

class OrvZuScreenSaverWindowPrivate
{
public:
    explicit OrvZuScreenSaverWindowPrivate(OrvZuScreenSaverWindow *window) : window(window) { }

    QSize itemSize() const { return render ? render->size() : QSize(); }
    void relayout();

    OrvZuScreenSaverWindow *window;
    OrvListView *view = nullptr;
    OrvItemRender *render = nullptr;
    OrvRectDecorator selectionFrame;
};

void OrvZuScreenSaverWindowPrivate::relayout()
{
    const QSize grid = tableSize(3, 3, itemSize(), view->spacing());
    QRect rect(QPoint(), grid);
    rect.moveCenter(window->rect().center());
    view->setGeometry(rect);
}

OrvZuScreenSaverWindow::OrvZuScreenSaverWindow(QWidget *parent)
    : QWidget(parent, Qt::SubWindow), d(new OrvZuScreenSaverWindowPrivate(this))
{
    setObjectName(QStringLiteral("OrvZuScreenSaverWindow"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->view = new OrvListView(this);
    d->view->setObjectName(QStringLiteral("ScreenSaverView"));
    d->view->setViewMode(OrvListView::IconMode);
    d->view->setWrapping(true);
    d->render = Renders::createRender(d->view, initScreenSaverRender, QStringLiteral("ScreenSaverRender"));
    d->view->setItemRender(d->render);
    d->view->setSelectionFrame(&d->selectionFrame);
    setFocusProxy(d->view);
    d->relayout();
}

OrvZuScreenSaverWindow::~OrvZuScreenSaverWindow() = default;

void OrvZuScreenSaverWindow::setModel(QAbstractItemModel *model)
{
    d->view->setModel(model);
}

QModelIndex OrvZuScreenSaverWindow::currentIndex() const
{
    return d->view->currentIndex();
}

void OrvZuScreenSaverWindow::setCurrentIndex(const QModelIndex &index)
{
    d->view->setCurrentIndex(index);
}

QRect OrvZuScreenSaverWindow::centralItemRect() const
{
    QRect rect(QPoint(), d->itemSize());
    rect.moveCenter(this->rect().center());
    return rect;
}

void OrvZuScreenSaverWindow::installEventFilterToView(QObject *filter)
{
    d->view->installEventFilter(filter);
}

OrvListView *OrvZuScreenSaverWindow::view() const
{
    return d->view;
}

int OrvZuScreenSaverWindow::selectionFrameWidth() const
{
    return d->selectionFrame.outlineWidth();
}

void OrvZuScreenSaverWindow::setSelectionFrameWidth(int width)
{
    d->selectionFrame.setOutlineWidth(width);
    d->view->update();
}

void OrvZuScreenSaverWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuScreenSaverWindow::showEvent(QShowEvent *event)
{
    // The style sets the item size after construction.
    QWidget::showEvent(event);
    d->relayout();
}

#include "moc_orvzuscreensaverwindow.cpp"
