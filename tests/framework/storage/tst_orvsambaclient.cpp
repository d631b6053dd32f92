// The SMB client against stub programs that record their arguments: listing,
// name lookup, mounting with a credentials file, failures and unmounting.
#include "recordingscript.h"

#include "storage/orvsambaclient.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// Each argument on a line of its own, in "args" beside the script.
const QByteArray RecordArguments = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/args\"\n";

QStringList recordedArguments(const RecordingScript &script)
{
    QFile file(script.folder() + QStringLiteral("/args"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The tools here are shell scripts: on a loaded machine one run can take seconds.
static constexpr int ProcessWaitMs = 30000;

class tst_OrvSambaClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parseList_data();
    void parseList();
    void parseLookup_data();
    void parseLookup();
    void mountError_data();
    void mountError();
    void listing();
    void listingBusyAndAborted();
    void missingPrograms();
    void mountWithCredentials_data();
    void mountWithCredentials();
    void mountFailures_data();
    void mountFailures();
    void refusedAddresses_data();
    void refusedAddresses();

private:
    OrvSambaClient::Environment environment(const RecordingScript &tool, const RecordingScript &lookup,
                                            const RecordingScript &mount, const RecordingScript &umount) const
    {
        OrvSambaClient::Environment e;
        e.smbViewTrb = tool.path();
        e.nmblookup = lookup.path();
        e.mountCifs = mount.path();
        e.umount = umount.path();
        e.mountTemplate = m_dir.filePath(QStringLiteral("samba-XXXXXX"));
        e.credentialsRoot = m_dir.path();
        e.boardType = 0;
        return e;
    }
    QStringList leftovers() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

void tst_OrvSambaClient::initTestCase()
{
    qRegisterMetaType<OrvSambaClient::MountError>();
    QVERIFY(m_dir.isValid());
}

void tst_OrvSambaClient::parseList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("urls");

    QTest::newRow("plain") << QByteArray("smb://NAS/\nsmb://NAS/music/\n")
                           << QStringList{"smb://u:p@nas/", "smb://u:p@nas/music/"};
    QTest::newRow("text before") << QByteArray("share: smb://NAS/films  \r\n") << QStringList{"smb://u:p@nas/films"};
    QTest::newRow("bare scheme") << QByteArray("smb://\n   smb://   \nnothing\n") << QStringList();
    QTest::newRow("utf-8") << QByteArray("smb://NAS/M\xc3\xbasica\n") << QStringList{"smb://u:p@nas/M\u00fasica"};
}

void tst_OrvSambaClient::parseList()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, urls);
    QStringList got;
    for (const QUrl &url : OrvSambaClient::parseList(output, QUrl(QStringLiteral("smb://u:p@nas/"))))
        got.append(url.toString());
    QCOMPARE(got, urls);
}

void tst_OrvSambaClient::parseLookup_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address");

    QTest::newRow("found") << QByteArray("querying NAS on 10.1.0.255\n10.1.0.2 NAS<00>\n") << "NAS"
                           << "10.1.0.2";
    QTest::newRow("unknown") << QByteArray("name_query failed to find name NAS\n") << "NAS"
                             << "";
    QTest::newRow("other name") << QByteArray("10.1.0.3 OTHER<00>\n") << "NAS"
                                << "";
    QTest::newRow("pattern characters in host") << QByteArray("10.1.0.4 NAS<00>\n") << "N.S"
                                                << "";
    QTest::newRow("host with dot") << QByteArray("10.1.0.4 N.S<00>\n") << "N.S"
                                   << "10.1.0.4";
}

void tst_OrvSambaClient::parseLookup()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, host);
    QFETCH(QString, address);
    QCOMPARE(OrvSambaClient::parseLookup(output, host), address);
}

void tst_OrvSambaClient::mountError_data()
{
    QTest::addColumn<QByteArray>("standardError");
    QTest::addColumn<int>("error");

    QTest::newRow("resolve") << QByteArray("mount error: could not resolve address for NAS") << 0;
    QTest::newRow("6") << QByteArray("mount error(6): No such device or address") << 1;
    QTest::newRow("13") << QByteArray("mount error(13): Permission denied") << 2;
    QTest::newRow("13 then 6") << QByteArray("mount error(13): x\nmount error(6): y") << 1;
    QTest::newRow("unknown") << QByteArray("mount error(19): No such device") << 3;
    QTest::newRow("nothing") << QByteArray() << 3;
}

void tst_OrvSambaClient::mountError()
{
    QFETCH(QByteArray, standardError);
    QFETCH(int, error);
    QCOMPARE(int(OrvSambaClient::mountError(standardError)), error);
}

void tst_OrvSambaClient::listing()
{
    RecordingScript tool(QStringLiteral("smb-view-trb"), RecordArguments + "echo 'smb://NAS/'\necho 'found smb://NAS/music/'\n");
    RecordingScript none(QStringLiteral("none"));
    QVERIFY(tool.isReady());
    OrvSambaClient client;
    client.setEnvironment(environment(tool, none, none, none));
    QSignalSpy completed(&client, &OrvSambaClient::completed);
    QCOMPARE(client.requestList(QUrl(QStringLiteral("smb://me:s%24cr%22t@NAS/"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, ProcessWaitMs);
    QCOMPARE(recordedArguments(tool), (QStringList{"--smbpath=smb://nas/", "--user=me", "--password=s$cr\"t"}));
    QCOMPARE(client.list(), (QList<QUrl>{QUrl("smb://me:s%24cr%22t@NAS/"), QUrl("smb://me:s%24cr%22t@NAS/music/")}));

    // A password without a user name goes nowhere.
    RecordingScript second(QStringLiteral("smb-view-trb"), RecordArguments + "exit 3\n");
    client.setEnvironment(environment(second, none, none, none));
    QSignalSpy failed(&client, &OrvSambaClient::failed);
    QCOMPARE(client.requestList(QUrl(QStringLiteral("smb://:secret@NAS/"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ProcessWaitMs);
    QCOMPARE(recordedArguments(second), QStringList{"--smbpath=smb://nas/"}); // hosts are lower case in URLs
    QVERIFY(client.list().isEmpty());
}

void tst_OrvSambaClient::listingBusyAndAborted()
{
    // Blocks on its standard input, which the client holds open.
    RecordingScript tool(QStringLiteral("smb-view-trb"), "read line\necho smb://LATE/\n");
    RecordingScript none(QStringLiteral("none"));
    OrvSambaClient client;
    client.setEnvironment(environment(tool, none, none, none));
    QSignalSpy aborted(&client, &OrvSambaClient::aborted);
    QSignalSpy completed(&client, &OrvSambaClient::completed);
    QCOMPARE(client.requestList(QUrl(QStringLiteral("smb://NAS/"))), 0);
    QCOMPARE(client.requestList(QUrl(QStringLiteral("smb://NAS/"))), 1);
    QTRY_VERIFY_WITH_TIMEOUT(tool.calls().contains(QLatin1String("--smbpath")), ProcessWaitMs);
    client.abortCurrentRequest();
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, ProcessWaitMs);
    QCOMPARE(completed.size(), 0);
}

void tst_OrvSambaClient::missingPrograms()
{
    RecordingScript none(QStringLiteral("none"));
    OrvSambaClient client;
    OrvSambaClient::Environment e = environment(none, none, none, none);
    e.smbViewTrb = m_dir.filePath(QStringLiteral("absent"));
    e.mountCifs = m_dir.filePath(QStringLiteral("absent"));
    client.setEnvironment(e);
    QVERIFY(!client.isSambaSupported());
    QCOMPARE(client.requestList(QUrl(QStringLiteral("smb://NAS/"))), 2);
    QCOMPARE(client.mount(QUrl(QStringLiteral("smb://NAS/music"))), 2);
    QVERIFY(!client.isMountProcessing());
}

void tst_OrvSambaClient::mountWithCredentials_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("boardType");
    QTest::addColumn<QString>("options"); // "CRED" stands for the credentials file
    QTest::addColumn<QString>("credentials");

    QTest::newRow("guest") << "smb://NAS/music" << 0 << "guest"
                           << "";
    QTest::newRow("guest, board 4") << "smb://NAS/music" << 4 << "noserverino,guest"
                                    << "";
    QTest::newRow("user and odd password") << "smb://me:a%22b%24c%60d%5Ce%27f%2Cg@NAS/music" << 4
                                           << "noserverino,credentials=CRED"
                                           << "username=me\npassword=a\"b$c`d\\e'f,g\n";
    QTest::newRow("user without password") << "smb://me@NAS/music" << 0 << "credentials=CRED"
                                           << "username=me\npassword=\n";
}

void tst_OrvSambaClient::mountWithCredentials()
{
    QFETCH(QString, url);
    QFETCH(int, boardType);
    QFETCH(QString, options);
    QFETCH(QString, credentials);
    RecordingScript none(QStringLiteral("none"));
    RecordingScript lookup(QStringLiteral("nmblookup"), RecordArguments + "echo \"10.1.0.2 $1<00>\"\n");
    // Keeps what the credentials file held, and its mode, while it ran.
    RecordingScript mount(QStringLiteral("mount.cifs"),
                          RecordArguments
                              + "f=${5#*credentials=}\n"
                                "if [ \"$f\" != \"$5\" ]; then cp \"$f\" \"$(dirname \"$0\")/cred\"; "
                                "stat -c %a \"$f\" > \"$(dirname \"$0\")/mode\"; "
                                "stat -c %a \"$(dirname \"$f\")\" > \"$(dirname \"$0\")/dirmode\"; fi\n");
    RecordingScript umount(QStringLiteral("umount"), RecordArguments);
    OrvSambaClient::Environment e = environment(none, lookup, mount, umount);
    e.boardType = boardType;
    std::unique_ptr<OrvSambaClient> owner = std::make_unique<OrvSambaClient>();
    OrvSambaClient *client = owner.get();
    client->setEnvironment(e);
    QSignalSpy done(client, &OrvSambaClient::mountDone);
    QCOMPARE(client->mount(QUrl(url)), 0);
    QVERIFY(client->isMountProcessing());
    QCOMPARE(client->mount(QUrl(url)), 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, ProcessWaitMs);
    QVERIFY(!client->isMountProcessing());
    QCOMPARE(recordedArguments(lookup), QStringList{"nas"});

    const QString point = done.first().first().toString();
    QVERIFY(QFileInfo(point).isDir());
    QCOMPARE(QFileInfo(point).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    const QStringList arguments = recordedArguments(mount);
    QCOMPARE(arguments.size(), 5);
    QCOMPARE(arguments.mid(0, 4), (QStringList{"//10.1.0.2/music", point, "-rw", "-o"}));
    if (credentials.isEmpty()) {
        QCOMPARE(arguments.at(4), options);
    } else {
        QVERIFY(arguments.at(4).startsWith(options.chopped(4)));
        const QString file = arguments.at(4).mid(options.size() - 4);
        QCOMPARE(readFile(mount.folder() + "/cred"), credentials);
        QCOMPARE(readFile(mount.folder() + "/mode").trimmed(), QStringLiteral("600"));
        QCOMPARE(readFile(mount.folder() + "/dirmode").trimmed(), QStringLiteral("700"));
        QVERIFY(!QFile::exists(file)); // gone once the tool ended
        QVERIFY(!QFileInfo::exists(QFileInfo(file).path()));
    }

    owner.reset(); // unmounts
    QCOMPARE(recordedArguments(umount), (QStringList{point, "-l"}));
    QVERIFY(!QFileInfo::exists(point));
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(' ')));
}

void tst_OrvSambaClient::mountFailures_data()
{
    QTest::addColumn<QByteArray>("lookupBody");
    QTest::addColumn<QByteArray>("mountBody");
    QTest::addColumn<int>("error");

    const QByteArray found = "echo \"10.1.0.2 $1<00>\"\n";
    QTest::newRow("unknown name") << QByteArray("echo 'name_query failed'\nexit 1\n") << QByteArray() << 0;
    QTest::newRow("no matching line") << QByteArray("echo '10.1.0.3 OTHER<00>'\n") << QByteArray() << 0;
    QTest::newRow("access denied") << found << QByteArray("echo 'mount error(13): Permission denied' >&2\nexit 32\n") << 2;
    QTest::newRow("6 wins over 13") << found
                                    << QByteArray("echo 'mount error(13): x' >&2\necho 'mount error(6): y' >&2\nexit 32\n") << 1;
    QTest::newRow("cifs missing") << found << QByteArray("echo 'mount error(19): No such device' >&2\nexit 32\n") << 3;
}

void tst_OrvSambaClient::mountFailures()
{
    QFETCH(QByteArray, lookupBody);
    QFETCH(QByteArray, mountBody);
    QFETCH(int, error);
    RecordingScript none(QStringLiteral("none"));
    RecordingScript lookup(QStringLiteral("nmblookup"), lookupBody);
    RecordingScript mount(QStringLiteral("mount.cifs"), mountBody);
    OrvSambaClient client;
    client.setEnvironment(environment(none, lookup, mount, none));
    QSignalSpy failed(&client, &OrvSambaClient::mountFailed);
    QCOMPARE(client.mount(QUrl(QStringLiteral("smb://me:pw@NAS/music"))), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ProcessWaitMs);
    QCOMPARE(int(failed.first().first().value<OrvSambaClient::MountError>()), error);
    QVERIFY(!client.isMountProcessing());
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(' ')));
}

void tst_OrvSambaClient::refusedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("comma in user") << "smb://a%2Cuid%3D0:pw@NAS/music";
    QTest::newRow("newline in user") << "smb://a%0Ab:pw@NAS/music";
    QTest::newRow("newline in password") << "smb://me:p%0Adomain%3Dx@NAS/music";
    QTest::newRow("option as host") << "smb://-x/music";
}

void tst_OrvSambaClient::refusedAddresses()
{
    QFETCH(QString, url);
    RecordingScript none(QStringLiteral("none"));
    RecordingScript lookup(QStringLiteral("nmblookup"), "echo \"10.1.0.2 $1<00>\"\n");
    RecordingScript mount(QStringLiteral("mount.cifs"));
    OrvSambaClient client;
    client.setEnvironment(environment(none, lookup, mount, none));
    QSignalSpy failed(&client, &OrvSambaClient::mountFailed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refusing")));
    QCOMPARE(client.mount(QUrl(url)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ProcessWaitMs);
    QCOMPARE(failed.first().first().value<OrvSambaClient::MountError>(), OrvSambaClient::OtherMountError);
    QVERIFY(lookup.calls().isEmpty());
    QVERIFY(mount.calls().isEmpty());
    QVERIFY(!client.isMountProcessing());
}

QTEST_GUILESS_MAIN(tst_OrvSambaClient)
#include "tst_orvsambaclient.moc"
