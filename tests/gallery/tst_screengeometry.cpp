#include "screengeometry.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

// The geometry check judges what the viewer sees: a text under a panel
// that paints opaquely over it does not meet the panel's own texts; one
// seen through or beside the panel does.
class tst_ScreenGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsUnderAPanel_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("filled background") << QStringLiteral("fill") << false;
        QTest::newRow("style sheet background") << QStringLiteral("background: #202020;") << false;
        QTest::newRow("see-through style sheet") << QStringLiteral("background: rgba(32, 32, 32, 128);") << true;
        QTest::newRow("no background") << QString() << true;
    }
    void textsUnderAPanel()
    {
        QFETCH(QString, cover);
        QFETCH(bool, overlap);
        QWidget screen;
        screen.resize(1280, 720);
        auto *under = new QLabel(QStringLiteral("Строка списка под диалогом"), &screen);
        under->setGeometry(100, 100, 1000, 60);
        auto *panel = new QWidget(&screen);
        panel->setGeometry(200, 80, 600, 300);
        if (cover == QStringLiteral("fill")) {
            panel->setAutoFillBackground(true);
        } else if (!cover.isEmpty()) {
            panel->setAttribute(Qt::WA_StyledBackground);
            panel->setStyleSheet(cover);
        }
        auto *over = new QLabel(QStringLiteral("Заголовок диалога"), panel);
        over->setGeometry(20, 30, 560, 40);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QStringList faults = ScreenGeometry::overlappingTexts(&screen);
        QCOMPARE(!faults.isEmpty(), overlap);
        // The texts are inside the safe area either way.
        QVERIFY2(ScreenGeometry::outsideSafeArea(&screen).isEmpty(),
                 qPrintable(ScreenGeometry::outsideSafeArea(&screen).join('\n')));
    }

    // A panel's edge over a text does not hide the part of it outside.
    void textBesideAPanelStillMeetsIt()
    {
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new QWidget(&screen);
        panel->setGeometry(200, 80, 600, 300);
        panel->setAutoFillBackground(true);
        auto *over = new QLabel(QStringLiteral("Заголовок диалога, длинный"), panel);
        over->setGeometry(20, 30, 560, 40);
        // Drawn after the panel: on top of it, not under.
        auto *after = new QLabel(QStringLiteral("Подпись поверх"), &screen);
        after->setGeometry(300, 100, 400, 40);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(ScreenGeometry::overlappingTexts(&screen).size(), 1);
    }
};

QTEST_MAIN(tst_ScreenGeometry)
#include "tst_screengeometry.moc"
