#ifndef HOMESCREENPARTS_H
#define HOMESCREENPARTS_H

class OrvRender;
class QObject;
class QWidget;

namespace Zu {

class HomeShelfSource;
class MainMenuWindowView;

// What the home screen takes from the screens built above the widgets: the
// main menu row with the promo band, the status line, the VOD shelves, the
// render that draws a shelf's items and the profile choice. The program installs one; without
// it the home screen shows its logo, profile and weather only.
class HomeScreenParts
{
public:
    virtual ~HomeScreenParts() = default;

    // A child of the parent; null when there is none.
    virtual MainMenuWindowView *createMenuAndPromoWidget(QWidget *parent) = 0;
    // A child of the parent; null when there is none.
    virtual QWidget *createStatusLine(QWidget *parent) = 0;
    // Not owned; null: no shelves.
    virtual HomeShelfSource *shelfSource() = 0;
    // A child of the parent, which the style reaches through it; null: the
    // shelves draw no items.
    virtual OrvRender *createShelfItemRender(QObject *parent) = 0;
    // The profile choice: a child of the parent covering it, whose list of
    // profiles is its child OrvListView named "UserProfileListView"; null:
    // no profile choice.
    virtual QWidget *createUserProfileWindow(QWidget *parent) = 0;

    // Not owned.
    static HomeScreenParts *instance();
    static void setInstance(HomeScreenParts *parts);
};

} // namespace Zu

#endif // HOMESCREENPARTS_H
