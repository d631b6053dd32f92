// Loads the built plug-in the way the program does, through
// QT_QPA_GENERIC_PLUGINS, and feeds it through a FIFO standing in for an input
// event device.
#include "keyrecorder.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGenericPluginFactory>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QTest>
#include <QSignalSpy>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int fifoWriter = -1;

quint32 reverseBits(quint32 value)
{
    quint32 result = 0;
    for (int i = 0; i < 32; ++i, value >>= 1)
        result = (result << 1) | (value & 1u);
    return result;
}

// The records of one key event: scan code, key, sync.
QByteArray keyRecords(quint32 scanCode, int value)
{
    input_event records[3] = {};
    records[0].type = EV_MSC;
    records[0].code = MSC_SCAN;
    records[0].value = qint32(scanCode);
    records[1].type = EV_KEY;
    records[1].code = KEY_OK;
    records[1].value = value;
    records[2].type = EV_SYN;
    return QByteArray(reinterpret_cast<const char *>(records), sizeof(records));
}

void writeBytes(const QByteArray &bytes)
{
    QCOMPARE(::write(fifoWriter, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
}

void writeKey(quint32 scanCode, int value)
{
    writeBytes(keyRecords(scanCode, value));
}

// Shows the widget as the active window, with the focus.
bool showActive(QWidget *widget)
{
    widget->show();
    widget->activateWindow();
    widget->setFocus();
    return QTest::qWaitForWindowActive(widget);
}

} // namespace

class tst_RcuKeyboardPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factory();
    void handlerPublished();
    void deliversKeyToWidget();
    void recordSplitAcrossWrites();
    void keyArrivesWithoutFocus_data();
    void keyArrivesWithoutFocus();
};

void tst_RcuKeyboardPlugin::factory()
{
    const QStringList keys = QGenericPluginFactory::keys();
    QVERIFY(keys.contains(QStringLiteral("brcmkbd")));
    QVERIFY(keys.contains(QStringLiteral("brcm_ir_kbd")));
    QCOMPARE(QGenericPluginFactory::create(QStringLiteral("nokbd"), QString()), nullptr);
}

void tst_RcuKeyboardPlugin::handlerPublished()
{
    QObject *handler = qApp->property("rcuKeyboardHandler").value<QObject *>();
    QVERIFY(handler);
    QCOMPARE(handler->metaObject()->className(), "OrvBrcmKeyboard");
    QString exclusive = QStringLiteral("x");
    QVERIFY(QMetaObject::invokeMethod(handler, "exclusiveRCU", Q_RETURN_ARG(QString, exclusive)));
    QVERIFY(exclusive.isNull());
    QVERIFY(handler->metaObject()->indexOfSignal("rcuKeyPressed(QString,int)") >= 0);
}

void tst_RcuKeyboardPlugin::deliversKeyToWidget()
{
    QObject *handler = qApp->property("rcuKeyboardHandler").value<QObject *>();
    QVERIFY(handler);
    QSignalSpy pressed(handler, SIGNAL(rcuKeyPressed(QString, int)));

    KeyRecorder recorder;
    QVERIFY(showActive(&recorder));

    const quint32 zuOk = reverseBits(0x00FD1234u);
    writeKey(zuOk, 1);
    writeKey(zuOk, 2); // the kernel's own repeat is ignored
    writeKey(zuOk, 0);
    QTRY_COMPARE(
        recorder.entries,
        (QList<KeyRecorder::Entry>{{0x01011001, true, false}, {Qt::Key_Return, true, false}, {Qt::Key_Return, false, false}}));
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.first().at(0).toString(), QStringLiteral("Zu_0x00FD"));
}

// A writer may hand a record over in two pieces: the release after it
// still arrives, so the key does not go on repeating.
void tst_RcuKeyboardPlugin::recordSplitAcrossWrites()
{
    KeyRecorder recorder;
    QVERIFY(showActive(&recorder));

    const quint32 zuOk = reverseBits(0x00FD1234u);
    const QByteArray release = keyRecords(zuOk, 0);
    writeBytes(keyRecords(zuOk, 1) + release.left(10));
    QTRY_VERIFY(recorder.entries.contains(KeyRecorder::Entry{Qt::Key_Return, true, false}));
    writeBytes(release.mid(10));
    QTRY_COMPARE(recorder.entries.last(), (KeyRecorder::Entry{Qt::Key_Return, false, false}));
}

enum FocusLoss {
    DialogClosed,
    Hidden,
    ShownAgain
};

void tst_RcuKeyboardPlugin::keyArrivesWithoutFocus_data()
{
    QTest::addColumn<int>("loss");
    QTest::newRow("dialog closed") << int(DialogClosed);
    QTest::newRow("window hidden (standby)") << int(Hidden);
    QTest::newRow("window shown again (wake)") << int(ShownAgain);
}

void tst_RcuKeyboardPlugin::keyArrivesWithoutFocus()
{
    QFETCH(int, loss);
    KeyRecorder recorder;
    QVERIFY(showActive(&recorder));

    if (loss == DialogClosed) {
        QWidget dialog(&recorder, Qt::Dialog);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
    } else {
        recorder.hide();
        if (loss == ShownAgain)
            recorder.show();
    }
    // The window system leaves no window with the focus.
    QWindowSystemInterface::handleWindowActivated(nullptr);
    QTRY_VERIFY(!QGuiApplication::focusWindow());

    const quint32 zuOk = reverseBits(0x00FD1234u);
    writeKey(zuOk, 1);
    writeKey(zuOk, 0);
    const QList<KeyRecorder::Entry> ok{{Qt::Key_Return, true, false}, {Qt::Key_Return, false, false}};
    QTRY_COMPARE(recorder.entries.mid(qMax(0, recorder.entries.size() - 2)), ok);
}

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("event0")));
    if (!dir.isValid() || mkfifo(fifo.constData(), 0600) != 0)
        qFatal("cannot make the input FIFO");
    // Read-write, so that opening does not wait for the plug-in's reader.
    fifoWriter = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    if (fifoWriter < 0)
        qFatal("cannot open the input FIFO");

    qputenv("QT_PLUGIN_PATH", ORV_PLUGIN_DIR);
    qputenv("QT_QPA_GENERIC_PLUGINS",
            "brcmkbd:delay=60000ms:evdev=" + fifo + ":lircd=" ORV_TEST_FIXTURES "/rcukeyboard/handmade.lircd.conf");
    QApplication app(argc, argv);
    tst_RcuKeyboardPlugin test;
    const int result = QTest::qExec(&test, argc, argv);
    ::close(fifoWriter);
    return result;
}

#include "tst_rcukeyboardplugin.moc"
