#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/murlawindow.h"

#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QTest>

class MurlaTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Zu::MurlaWindow") == 0 && qstrcmp(source, "MURLA_AUTHORIZATION") == 0)
            return QStringLiteral("Войти в аккаунт");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class tst_MurlaWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okOnTheButtonAsksForAuthorization_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::newRow("ok") << int(Qt::Key_Return) << 1;
        QTest::newRow("right") << int(Qt::Key_Right) << 0;
        QTest::newRow("digit") << int(Qt::Key_5) << 0;
    }
    void okOnTheButtonAsksForAuthorization()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QWidget top;
        top.resize(1280, 720);
        auto *window = new Zu::MurlaWindow(&top);
        window->setProperty("custom_alignment", 132);
        QSignalSpy pressed(window, &Zu::MurlaWindow::authorizationButtonPressed);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        window->setFocus();
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        WindowKeys::press(window, key);
        QCOMPARE(pressed.count(), presses);
        QVERIFY(top.rect().contains(window->geometry()));
        QVERIFY(window->rect().contains(window->buttonBox()->geometry()));
    }

    void textsFollowTheLanguage()
    {
        Zu::MurlaWindow window;
        QCOMPARE(window.buttonBox()->buttonCaptions(), QStringList{QStringLiteral("MURLA_AUTHORIZATION")});
        MurlaTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(window.buttonBox()->buttonCaptions(), QStringList{QStringLiteral("Войти в аккаунт")});
        QCOMPARE(window.headerText(), QStringLiteral("MURLA_ACCOUNT"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(window.buttonBox()->buttonCaptions(), QStringList{QStringLiteral("MURLA_AUTHORIZATION")});
    }
};

QTEST_MAIN(tst_MurlaWindow)
#include "tst_murlawindow.moc"
