#ifndef ORVZUUIDIALOGS_H
#define ORVZUUIDIALOGS_H

#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;
class FacebookDialog;
class OrvCallback;
class OrvZuCountdownDialog;
class OrvZuLoginDialog;
class OrvZuPinDialog;

// The shared dialogs of the program, made once with the main window as
// parent: the PIN dialog (installed as the PIN prompt), the social
// network's dialog, the login dialog, the 30 s restart countdown (its end
// and its REBOOT button restart the program) and the 10 s remote-control
// countdown. Every PIN question goes through OrvPinCheck, which compares;
// the dialogs never see the right PIN. Without dialogs every exec answers
// 0 (false). GUI thread only.
class OrvZuUIDialogs
{
public:
    // Makes the dialogs that do not exist (yet or any more) with the
    // parent and translates them; true when they exist afterwards.
    static bool createDialogs(QWidget *parent);

    // 1 when the right PIN was entered, 0 otherwise (also when refused).
    // The header is followed by the "DEFAULT_PIN" hint.
    static int execPinDialog(const QString &pin);
    static int execPinDialog(const QString &pin, const QString &header);
    static bool confirmCurrentProfilePin();
    static bool confirmCurrentProfilePin(const QString &header);
    // Under the usual header, the purpose (what is bought, for how much)
    // above the hint; the plain prompt when the purpose is empty.
    static bool confirmCurrentProfilePinFor(const QString &purpose);
    static void rejectPinDialogIfVisible();

    // The dialog's result; the callback gets every confirmation.
    // The login's label is the dialog's own (the account number) unless
    // the caller names what it asks for.
    static int execLoginDialog(const OrvCallback &callback, const QString &header, const QString &loginLabel = QString());
    static int execFacebookDialog(const OrvCallback &callback);

    // The restart countdown with the header and text; its end restarts.
    static void showCountdownDialog(const QString &header, const QString &text);
    static void offerRestartApp(const QString &header, const QString &text);
    // True when the user accepted within 10 s.
    static bool showRcuCountdownDialog();

    static void retranslateDialogs();
    static void notifyNotEnoughBalanceForPurchase();
    // The purchase's price and the balance that does not cover it, both in
    // kopecks, with the offer to top the account up.
    static void notifyNotEnoughBalanceForPurchase(qint64 price, qint64 balance);
    static void notifyNotEnoughBonusesForPurchase();
    // Bonus programme notices; MORE opens the bonus programme's card.
    static void offerBonusProgram();
    static void notifyInsufficientBonusesForContent(const QString &contentName);
    // A refused VOD purchase, by the platform client's last error: 11 the
    // not-enough-bonuses notice (bonus option) or the not-enough-balance
    // notice, 10 the account-blocked notice, any other code the platform's
    // error notice of the purchase.
    static void notifyErrorVodPurchase(bool bonusOption);

    static OrvZuPinDialog *pinDialog();
    static OrvZuCountdownDialog *countdownDialog();
    static OrvZuCountdownDialog *rcuCountdownDialog();

    static QPointer<OrvZuLoginDialog> s_loginDialog;
    static QPointer<FacebookDialog> s_facebookDialog;

    static constexpr int RestartCountdownSeconds = 30;
    static constexpr int RcuCountdownSeconds = 10;
};

#endif // ORVZUUIDIALOGS_H
