// The shared library as its callers see it: soname, exported names, and the
// lines it prints when loaded and unloaded.
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QTest>

class tst_FecAbi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sonameAndExportedNames();
    void loadAndUnloadLines();

private:
    static QByteArray run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QByteArray();
        return p.readAllStandardOutput();
    }
};

void tst_FecAbi::sonameAndExportedNames()
{
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty())
        QSKIP("binutils are not installed");
    const QString lib = QStringLiteral(FECSTREAM_PATH);
    const QByteArray dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), lib});
    QVERIFY(dynamic.contains("Library soname: [libfecstream.so.1]"));
    QVERIFY(!dynamic.contains("libQt"));

    const QByteArray symbols = run(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), lib});
    QVERIFY(!symbols.isEmpty());
    QStringList exported;
    for (const QByteArray &line : symbols.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            exported << QString::fromLatin1(fields[2]);
    }
    exported.sort();
    QFile expectedFile(QStringLiteral(ORV_TEST_FIXTURES "/fec/exported-names.txt"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    QStringList expected = QString::fromLatin1(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    expected.sort();
    QCOMPARE(exported, expected);
}

void tst_FecAbi::loadAndUnloadLines()
{
    QProcess p;
    p.start(QStringLiteral(FECSTREAM_PROBE), {QStringLiteral(FECSTREAM_PATH)});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("LIBFECSTREAM: attached\nLIBFECSTREAM: detached\n"));
}

QTEST_GUILESS_MAIN(tst_FecAbi)
#include "tst_fecabi.moc"
