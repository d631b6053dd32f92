#ifndef ORVZUMAINWINDOW_H
#define ORVZUMAINWINDOW_H

#include "widgets/mainwindowview.h"

#include <memory>

class OrvListView;
class OrvRender;
class OrvZuMainWindowPrivate;
class QLabel;

namespace Zu {
class HomeShelfSource;
}

// The home screen: a top line with the operator logo, the current profile's
// name, the weather and the status line; the menu-and-promo widget below
// it; the VOD shelves under that; and the profile window, covering the
// screen with the account's profiles while the user picks one.
//
// The menu-and-promo widget, the status line, the shelf source, the shelf
// render and the profile window come from the installed
// Zu::HomeScreenParts when the window is created; without them their
// places stay empty. Up and Down move
// between the shelves while one has the focus (the module above takes Up
// on the first one); Left and Right move inside the focused shelf. With
// "scrollAnimationEnabled" (off until the configurator sets it) the shelf
// area slides to the newly focused shelf instead of jumping there.
class OrvZuMainWindow : public Zu::MainWindowView
{
    Q_OBJECT
    Q_PROPERTY(bool scrollAnimationEnabled READ isScrollAnimationEnabled WRITE setScrollAnimationEnabled)
    Q_PROPERTY(int keyHintHeight READ keyHintHeight WRITE setKeyHintHeight)
public:
    explicit OrvZuMainWindow(QWidget *parent = nullptr);
    ~OrvZuMainWindow() override;

    Zu::MainMenuWindowView *menuAndPromoWidget() const override;
    void createVodShelves() override;
    int vodShelfCount() const override;
    // -1 while no shelf was chosen.
    int currentVodShelf() const override;
    // Focuses the shelf (clamped to the shelves there are).
    void setCurrentVodShelf(int shelf) override;
    QModelIndex currentVodIndex() const override;
    void setProfileModel(QAbstractItemModel *model) override;
    QModelIndex currentProfileIndex() const override;
    void setCurrentProfileIndex(const QModelIndex &index) override;
    // Showing it gives its list the focus; hiding gives the focus back.
    void setUserProfileWindowVisible(bool visible) override;
    void setProfileName(const QString &name) override;
    void setProfileNameVisible(bool visible) override;
    void setWeatherString(const QString &text) override;
    void setLogotype(const QPixmap &logo) override;
    void updateShelfNames() override;

    // Replace what the installed parts gave; both not owned. The source is
    // read by createVodShelves().
    void setShelfSource(Zu::HomeShelfSource *source);
    void setShelfItemRender(OrvRender *render);
    OrvRender *shelfItemRender() const;

    bool isScrollAnimationEnabled() const;
    void setScrollAnimationEnabled(bool enabled);

    int keyHintHeight() const;
    void setKeyHintHeight(int height);

    bool isUserProfileWindowVisible() const;
    QWidget *userProfileWindow() const;
    OrvListView *profileList() const;
    QLabel *logoLabel() const;
    QLabel *profileNameLabel() const;
    QLabel *weatherLabel() const;
    QWidget *statusLine() const;
    // The shelves' rows and titles, top first.
    OrvListView *shelfList(int shelf) const;
    QLabel *shelfTitleLabel(int shelf) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<OrvZuMainWindowPrivate> d;
};

#endif // ORVZUMAINWINDOW_H
