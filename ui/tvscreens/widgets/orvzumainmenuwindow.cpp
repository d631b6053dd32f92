#include "tvscreens/widgets/orvzumainmenuwindow.h"

#include "catalogue/menulayouts.h"
#include "catalogue/servicelayouts.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/orvzumainmenuitemlayout.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QParallelAnimationGroup>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

namespace {

const int ModeAnimationDuration = 400;
const int StripScrollDuration = 400;
const int MenuUpdateRectAdjustment = 4;

// Set at the first mode change of any main menu window in the process.
bool s_bootTimeReported = false;

// An unset or negative length takes no room.
int mainMenuWindowLength(int length)
{
    return qMax(0, length);
}

} // namespace

class OrvZuMainMenuWindowPrivate
{
public:
    explicit OrvZuMainMenuWindowPrivate(OrvZuMainMenuWindow *owner) : window(owner) { }

    // Rectangles of the strips, by the heights of the band and the menu.
    QRect promoRect(int height) const;
    QRect mainMenuRect(int promoHeight, int menuHeight) const;
    QRect inactiveMenuRect() const;
    QRect selectedMenuRect() const;
    QRect inactivePromoRect() const;
    QRect selectedPromoRect() const;

    void relayout();
    // Stops a running mode change; the current mode's geometry follows.
    void stopAnimation();
    void focusAndReport();
    void initAnimation();
    QAbstractAnimation *stripAnimation(OrvCenteredItemView *view, const QRect &fromRect, const QRect &toRect,
                                       const QSize &fromSize, const QSize &toSize);

    OrvZuMainMenuWindow *window;
    OrvCenteredItemView *mainMenu = nullptr;
    OrvZuMainMenuItemLayout *mainMenuLayout = nullptr;
    QLabel *itemName = nullptr;
    OrvCenteredItemView *promo = nullptr;
    OrvZuMainMenuWindow::Mode mode = OrvZuMainMenuWindow::NothingFocused;
    int previousMode = OrvZuMainMenuWindow::NothingFocused;
    QSize itemSize;
    QSize selectedItemSize;
    QSize promoItemSize;
    QSize promoSelectedItemSize;
    int menuAndPromoSpacing = 0;
    bool animationEnabled = false;
    int animationDuration = ModeAnimationDuration;
    QParallelAnimationGroup animation;
};

QRect OrvZuMainMenuWindowPrivate::promoRect(int height) const
{
    const QRect r = window->contentsRect();
    const int h = mainMenuWindowLength(height);
    // Whole pictures only, the current one in the middle: the band is as wide
    // as the most neighbours on both sides that fit, none cut at an edge.
    int width = r.width();
    const int unit = promoItemSize.width() + qMax(0, promo->spacing());
    const int current = height == promoSelectedItemSize.height() ? promoSelectedItemSize.width() : promoItemSize.width();
    const int middle = current + qMax(0, promo->spacing());
    if (promoItemSize.width() > 0 && middle <= r.width()) {
        const int pairs = (r.width() - middle) / (2 * unit);
        width = middle + 2 * pairs * unit;
    }
    return QRect(r.left() + (r.width() - width) / 2, r.bottom() - h, width, h);
}

QRect OrvZuMainMenuWindowPrivate::mainMenuRect(int promoHeight, int menuHeight) const
{
    const QRect r = window->contentsRect();
    const int b = mainMenuWindowLength(menuHeight);
    const int y = r.bottom() - mainMenuWindowLength(promoHeight) - mainMenuWindowLength(menuAndPromoSpacing);
    return QRect(r.left(), y - b, r.width(), b);
}

QRect OrvZuMainMenuWindowPrivate::inactiveMenuRect() const
{
    return mainMenuRect(promoSelectedItemSize.height(), itemSize.height());
}

QRect OrvZuMainMenuWindowPrivate::selectedMenuRect() const
{
    return mainMenuRect(promoItemSize.height(), selectedItemSize.height());
}

QRect OrvZuMainMenuWindowPrivate::inactivePromoRect() const
{
    return promoRect(promoItemSize.height());
}

QRect OrvZuMainMenuWindowPrivate::selectedPromoRect() const
{
    return promoRect(promoSelectedItemSize.height());
}

void OrvZuMainMenuWindowPrivate::relayout()
{
    const bool menuActive = mode == OrvZuMainMenuWindow::MainMenuFocused;
    const bool promoActive = mode == OrvZuMainMenuWindow::PromoFocused;
    // The item layouts do not repaint by themselves.
    mainMenu->setSelectedItemSize(menuActive ? selectedItemSize : itemSize);
    mainMenu->setGeometry(menuActive ? selectedMenuRect() : inactiveMenuRect());
    mainMenu->update();
    promo->setSelectedItemSize(promoActive ? promoSelectedItemSize : promoItemSize);
    promo->setGeometry(promoActive ? selectedPromoRect() : inactivePromoRect());
    promo->update();
    // Under the menu as mode 0 places it, whatever the mode.
    itemName->resize(mainMenu->width(), QFontMetrics(itemName->font()).lineSpacing());
    itemName->move(mainMenu->x(), selectedMenuRect().bottom() + 1);
}

void OrvZuMainMenuWindowPrivate::stopAnimation()
{
    if (animation.state() == QAbstractAnimation::Stopped)
        return;
    animation.stop();
    window->updateMenuItemNameVisibility();
}

void OrvZuMainMenuWindowPrivate::focusAndReport()
{
    QWidget *target = nullptr;
    if (mode == OrvZuMainMenuWindow::MainMenuFocused)
        target = mainMenu;
    else if (mode == OrvZuMainMenuWindow::PromoFocused)
        target = promo;

    OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance();
    if (!s_bootTimeReported) {
        s_bootTimeReported = true;
        if (statistics)
            statistics->logBootTime(orv_currentDateTime());
    }
    if (mode == OrvZuMainMenuWindow::MainMenuFocused && previousMode != OrvZuMainMenuWindow::PromoFocused && statistics)
        statistics->logMenuOpened(QStringLiteral("MainMenu"), orv_currentDateTime());

    if (!target)
        return;
    // The home screen is no sub-window of its own: its strips take the
    // focus directly, as its shelves and profile list do.
    setFocusInOwnWindow(target);
}

QAbstractAnimation *OrvZuMainMenuWindowPrivate::stripAnimation(OrvCenteredItemView *view, const QRect &fromRect,
                                                               const QRect &toRect, const QSize &fromSize, const QSize &toSize)
{
    auto *group = new QParallelAnimationGroup(window);
    auto *geometry = new QPropertyAnimation(view, "geometry", window);
    geometry->setStartValue(fromRect);
    geometry->setEndValue(toRect);
    auto *size = new QPropertyAnimation(view, "selectedItemSize", window);
    size->setStartValue(fromSize);
    size->setEndValue(toSize);
    // A new item size alone repaints nothing.
    QObject::connect(size, &QVariantAnimation::valueChanged, view, qOverload<>(&QWidget::update));
    for (QPropertyAnimation *part : {geometry, size}) {
        part->setDuration(animationDuration);
        part->setEasingCurve(QEasingCurve::InOutQuad);
        group->addAnimation(part);
    }
    return group;
}

void OrvZuMainMenuWindowPrivate::initAnimation()
{
    animation.clear();
    const auto menuToSelected = [this] {
        animation.addAnimation(stripAnimation(mainMenu, inactiveMenuRect(), selectedMenuRect(), itemSize, selectedItemSize));
    };
    const auto menuToInactive = [this] {
        animation.addAnimation(stripAnimation(mainMenu, selectedMenuRect(), inactiveMenuRect(), selectedItemSize, itemSize));
    };
    const auto promoToSelected = [this] {
        animation.addAnimation(
            stripAnimation(promo, inactivePromoRect(), selectedPromoRect(), promoItemSize, promoSelectedItemSize));
    };
    const auto promoToInactive = [this] {
        animation.addAnimation(
            stripAnimation(promo, selectedPromoRect(), inactivePromoRect(), promoSelectedItemSize, promoItemSize));
    };
    switch (mode) {
    case OrvZuMainMenuWindow::MainMenuFocused:
        menuToSelected();
        if (previousMode == OrvZuMainMenuWindow::PromoFocused)
            promoToInactive();
        break;
    case OrvZuMainMenuWindow::PromoFocused:
        promoToSelected();
        if (previousMode == OrvZuMainMenuWindow::MainMenuFocused)
            menuToInactive();
        break;
    case OrvZuMainMenuWindow::NothingFocused:
        if (previousMode == OrvZuMainMenuWindow::PromoFocused)
            promoToInactive();
        // Leaving the menu shrinks it as leaving it for the band does.
        if (previousMode == OrvZuMainMenuWindow::MainMenuFocused)
            menuToInactive();
        break;
    }
}

OrvZuMainMenuWindow::OrvZuMainMenuWindow(QWidget *parent)
    : Zu::MainMenuWindowView(parent)
    , d(std::make_unique<OrvZuMainMenuWindowPrivate>(this))
{
    d->mainMenu = new OrvCenteredItemView(this);
    d->mainMenu->setObjectName(QStringLiteral("MainMenu"));
    OrvItemRender *menuRender = Renders::createRender(d->mainMenu, initMainMenuRender, QStringLiteral("MainMenuRender"));
    d->mainMenu->setItemRender(menuRender);
    menuRender->setCachingEnabled(true);
    d->mainMenuLayout = new OrvZuMainMenuItemLayout(d->mainMenu);
    d->mainMenuLayout->setAlignment(Qt::AlignCenter);
    d->mainMenu->setItemLayout(d->mainMenuLayout);
    d->mainMenu->setCyclic(false);
    d->mainMenu->setDefaultMovePositionCount(1);
    d->mainMenu->setAnimationDuration(StripScrollDuration);
    d->mainMenu->setOptimizationFlag(OrvAbstractItemView::OpaqueScroll, false);
    d->mainMenu->setMergeScrollRects(true);
    d->mainMenu->setAdjustmentForUpdateItemRect(MenuUpdateRectAdjustment);

    d->itemName = new QLabel(this);
    d->itemName->setObjectName(QStringLiteral("MainMenuItemName"));
    d->itemName->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    d->itemName->setForegroundRole(QPalette::WindowText);
    // Names come from the menu's model: never read as markup.
    d->itemName->setTextFormat(Qt::PlainText);

    d->promo = new OrvCenteredItemView(this);
    d->promo->setObjectName(QStringLiteral("PromoBand"));
    d->promo->setAutoCorrectionCurrentEnabled(false);
    OrvItemRender *promoRender = Renders::createRender(d->promo, initPromoBandRender, QStringLiteral("PromoBandRender"));
    promoRender->setAllowViewportScaling(true);
    d->promo->setItemRender(promoRender);
    d->promo->setCyclic(true);
    d->promo->setDefaultMovePositionCount(1);
    d->promo->setAnimationDuration(StripScrollDuration);
    d->promo->setMergeScrollRects(false);
    d->promo->setImageLoadingDelay(0);

    connect(d->mainMenu, &OrvAbstractItemView::currentChanged, this, &OrvZuMainMenuWindow::onMainMenuCurrentChanged);
    connect(d->promo, &OrvAbstractItemView::currentChanged, this, &Zu::MainMenuWindowView::promoCurrentIndexChanged);
    connect(&d->animation, &QAbstractAnimation::finished, this, &OrvZuMainMenuWindow::updateMenuItemNameVisibility);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

OrvZuMainMenuWindow::~OrvZuMainMenuWindow()
{
    // The animations point at the views: gone before them.
    d->animation.stop();
    d->animation.clear();
}

void OrvZuMainMenuWindow::setMainMenuModel(QAbstractItemModel *model)
{
    d->mainMenu->setModel(model);
}

void OrvZuMainMenuWindow::setPromoModel(QAbstractItemModel *model)
{
    d->promo->setModel(model);
}

QModelIndex OrvZuMainMenuWindow::currentMainMenuIndex() const
{
    return d->mainMenu->currentIndex();
}

void OrvZuMainMenuWindow::setCurrentIndexToMainMenu(const QModelIndex &index)
{
    d->mainMenu->setCurrentIndex(index);
}

QModelIndex OrvZuMainMenuWindow::currentPromoIndex() const
{
    return d->promo->currentIndex();
}

void OrvZuMainMenuWindow::setCurrentPromoIndex(const QModelIndex &index)
{
    d->promo->setCurrentIndex(index);
}

Zu::MainMenuWindowView::Mode OrvZuMainMenuWindow::mode() const
{
    return d->mode;
}

void OrvZuMainMenuWindow::setMode(Mode mode)
{
    if (mode != MainMenuFocused && mode != PromoFocused && mode != NothingFocused) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "OrvZuMainMenuWindow:"
                                                    << "unknown mode ignored:" << int(mode);
        return;
    }
    d->previousMode = d->mode;
    d->mode = mode;
    d->focusAndReport();
    // From mode 2 only the band's rise animates; the same mode again has
    // nothing to animate (it would start from the other mode's geometry).
    const bool animates = !(d->previousMode == NothingFocused && mode != PromoFocused) && d->previousMode != int(mode);
    d->animation.stop();
    if (d->animationEnabled && animates && isVisible()) {
        d->itemName->hide();
        d->initAnimation();
        d->animation.start(QAbstractAnimation::KeepWhenStopped);
    } else {
        d->relayout();
        updateMenuItemNameVisibility();
    }
}

bool OrvZuMainMenuWindow::animationEnabled() const
{
    return d->animationEnabled;
}

void OrvZuMainMenuWindow::setAnimationEnabled(bool enabled)
{
    d->animationEnabled = enabled;
}

QSize OrvZuMainMenuWindow::itemSize() const
{
    return d->itemSize;
}

void OrvZuMainMenuWindow::setItemSize(const QSize &size)
{
    d->itemSize = size;
    d->mainMenu->setItemSize(size);
    updateGeometry();
}

QSize OrvZuMainMenuWindow::selectedItemSize() const
{
    return d->selectedItemSize;
}

void OrvZuMainMenuWindow::setSelectedItemSize(const QSize &size)
{
    d->selectedItemSize = size;
    updateGeometry();
}

QSize OrvZuMainMenuWindow::promoItemSize() const
{
    return d->promoItemSize;
}

void OrvZuMainMenuWindow::setPromoItemSize(const QSize &size)
{
    d->promoItemSize = size;
    d->promo->setItemSize(size);
    updateGeometry();
}

QSize OrvZuMainMenuWindow::promoSelectedItemSize() const
{
    return d->promoSelectedItemSize;
}

void OrvZuMainMenuWindow::setPromoSelectedItemSize(const QSize &size)
{
    d->promoSelectedItemSize = size;
    updateGeometry();
}

int OrvZuMainMenuWindow::itemSpacing() const
{
    return d->mainMenuLayout->spacing();
}

void OrvZuMainMenuWindow::setItemSpacing(int spacing)
{
    d->mainMenuLayout->setSpacing(spacing);
}

int OrvZuMainMenuWindow::mainMenuMargin() const
{
    return d->mainMenuLayout->margin();
}

void OrvZuMainMenuWindow::setMainMenuMargin(int margin)
{
    d->mainMenuLayout->setMargin(margin);
}

int OrvZuMainMenuWindow::menuAndPromoSpacing() const
{
    return d->menuAndPromoSpacing;
}

void OrvZuMainMenuWindow::setMenuAndPromoSpacing(int spacing)
{
    d->menuAndPromoSpacing = spacing;
    updateGeometry();
}

QSize OrvZuMainMenuWindow::minimumSizeHint() const
{
    const int width = parentWidget() ? parentWidget()->contentsRect().width() : this->width();
    const int height = mainMenuWindowLength(d->selectedItemSize.height()) + mainMenuWindowLength(d->menuAndPromoSpacing)
                       + mainMenuWindowLength(d->promoItemSize.height());
    return QSize(width, height);
}

QSize OrvZuMainMenuWindow::sizeHint() const
{
    return minimumSizeHint();
}

OrvCenteredItemView *OrvZuMainMenuWindow::mainMenuView() const
{
    return d->mainMenu;
}

OrvCenteredItemView *OrvZuMainMenuWindow::promoView() const
{
    return d->promo;
}

QLabel *OrvZuMainMenuWindow::itemNameLabel() const
{
    return d->itemName;
}

bool OrvZuMainMenuWindow::isAnimating() const
{
    return d->animation.state() == QAbstractAnimation::Running;
}

void OrvZuMainMenuWindow::setModeAnimationDurationForTest(int milliseconds)
{
    d->animationDuration = qMax(1, milliseconds);
}

void OrvZuMainMenuWindow::resetBootTimeReportForTest()
{
    s_bootTimeReported = false;
}

void OrvZuMainMenuWindow::updateMenuItemNameVisibility()
{
    d->itemName->setVisible(d->mode == MainMenuFocused);
}

void OrvZuMainMenuWindow::onMainMenuCurrentChanged(const QModelIndex &index)
{
    d->itemName->setText(index.model() ? index.data(Qt::DisplayRole).toString() : QString());
}

void OrvZuMainMenuWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent) {
        d->stopAnimation();
        d->relayout();
    }
    Zu::MainMenuWindowView::customEvent(event);
}

void OrvZuMainMenuWindow::resizeEvent(QResizeEvent *event)
{
    Zu::MainMenuWindowView::resizeEvent(event);
    d->stopAnimation();
    d->relayout();
}

void OrvZuMainMenuWindow::changeEvent(QEvent *event)
{
    Zu::MainMenuWindowView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        onMainMenuCurrentChanged(d->mainMenu->currentIndex());
}

#include "moc_orvzumainmenuwindow.cpp"
