#ifndef ORVZULOGINDIALOG_H
#define ORVZULOGINDIALOG_H

#include "infrastructure/loaders/orvcallback.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtWidgets/QDialog>

class QLabel;
class OrvButtonBox;
class OrvLineEdit;

// The shared login dialog: a header, a login field, a masked password
// field and a row of standard buttons (ACCEPT and CANCEL unless set). A
// confirming button (Ok, ACCEPT, CONTINUE, or Return in the password
// field) hands the login and the password to the confirm callback and
// leaves the dialog open: the receiver closes it with accept() once the
// login worked. Any other button, Home and Back reject, the keys only
// while reject keys are enabled. Up and Down walk the fields and the row.
class OrvZuLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OrvZuLoginDialog(QWidget *parent = nullptr);
    ~OrvZuLoginDialog() override;

    void setHeaderText(const QString &text);
    QString headerText() const;
    void setLoginLabelText(const QString &text);
    void setPasswordLabelText(const QString &text);
    void setRejectKeysEnabled(bool enabled);
    bool rejectKeysEnabled() const;
    void setActionButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    // The slot gets (QString login, QString password).
    void setConfirmCallback(const OrvCallback &callback);

    QString login() const;
    OrvLineEdit *loginEdit() const;
    OrvLineEdit *passwordEdit() const;
    OrvButtonBox *buttonBox() const;

    static constexpr int MaxFieldLength = 256;

public Q_SLOTS:
    // Empties both fields and focuses the login field.
    void reset();
    void clearPassword();

Q_SIGNALS:
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void confirm();
    void onButtonPressed(int id);

    QLabel *m_header;
    QLabel *m_loginLabel;
    QLabel *m_passwordLabel;
    OrvLineEdit *m_login;
    OrvLineEdit *m_password;
    OrvButtonBox *m_buttons;
    OrvCallback m_callback;
    bool m_rejectKeys = true;
};

#endif // ORVZULOGINDIALOG_H
