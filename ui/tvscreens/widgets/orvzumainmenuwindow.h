#ifndef ORVZUMAINMENUWINDOW_H
#define ORVZUMAINMENUWINDOW_H

#include "widgets/mainmenuwindowview.h"

#include <QtCore/QSize>

#include <memory>

class OrvCenteredItemView;
class OrvZuMainMenuWindowPrivate;
class QLabel;

// The lower band of the home screen: the main menu strip ("MainMenu") over
// the cyclic promo band ("PromoBand"), with the current menu item's name
// ("MainMenuItemName") written in the gap between them while the menu is
// active. The mode says which strip is active, that is enlarged and
// focused: 0 the menu, 1 the band, 2 neither (the initial mode). A mode
// change moves and resizes both strips, animated when "animationEnabled"
// is on and the window is shown.
//
// Both strips are anchored to the bottom of the contents rectangle: the
// band's last row one above it, the menu "menuAndPromoSpacing" rows over
// the band. The sizes come from the style; none of the setters lays the
// window out: new values reach the strips at the next resize, style event
// or mode change. The first mode change of the process reports the boot
// time to the statistics, and mode 0 reports a menu opening unless it is
// entered from mode 1.
class OrvZuMainMenuWindow : public Zu::MainMenuWindowView
{
    Q_OBJECT
    Q_PROPERTY(bool animationEnabled READ animationEnabled WRITE setAnimationEnabled)
    Q_PROPERTY(QSize itemSize READ itemSize WRITE setItemSize)
    Q_PROPERTY(QSize selectedItemSize READ selectedItemSize WRITE setSelectedItemSize)
    Q_PROPERTY(QSize promoItemSize READ promoItemSize WRITE setPromoItemSize)
    Q_PROPERTY(QSize promoSelectedItemSize READ promoSelectedItemSize WRITE setPromoSelectedItemSize)
    Q_PROPERTY(int itemSpacing READ itemSpacing WRITE setItemSpacing)
    Q_PROPERTY(int mainMenuMargin READ mainMenuMargin WRITE setMainMenuMargin)
    Q_PROPERTY(int menuAndPromoSpacing READ menuAndPromoSpacing WRITE setMenuAndPromoSpacing)
public:
    explicit OrvZuMainMenuWindow(QWidget *parent = nullptr);
    ~OrvZuMainMenuWindow() override;

    void setMainMenuModel(QAbstractItemModel *model) override;
    void setPromoModel(QAbstractItemModel *model) override;
    QModelIndex currentMainMenuIndex() const override;
    void setCurrentIndexToMainMenu(const QModelIndex &index) override;
    QModelIndex currentPromoIndex() const override;
    void setCurrentPromoIndex(const QModelIndex &index) override;

    Mode mode() const;
    void setMode(Mode mode) override;

    bool animationEnabled() const;
    void setAnimationEnabled(bool enabled);
    QSize itemSize() const;
    void setItemSize(const QSize &size);
    QSize selectedItemSize() const;
    void setSelectedItemSize(const QSize &size);
    QSize promoItemSize() const;
    void setPromoItemSize(const QSize &size);
    QSize promoSelectedItemSize() const;
    void setPromoSelectedItemSize(const QSize &size);
    int itemSpacing() const;
    void setItemSpacing(int spacing);
    int mainMenuMargin() const;
    void setMainMenuMargin(int margin);
    int menuAndPromoSpacing() const;
    void setMenuAndPromoSpacing(int spacing);

    // Height: the selected menu item, the spacing and a promo tile; width:
    // the parent's contents (the window's own without a parent).
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    OrvCenteredItemView *mainMenuView() const;
    OrvCenteredItemView *promoView() const;
    QLabel *itemNameLabel() const;
    // Whether a mode-change animation is running.
    bool isAnimating() const;

    // Tests only: the mode-change animations' length (400 ms by default),
    // and the next mode change reporting the boot time again.
    void setModeAnimationDurationForTest(int milliseconds);
    static void resetBootTimeReportForTest();

private Q_SLOTS:
    void updateMenuItemNameVisibility();
    void onMainMenuCurrentChanged(const QModelIndex &index);

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class OrvZuMainMenuWindowPrivate;
    std::unique_ptr<OrvZuMainMenuWindowPrivate> d;
};

#endif // ORVZUMAINMENUWINDOW_H
