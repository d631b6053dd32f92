#include "widgets/orvzumainwindow.h"

#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvtextrenderitem.h"
#include "widgets/homescreenparts.h"
#include "widgets/homeshelfsource.h"
#include "widgets/mainmenuwindowview.h"
#include "widgets/statuslineview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

Zu::HomeScreenParts *s_homeScreenParts = nullptr;

// Lengths are given for a 720-line screen and scaled to the window's height.
int mainWindowScaled(int height, int length720)
{
    return qMax(1, qRound(length720 * height / 720.0));
}

} // namespace

namespace Zu {
HomeScreenParts *HomeScreenParts::instance()
{
    return s_homeScreenParts;
}

void HomeScreenParts::setInstance(HomeScreenParts *parts)
{
    s_homeScreenParts = parts;
}
} // namespace Zu

class OrvZuMainWindowPrivate
{
public:
    struct Shelf
    {
        Orv::ElidedLabel *title = nullptr;
        OrvListView *list = nullptr;
    };

    explicit OrvZuMainWindowPrivate(OrvZuMainWindow *window) : q(window) { }

    void relayout();
    void layoutShelves(const QRect &area);
    // Animated only when asked, enabled and shown; a running slide stops.
    void scrollToCurrentShelf(bool animated = false);
    // The shelf whose row holds the window's focus; -1 when none does.
    int focusedShelf() const;
    static void ensureCurrent(OrvListView *list);
    // The width of the whole tiles of itemWidth a row of list shows in available.
    static int wholeTilesWidth(OrvListView *list, int itemWidth, int available);

    OrvZuMainWindow *q;
    QLabel *logo = nullptr;
    QPixmap logoPixmap;
    Orv::ElidedLabel *profileName = nullptr;
    bool profileNameVisible = false;
    QLabel *weather = nullptr;
    QWidget *statusLine = nullptr;
    // Set when the status line carries logo, name and weather itself.
    Zu::StatusLineView *statusLineView = nullptr;
    QPointer<Zu::MainMenuWindowView> menu;
    QWidget *shelfArea = nullptr;
    QWidget *shelfRows = nullptr;
    QList<Shelf> shelves;
    int currentShelf = -1;
    bool scrollAnimationEnabled = false;
    int keyHintHeight = 0;
    QPropertyAnimation *shelfScroll = nullptr;
    Zu::HomeShelfSource *shelfSource = nullptr;
    QPointer<OrvRender> shelfRender;
    // The profile choice the parts gave, and its list.
    QWidget *profileWindow = nullptr;
    OrvListView *profileList = nullptr;
    // The views do not own their frames.
    std::unique_ptr<OrvRectDecorator> shelfFrame;
};

void OrvZuMainWindowPrivate::ensureCurrent(OrvListView *list)
{
    QAbstractItemModel *model = list->model();
    if (!list->currentIndex().isValid() && model && model->rowCount() > 0)
        list->setCurrentIndex(model->index(0, 0));
}

int OrvZuMainWindowPrivate::focusedShelf() const
{
    // The window's focus child even while the window is not active.
    const QWidget *focus = q->window()->focusWidget();
    for (int i = 0; i < shelves.size(); ++i) {
        if (focus && focus == shelves.at(i).list)
            return i;
    }
    return -1;
}

void OrvZuMainWindowPrivate::relayout()
{
    const int h = q->height();
    const int w = q->width();
    const auto px = [h](int length) { return mainWindowScaled(h, length); };
    // Inside the screen's safe area: 5 % of each side.
    const int margin = qMax(px(40), w * 5 / 100);
    const int gap = px(16);
    const int top = qMax(px(24), (h * 5 + 99) / 100);
    const int bar = qMax(px(64), QFontMetrics(q->font()).lineSpacing() + px(8));

    // Top line: logo, profile name, then weather and status line from the right.
    QSize logoSize;
    if (!logoPixmap.isNull()) {
        logoSize = logoPixmap.size().scaled(QSize(px(320), bar), Qt::KeepAspectRatio);
        logo->setPixmap(logoPixmap.scaled(logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        logo->clear();
    }
    logo->setGeometry(margin, top, logoSize.width(), bar);
    logo->setVisible(!logoPixmap.isNull() && !statusLineView);

    int right = w - margin;
    if (statusLineView) {
        // The status line is the whole top line; the window's own labels rest.
        statusLineView->setGeometry(margin, top, w - 2 * margin, bar);
        statusLineView->setLogotype(logo->pixmap());
        weather->hide();
        profileName->hide();
    } else if (statusLine) {
        const int width = qBound(0, statusLine->sizeHint().width(), w / 3);
        statusLine->setGeometry(right - width, top, width, bar);
        right -= width + gap;
    }
    const QString weatherText = weather->text();
    const int weatherWidth = weatherText.isEmpty() ? 0 : weather->fontMetrics().horizontalAdvance(weatherText) + gap;
    weather->setGeometry(right - weatherWidth, top, weatherWidth, bar);
    weather->setVisible(!weatherText.isEmpty() && !statusLineView);
    right -= weatherWidth + (weatherWidth ? gap : 0);

    const int nameLeft = margin + (logoSize.isEmpty() ? 0 : logoSize.width() + 2 * gap);
    profileName->setGeometry(nameLeft, top, qMax(0, right - nameLeft), bar);
    profileName->setVisible(profileNameVisible && !statusLineView);

    // The menu and promo widget, then the shelves below it.
    const int contentTop = top + bar + gap;
    // The key hints' band covers the bottom margin and more when shown.
    const int bottom = qMax(top, keyHintHeight);
    const int contentHeight = qMax(0, h - contentTop - bottom);
    // The menu and band need their full height, or the menu's top slides
    // under the top line; the shelves take what is left.
    const int menuNeeds = menu ? menu->minimumSizeHint().height() : 0;
    const int menuHeight = shelves.isEmpty() ? contentHeight : qMin(contentHeight, qMax(contentHeight * 11 / 20, menuNeeds));
    if (menu)
        menu->setGeometry(margin, contentTop, w - 2 * margin, menuHeight);
    shelfArea->setGeometry(margin, contentTop + menuHeight + gap, w - 2 * margin, qMax(0, contentHeight - menuHeight - gap));
    layoutShelves(shelfArea->rect());

    // The profile window covers the screen; its list keeps its own place.
    if (profileWindow)
        profileWindow->setGeometry(q->rect());
}

void OrvZuMainWindowPrivate::layoutShelves(const QRect &area)
{
    const int h = q->height();
    const int titleHeight = QFontMetrics(shelfArea->font()).lineSpacing() + mainWindowScaled(h, 8);
    // A row holds its covers whole, a little apart from its title and the
    // row below, inside the area left under the band.
    const int padding = mainWindowScaled(h, 6);
    const int rowHeight = qMax(0, area.height() - titleHeight);
    int listHeight = qMin(mainWindowScaled(h, 180) + 2 * padding, rowHeight);
    int itemWidth = 0;
    // Item renders draw covers of the window's size: 2:3, scaled to the
    // screen, no taller than the row.
    if (auto *itemRender = qobject_cast<OrvItemRender *>(shelfRender.data())) {
        const int coverHeight = qMax(1, qMin(mainWindowScaled(h, 180), rowHeight - 2 * padding));
        itemRender->setSize(qMax(1, coverHeight * 2 / 3), coverHeight);
    }
    if (shelfRender) {
        OrvRenderOption option;
        option.initFrom(shelfArea);
        const QSize itemSize = shelfRender->sizeHint(option, QModelIndex());
        if (itemSize.height() > 0)
            listHeight = itemSize.height() + 2 * padding;
        itemWidth = itemSize.width();
    }
    shelfFrame->setOutlineWidth(mainWindowScaled(h, 4));
    int y = 0;
    for (const Shelf &shelf : std::as_const(shelves)) {
        shelf.title->setGeometry(0, y, area.width(), titleHeight);
        shelf.list->setGeometry(0, y + titleHeight, wholeTilesWidth(shelf.list, itemWidth, area.width()), listHeight);
        y += titleHeight + listHeight;
    }
    shelfRows->resize(area.width(), y);
    // The area shows the current row whole and nothing of the next one.
    if (!shelves.isEmpty())
        shelfArea->resize(area.width(), qMin(area.height(), titleHeight + listHeight));
    scrollToCurrentShelf();
}

int OrvZuMainWindowPrivate::wholeTilesWidth(OrvListView *list, int itemWidth, int available)
{
    // A row ends after its last whole tile: the list scrolls a tile at a
    // time, so no tile is ever cut at the row's right end.
    if (itemWidth <= 0)
        return available;
    const int spacing = qMax(0, list->spacing());
    // A margin as wide as the spacing: scrolled to its end, the row's first
    // tile then begins right at its start, as its last ends at its end.
    list->setMargin(-1);
    const int margin = spacing;
    // The next tile would begin right at the row's end; a shelf of fewer
    // covers ends after its last one.
    int tiles = qMax(1, (available - margin) / (itemWidth + spacing));
    if (const QAbstractItemModel *model = list->model()) {
        if (model->rowCount() > 0)
            tiles = qMin(tiles, model->rowCount());
    }
    return qMin(available, margin + tiles * (itemWidth + spacing));
}

void OrvZuMainWindowPrivate::scrollToCurrentShelf(bool animated)
{
    // The current shelf's row starts the area; the first one at the top.
    const int row = currentShelf >= 0 && currentShelf < shelves.size() ? currentShelf : 0;
    const int top = shelves.isEmpty() ? 0 : shelves.at(row).title->y();
    const int lowest = qMax(0, shelfRows->height() - shelfArea->height());
    const QPoint target(0, -qMin(top, lowest));
    shelfScroll->stop();
    if (animated && scrollAnimationEnabled && q->isVisible() && shelfRows->pos() != target) {
        shelfScroll->setStartValue(shelfRows->pos());
        shelfScroll->setEndValue(target);
        shelfScroll->start();
    } else {
        shelfRows->move(target);
    }
}

OrvZuMainWindow::OrvZuMainWindow(QWidget *parent) : Zu::MainWindowView(parent), d(std::make_unique<OrvZuMainWindowPrivate>(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setFocusPolicy(Qt::StrongFocus);

    d->logo = new QLabel(this);
    d->logo->setObjectName(QStringLiteral("MainWindow_Logo"));
    d->logo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->profileName = new Orv::ElidedLabel(this);
    d->profileName->setObjectName(QStringLiteral("MainWindow_ProfileName"));
    d->profileName->setElidedMode(Qt::ElideRight);
    d->profileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->profileName->hide();
    d->weather = new QLabel(this);
    d->weather->setObjectName(QStringLiteral("MainWindow_Weather"));
    d->weather->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->weather->hide();

    d->shelfArea = new QWidget(this);
    d->shelfArea->setObjectName(QStringLiteral("MainWindow_Shelves"));
    d->shelfRows = new QWidget(d->shelfArea);
    d->shelfScroll = new QPropertyAnimation(d->shelfRows, "pos", d->shelfRows);
    d->shelfScroll->setDuration(250);
    d->shelfScroll->setEasingCurve(QEasingCurve::OutCubic);
    // The focused cover gets a frame on its edge: a filled rectangle would
    // lie hidden under the cover, one outside it cut at the row's ends.
    d->shelfFrame = std::make_unique<OrvRectDecorator>();
    d->shelfFrame->setDrawingType(OrvRectDecorator::Outline);
    d->shelfFrame->setPlacementType(OrvRectDecorator::Inside);

    Zu::HomeScreenParts *parts = Zu::HomeScreenParts::instance();
    if (parts) {
        d->statusLine = parts->createStatusLine(this);
        d->menu = parts->createMenuAndPromoWidget(this);
        d->shelfSource = parts->shelfSource();
        d->shelfRender = parts->createShelfItemRender(this);
    }
    if (d->statusLine)
        d->statusLine->setObjectName(QStringLiteral("MainWindow_StatusLine"));
    d->statusLineView = dynamic_cast<Zu::StatusLineView *>(d->statusLine);
    if (d->statusLineView)
        d->statusLineView->setUserVisible(d->profileNameVisible);

    // Last, so that it lies over the menu.
    if (parts)
        d->profileWindow = parts->createUserProfileWindow(this);
    if (d->profileWindow) {
        d->profileWindow->hide();
        d->profileList = d->profileWindow->findChild<OrvListView *>(QStringLiteral("UserProfileListView"));
    }
    if (d->profileList)
        d->profileList->installEventFilter(this);
    d->relayout();
}

OrvZuMainWindow::~OrvZuMainWindow()
{
    // The frames outlive the views that draw them.
    delete d->profileWindow;
    delete d->shelfArea;
}

Zu::MainMenuWindowView *OrvZuMainWindow::menuAndPromoWidget() const
{
    return d->menu;
}

void OrvZuMainWindow::createVodShelves()
{
    for (const OrvZuMainWindowPrivate::Shelf &shelf : std::as_const(d->shelves)) {
        delete shelf.title;
        delete shelf.list;
    }
    d->shelves.clear();
    d->currentShelf = -1;
    const int count = d->shelfSource ? d->shelfSource->shelfCount() : 0;
    for (int i = 0; i < count; ++i) {
        OrvZuMainWindowPrivate::Shelf shelf;
        shelf.title = new Orv::ElidedLabel(d->shelfRows);
        shelf.title->setObjectName(QStringLiteral("MainWindow_ShelfTitle"));
        shelf.title->setElidedMode(Qt::ElideRight);
        shelf.title->setFullText(d->shelfSource->shelfTitle(i));
        shelf.list = new OrvListView(d->shelfRows);
        shelf.list->setObjectName(QStringLiteral("MainWindow_Shelf"));
        shelf.list->setFlow(OrvListView::LeftToRight);
        shelf.list->setUniformItemSizes(true);
        shelf.list->setItemRender(d->shelfRender);
        shelf.list->setSelectionFrame(d->shelfFrame.get());
        shelf.list->setSelectionFrameOrder(OrvListView::SelectionFrameAboveItems);
        shelf.list->setHorizontalScrollMode(OrvAbstractItemView::ScrollPerItem);
        shelf.list->installEventFilter(this);
        if (QAbstractItemModel *model = d->shelfSource->shelfModel(i)) {
            shelf.list->setModel(model);
            // A shelf that gets its first items keeps a current one.
            OrvListView *list = shelf.list;
            connect(model, &QAbstractItemModel::modelReset, list, [list] { OrvZuMainWindowPrivate::ensureCurrent(list); });
            connect(model, &QAbstractItemModel::rowsInserted, list, [list] { OrvZuMainWindowPrivate::ensureCurrent(list); });
            // The row is as long as its covers.
            connect(model, &QAbstractItemModel::modelReset, this, [this] { d->relayout(); });
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { d->relayout(); });
            connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { d->relayout(); });
            OrvZuMainWindowPrivate::ensureCurrent(list);
        }
        shelf.title->show();
        shelf.list->show();
        d->shelves.append(shelf);
    }
    d->relayout();
}

int OrvZuMainWindow::vodShelfCount() const
{
    return d->shelves.size();
}

int OrvZuMainWindow::currentVodShelf() const
{
    return d->currentShelf;
}

void OrvZuMainWindow::setCurrentVodShelf(int shelf)
{
    if (d->shelves.isEmpty())
        return;
    d->currentShelf = qBound(0, shelf, int(d->shelves.size()) - 1);
    OrvListView *list = d->shelves.at(d->currentShelf).list;
    OrvZuMainWindowPrivate::ensureCurrent(list);
    list->setFocus();
    d->scrollToCurrentShelf(true);
}

QModelIndex OrvZuMainWindow::currentVodIndex() const
{
    if (d->currentShelf < 0 || d->currentShelf >= d->shelves.size())
        return QModelIndex();
    return d->shelves.at(d->currentShelf).list->currentIndex();
}

void OrvZuMainWindow::setProfileModel(QAbstractItemModel *model)
{
    if (d->profileList)
        d->profileList->setModel(model);
}

QModelIndex OrvZuMainWindow::currentProfileIndex() const
{
    return d->profileList ? d->profileList->currentIndex() : QModelIndex();
}

void OrvZuMainWindow::setCurrentProfileIndex(const QModelIndex &index)
{
    if (d->profileList)
        d->profileList->setCurrentIndex(index);
}

void OrvZuMainWindow::setUserProfileWindowVisible(bool visible)
{
    if (!d->profileWindow || visible == d->profileWindow->isVisibleTo(this))
        return;
    if (visible) {
        d->relayout();
        d->profileWindow->raise();
        d->profileWindow->show();
        if (d->profileList)
            d->profileList->setFocus();
    } else {
        d->profileWindow->hide();
        setFocus();
    }
}

void OrvZuMainWindow::setProfileName(const QString &name)
{
    d->profileName->setFullText(name);
    if (d->statusLineView)
        d->statusLineView->setUserName(name);
}

void OrvZuMainWindow::setProfileNameVisible(bool visible)
{
    d->profileNameVisible = visible;
    d->profileName->setVisible(visible && !d->statusLineView);
    if (d->statusLineView)
        d->statusLineView->setUserVisible(visible);
}

void OrvZuMainWindow::setWeatherString(const QString &text)
{
    d->weather->setText(text);
    if (d->statusLineView)
        d->statusLineView->setTemperature(text);
    d->relayout();
}

void OrvZuMainWindow::setLogotype(const QPixmap &logo)
{
    d->logoPixmap = logo;
    d->relayout();
}

void OrvZuMainWindow::updateShelfNames()
{
    for (int i = 0; i < d->shelves.size() && d->shelfSource; ++i)
        d->shelves.at(i).title->setFullText(d->shelfSource->shelfTitle(i));
}

void OrvZuMainWindow::setShelfSource(Zu::HomeShelfSource *source)
{
    d->shelfSource = source;
}

void OrvZuMainWindow::setShelfItemRender(OrvRender *render)
{
    d->shelfRender = render;
    for (const OrvZuMainWindowPrivate::Shelf &shelf : std::as_const(d->shelves))
        shelf.list->setItemRender(render);
    d->relayout();
}

OrvRender *OrvZuMainWindow::shelfItemRender() const
{
    return d->shelfRender;
}

bool OrvZuMainWindow::isScrollAnimationEnabled() const
{
    return d->scrollAnimationEnabled;
}

void OrvZuMainWindow::setScrollAnimationEnabled(bool enabled)
{
    d->scrollAnimationEnabled = enabled;
    if (!enabled && d->shelfScroll->state() == QAbstractAnimation::Running)
        d->scrollToCurrentShelf();
}

int OrvZuMainWindow::keyHintHeight() const
{
    return d->keyHintHeight;
}

void OrvZuMainWindow::setKeyHintHeight(int height)
{
    d->keyHintHeight = qMax(0, height);
    d->relayout();
}

bool OrvZuMainWindow::isUserProfileWindowVisible() const
{
    return d->profileWindow && d->profileWindow->isVisibleTo(this);
}

QWidget *OrvZuMainWindow::userProfileWindow() const
{
    return d->profileWindow;
}

OrvListView *OrvZuMainWindow::profileList() const
{
    return d->profileList;
}

QLabel *OrvZuMainWindow::logoLabel() const
{
    return d->logo;
}

QLabel *OrvZuMainWindow::profileNameLabel() const
{
    return d->profileName;
}

QLabel *OrvZuMainWindow::weatherLabel() const
{
    return d->weather;
}

QWidget *OrvZuMainWindow::statusLine() const
{
    return d->statusLine;
}

OrvListView *OrvZuMainWindow::shelfList(int shelf) const
{
    return shelf >= 0 && shelf < d->shelves.size() ? d->shelves.at(shelf).list : nullptr;
}

QLabel *OrvZuMainWindow::shelfTitleLabel(int shelf) const
{
    return shelf >= 0 && shelf < d->shelves.size() ? d->shelves.at(shelf).title : nullptr;
}

bool OrvZuMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down are never moves inside the window's one-row lists: they
    // go to the window (and past it, unused) as if the list had not used them.
    if (event->type() == QEvent::KeyPress && watched != this) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            event->ignore();
            QCoreApplication::sendEvent(this, event);
            // Sent on from here already: the list's parents do not get it again.
            event->accept();
            return true;
        }
    }
    return Zu::MainWindowView::eventFilter(watched, event);
}

void OrvZuMainWindow::keyPressEvent(QKeyEvent *event)
{
    // Up and Down move between the shelves while one of them has the focus.
    const int key = event->key();
    const int shelf = d->focusedShelf();
    if (shelf >= 0 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        const int next = shelf + (key == Qt::Key_Up ? -1 : 1);
        if (next >= 0 && next < d->shelves.size()) {
            setCurrentVodShelf(next);
            event->accept();
            return;
        }
    }
    Zu::MainWindowView::keyPressEvent(event);
}

void OrvZuMainWindow::resizeEvent(QResizeEvent *event)
{
    Zu::MainWindowView::resizeEvent(event);
    d->relayout();
}

bool OrvZuMainWindow::event(QEvent *event)
{
    // The menu and band asks for new room once the style gave its sizes.
    if (event->type() == QEvent::LayoutRequest)
        d->relayout();
    return Zu::MainWindowView::event(event);
}

void OrvZuMainWindow::changeEvent(QEvent *event)
{
    Zu::MainWindowView::changeEvent(event);
    // The styles set the fonts after construction: the top line follows them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        d->relayout();
}

#include "moc_orvzumainwindow.cpp"
#include "moc_mainmenuwindowview.cpp"
#include "moc_mainwindowview.cpp"
