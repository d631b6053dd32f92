#include "app/applicationcontroller.h"
#include "app/authorizationfailure.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzulogindialog.h"

#include <QTest>

Q_DECLARE_METATYPE(Zu::AuthorizationFailureReaction)

// What a refused authorization does to the start chain and the login dialog.
class tst_AuthorizationFailure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reaction_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<Zu::AuthorizationFailureReaction>("reaction");
        using R = Zu::AuthorizationFailureReaction;
        QTest::newRow("not found, no dialog") << int(OrvSDP::DeviceNotFound) << false << R::ShowLoginDialog;
        QTest::newRow("not found, dialog up") << int(OrvSDP::DeviceNotFound) << true << R::AskAgainInLoginDialog;
        QTest::newRow("wrong PIN, no dialog") << int(OrvSDP::CredentialsRejected) << false << R::ShowLoginDialog;
        QTest::newRow("wrong PIN, dialog up") << int(OrvSDP::CredentialsRejected) << true << R::AskAgainInLoginDialog;
        QTest::newRow("generic failure") << int(OrvSDP::GenericFailure) << false << R::OfferReboot;
        QTest::newRow("generic failure, dialog up") << int(OrvSDP::GenericFailure) << true << R::OfferReboot;
        QTest::newRow("unknown code") << 3 << true << R::OfferReboot;
        QTest::newRow("negative code") << -1 << false << R::OfferReboot;
    }

    void reaction()
    {
        QFETCH(int, code);
        QFETCH(bool, dialogShown);
        QTEST(Zu::authorizationFailureReaction(code, dialogShown), "reaction");
    }

    // A second wrong PIN: the dialog stays up with the login, only the
    // password goes, and the header says why.
    void wrongPinKeepsTheDialog()
    {
        OrvZuLoginDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.loginEdit()->setText(QStringLiteral("account-7"));
        dialog.passwordEdit()->setText(QStringLiteral("1234"));
        dialog.setHeaderText(QStringLiteral("AUTHORIZATION_DIALOG_WAIT"));

        QCOMPARE(Zu::authorizationFailureReaction(OrvSDP::CredentialsRejected, dialog.isVisible()),
                 Zu::AuthorizationFailureReaction::AskAgainInLoginDialog);
        Zu::askAgainInLoginDialog(&dialog, QStringLiteral(" Неверный PIN"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.login(), QStringLiteral("account-7"));
        QVERIFY(dialog.passwordEdit()->text().isEmpty());
        QCOMPARE(dialog.headerText(),
                 Zu::ApplicationController::tr("AUTHORIZATION_DIALOG_INCORRECT_DATA") + QStringLiteral(" Неверный PIN"));
    }
};

QTEST_MAIN(tst_AuthorizationFailure)
#include "tst_authorizationfailure.moc"
