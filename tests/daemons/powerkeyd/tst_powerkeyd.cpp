#include "daemon.h"
#include "irwline.h"
#include "options.h"

#include <QTest>

#include <cstdio>
#include <linux/input.h>

using namespace powerkeyd;

namespace {

struct Parsed
{
    Options options;
    QString err;
};

Parsed parse(const QStringList &args)
{
    QList<QByteArray> storage{"powerkeyd"};
    for (const QString &arg : args)
        storage.append(arg.toLocal8Bit());
    QList<char *> argv;
    for (QByteArray &arg : storage)
        argv.append(arg.data());
    argv.append(nullptr);

    char *buffer = nullptr;
    size_t size = 0;
    FILE *err = open_memstream(&buffer, &size);
    Parsed parsed;
    parsed.options = parseOptions(int(storage.size()), argv.data(), err);
    std::fclose(err);
    parsed.err = QString::fromLocal8Bit(buffer, qsizetype(size));
    free(buffer);
    return parsed;
}

QByteArray record(int type, int code, int value)
{
    input_event event = {};
    event.type = quint16(type);
    event.code = quint16(code);
    event.value = value;
    return QByteArray(reinterpret_cast<const char *>(&event), sizeof(event));
}

// A daemon on a clock the test sets, with its log and reboots recorded.
struct Rig
{
    explicit Rig(QStringList args = {})
        : daemon(
            parse(args).options, "powerkeyd",
            [this](Daemon::Priority, const std::string &text) { log.append(QString::fromStdString(text)); },
            [this] {
                reboots.append(now);
                return 0;
            })
    { }

    QStringList log;
    QList<qint64> reboots;
    qint64 now = 0;
    Daemon daemon;
};

} // namespace

class tst_PowerKeyD : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void options_data();
    void options();
    void help();
    void irwLine_data();
    void irwLine();
    void lineBuffer();
    void evdevHold_data();
    void evdevHold();
    void irwHold_data();
    void irwHold();
    void rebootFailureIsLogged();
};

void tst_PowerKeyD::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("err");

    QTest::newRow("defaults") << QStringList() << false << QString();
    QTest::newRow("evdev-key 766") << QStringList{"--evdev-key=766"} << false << QString();
    QTest::newRow("evdev-key 767") << QStringList{"--evdev-key=767"} << true << "powerkeyd: evdev reboot key range is (0; 767)\n";
    QTest::newRow("evdev-key 0") << QStringList{"--evdev-key=0"} << true << "powerkeyd: evdev reboot key range is (0; 767)\n";
    QTest::newRow("evdev-key text") << QStringList{"--evdev-key=abc"} << true
                                    << "powerkeyd: evdev reboot key range is (0; 767)\n";
    QTest::newRow("evdev-key empty") << QStringList{"--evdev-key="} << true << "powerkeyd: evdev reboot key can't be empty\n";
    QTest::newRow("timeout 0") << QStringList{"--timeout=0"} << true << "powerkeyd: timeout can't be zero\n";
    QTest::newRow("timeout -3") << QStringList{"-t", "-3"} << true << "powerkeyd: timeout can't be zero\n";
    QTest::newRow("exec empty") << QStringList{"--exec="} << true << "powerkeyd: irw path can't be empty\n";
    QTest::newRow("evdev empty") << QStringList{"--evdev="} << true << "powerkeyd: evdev path can't be empty\n";
    QTest::newRow("key empty") << QStringList{"-k", ""} << true << "powerkeyd: reboot key can't be empty\n";
    QTest::newRow("errors go on") << QStringList{"--exec=", "--timeout=0"} << true
                                  << "powerkeyd: irw path can't be empty\npowerkeyd: timeout can't be zero\n";
    QTest::newRow("-h") << QStringList{"-h"} << true << QString();
    QTest::newRow("all set") << QStringList{"-e", "/bin/irw", "--evdev=/dev/x", "--key=KEY_POWER", "-t", "7", "-s", "-d"} << false
                             << QString();
}

void tst_PowerKeyD::options()
{
    QFETCH(QStringList, args);
    QFETCH(bool, help);
    QFETCH(QString, err);

    const Parsed parsed = parse(args);
    QCOMPARE(parsed.options.show_help, help);
    if (!err.isEmpty() || !help)
        QCOMPARE(parsed.err, err);
    if (QTest::currentDataTag() == QLatin1String("all set")) {
        QCOMPARE(parsed.options.exec_cmd, std::string("/bin/irw"));
        QCOMPARE(parsed.options.evdev_path, std::string("/dev/x"));
        QCOMPARE(parsed.options.reboot_key, std::string("KEY_POWER"));
        QCOMPARE(parsed.options.reboot_timeout, 7);
        QVERIFY(parsed.options.use_syslog && parsed.options.dry_run);
    } else if (QTest::currentDataTag() == QLatin1String("defaults")) {
        QCOMPARE(parsed.options.exec_cmd, std::string("/usr/bin/irw"));
        QCOMPARE(parsed.options.evdev_path, std::string("/dev/input/event0"));
        QCOMPARE(parsed.options.evdev_reboot_key, 116);
        QCOMPARE(parsed.options.reboot_timeout, 5);
    }
}

void tst_PowerKeyD::help()
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buffer, &size);
    printHelp(out, "powerkeyd");
    std::fclose(out);
    const QStringList lines = QString::fromLatin1(buffer, qsizetype(size)).split('\n');
    free(buffer);
    QCOMPARE(lines.size(), 11); // ten lines and the empty rest
    QCOMPARE(lines.at(0), QStringLiteral("Usage: powerkeyd [options]"));
    QCOMPARE(lines.at(4), QStringLiteral("   --key=<name>                  power button name (default: \"power\")"));
    QCOMPARE(lines.at(6), QStringLiteral("   --timeout=<seconds>           timeout to reboot (default: 5)"));
}

void tst_PowerKeyD::irwLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("button");
    QTest::newRow("lirc line") << "000000000000fd80 00 power testremote" << int(IrwLine::Ok) << 0 << "power";
    QTest::newRow("hex repeat") << "0 1a power r" << int(IrwLine::Ok) << 26 << "power";
    QTest::newRow("tabs and three fields") << "0\t02\tpower" << int(IrwLine::Ok) << 2 << "power";
    QTest::newRow("two fields") << "0 00" << int(IrwLine::TooFewFields) << 0 << "";
    QTest::newRow("empty") << "" << int(IrwLine::TooFewFields) << 0 << "";
    QTest::newRow("bad hex") << "0 zz power r" << int(IrwLine::BadRepeatCount) << 0 << "power";
    QTest::newRow("signed") << "0 -1 power r" << int(IrwLine::BadRepeatCount) << 0 << "power";
    QTest::newRow("too long") << "0 123456789 power r" << int(IrwLine::BadRepeatCount) << 0 << "power";
}

void tst_PowerKeyD::irwLine()
{
    QFETCH(QString, line);
    QFETCH(int, status);
    QFETCH(int, repeat);
    QFETCH(QString, button);
    const IrwLine parsed = parseIrwLine(line.toStdString());
    QCOMPARE(int(parsed.status), status);
    if (status != IrwLine::TooFewFields)
        QCOMPARE(QString::fromStdString(parsed.button), button);
    if (status == IrwLine::Ok)
        QCOMPARE(int(parsed.repeat), repeat);
}

void tst_PowerKeyD::lineBuffer()
{
    LineBuffer buffer;
    QCOMPARE(buffer.append("a 00", 4).size(), size_t(0));
    const std::vector<std::string> lines = buffer.append(" x\nb\nc", 6);
    QCOMPARE(lines, (std::vector<std::string>{"a 00 x", "b"}));
    const std::string longLine(300, 'x');
    QCOMPARE(buffer.append(longLine.data(), longLine.size()).size(), size_t(0));
    QCOMPARE(buffer.append("\nd\n", 3), std::vector<std::string>{"d"});
    QCOMPARE(buffer.droppedLines, 1u);
}

void tst_PowerKeyD::evdevHold_data()
{
    QTest::addColumn<QList<int>>("times");  // ms
    QTest::addColumn<QList<int>>("values"); // record value; -1: a short record; -2: another key
    QTest::addColumn<QList<qint64>>("reboots");

    QTest::newRow("press then repeats") << QList<int>{0, 250, 4999, 5000, 5033} << QList<int>{1, 2, 2, 2, 2}
                                        << QList<qint64>{5000, 5033};
    QTest::newRow("repeat without press") << QList<int>{0, 100000} << QList<int>{2, 2} << QList<qint64>{};
    QTest::newRow("new press restarts") << QList<int>{0, 4000, 8999, 9000} << QList<int>{1, 1, 2, 2} << QList<qint64>{9000};
    QTest::newRow("release does not end the hold") << QList<int>{0, 100, 6000} << QList<int>{1, 0, 2} << QList<qint64>{6000};
    QTest::newRow("short record and other key") << QList<int>{0, 10, 20, 6000} << QList<int>{1, -1, -2, 2} << QList<qint64>{6000};
    QTest::newRow("short record is not a press") << QList<int>{0, 6000} << QList<int>{-1, 2} << QList<qint64>{};
}

void tst_PowerKeyD::evdevHold()
{
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, values);
    QFETCH(QList<qint64>, reboots);

    Rig rig;
    for (int i = 0; i < times.size(); ++i) {
        rig.now = times.at(i);
        QByteArray data;
        if (values.at(i) == -1)
            data = record(EV_KEY, 116, 1).left(10);
        else if (values.at(i) == -2)
            data = record(EV_KEY, 115, 1);
        else
            data = record(EV_SYN, 0, 0) + record(EV_KEY, 116, values.at(i)); // two records in one read
        rig.daemon.handleEvdevData(data.constData(), size_t(data.size()), rig.now);
    }
    QCOMPARE(rig.reboots, reboots);
    QCOMPARE(rig.log.count(QStringLiteral("rebooting ...")), reboots.size());
    if (values.contains(-1)) {
        QVERIFY(rig.log.contains(QStringLiteral("ignore event because received data size (10) is less than "
                                                "expected (%1)")
                                     .arg(sizeof(input_event))));
    }
}

void tst_PowerKeyD::irwHold_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<int>>("times"); // ms of each chunk
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QList<qint64>>("reboots");
    QTest::addColumn<QString>("logged");

    QTest::newRow("00 then 05 at 5 s") << QStringList() << QList<int>{0, 5000, 5200}
                                       << QStringList{"x 00 power r\n", "x 05 power r\n", "x 06 power r\n"}
                                       << QList<qint64>{5000, 5200} << "rebooting after 5 seconds ...";
    QTest::newRow("capitals do not match") << QStringList() << QList<int>{0, 6000}
                                           << QStringList{"x 00 POWER r\n", "x 05 POWER r\n"} << QList<qint64>{} << QString();
    QTest::newRow("repeat without its press") << QStringList() << QList<int>{0, 6000}
                                              << QStringList{"x 05 power r\n", "x 06 power r\n"} << QList<qint64>{} << QString();
    QTest::newRow("bad hex is no press") << QStringList() << QList<int>{0, 6000}
                                         << QStringList{"x zz power r\n", "x 01 power r\n"} << QList<qint64>{}
                                         << "ignore irw line with bad repeat count \"zz\"";
    QTest::newRow("all lines of one read") << QStringList() << QList<int>{0, 6000}
                                           << QStringList{"x 00 power r\n", "x 01 power r\nx 02 power r\nx 03 po"}
                                           << QList<qint64>{6000, 6000} << "rebooting after 6 seconds ...";
    QTest::newRow("dry run logs only") << QStringList{"--dry-run"} << QList<int>{0, 5000}
                                       << QStringList{"x 00 power r\n", "x 01 power r\n"} << QList<qint64>{}
                                       << "rebooting after 5 seconds ...";
    QTest::newRow("own key and timeout") << QStringList{"--key=KEY_POWER", "-t", "2"} << QList<int>{0, 2000}
                                         << QStringList{"x 00 KEY_POWER r\n", "x 01 KEY_POWER r\n"} << QList<qint64>{2000}
                                         << "rebooting after 2 seconds ...";
    QTest::newRow("syslog wording") << QStringList{"--syslog"} << QList<int>{0, 5000}
                                    << QStringList{"x 00 power r\n", "x 01 power r\n"} << QList<qint64>{5000} << "rebooting ...";
}

void tst_PowerKeyD::irwHold()
{
    QFETCH(QStringList, args);
    QFETCH(QList<int>, times);
    QFETCH(QStringList, chunks);
    QFETCH(QList<qint64>, reboots);
    QFETCH(QString, logged);

    Rig rig(args);
    for (int i = 0; i < times.size(); ++i) {
        rig.now = times.at(i);
        const QByteArray data = chunks.at(i).toLatin1();
        rig.daemon.handleIrwData(data.constData(), size_t(data.size()), rig.now);
    }
    QCOMPARE(rig.reboots, reboots);
    if (!logged.isEmpty())
        QVERIFY2(rig.log.contains(logged), qPrintable(rig.log.join('|')));
    else
        QVERIFY(rig.log.isEmpty());
}

void tst_PowerKeyD::rebootFailureIsLogged()
{
    QStringList log;
    Options options;
    Daemon daemon(
        options, "powerkeyd", [&](Daemon::Priority, const std::string &text) { log.append(QString::fromStdString(text)); },
        [] {
            errno = EPERM;
            return -1;
        });
    const QByteArray press = record(EV_KEY, 116, 1);
    const QByteArray repeat = record(EV_KEY, 116, 2);
    daemon.handleEvdevData(press.constData(), size_t(press.size()), 0);
    daemon.handleEvdevData(repeat.constData(), size_t(repeat.size()), 5000);
    daemon.handleEvdevData(repeat.constData(), size_t(repeat.size()), 5100);
    QCOMPARE(log, (QStringList{"rebooting ...", "powerkeyd: reboot failed: Operation not permitted", "rebooting ...",
                               "powerkeyd: reboot failed: Operation not permitted"}));
}

QTEST_GUILESS_MAIN(tst_PowerKeyD)
#include "tst_powerkeyd.moc"
