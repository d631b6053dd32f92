// The login and password table: captions on the left, texts aligned right
// of the wider caption, the rows apart by the vertical spacing.

#include "widgets/windows/loginpasswordinfowidget.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

class tst_LoginPasswordInfoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableGeometry_data()
    {
        QTest::addColumn<QString>("loginHeader");
        QTest::addColumn<QString>("passwordHeader");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("cyrillic") << "Логин:" << "Пароль для входа:" << "user-4711" << "Кх7#п2";
        QTest::newRow("latin, long login") << "Login:" << "Password:" << "a.very.long.login.name@example.org" << "x";
        QTest::newRow("empty texts") << "Login:" << "Password:" << "" << "";
    }
    void tableGeometry()
    {
        QFETCH(QString, loginHeader);
        QFETCH(QString, passwordHeader);
        QFETCH(QString, login);
        QFETCH(QString, password);
        Zu::LoginPasswordInfoWidget widget;
        widget.setHorizontalSpacing(16);
        widget.setVerticalSpacing(8);
        QCOMPARE(widget.horizontalSpacing(), 16);
        QCOMPARE(widget.verticalSpacing(), 8);
        widget.setLoginHeader(loginHeader);
        widget.setPasswordHeader(passwordHeader);
        widget.setLoginText(login);
        widget.setPasswordText(password);
        // The captions in the style's quiet text colour, not an outline's.
        QCOMPARE(widget.loginHeaderLabel()->foregroundRole(), QPalette::Midlight);
        QCOMPARE(widget.passwordHeaderLabel()->foregroundRole(), QPalette::Midlight);
        QCOMPARE(widget.loginLabel()->text(), login);
        QCOMPARE(widget.passwordLabel()->text(), password);

        const QSize loginCaption = widget.loginHeaderLabel()->sizeHint();
        const QSize passwordCaption = widget.passwordHeaderLabel()->sizeHint();
        const QSize loginText = widget.loginLabel()->sizeHint();
        const QSize passwordText = widget.passwordLabel()->sizeHint();
        const QSize hint = widget.sizeHint();
        // Both texts fit after the wider caption.
        QCOMPARE(hint.width(), qMax(loginCaption.width(), passwordCaption.width()) + 16
                                   + qMax(loginText.width(), passwordText.width()));
        QCOMPARE(hint.height(), loginCaption.height() + 8 + passwordCaption.height());

        widget.resize(hint);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const int x = qMax(loginCaption.width(), passwordCaption.width()) + 16;
        QCOMPARE(widget.loginHeaderLabel()->geometry(), QRect(QPoint(0, 0), loginCaption));
        QCOMPARE(widget.passwordHeaderLabel()->geometry(),
                 QRect(QPoint(0, hint.height() - passwordCaption.height()), passwordCaption));
        QCOMPARE(widget.loginLabel()->geometry(), QRect(QPoint(x, 0), loginText));
        QCOMPARE(widget.passwordLabel()->geometry(),
                 QRect(QPoint(x, hint.height() - passwordText.height()), passwordText));
        QVERIFY(widget.loginLabel()->geometry().right() < hint.width());
        QVERIFY(widget.passwordLabel()->geometry().right() < hint.width());
        // The rows do not overlap.
        QVERIFY(widget.loginLabel()->geometry().bottom() < widget.passwordLabel()->geometry().top());
    }

    // Narrower than the two columns take (a long login on a small screen):
    // each text goes under its caption, whole, none past the widget.
    void narrowTableStacks()
    {
        Zu::LoginPasswordInfoWidget widget;
        widget.setHorizontalSpacing(16);
        widget.setVerticalSpacing(8);
        widget.setLoginHeader(QStringLiteral("Логин:"));
        widget.setPasswordHeader(QStringLiteral("Пароль для входа:"));
        widget.setLoginText(QStringLiteral("a.korolyova.long.account.name@example.org"));
        widget.setPasswordText(QStringLiteral("Кх7-п2Qz"));
        const int width = widget.loginLabel()->sizeHint().width();
        QVERIFY(width < widget.sizeHint().width());
        QVERIFY(widget.hasHeightForWidth());
        QCOMPARE(widget.heightForWidth(widget.sizeHint().width()), widget.sizeHint().height());
        widget.resize(width, widget.heightForWidth(width));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.isStacked());
        const QList<QLabel *> order = {widget.loginHeaderLabel(), widget.loginLabel(), widget.passwordHeaderLabel(),
                                       widget.passwordLabel()};
        for (int i = 0; i < order.size(); ++i) {
            const QRect r = order.at(i)->geometry();
            QCOMPARE(r.left(), 0);
            QCOMPARE(r.size(), order.at(i)->sizeHint());
            QVERIFY(r.right() < width);
            if (i > 0)
                QVERIFY(order.at(i - 1)->geometry().bottom() < r.top());
        }
        QCOMPARE(widget.passwordLabel()->geometry().bottom(), widget.height() - 1);
        QCOMPARE(widget.loginLabel()->text(), QStringLiteral("a.korolyova.long.account.name@example.org"));
    }

    void negativeSpacingsCountAsNone()
    {
        Zu::LoginPasswordInfoWidget widget;
        widget.setHorizontalSpacing(-4);
        widget.setVerticalSpacing(-4);
        QCOMPARE(widget.horizontalSpacing(), 0);
        QCOMPARE(widget.verticalSpacing(), 0);
    }
};

QTEST_MAIN(tst_LoginPasswordInfoWidget)
#include "tst_loginpasswordinfowidget.moc"
