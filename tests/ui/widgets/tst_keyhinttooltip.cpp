// The main window's key hints: the tool tip's settings, the key pictures,
// one list replacing the last, and an empty list hiding it.
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzutooltip.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "toolkit/orvuishell.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

class tst_KeyHintToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyPictures_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("image");
        QTest::newRow("ok") << int(Qt::Key_Return) << "Ok.png";
        QTest::newRow("back") << int(Orv::Key_Back) << "Exit.png";
        QTest::newRow("up") << int(Qt::Key_Up) << "Up.png";
        QTest::newRow("down") << int(Qt::Key_Down) << "Down.png";
        QTest::newRow("left") << int(Qt::Key_Left) << "Left.png";
        QTest::newRow("right") << int(Qt::Key_Right) << "Right.png";
        QTest::newRow("rewind") << int(Qt::Key_Back) << "Rewind_on.png";
        QTest::newRow("forward") << int(Qt::Key_Forward) << "Forward_on.png";
        QTest::newRow("no picture") << int(Qt::Key_Menu) << "";
    }

    void keyPictures()
    {
        QFETCH(int, key);
        QFETCH(QString, image);
        const QString expected = image.isEmpty() ? QString() : QStringLiteral(":/style/pix/standardbuttons/") + image;
        QCOMPARE(Zu::KeyHintToolTip::keyImage(key), expected);
    }

    void settingsOfTheWindowsToolTip()
    {
        OrvConfig *config = OrvConfig::instance();
        QWidget window;
        Zu::KeyHintToolTip defaults(&window, config);
        const int ownDelay = defaults.toolTip()->showRowDelay();
        config->insert(QStringLiteral("UI"), QStringLiteral("toolTipHideDelay"), ownDelay + 250);
        Zu::KeyHintToolTip hints(&window, config);
        OrvZuToolTip *tip = hints.toolTip();
        QCOMPARE(tip->parentWidget(), &window);
        QCOMPARE(tip->objectName(), QStringLiteral("ToolTip"));
        QCOMPARE(tip->slideType(), 1);
        QCOMPARE(tip->showRowDelay(), ownDelay + 250);
        QCOMPARE(tip->backgroundRole(), QPalette::ToolTipBase);
        QVERIFY(tip->property("topmost").toBool());
        QVERIFY(tip->isHidden());
    }

    void showsTheHintsAndHidesOnEmpty()
    {
        QWidget window;
        window.resize(1280, 720);
        window.setContentsMargins(40, 40, 40, 40);
        window.show();
        Zu::KeyHintToolTip hints(&window, nullptr);
        OrvZuToolTip *tip = hints.toolTip();

        hints.show({qMakePair(int(Qt::Key_Return), QStringLiteral("Выбрать")),
                    qMakePair(int(Qt::Key_Menu), QStringLiteral("Menu"))},
                   true);
        QVERIFY(tip->isVisible());
        QVERIFY(tip->isAutoHideEnabled());
        QCOMPARE(tip->rowCount(), 1);
        // A key without a picture keeps its text, with an empty path.
        QCOMPARE(tip->rowTexts(0), (QStringList{":/style/pix/standardbuttons/Ok.png", "Выбрать", "", "Menu"}));
        // A strip along the bottom of the window.
        QCOMPARE(tip->geometry().bottom(), window.rect().bottom());
        QVERIFY(tip->width() >= window.contentsRect().width());

        // The next list replaces the last one.
        hints.show({qMakePair(int(Orv::Key_Back), QStringLiteral("Назад"))}, false);
        QVERIFY(tip->isVisible());
        QVERIFY(!tip->isAutoHideEnabled());
        QCOMPARE(tip->rowCount(), 1);
        QCOMPARE(tip->rowTexts(0), (QStringList{":/style/pix/standardbuttons/Exit.png", "Назад"}));

        // An empty list hides it and shows nothing.
        hints.show({}, true);
        QVERIFY(!tip->isVisible());
        QVERIFY(!tip->isActive());
        tip->orvShow();
        QVERIFY(!tip->isVisible());

        hints.show({qMakePair(int(Qt::Key_Up), QStringLiteral("Профиль"))}, true);
        QVERIFY(tip->isVisible());
        hints.hide();
        QVERIFY(!tip->isVisible());
    }
};

QTEST_MAIN(tst_KeyHintToolTip)
#include "tst_keyhinttooltip.moc"
