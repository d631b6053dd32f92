// Binding the box to the earlier video account: the warning by what the
// account holds, the e-mail check, the binding request on the simulator and
// what each answer does to the login dialog.

#include "operations/murlaauthorization.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzuuidialogs.h"

#include "subscriptionrig.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QString WarningId = QStringLiteral("NotifyDisableAutoPaymentsNotificationId");

} // namespace

class tst_MurlaAuthorization : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<OrvZuLoginDialog> dialog;
    int bindCode = 0;

    QList<SdpSimulator::Request> bindings() const
    {
        return rig->platform.sim.requestsFor(QStringLiteral("ott/link_to_group_by_email"));
    }
    void bind(Zu::MurlaAuthorization *operation, const QString &login, const QString &password)
    {
        QVERIFY(QMetaObject::invokeMethod(operation, "bind", Q_ARG(QString, login), Q_ARG(QString, password)));
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        rig->platform.routes.services.clear();
        rig->platform.routes.states.clear();
        rig->platform.routes.add(100, QStringLiteral("CHANNELPACKAGE"),
                                 {{QStringLiteral("price"), QStringLiteral("10000")}, {QStringLiteral("name"), QStringLiteral("Kino")}});
        rig->platform.routes.setState(100, 1, rig->platform.routes.now - 100, rig->platform.routes.now + 86400,
                                      {{QStringLiteral("autopaymentsEnabled"), QStringLiteral("true")}});
        rig->platform.routes.add(101, QStringLiteral("CHANNELPACKAGE"), {{QStringLiteral("price"), QStringLiteral("500")}});
        QVERIFY(rig->start());
        rig->client()->setDeviceType(Sdp::OttSetTopBox);
        rig->client()->account().murlaLogin.clear();
        bindCode = 0;
        rig->platform.sim.setHandler(QStringLiteral("ott/link_to_group_by_email"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = bindCode ? SdpSimulator::errorAnswer(bindCode, QStringLiteral("refused: %1 & %2"))
                                     : SdpSimulator::okAnswer({});
            return response;
        });
        dialog.reset(new OrvZuLoginDialog);
        OrvZuUIDialogs::s_loginDialog = dialog.get();
        dialog->show();
    }
    void cleanup()
    {
        OrvZuUIDialogs::s_loginDialog = nullptr;
        dialog.reset();
        rig.reset();
        OrvSDPAPI::setDeviceType(Sdp::SetTopBox);
    }

    void logins_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "user@mail.ru" << true;
        QTest::newRow("no full stop after the at sign") << "user@mailru" << false;
        QTest::newRow("nothing before the at sign") << "@mail.ru" << false;
        QTest::newRow("nothing after the full stop") << "user@mail." << false;
        QTest::newRow("no at sign") << "user.mail.ru" << false;
        QTest::newRow("a line break at the end") << "user@mail.ru\n" << false;
        QTest::newRow("Cyrillic") << QStringLiteral("почта@сайт.рф") << true;
    }
    void logins()
    {
        QFETCH(QString, login);
        QFETCH(bool, valid);
        QCOMPARE(Zu::MurlaAuthorization::isValidLogin(login), valid);
        Zu::MurlaAuthorization operation(rig->client());
        bind(&operation, login, QStringLiteral("secret"));
        QTRY_COMPARE(bindings().size(), valid ? 1 : 0);
        if (!valid)
            QCOMPARE(dialog->headerText(), QStringLiteral("INVALID_EMAIL"));
    }

    // What the account holds chooses the warning, or none.
    void warning_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<bool>("autoPayments");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing: the dialog at once") << false << false << QString();
        QTest::newRow("a held card") << true << false << "DELETE_CARD";
        QTest::newRow("automatic payments") << false << true << "DISABLE_AUTO_PAYMENTS_\nKino - 100_RUB.ONCE_IN1_MONTH(S)";
    }
    void warning()
    {
        QFETCH(bool, card);
        QFETCH(bool, autoPayments);
        QFETCH(QString, text);
        if (card)
            rig->cards.holdCard();
        if (!autoPayments) {
            rig->platform.routes.setState(100, 1, rig->platform.routes.now - 100, rig->platform.routes.now + 86400);
            QSignalSpy changed(rig->platform.services(), &OrvSdpServiceControl::servicesChanged);
            rig->platform.services()->reloadServiceStates();
            QVERIFY(changed.wait(10000));
        }
        Zu::MurlaAuthorization operation(rig->client());
        // The dialog runs modally: the user leaves it.
        QTimer::singleShot(0, dialog.get(), &QDialog::reject);
        operation.run();
        const OrvNotificationPtr shown = rig->operations->find(WarningId);
        QCOMPARE(shown ? shown->text() : QString(), text);
        if (shown)
            QCOMPARE(rig->operations->actionTexts(WarningId), (QStringList{"AUTHORIZE*", "CANCEL"}));
        else
            QCOMPARE(dialog->headerText(), QStringLiteral("HEADER"));
    }

    // The answers: bound, the two codes that keep the dialog, any other.
    void answers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("bound") << 0 << true << false << QStringList{};
        QTest::newRow("10206 keeps the dialog") << 10206 << false << true << QStringList{};
        QTest::newRow("10011 keeps the dialog") << 10011 << false << true << QStringList{};
        QTest::newRow("any other code")
            << 500 << false << false << QStringList{"|OTHER_ERROR|OTHER_ERROR_TEXT_user@mail.ru_500_refused: %1 & %2"};
    }
    void answers()
    {
        QFETCH(int, code);
        QFETCH(bool, bound);
        QFETCH(bool, dialogOpen);
        QFETCH(QStringList, queued);
        bindCode = code;
        rig->cards.holdCard();
        Zu::MurlaAuthorization operation(rig->client());
        operation.setRebootEnabled(false);
        QSignalSpy success(&operation, &Zu::OperationBase::success);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        bind(&operation, QStringLiteral("user@mail.ru"), QStringLiteral("pa&ss word"));
        QTRY_COMPARE(busy.size(), 2);
        QCOMPARE(success.size(), bound ? 1 : 0);
        QCOMPARE(rig->client()->murlaLogin(), bound ? QStringLiteral("USER@MAIL.RU") : QString());
        QCOMPARE(rig->cards.hasRegisteredCard(), !bound);
        QCOMPARE(dialog->isVisible(), dialogOpen);
        if (dialogOpen)
            QCOMPARE(dialog->headerText(), QStringLiteral("refused: %1 & %2"));
        QCOMPARE(rig->queued(), queued);
        const QList<SdpSimulator::Request> sent = bindings();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("login")), QStringLiteral("user@mail.ru"));
        QCOMPARE(sent.first().item(QStringLiteral("password")), QStringLiteral("pa&ss word"));
    }

    // Disposed while the binding waits: the late answer binds nothing here.
    void disposedWhileTheBindingWaits()
    {
        QPointer<Zu::MurlaAuthorization> operation = new Zu::MurlaAuthorization(rig->client());
        QSignalSpy success(operation.data(), &Zu::OperationBase::success);
        bind(operation, QStringLiteral("user@mail.ru"), QStringLiteral("secret"));
        operation->dispose();
        QTRY_VERIFY(!operation);
        QTRY_COMPARE(bindings().size(), 1);
        QTest::qWait(50);
        QVERIFY(success.isEmpty());
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_MurlaAuthorization test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_murlaauthorization.moc"
