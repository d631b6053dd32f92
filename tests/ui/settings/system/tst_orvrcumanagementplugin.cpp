// The exclusive remote mode through the real keyboard plug-in, loaded the
// way the program loads it (QT_QPA_GENERIC_PLUGINS).
#include "settings/system/orvrcumanagement.h"

#include "settingsmenustb.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_OrvRCUManagementPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void throughThePlugin()
    {
        if (!Zu::OrvRCUManagement::rcuHandlerObject())
            QSKIP("the keyboard plug-in did not load here");
        SettingsMenuStb stb;
        QVERIFY(Zu::OrvRCUManagement::isManagementSupported());
        Zu::OrvRCUManagement::setExclusiveMode(QStringLiteral("Zu_0x20FD"));
        QCOMPARE(Zu::OrvRCUManagement::currentExclusiveMode(), QStringLiteral("Zu_0x20FD"));
        Zu::OrvRCUManagement::setExclusiveMode(QStringLiteral("nonsense"));
        QCOMPARE(Zu::OrvRCUManagement::currentExclusiveMode(), QStringLiteral("Zu_0x20FD"));
        Zu::OrvRCUManagement::setExclusiveMode(QString());
        QVERIFY(Zu::OrvRCUManagement::currentExclusiveMode().isEmpty());
        QVERIFY(stb.calls.isEmpty());
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("event0")));
    if (!dir.isValid() || mkfifo(fifo.constData(), 0600) != 0)
        qFatal("cannot make the input FIFO");
    // Read-write, so that opening does not wait for the plug-in's reader.
    const int writer = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    if (writer < 0)
        qFatal("cannot open the input FIFO");
    qputenv("QT_PLUGIN_PATH", ORV_PLUGIN_DIR);
    qputenv("QT_QPA_GENERIC_PLUGINS",
            "brcmkbd:delay=60000ms:evdev=" + fifo + ":lircd=" ORV_TEST_FIXTURES "/rcukeyboard/handmade.lircd.conf");
    int result = 0;
    {
        QApplication app(argc, argv);
        tst_OrvRCUManagementPlugin test;
        result = QTest::qExec(&test, argc, argv);
    }
    ::close(writer);
    return result;
}

#include "tst_orvrcumanagementplugin.moc"
