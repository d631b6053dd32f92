#ifndef ORVZUNETWORKSETTINGSWIDGET_H
#define ORVZUNETWORKSETTINGSWIDGET_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvAbstractItemView;
class OrvMenuController;
class OrvMenuItem;
class OrvWiFiLoginDialog;
class OrvZuHeaderWidget;
class OrvZuNetworkSettingsWidgetPrivate;
class QAbstractItemModel;
class QModelIndex;
class QVariant;

// The view of the network settings: a header and, below it, either the
// settings menu (a menu tree shown by a menu controller) or the Wi-Fi
// networks. It owns the Wi-Fi login dialog, made on the top-level window.
// It never talks to the network itself. GUI thread only.
class OrvZuNetworkSettingsWidget : public QWidget
{
    Q_OBJECT
    // The page's size on its screen, set by the style.
    Q_PROPERTY(QSize pageSize READ pageSize WRITE setPageSize)
public:
    enum State {
        Menu = 0,
        WifiList = 1
    };

    explicit OrvZuNetworkSettingsWidget(QWidget *parent = nullptr);
    ~OrvZuNetworkSettingsWidget() override;

    // The menu shown.
    OrvMenuItem *menu() const;
    // With a valid id the submenu of root with that id, else root itself.
    void setMenu(OrvMenuItem *root, const QVariant &id);
    void setWifiListModel(QAbstractItemModel *model);
    OrvWiFiLoginDialog *wifiDialog() const;
    // Runs the dialog modally for the network of the row; its result.
    int execWifiDialog(const QModelIndex &index);
    // Sizes the Wi-Fi dialog to its content and centres it; over the Wi-Fi
    // list its edges fall on row edges, so no row shows cut in half.
    void placeWifiDialog();
    // Any other value hides both lists and moves no focus.
    void setState(State state);

    OrvAbstractItemView *menuView() const;
    OrvAbstractItemView *wifiView() const;
    OrvMenuController *menuController() const;
    OrvZuHeaderWidget *header() const;

    QSize pageSize() const;
    void setPageSize(const QSize &size);
    // The page size, never past the parent's contents; without a page
    // size, the parent's contents.
    QSize sizeHint() const override;

Q_SIGNALS:
    void wifiPointActivated(const QModelIndex &index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(OrvZuNetworkSettingsWidget)
    std::unique_ptr<OrvZuNetworkSettingsWidgetPrivate> d;
};

#endif // ORVZUNETWORKSETTINGSWIDGET_H
