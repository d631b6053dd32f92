#include "tvscreens/widgets/orvzuuserprofilewindow.h"

#include "catalogue/menulayouts.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

class OrvZuUserProfileWindowPrivate
{
public:
    explicit OrvZuUserProfileWindowPrivate(OrvZuUserProfileWindow *window) : widget(window) { }

    void relayout();

    OrvZuUserProfileWindow *widget;
    OrvRectDecorator selectionFrame;
    OrvListView *profileList = nullptr;
    OrvItemRender *render = nullptr;
    int contentsSpacing = 0;
    QFont headerFont;
};

void OrvZuUserProfileWindowPrivate::relayout()
{
    const QRect contents = widget->contentsRect();
    profileList->setGeometry(contents.left(), profileList->y(), contents.width(), profileList->height());
    // Each profile drawn in its own cell of the grid: a long name wraps
    // there, not across its neighbour's.
    const QSize grid = profileList->gridSize();
    if (!render || !grid.isValid())
        return;
    if (render->size() != grid)
        render->setSize(grid);
    // The name takes every whole line the cell leaves under the icon: a
    // long one is cut with "…" only when the cell is full.
    const OrvRenderItem *image = render->item(QStringLiteral("image"));
    auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text")));
    const QFontMetrics metrics(profileList->font());
    if (!image || !text || metrics.lineSpacing() <= 0)
        return;
    const int textTop = propertyAsInt(render, "imageSpacing") + image->rect().height() + propertyAsInt(render, "textSpacing");
    // The last line needs no leading under it.
    const int room = grid.height() - textTop - metrics.height();
    const int lines = room < 0 ? 1 : 1 + room / metrics.lineSpacing();
    if (text->lineCount() == lines)
        return;
    text->setLineCount(lines);
    // The cells drawn with the old lines are drawn again.
    render->clearCache();
    profileList->update();
}

OrvZuUserProfileWindow::OrvZuUserProfileWindow(QWidget *parent)
    : QWidget(parent), d_ptr(std::make_unique<OrvZuUserProfileWindowPrivate>(this))
{
    Q_D(OrvZuUserProfileWindow);
    d->headerFont = font();
    d->render = createMenuRender(this);
    d->profileList = new OrvListView(this);
    d->profileList->setObjectName(QStringLiteral("UserProfileListView"));
    d->profileList->setItemRender(d->render);
    d->profileList->setViewMode(OrvListView::IconMode);
    d->profileList->setWrapping(false);
    d->profileList->setItemAlignment(Qt::AlignHCenter);
    d->profileList->setSelectionFrame(&d->selectionFrame);
    d->profileList->installEventFilter(this);
    setFocusProxy(d->profileList);
}

OrvZuUserProfileWindow::~OrvZuUserProfileWindow()
{
    // The list draws the frame the private part owns: it goes first.
    delete d_ptr->profileList;
}

void OrvZuUserProfileWindow::setProfileModel(QAbstractItemModel *model)
{
    d_func()->profileList->setModel(model);
}

QModelIndex OrvZuUserProfileWindow::currentProfileIndex() const
{
    return d_func()->profileList->currentIndex();
}

void OrvZuUserProfileWindow::setCurrentProfileIndex(const QModelIndex &index)
{
    d_func()->profileList->setCurrentIndex(index);
}

int OrvZuUserProfileWindow::contentsSpacing() const
{
    return d_func()->contentsSpacing;
}

void OrvZuUserProfileWindow::setContentsSpacing(int spacing)
{
    d_func()->contentsSpacing = spacing;
}

QFont OrvZuUserProfileWindow::headerFont() const
{
    return d_func()->headerFont;
}

void OrvZuUserProfileWindow::setHeaderFont(const QFont &font)
{
    d_func()->headerFont = font;
}

QString OrvZuUserProfileWindow::headerText()
{
    return QCoreApplication::translate("OrvZuUserProfileWindow", "PROFILE_HEADER");
}

QRect OrvZuUserProfileWindow::headerRect() const
{
    Q_D(const OrvZuUserProfileWindow);
    const QRect contents = contentsRect();
    QRect rect = QFontMetrics(d->headerFont).boundingRect(headerText());
    rect.moveCenter(QPoint((contents.left() + contents.right()) / 2, (contents.top() + contents.bottom()) / 2));
    rect.moveBottom(d->profileList->y() - d->contentsSpacing);
    return rect;
}

OrvListView *OrvZuUserProfileWindow::profileList() const
{
    return d_func()->profileList;
}

QSize OrvZuUserProfileWindow::sizeHint() const
{
    if (const QWidget *parent = parentWidget())
        return parent->size();
    return QWidget::sizeHint();
}

void OrvZuUserProfileWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d_func()->relayout();
    QWidget::customEvent(event);
}

bool OrvZuUserProfileWindow::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(OrvZuUserProfileWindow);
    // Restyled or retranslated, the list builds its render's items anew: the
    // name's lines are set on the new items, once the list has built them.
    if (watched == d->profileList
        && (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent || event->type() == QEvent::LanguageChange)) {
        static_cast<QObject *>(d->profileList)->event(event);
        d->relayout();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuUserProfileWindow::paintEvent(QPaintEvent *)
{
    Q_D(OrvZuUserProfileWindow);
    QPainter painter(this);
    painter.setFont(d->headerFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(headerRect(), Qt::AlignCenter, headerText());
}

void OrvZuUserProfileWindow::resizeEvent(QResizeEvent *event)
{
    d_func()->relayout();
    QWidget::resizeEvent(event);
}

bool OrvZuUserProfileWindow::focusNextPrevChild(bool)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return false;
    parent->setFocus(Qt::OtherFocusReason);
    return true;
}

#include "moc_orvzuuserprofilewindow.cpp"
