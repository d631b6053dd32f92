#include "fakecaclient.h"
#include "logcapture.h"
#include "vmxio.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

class tst_VmxIo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void initAppliesConfiguration_data();
    void initAppliesConfiguration();
    void fallsBackToTheDefaultContext();
    void withoutContext();
    void decrypt_data();
    void decrypt();
    void newSession();
    void answersArePassedOn();

private:
    void writeConfig(const QByteArray &text);
    QTemporaryDir m_dir;
    QString m_configPath;
};

void tst_VmxIo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_configPath = m_dir.filePath(QStringLiteral("ca.ini"));
    qputenv("CADECRYPTD_CONFIG", QFile::encodeName(m_configPath));
    QFile file(m_dir.filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void tst_VmxIo::init()
{
    FakeCaClient::reset();
    writeConfig("[VERIMATRIX]\n");
}

void tst_VmxIo::writeConfig(const QByteArray &text)
{
    QByteArray content = text;
    content.replace("@DIR@", QFile::encodeName(m_dir.path()));
    content.replace("@FILE@", QFile::encodeName(m_dir.filePath(QStringLiteral("plain-file"))));
    QFile file(m_configPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void tst_VmxIo::initAppliesConfiguration_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("textResult");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("every key") << QByteArray("[VERIMATRIX]\nCOMPANY=Example\nSERVERADDRESS=10.0.0.1\nPREFERRED_VKS=10.0.0.2\n"
                                             "SERVERPORT=12686\nERRORLEVEL=2\nCONNECTION_RETRIES=3\nSTOREPATH=@DIR@\n"
                                             "MIN_KEY_RETRY_INTERVAL=30\n")
                               << 0
                               << QStringList{"VMSetIniFileStatus(0)",
                                              "VMSetCompany(Example)",
                                              "VMSetServer(10.0.0.1)",
                                              "VMSetPreferredVKS(10.0.0.2)",
                                              "VMSetPort(12686)",
                                              "VMSetErrorLevel(2)",
                                              "VMSetConnectionRetries(3)",
                                              "VMSetCertStorePath(@DIR@)",
                                              "VMSetMinKeyRetryInterval(30)",
                                              "VMLogVersion"}
                               << QStringList{"debug: COMPANY = \"Example\" - OK",
                                              "debug: SERVERADDRESS = \"10.0.0.1\" - OK",
                                              "debug: PREFERRED_VKS = \"10.0.0.2\" - OK",
                                              "debug: SERVERPORT = 12686",
                                              "debug: ERRORLEVEL = 2",
                                              "debug: CONNECTION_RETRIES = 3",
                                              "debug: STOREPATH = \"@DIR@\" - OK",
                                              "debug: MIN_KEY_RETRY_INTERVAL = 30 seconds",
                                              "debug: int vmxInit() VM context successfull created."};

    QTest::newRow("not a number, empty text, no store path")
        << QByteArray("[VERIMATRIX]\nCOMPANY=\nSERVERPORT=abc\nERRORLEVEL=1.5\n") << 0
        << QStringList{"VMSetIniFileStatus(0)", "VMSetCertStorePath(/var)", "VMLogVersion"}
        << QStringList{"warning: STOREPATH is empty or does not exists, using \"/var\"", "debug: STOREPATH = \"/var\" - OK",
                       "debug: int vmxInit() VM context successfull created."};

    QTest::newRow("store path is a file, texts refused")
        << QByteArray("[VERIMATRIX]\nSERVERADDRESS=10.0.0.1\nSTOREPATH=@FILE@\n") << 1
        << QStringList{"VMSetIniFileStatus(0)", "VMSetServer(10.0.0.1)", "VMSetCertStorePath(/var)", "VMLogVersion"}
        << QStringList{"debug: SERVERADDRESS = \"10.0.0.1\" - FAILED",
                       "warning: STOREPATH is empty or does not exists, using \"/var\"", "debug: STOREPATH = \"/var\" - FAILED",
                       "debug: int vmxInit() VM context successfull created."};

    QTest::newRow("comma in a text") << QByteArray("[VERIMATRIX]\nSERVERADDRESS=a,b\nSTOREPATH=@DIR@\n") << 0
                                     << QStringList{"VMSetIniFileStatus(0)", "VMSetServer(a,b)", "VMSetCertStorePath(@DIR@)",
                                                    "VMLogVersion"}
                                     << QStringList{"debug: SERVERADDRESS = \"a,b\" - OK", "debug: STOREPATH = \"@DIR@\" - OK",
                                                    "debug: int vmxInit() VM context successfull created."};
}

void tst_VmxIo::initAppliesConfiguration()
{
    QFETCH(QByteArray, config);
    QFETCH(int, textResult);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, messages);
    calls.replaceInStrings(QStringLiteral("@DIR@"), m_dir.path());
    messages.replaceInStrings(QStringLiteral("@DIR@"), m_dir.path());

    writeConfig(config);
    FakeCaClient::state().textResult = textResult;
    LogCapture capture;
    QCOMPARE(vmxInit(), 0);
    QVERIFY(verimatrixContext);

    calls.prepend(QStringLiteral("VMCreateContext(%1,1)").arg(m_configPath));
    QCOMPARE(FakeCaClient::state().calls, calls);
    messages.prepend(QStringLiteral("debug: int vmxInit() file \"%1\" successfull loaded").arg(m_configPath));
    QCOMPARE(capture.levelLines(), messages);
}

void tst_VmxIo::fallsBackToTheDefaultContext()
{
    writeConfig("[VERIMATRIX]\nCOMPANY=Example\nSTOREPATH=@DIR@\n");
    FakeCaClient::state().createFailures = 1;
    LogCapture capture;
    QCOMPARE(vmxInit(), 0);
    const QStringList calls = FakeCaClient::state().calls;
    QCOMPARE(calls.at(0), QStringLiteral("VMCreateContext(%1,1)").arg(m_configPath));
    QCOMPARE(calls.at(1), QStringLiteral("VMCreateContext(<null>,1)"));
    // The keys still come from the configured file.
    QVERIFY(calls.contains(QStringLiteral("VMSetCompany(Example)")));
    QCOMPARE(capture.levelLines().first(), QStringLiteral("debug: ./VERIMATRIX.INI (default) successfull loaded"));
}

void tst_VmxIo::withoutContext()
{
    FakeCaClient::state().createFailures = 2;
    LogCapture capture;
    QCOMPARE(vmxInit(), 1);
    QVERIFY(!verimatrixContext);
    QCOMPARE(capture.levelLines(), QStringList{"warning: int vmxInit() failed to create VM context"});
    QCOMPARE(FakeCaClient::state().calls.size(), 2);

    capture.clear();
    quint8 data[16] = {};
    QCOMPARE(vmxDecrypt(data, sizeof data), -1);
    QCOMPARE(vmxIsControlPacket(data), -1);
    QCOMPARE(vmxIsStreamKeyReady(), -1);
    QVERIFY(capture.levelLines().isEmpty());
    QCOMPARE(vmxNewSession(), -1);
    QCOMPARE(capture.levelLines(), QStringList{"warning: int vmxNewSession() verimatrix not initialized"});
    QCOMPARE(FakeCaClient::state().calls.size(), 2);
}

void tst_VmxIo::decrypt_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("libraryResult");
    QTest::addColumn<int>("shortfall");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("whole block") << 564 << 0 << 0 << 0 << QString();
    QTest::newRow("empty block") << 0 << 0 << 0 << 0 << QString();
    QTest::newRow("partial decode") << 564 << 0 << 188 << -1
                                    << "warning: int vmxDecrypt(quint8*, int) Verimatrix decode error: no full block decoded. "
                                       "expected  564 bytes decoded 376";
    QTest::newRow("too many decoded") << 100 << 0 << -1 << -1
                                      << "warning: int vmxDecrypt(quint8*, int) Verimatrix decode error: no full block decoded. "
                                         "expected  100 bytes decoded 101";
    QTest::newRow("library error") << 188 << 7 << 0 << 7
                                   << "warning: int vmxDecrypt(quint8*, int) Verimatrix decode block error  7";
}

void tst_VmxIo::decrypt()
{
    QFETCH(int, length);
    QFETCH(int, libraryResult);
    QFETCH(int, shortfall);
    QFETCH(int, result);
    QFETCH(QString, message);

    QCOMPARE(vmxInit(), 0);
    FakeCaClient::state().decryptResult = libraryResult;
    FakeCaClient::state().decodedShortfall = shortfall;
    FakeCaClient::state().calls.clear();

    QByteArray data(length, '\x0f');
    LogCapture capture;
    QCOMPARE(vmxDecrypt(reinterpret_cast<quint8 *>(data.data()), length), result);
    QCOMPARE(capture.levelLines(), message.isEmpty() ? QStringList() : QStringList{message});
    // The decoded count starts at 0 and the data are changed in place.
    QCOMPARE(FakeCaClient::state().calls, QStringList{QStringLiteral("VMDecryptStreamData(0,%1)").arg(length)});
    QCOMPARE(data, QByteArray(length, '\xf0'));

    QCOMPARE(vmxDecrypt(nullptr, length), -1);
    QCOMPARE(FakeCaClient::state().calls.size(), 1);
}

void tst_VmxIo::newSession()
{
    QCOMPARE(vmxInit(), 0);
    LogCapture capture;
    QCOMPARE(vmxNewSession(), 0);
    QVERIFY(capture.levelLines().isEmpty());
    FakeCaClient::state().resetResult = 5;
    QCOMPARE(vmxNewSession(), 5);
    QCOMPARE(capture.levelLines(), QStringList{"warning: int vmxNewSession() VMResetStream() failed with code 5"});
}

void tst_VmxIo::answersArePassedOn()
{
    QCOMPARE(vmxInit(), 0);
    quint8 packet[188] = {};
    FakeCaClient::state().controlPacketResult = 2;
    FakeCaClient::state().keyReadyResult = 0;
    QCOMPARE(vmxIsControlPacket(packet), 2);
    QCOMPARE(vmxIsControlPacket(nullptr), -1);
    QCOMPARE(vmxIsStreamKeyReady(), 0);
    FakeCaClient::state().keyReadyResult = -1;
    QCOMPARE(vmxIsStreamKeyReady(), -1);
}

QTEST_GUILESS_MAIN(tst_VmxIo)
#include "tst_vmxio.moc"
