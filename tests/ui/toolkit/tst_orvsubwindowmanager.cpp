// The program's windows on a real X server with no window manager (the xcb
// platform under Xvfb): nothing but the program activates a window, so a
// shown notice or prompt must take the remote's keys itself and give them
// back when it closes. Keys go the way the remote's go: the remote-control
// handler's key path to the window it chooses.

#include "keyrecorder.h"
#include "orvrcukeyboard.h"
#include "orvrcukeytables.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzumessagedialog.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

enum class Show {
    Notice,
    Prompt
};

// What a row's keys do to the dialog: closes it with a button's id, closes
// it without one, or leave it open.
constexpr int Rejected = -1;
constexpr int StaysOpen = -2;

} // namespace

Q_DECLARE_METATYPE(Show)

class tst_OrvSubwindowManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform on an X display: CTest runs this test under xvfb-run (Debian's xvfb)");
    }

    void init()
    {
        m_root = std::make_unique<QWidget>(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
        m_root->setGeometry(0, 0, 1280, 720);
        m_menu = new KeyRecorder;
        m_menu->setParent(m_root.get());
        m_menu->setGeometry(64, 36, 400, 300);
        m_dialog = new OrvZuMessageDialog(m_root.get());
        m_dialog->setHeaderText(QStringLiteral("Notice"));
        m_dialog->addButton(0, QStringLiteral("OK"));
        m_dialog->addButton(1, QStringLiteral("More"));
        m_dialog->setCurrentButton(0);
        m_dialog->setGeometry(440, 260, 400, 200);
        OrvSubwindowManager::instance()->setRootWindow(m_root.get());
        m_root->show();
        m_menu->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(m_root.get()));
    }

    void cleanup()
    {
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        m_root.reset();
    }

    // No window manager activates the main window: the program does.
    void mainWindowTakesTheKeys()
    {
        QTRY_COMPARE(QApplication::activeWindow(), m_root.get());
        QVERIFY(m_menu->hasFocus());
        press(QStringList{QStringLiteral("ok")});
        QCOMPARE(pressedOnMenu(), QList<int>{Qt::Key_Return});
    }

    void dialogTakesTheKeys_data()
    {
        QTest::addColumn<Show>("show");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("result");

        const QStringList ok{QStringLiteral("ok")};
        const QStringList more{QStringLiteral("right"), QStringLiteral("ok")};
        const QStringList back{QStringLiteral("back")};
        const QStringList menu{QStringLiteral("menu")};
        QTest::newRow("notice, ok") << Show::Notice << ok << 0;
        QTest::newRow("notice, right ok") << Show::Notice << more << 1;
        QTest::newRow("notice, back") << Show::Notice << back << Rejected;
        QTest::newRow("notice, menu") << Show::Notice << menu << StaysOpen;
        QTest::newRow("prompt, ok") << Show::Prompt << ok << 0;
        QTest::newRow("prompt, back") << Show::Prompt << back << Rejected;
    }

    // The shown dialog becomes the active window with its buttons focused;
    // the keys reach it, not the screen behind; once it closes the main
    // window and the widget that had the focus have it again.
    void dialogTakesTheKeys()
    {
        QFETCH(Show, show);
        QFETCH(QStringList, keys);
        QFETCH(int, result);

        // As the screens do whenever they change.
        notifySubwindowOrderChanged();
        QTRY_COMPARE(QApplication::activeWindow(), m_root.get());
        QSignalSpy accepted(m_dialog.data(), &OrvZuMessageDialog::accepted);
        QSignalSpy rejected(m_dialog.data(), &QDialog::rejected);
        bool answered = false;
        // The prompt's keys come from inside its own event loop, once it has
        // the focus; a prompt that never gets it is closed after a while.
        const auto answer = [&] {
            QTRY_COMPARE(QApplication::activeWindow(), m_dialog.data());
            QTRY_VERIFY(m_dialog->buttonBox()->hasFocus());
            QCOMPARE(OrvRCUKeyboard::keyTarget(), m_dialog->windowHandle());
            press(keys);
            answered = true;
        };
        if (show == Show::Notice) {
            showWidgetWithBlackout(m_dialog);
            answer();
        } else {
            QTimer::singleShot(0, m_dialog, answer);
            QTimer::singleShot(10000, m_dialog, [this] { m_dialog->done(QDialog::Accepted); });
            const int code = execDialog(m_dialog);
            QVERIFY(answered);
            QCOMPARE(code, result == Rejected ? int(QDialog::Rejected) : int(QDialog::Accepted));
        }
        QVERIFY(answered);
        QCOMPARE(pressedOnMenu(), QList<int>());

        if (result == StaysOpen) {
            QVERIFY(m_dialog->isVisible());
            QCOMPARE(QApplication::activeWindow(), m_dialog.data());
            QVERIFY(accepted.isEmpty() && rejected.isEmpty());
            press(QStringList{QStringLiteral("back")});
        }
        QTRY_VERIFY(m_dialog->isHidden());
        if (result >= 0) {
            QCOMPARE(accepted.size(), 1);
            QCOMPARE(accepted.first().first().toInt(), result);
        } else {
            QCOMPARE(rejected.size(), 1);
            QVERIFY(accepted.isEmpty());
        }

        // The release of the key that closed the dialog may reach the
        // screen behind, as it would from a real keyboard: only presses count.
        QCOMPARE(pressedOnMenu(), QList<int>());
        QTRY_COMPARE(QApplication::activeWindow(), m_root.get());
        QVERIFY(m_menu->hasFocus());
        press(QStringList{QStringLiteral("ok")});
        QCOMPARE(pressedOnMenu(), QList<int>{Qt::Key_Return});
    }

private:
    QList<int> pressedOnMenu() const
    {
        QList<int> keys;
        for (const KeyRecorder::Entry &entry : std::as_const(m_menu->entries)) {
            if (entry.press)
                keys << entry.key;
        }
        return keys;
    }

    // Each key pressed and released through the remote-control handler,
    // delivered before the next.
    void press(const QStringList &keys)
    {
        for (const QString &name : keys) {
            const int code = OrvRcuKeyTables::parseKey(name);
            QVERIFY2(code, qPrintable(name));
            for (bool down : {true, false}) {
                m_keyboard.onKeyEvent(uint(code), down, false);
                QWindowSystemInterface::flushWindowSystemEvents();
            }
        }
    }

    OrvRCUKeyboard m_keyboard;
    std::unique_ptr<QWidget> m_root;
    KeyRecorder *m_menu = nullptr;
    QPointer<OrvZuMessageDialog> m_dialog;
};

int main(int argc, char *argv[])
{
    // The X display when there is one; offscreen only to report the skip.
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    QApplication app(argc, argv);
    tst_OrvSubwindowManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvsubwindowmanager.moc"
