#ifndef MAINWINDOWVIEW_H
#define MAINWINDOWVIEW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QAbstractItemModel;
class QPixmap;

namespace Zu {

class MainMenuWindowView;

// The home screen as the main window module drives it: the menu and promo
// widget, the VOD shelves below it, the profile selection window, the
// operator logo, the profile name and the weather.
class MainWindowView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual MainMenuWindowView *menuAndPromoWidget() const = 0;
    virtual void createVodShelves() = 0;
    virtual int vodShelfCount() const = 0;
    virtual int currentVodShelf() const = 0;
    virtual void setCurrentVodShelf(int shelf) = 0;
    // The current item of the focused shelf.
    virtual QModelIndex currentVodIndex() const = 0;
    virtual void setProfileModel(QAbstractItemModel *model) = 0;
    virtual QModelIndex currentProfileIndex() const = 0;
    virtual void setCurrentProfileIndex(const QModelIndex &index) = 0;
    virtual void setUserProfileWindowVisible(bool visible) = 0;
    virtual void setProfileName(const QString &name) = 0;
    virtual void setProfileNameVisible(bool visible) = 0;
    virtual void setWeatherString(const QString &text) = 0;
    virtual void setLogotype(const QPixmap &logo) = 0;
    // Re-reads the shelves' translated titles.
    virtual void updateShelfNames() = 0;
};

} // namespace Zu

#endif // MAINWINDOWVIEW_H
