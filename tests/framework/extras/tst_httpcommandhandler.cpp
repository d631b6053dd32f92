#include "extras/httpcommandhandler.h"

#include <QtTest/QTest>

namespace {
// A group with commands that exercise the framework's helpers.
class SampleGroup : public HttpCommandHandler
{
public:
    class Processor : public HttpCommandHandler::Processor
    {
    public:
        using HttpCommandHandler::Processor::Processor;
        void flag()
        {
            bool value = false;
            if (extract(QStringLiteral("on"), value))
                return;
            param(QStringLiteral("on")) = value ? QStringLiteral("1") : QStringLiteral("0");
        }
        void number()
        {
            unsigned int value = 0;
            if (extract(QStringLiteral("n"), value))
                return;
            param(QStringLiteral("n")) = QString::number(value);
        }
        void real()
        {
            double value = 0;
            if (extract(QStringLiteral("x"), value))
                return;
            param(QStringLiteral("x")) = QString::number(value);
        }
        void version() { param(QStringLiteral("version")) = QStringLiteral("1"); }
        void fail() { error(1, QString()); }
        void failDescribed() { error(7, QStringLiteral("broken")); }
        void internal() { error(ERR_PARAM_INTERNAL, QStringLiteral("Error waiting")); }
        void first() { context.reply.body = "first"; }
        void second() { context.reply.body = "second"; }
    };

    SampleGroup() : HttpCommandHandler(nullptr)
    {
        add<Processor>("zeta", &Processor::version, "last");
        add<Processor>("flag", &Processor::flag, "Flag");
        add<Processor>("number", &Processor::number, nullptr);
        add<Processor>("real", &Processor::real, "Real");
        add<Processor>("version", &Processor::version, "Version");
        add<Processor>("fail", &Processor::fail, "Fail");
        add<Processor>("failDescribed", &Processor::failDescribed, "Fail");
        add<Processor>("internal", &Processor::internal, "Internal");
        add<Processor>("twice", &Processor::first, "one");
        add<Processor>("twice", &Processor::second, "two");
    }
    bool process(Context &context) override { return processWith<Processor>(*this, context); }
    QString command(const HttpUtil::Request &request) const override { return commandParameter(request); }
};

struct Outcome
{
    bool handled;
    HttpUtil::Reply reply;
};

Outcome run(HttpCommandHandler &group, const QString &query)
{
    const HttpUtil::Request request(QStringLiteral("GET /g?") + query + QStringLiteral(" HTTP/1.0\r\n\r\n"));
    Outcome out{false, HttpUtil::Reply()};
    HttpCommandHandler::Context context(request, out.reply);
    out.handled = group.process(context);
    return out;
}
} // namespace

class tst_HttpCommandHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commands_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("flag 1") << "command=flag&on=1" << 200 << QByteArray("on=1\r\n");
        QTest::newRow("flag 0") << "command=flag&on=0" << 200 << QByteArray("on=0\r\n");
        QTest::newRow("flag 7") << "command=flag&on=7" << 200 << QByteArray("on=1\r\n");
        QTest::newRow("flag yes") << "command=flag&on=yes" << 400 << QByteArray("The parameter is incorrect: on");
        QTest::newRow("flag true") << "command=flag&on=true" << 400 << QByteArray("The parameter is incorrect: on");
        QTest::newRow("flag missing") << "command=flag" << 400 << QByteArray("Parameter is not specified: on");
        QTest::newRow("unsigned negative") << "command=number&n=-1" << 400 << QByteArray("The parameter is incorrect: n");
        QTest::newRow("unsigned") << "command=number&n=4000000000" << 200 << QByteArray("n=4000000000\r\n");
        QTest::newRow("double") << "command=real&x=2.5" << 200 << QByteArray("x=2.5\r\n");
        QTest::newRow("double bad") << "command=real&x=2.5z" << 400 << QByteArray("The parameter is incorrect: x");
        QTest::newRow("result") << "command=version" << 200 << QByteArray("version=1\r\n");
        QTest::newRow("error") << "command=fail" << 200 << QByteArray("err=1\r\n");
        QTest::newRow("error described") << "command=failDescribed" << 200 << QByteArray("description=broken&err=7\r\n");
        QTest::newRow("internal") << "command=internal" << 500 << QByteArray("Error waiting");
        QTest::newRow("second row wins") << "command=twice" << 200 << QByteArray("second");
    }
    void commands()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        SampleGroup group;
        const Outcome out = run(group, query);
        QVERIFY(out.handled);
        QCOMPARE(out.reply.status, status);
        QCOMPARE(out.reply.body, body);
        QCOMPARE(out.reply.headers.value(QStringLiteral("Content-Type")), QStringLiteral("text/plain"));
    }

    void unknownCommandLeavesReply()
    {
        SampleGroup group;
        for (const QString &query : {QStringLiteral("command=nope"), QStringLiteral("x=1")}) {
            const Outcome out = run(group, query);
            QVERIFY(!out.handled);
            QCOMPARE(out.reply.status, 0);
            QVERIFY(out.reply.headers.isEmpty());
        }
    }

    void helpPage()
    {
        SampleGroup group;
        QString page;
        group.help(page);
        QVERIFY(page.startsWith(QLatin1String("<html><body><table><tr><td>fail</td>")));
        QVERIFY(page.endsWith(QLatin1String("<tr><td>zeta</td><td>last</td></tr></table></body></html>")));
        QVERIFY(page.contains(QLatin1String("<td>number</td><td>number</td>"))); // no help text: the name
        QVERIFY(page.contains(QLatin1String("<td>twice</td><td>two</td>")));
        QVERIFY(!page.contains(QLatin1String("<td>one</td>")));
    }
};

QTEST_GUILESS_MAIN(tst_HttpCommandHandler)
#include "tst_httpcommandhandler.moc"
