#include "widgets/zumultilangugetextbrowserwindow.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvtextlayout.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace Zu {

namespace {
const int ZuMultilangugePaneSpacing = 30;
}

class ZuMultilangugeTextBrowserWindowPrivate
{
public:
    OrvTextBrowser *first = nullptr;
    OrvTextBrowser *second = nullptr;
    OrvButtonBox *buttons = nullptr;
    QHBoxLayout *panes = nullptr;
    QString firstText;
    QString secondText;
    int frameWidth = 0;
};

ZuMultilangugeTextBrowserWindow::ZuMultilangugeTextBrowserWindow(QWidget *parent)
    : QWidget(parent), d(new ZuMultilangugeTextBrowserWindowPrivate)
{
    setObjectName(QStringLiteral("ZuMultilangugeTextBrowserWindow"));
    d->first = new OrvTextBrowser(this);
    d->first->setObjectName(QStringLiteral("ZuMultilangugeTextBrowserWindow_FirstText"));
    d->second = new OrvTextBrowser(this);
    d->second->setObjectName(QStringLiteral("ZuMultilangugeTextBrowserWindow_SecondText"));
    d->buttons = new OrvButtonBox(this);
    d->buttons->setObjectName(QStringLiteral("ZuMultilangugeTextBrowserWindow_ButtonBox"));
    for (OrvTextBrowser *browser : {d->first, d->second}) {
        browser->setFocusPolicy(Qt::NoFocus);
        browser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    d->panes = new QHBoxLayout;
    d->panes->setContentsMargins(0, 0, 0, 0);
    d->panes->setSpacing(ZuMultilangugePaneSpacing);
    d->panes->addWidget(d->first, 1);
    d->panes->addWidget(d->second, 1);
    auto *layout = new QVBoxLayout(this);
    // The buttons stand as far below the texts as the texts stand apart.
    layout->setSpacing(ZuMultilangugePaneSpacing);
    layout->addLayout(d->panes, 1);
    layout->addWidget(d->buttons, 0, Qt::AlignHCenter);

    // Keys the row does not take (Up, Down, pages) come to the window.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(d->buttons);
    connect(d->buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this,
            &ZuMultilangugeTextBrowserWindow::buttonClicked);
    d->second->hide();
}

ZuMultilangugeTextBrowserWindow::~ZuMultilangugeTextBrowserWindow() = default;

void ZuMultilangugeTextBrowserWindow::setText(const QString &first, const QString &second)
{
    d->firstText = first;
    d->secondText = second;
    d->second->setVisible(!second.isEmpty());
    evenHeights();
}

QString ZuMultilangugeTextBrowserWindow::firstText() const
{
    return d->firstText;
}

QString ZuMultilangugeTextBrowserWindow::secondText() const
{
    return d->secondText;
}

void ZuMultilangugeTextBrowserWindow::setStandardButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    ::setStandardButtons(d->buttons, buttons);
}

int ZuMultilangugeTextBrowserWindow::frameWidth() const
{
    return d->frameWidth;
}

void ZuMultilangugeTextBrowserWindow::setFrameWidth(int width)
{
    d->frameWidth = qMax(0, width);
    update();
}

int ZuMultilangugeTextBrowserWindow::paneSpacing() const
{
    return d->panes->spacing();
}

void ZuMultilangugeTextBrowserWindow::setPaneSpacing(int spacing)
{
    d->panes->setSpacing(qMax(0, spacing));
    if (layout())
        layout()->setSpacing(qMax(0, spacing));
}

OrvTextBrowser *ZuMultilangugeTextBrowserWindow::firstBrowser() const
{
    return d->first;
}

OrvTextBrowser *ZuMultilangugeTextBrowserWindow::secondBrowser() const
{
    return d->second;
}

OrvButtonBox *ZuMultilangugeTextBrowserWindow::buttonBox() const
{
    return d->buttons;
}

bool ZuMultilangugeTextBrowserWindow::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    // The layout has placed the panes anew before this; a styled font
    // changes the lines too.
    if (event->type() == QEvent::LayoutRequest) {
        trimPanes();
        evenHeights();
    }
    return result;
}

void ZuMultilangugeTextBrowserWindow::keyPressEvent(QKeyEvent *event)
{
    const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
    if (!forward && event->key() != Qt::Key_Up && event->key() != Qt::Key_PageUp) {
        QWidget::keyPressEvent(event);
        return;
    }
    bool moved = forward ? d->first->pageDown() : d->first->pageUp();
    if (d->second->isVisible())
        moved = (forward ? d->second->pageDown() : d->second->pageUp()) || moved;
    event->setAccepted(moved);
}

void ZuMultilangugeTextBrowserWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (d->frameWidth <= 0)
        return;
    QPainter painter(this);
    const int w = d->frameWidth;
    const QColor colour = palette().color(QPalette::Mid);
    painter.fillRect(0, 0, width(), w, colour);
    painter.fillRect(0, height() - w, width(), w, colour);
    painter.fillRect(0, w, w, height() - 2 * w, colour);
    painter.fillRect(width() - w, w, w, height() - 2 * w, colour);
}

void ZuMultilangugeTextBrowserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    trimPanes();
    evenHeights();
}

void ZuMultilangugeTextBrowserWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    trimPanes();
    evenHeights();
}

// A pane as high as the layout makes it would show the top of a line
// below the last whole one; it gives up that part of its height.
void ZuMultilangugeTextBrowserWindow::trimPanes()
{
    for (OrvTextBrowser *browser : {d->first, d->second}) {
        const QRect geometry = browser->geometry();
        // A pane lower than one line keeps its height.
        const int height = wholeLinesHeight(browser->textWidget()->font(), geometry.height());
        if (height > 0 && height < geometry.height())
            browser->resize(geometry.width(), height);
    }
}

// The padding depends on the panes' widths, so it is made again from the
// texts as given whenever they change size.
void ZuMultilangugeTextBrowserWindow::evenHeights()
{
    d->first->setText(d->firstText);
    d->second->setText(d->secondText);
    if (d->firstText.isEmpty() || d->secondText.isEmpty())
        return;
    const int height = qMax(d->first->textFullHeight(), d->second->textFullHeight());
    d->first->appendEmptyLines(height);
    d->second->appendEmptyLines(height);
}

} // namespace Zu

#include "moc_zumultilangugetextbrowserwindow.cpp"
