// Cost of a log line that the filter drops, beside its floor, qCDebug on a
// disabled category; and of a printed one into a message handler that throws
// it away.
#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

#include <benchmark/benchmark.h>

namespace {

void nullHandler(QtMsgType, const QMessageLogContext &, const QString &)
{ }

void BM_FilteredDebugMessage(benchmark::State &state)
{
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(OrvLog::Core);
    const QString title = QStringLiteral("Evening news");
    for (auto _ : state)
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "TV:"
                                                 << "programme" << title << 42;
}

Q_LOGGING_CATEGORY(benchTv, "bench.tv", QtWarningMsg)

// The floor of a dropped line: one check of the category, the arguments
// never formatted.
void BM_FilteredDebugFloor_DisabledCategory(benchmark::State &state)
{
    const QString title = QStringLiteral("Evening news");
    for (auto _ : state)
        qCDebug(benchTv) << "TV:"
                         << "programme" << title << 42;
}

void BM_PrintedMessageToNullSink(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(nullHandler);
    OrvLog::instance()->setLogLevel(OrvLog::Debug);
    OrvLog::instance()->setLogModules(OrvLog::Tv);
    const QString title = QStringLiteral("Evening news");
    for (auto _ : state)
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "TV:"
                                                 << "programme" << title << 42;
    qInstallMessageHandler(previous);
}

void BM_QDebugToNullSink(benchmark::State &state)
{
    const QtMessageHandler previous = qInstallMessageHandler(nullHandler);
    const QString title = QStringLiteral("Evening news");
    for (auto _ : state)
        qDebug("TV: programme %s %d", qPrintable(title), 42);
    qInstallMessageHandler(previous);
}

} // namespace

BENCHMARK(BM_FilteredDebugMessage);
BENCHMARK(BM_FilteredDebugFloor_DisabledCategory);
BENCHMARK(BM_PrintedMessageToNullSink);
BENCHMARK(BM_QDebugToNullSink);
BENCHMARK_MAIN();
