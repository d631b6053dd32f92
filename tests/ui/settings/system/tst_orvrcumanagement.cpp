#include "settings/system/orvrcumanagement.h"

#include "orvlogcapture.h"
#include "settingsmenustb.h"

#include <QtCore/QCoreApplication>
#include <QTest>

// A keyboard handler that takes the exclusive remote, as the plug-in's does.
class ExclusiveHandler : public QObject
{
    Q_OBJECT
public:
    QStringList given;
    QString current = QStringLiteral("Zu_0x5A49");

    Q_INVOKABLE void setExclusiveRCU(const QString &exclusive)
    {
        given.append(exclusive);
        current = exclusive;
    }
    Q_INVOKABLE QString exclusiveRCU() const { return current; }
};

class tst_OrvRCUManagement : public QObject
{
    Q_OBJECT

    enum Handler {
        NoHandler,
        WithExclusive,
        WithoutExclusive,
        NotAnObject
    };

    std::unique_ptr<SettingsMenuStb> stb;
    std::unique_ptr<ExclusiveHandler> exclusive;
    std::unique_ptr<QObject> plain;

    void install(Handler handler)
    {
        switch (handler) {
        case NoHandler:
            qApp->setProperty("rcuKeyboardHandler", QVariant());
            break;
        case WithExclusive:
            qApp->setProperty("rcuKeyboardHandler", QVariant::fromValue<QObject *>(exclusive.get()));
            break;
        case WithoutExclusive:
            qApp->setProperty("rcuKeyboardHandler", QVariant::fromValue<QObject *>(plain.get()));
            break;
        case NotAnObject:
            qApp->setProperty("rcuKeyboardHandler", QVariant(42));
            break;
        }
    }

private Q_SLOTS:
    void init()
    {
        stb.reset(new SettingsMenuStb);
        exclusive.reset(new ExclusiveHandler);
        plain.reset(new QObject);
        plain->setObjectName(QStringLiteral("plain handler"));
    }
    void cleanup()
    {
        qApp->setProperty("rcuKeyboardHandler", QVariant());
        stb.reset();
    }

    void knownTable()
    {
        const QVector<Zu::OrvRCUManagement::RCU> rcus = Zu::OrvRCUManagement::knownRCUs();
        QStringList rows;
        for (const Zu::OrvRCUManagement::RCU &rcu : rcus)
            rows << QStringLiteral("%1 %2").arg(rcu.name).arg(rcu.code);
        QCOMPARE(rows, (QStringList{"Zu_0x00FD 3220", "Zu_0x20FD 3221", "Zu_0x8845 3222", "Zu_0x5A49 3223", "Zu_0x69F1 3224"}));
    }

    void support_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<int>("handler");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("device supports, no handler") << true << int(NoHandler) << true << QString();
        QTest::newRow("device supports, handler without") << true << int(WithoutExclusive) << true << QString();
        QTest::newRow("no driver") << false << int(NoHandler) << false << "internal error: no keyboard driver installed";
        QTest::newRow("handler with setExclusiveRCU") << false << int(WithExclusive) << true << QString();
        QTest::newRow("handler without setExclusiveRCU")
            << false << int(WithoutExclusive) << false << "RCU keyboard driver does not support exclusive mode";
        QTest::newRow("property is no QObject") << false << int(NotAnObject) << false << "internal error: no keyboard driver installed";
    }
    void support()
    {
        QFETCH(bool, device);
        QFETCH(int, handler);
        QFETCH(bool, supported);
        QFETCH(QString, logLine);
        OrvLogCapture log;
        stb->rcuSupported = device;
        install(Handler(handler));
        QCOMPARE(Zu::OrvRCUManagement::isManagementSupported(), supported);
        if (!logLine.isEmpty())
            QVERIFY2(log.lines().join('\n').contains(logLine), qPrintable(log.lines().join('\n')));
        QCOMPARE(Zu::OrvRCUManagement::rcuHandlerObject() != nullptr, handler == WithExclusive || handler == WithoutExclusive);
    }

    void setMode_data()
    {
        QTest::addColumn<int>("handler");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("handlerGot");
        QTest::addColumn<QStringList>("deviceCalls");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("handler takes a known name")
            << int(WithExclusive) << "Zu_0x8845" << QStringList{"Zu_0x8845"} << QStringList() << QString();
        QTest::newRow("handler clears") << int(WithExclusive) << "" << QStringList{""} << QStringList() << QString();
        QTest::newRow("handler refuses the call")
            << int(WithoutExclusive) << "Zu_0x8845" << QStringList() << QStringList() << "unable to invoke exclusive RCU mode";
        QTest::newRow("device takes the code") << int(NoHandler) << "Zu_0x8845" << QStringList() << QStringList{"rcu 3222"} << QString();
        QTest::newRow("device clears") << int(NoHandler) << "" << QStringList() << QStringList{"rcu 0"} << QString();
        QTest::newRow("no QObject: the device") << int(NotAnObject) << "Zu_0x69F1" << QStringList() << QStringList{"rcu 3224"}
                                                << QString();
        QTest::newRow("letter case differs") << int(WithExclusive) << "zu_0x8845" << QStringList() << QStringList()
                                             << "invalid RCU id";
        QTest::newRow("unknown name, no handler") << int(NoHandler) << "Zu_0xFFFF" << QStringList() << QStringList()
                                                  << "invalid RCU id";
    }
    void setMode()
    {
        QFETCH(int, handler);
        QFETCH(QString, id);
        QFETCH(QStringList, handlerGot);
        QFETCH(QStringList, deviceCalls);
        QFETCH(QString, logLine);
        OrvLogCapture log;
        install(Handler(handler));
        Zu::OrvRCUManagement::setExclusiveMode(id);
        QCOMPARE(exclusive->given, handlerGot);
        QCOMPARE(stb->calls, deviceCalls);
        if (!logLine.isEmpty())
            QVERIFY2(log.lines().join('\n').contains(logLine), qPrintable(log.lines().join('\n')));
    }

    void currentMode_data()
    {
        QTest::addColumn<int>("handler");
        QTest::addColumn<int>("deviceCode");
        QTest::addColumn<QString>("mode");
        QTest::newRow("from the handler") << int(WithExclusive) << 3222 << "Zu_0x5A49";
        QTest::newRow("handler without getter") << int(WithoutExclusive) << 3222 << "";
        QTest::newRow("device code 3222") << int(NoHandler) << 3222 << "Zu_0x8845";
        QTest::newRow("device code 0") << int(NoHandler) << 0 << "";
        QTest::newRow("unknown device code") << int(NoHandler) << 999 << "";
        QTest::newRow("no QObject: the device") << int(NotAnObject) << 3220 << "Zu_0x00FD";
    }
    void currentMode()
    {
        QFETCH(int, handler);
        QFETCH(int, deviceCode);
        QFETCH(QString, mode);
        OrvLogCapture log;
        install(Handler(handler));
        stb->rcuCode = ushort(deviceCode);
        QCOMPARE(Zu::OrvRCUManagement::currentExclusiveMode(), mode);
        if (handler == WithoutExclusive)
            QVERIFY(log.lines().join('\n').contains("unable to invoke exclusive RCU mode getter"));
    }
};

QTEST_MAIN(tst_OrvRCUManagement)
#include "tst_orvrcumanagement.moc"
