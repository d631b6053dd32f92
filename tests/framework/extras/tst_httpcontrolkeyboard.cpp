// The HTTP-enabled flag locks the keyboard of the application: the
// program's factory forwards the server's answer to OrvApplication.
#include "bootenvironment.h"
#include "core/orvapplication.h"
#include "extras/httpcontrolsettings.h"
#include "extras/orvplayerhttpapiserver.h"
#include "testdoubles.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace {
class ForwardingFactory : public TestFactory
{
public:
    bool isKeyboardLocked() const override { return OrvPlayerHttpApiServer::lock_keyboard(); }
};

class KeyWidget : public QWidget
{
public:
    QList<int> presses;

protected:
    void keyPressEvent(QKeyEvent *e) override { presses << e->key(); }
};
} // namespace

class tst_HttpControlKeyboard : public QObject
{
    Q_OBJECT
private:
    void platformClick(QWidget *widget, int key)
    {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(widget->windowHandle(), type, key,
                                                                                                Qt::NoModifier);
    }

private Q_SLOTS:
    void pipeTurnsHttpOnAndLocksKeys()
    {
        QTemporaryDir dir;
        HttpControlSettings::setPipeName(dir.filePath(QStringLiteral("testing.fifo")));
        BootEnvironment env("http_control=0\n");
        QVERIFY(env.isReady());
        OrvPlayerHttpApiServer::resetHttpEnabled();

        KeyWidget widget;
        widget.resize(200, 100);
        widget.show();
        widget.activateWindow();
        widget.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&widget));

        platformClick(&widget, Qt::Key_A);
        QCOMPARE(widget.presses, QList<int>{Qt::Key_A});

        OrvPlayerHttpApiServer server(0);
        QFile pipe(HttpControlSettings::pipeName());
        QVERIFY(pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        pipe.write("/misc?command=httpsrv&enabled=1\n");
        QTRY_VERIFY(OrvPlayerHttpApiServer::http_enabled());

        platformClick(&widget, Qt::Key_B);
        QCOMPARE(widget.presses, QList<int>{Qt::Key_A});

        pipe.write("/misc?command=httpsrv&enabled=0\n");
        QTRY_VERIFY(!OrvPlayerHttpApiServer::http_enabled());
        platformClick(&widget, Qt::Key_C);
        QCOMPARE(widget.presses, (QList<int>{Qt::Key_A, Qt::Key_C}));
    }
};

int main(int argc, char *argv[])
{
    auto *factory = new ForwardingFactory;
    OrvApplication app(argc, argv, nullptr, true, true, factory);
    tst_HttpControlKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_httpcontrolkeyboard.moc"
