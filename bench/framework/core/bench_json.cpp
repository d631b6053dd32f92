// QtJson::Json against QJsonDocument on the same 1 MB document.
#include "core/json.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QVariant>

#include <benchmark/benchmark.h>

namespace {

QByteArray makeDocument()
{
    QByteArray out = "{\"items\":[";
    int i = 0;
    while (out.size() < 1024 * 1024) {
        if (i)
            out += ',';
        out += "{\"id\":" + QByteArray::number(i) + ",\"title\":\"Programme number " + QByteArray::number(i)
               + " \\u00e9pisode\",\"start\":" + QByteArray::number(1700000000 + i * 1800)
               + ",\"rating\":" + QByteArray::number(i % 10) + ".5,\"live\":" + (i % 2 ? "true" : "false")
               + ",\"genres\":[\"news\",\"sport\"],\"extra\":null}";
        ++i;
    }
    out += "]}";
    return out;
}

const QByteArray &document()
{
    static const QByteArray doc = makeDocument();
    return doc;
}

void BM_QtJsonParse(benchmark::State &state)
{
    const QString text = QString::fromUtf8(document());
    for (auto _ : state) {
        bool ok = false;
        QVariant v = QtJson::Json::parse(text, ok);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}

void BM_QJsonDocumentParse(benchmark::State &state)
{
    const QByteArray utf8 = document();
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(utf8);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}

void BM_QtJsonSerialize(benchmark::State &state)
{
    const QVariant value = QtJson::Json::parse(QString::fromUtf8(document()));
    for (auto _ : state) {
        QByteArray out = QtJson::Json::serialize(value);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}

void BM_QJsonDocumentSerialize(benchmark::State &state)
{
    const QJsonDocument doc = QJsonDocument::fromJson(document());
    for (auto _ : state) {
        QByteArray out = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}

} // namespace

BENCHMARK(BM_QtJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtJsonSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
