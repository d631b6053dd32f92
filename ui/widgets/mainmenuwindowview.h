#ifndef MAINMENUWINDOWVIEW_H
#define MAINMENUWINDOWVIEW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QAbstractItemModel;

namespace Zu {

// The home screen's widget holding the main menu row and the promo band,
// as the main window module drives it.
class MainMenuWindowView : public QWidget
{
    Q_OBJECT
public:
    enum Mode {
        MainMenuFocused = 0,
        PromoFocused = 1,
        NothingFocused = 2
    };

    using QWidget::QWidget;

    virtual void setMode(Mode mode) = 0;
    virtual void setMainMenuModel(QAbstractItemModel *model) = 0;
    virtual void setPromoModel(QAbstractItemModel *model) = 0;
    virtual QModelIndex currentMainMenuIndex() const = 0;
    virtual QModelIndex currentPromoIndex() const = 0;
    virtual void setCurrentPromoIndex(const QModelIndex &index) = 0;
    virtual void setCurrentIndexToMainMenu(const QModelIndex &index) = 0;

Q_SIGNALS:
    // The user moved in the promo band.
    void promoCurrentIndexChanged();
};

} // namespace Zu

#endif // MAINMENUWINDOWVIEW_H
