// The radio remote pairing screen driven by the remote object's signals.

#include "settings/system/zigbeepairingmodule.h"

#include "app/core/zigbeepairingaccess.h"
#include "sdk/orvzigbeeremote.h"
#include "settings/system/zigbeepairingwindow.h"
#include "widgets/windows/rounddigitwidget.h"

#include "memoryregistry.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <memory>

class tst_ZigbeePairingModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<QWidget> top;
    std::unique_ptr<Zu::ZigbeePairingModule> module;

    OrvZigbeeRemote *remote() const { return OrvZigbeeRemote::instance(); }
    Zu::ZigbeePairingWindow *window() const { return module->window(); }

    // Which digits look matched, left to right; empty when a digit's
    // picture and colour disagree.
    QList<bool> matched() const
    {
        QList<bool> result;
        for (int i = 0; i < 3; ++i) {
            const Zu::RoundDigitWidget *digit = window()->digitWidget(i);
            const bool lit = digit->imagePath() == QLatin1String(Zu::ZigbeePairingWindow::MatchedDigitImage);
            const bool plain = digit->imagePath() == QLatin1String(Zu::ZigbeePairingWindow::PlainDigitImage);
            const QColor colour = window()->palette().color(lit ? QPalette::Text : QPalette::WindowText);
            if (lit == plain || digit->color() != colour)
                return {};
            result << lit;
        }
        return result;
    }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        top.reset(new QWidget);
        top->resize(1280, 720);
        QPalette palette = top->palette();
        palette.setColor(QPalette::Text, Qt::green);
        palette.setColor(QPalette::WindowText, Qt::white);
        top->setPalette(palette);
        module.reset(new Zu::ZigbeePairingModule);
        module->initView(top.get());
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    }
    void cleanup()
    {
        module.reset();
        top.reset();
        registry.reset();
    }

    // The controller hands the keys through the seam; the window shows
    // them with its named layouts.
    void keysThroughTheSeam()
    {
        QCOMPARE(Zu::ZigbeePairingAccess::instance(), static_cast<Zu::ZigbeePairingAccess *>(module.get()));
        QCOMPARE(module->expectedKeys(), (QVector<int>{-1, -1, -1}));
        QVERIFY(module->blackoutEnabled());
        Zu::ZigbeePairingAccess::instance()->setInitialKeys(5, 3, 0);
        module->activate();
        QCOMPARE(module->view(), window());
        QCOMPARE(int(window()->windowType()), int(Qt::SubWindow));
        QCOMPARE(window()->header(), QStringLiteral("REMOTE_KEYS_HEADER_MSG"));
        QCOMPARE(window()->description(), QStringLiteral("REMOTE_KEYS_INPUT_MSG"));
        QCOMPARE(window()->headerLabel()->objectName(), QStringLiteral("ZigbeePairingWindow_HeaderLabel"));
        QVERIFY(window()->findChild<QVBoxLayout *>(QStringLiteral("ZigbeePairingWindow_Layout")));
        QVERIFY(window()->findChild<QHBoxLayout *>(QStringLiteral("ZigbeePairingWindow_KeyLayout")));
        QCOMPARE((QStringList{window()->digitWidget(0)->text(), window()->digitWidget(1)->text(),
                              window()->digitWidget(2)->text()}),
                 (QStringList{"5", "3", "0"}));
        QCOMPARE(matched(), (QList<bool>{false, false, false}));

        window()->setDigitOffset(-4);
        QFont font = window()->font();
        font.setPixelSize(41);
        window()->setDigitFont(font);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(window()->digitWidget(i)->offset(), -4);
            QCOMPARE(window()->digitWidget(i)->font().pixelSize(), 41);
        }

        module.reset();
        QVERIFY(!Zu::ZigbeePairingAccess::instance());
    }

    // The first count digits light up, whichever positions matched.
    void matches_data()
    {
        QTest::addColumn<QVector<int>>("received");
        QTest::addColumn<QList<bool>>("lit");
        QTest::newRow("first and third match") << QVector<int>{5, 9, 3} << QList<bool>{true, true, false};
        QTest::newRow("only the last matches") << QVector<int>{1, 1, 3} << QList<bool>{true, false, false};
        QTest::newRow("all match") << QVector<int>{5, 3, 3} << QList<bool>{true, true, true};
        QTest::newRow("none match") << QVector<int>{3, 5, -1} << QList<bool>{false, false, false};
    }
    void matches()
    {
        QFETCH(QVector<int>, received);
        QFETCH(QList<bool>, lit);
        module->setInitialKeys(5, 3, 3);
        module->activate();
        Q_EMIT remote()->pairingUpdated(9, 9, 9);
        Q_EMIT remote()->pairingUpdated(received.at(0), received.at(1), received.at(2));
        QCOMPARE(matched(), lit);
    }

    // The outcome text, then exit 2500 ms later; a second outcome starts
    // the wait again.
    void outcome_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("paired") << true << QStringLiteral("REMOTE_PAIRING_OK_MSG");
        QTest::newRow("failed") << false << QStringLiteral("REMOTE_PAIRING_FAIL_MSG");
    }
    void outcome()
    {
        QFETCH(bool, ok);
        QFETCH(QString, text);
        module->setInitialKeys(1, 2, 3);
        module->activate();
        QSignalSpy exited(module.get(), &OrvApplicationModule::exit);
        Q_EMIT remote()->pairingCompleted(ok);
        QCOMPARE(window()->description(), text);
        QCOMPARE(module->closeTimer()->interval(), 2500);
        QVERIFY(module->closeTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(module->closeTimer()->remainingTime() < 1500, 10000);
        QCOMPARE(exited.size(), 0);
        Q_EMIT remote()->pairingCompleted(!ok);
        QVERIFY(module->closeTimer()->remainingTime() > 1500);
        QTRY_COMPARE_WITH_TIMEOUT(exited.size(), 1, 10000);
    }

    // Signals of the remote reach the screen only while it is active; an
    // activation stops a close timer left running.
    void onlyWhileActive()
    {
        module->setInitialKeys(1, 2, 3);
        Q_EMIT remote()->pairingUpdated(1, 2, 3);
        Q_EMIT remote()->pairingCompleted(true);
        QCOMPARE(matched(), (QList<bool>{false, false, false}));
        QVERIFY(!module->closeTimer()->isActive());

        module->activate();
        module->activate();
        Q_EMIT remote()->pairingCompleted(false);
        QVERIFY(module->closeTimer()->isActive());
        module->deactivate();
        Q_EMIT remote()->pairingUpdated(1, 2, 3);
        QCOMPARE(matched(), (QList<bool>{false, false, false}));

        module->activate();
        QVERIFY(!module->closeTimer()->isActive());
        QCOMPARE(window()->description(), QStringLiteral("REMOTE_KEYS_INPUT_MSG"));
        Q_EMIT remote()->pairingUpdated(1, 2, 3);
        QCOMPARE(matched(), (QList<bool>{true, true, true}));
    }
};

QTEST_MAIN(tst_ZigbeePairingModule)
#include "tst_zigbeepairingmodule.moc"
