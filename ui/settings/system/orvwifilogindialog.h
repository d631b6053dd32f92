#ifndef ORVWIFILOGINDIALOG_H
#define ORVWIFILOGINDIALOG_H

#include <QtWidgets/QDialog>

#include <memory>

class OrvButtonBox;
class OrvCircleHourglass;
class OrvLineEdit;
class OrvWiFiLoginDialogPrivate;
class OrvZuComboBox;
class QLabel;
class QModelIndex;

// The modal dialog of one Wi-Fi network: the user types or confirms its
// credentials and asks to join it, or forgets a stored network. It reads
// the network from a row of the Wi-Fi list model and only emits what the
// user asked for; its owner joins, and accepts the dialog once a join
// succeeded. GUI thread only.
class OrvWiFiLoginDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
public:
    // Wi-Fi list roles the dialog reads.
    enum Role {
        PasswordRole = 38,
        HiddenRole = 39,
        ConfiguredRole = 40
    };

    explicit OrvWiFiLoginDialog(QWidget *parent = nullptr);
    ~OrvWiFiLoginDialog() override;

    // Prepares the dialog for the network of the row; an invalid index
    // changes nothing.
    void setWiFiModelIndex(const QModelIndex &index);
    // Hides the hourglass and clears both fields.
    void reset();
    void clearPassword();
    void setHeaderText(const QString &text);
    void setLoginLabelText(const QString &text);
    void setPasswordLabelText(const QString &text);
    void setLogin(const QString &login);
    // While enabled the connect button is disabled and the hourglass shows.
    void setApplyHourglassEnabled(bool enabled);

    int contentsSpacing() const;
    void setContentsSpacing(int spacing);

    // The shown network is stored on the device.
    bool isConfigured() const;
    QString headerText() const;
    // The header the dialog opens with: the network's name, or a generic
    // title for a hidden network.
    QString networkTitle() const;
    // The style's width; as tall as the shown rows and buttons need.
    QSize sizeHint() const override;
    QLabel *infoLabel() const;
    OrvLineEdit *loginEdit() const;
    OrvLineEdit *passwordEdit() const;
    OrvZuComboBox *authenticationBox() const;
    OrvButtonBox *buttonBox() const;
    OrvCircleHourglass *hourglass() const;

public Q_SLOTS:
    void onButtonPressed(int button);

Q_SIGNALS:
    void authorizationWifiRequired(const QString &login, const QString &password, int authType);
    void connectToWifiClicked();
    void forgetButtonClicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(OrvWiFiLoginDialog)
    std::unique_ptr<OrvWiFiLoginDialogPrivate> d;
};

#endif // ORVWIFILOGINDIALOG_H
