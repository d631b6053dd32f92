// QtJson::Json against QJsonDocument on the same documents: a regular 1 MB
// one (compact, ASCII, one record shape) and a varied 20 MB one
// (pretty-printed, non-ASCII text, escapes, floats, records of several
// shapes). The argument picks the document.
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

// A pretty-printer's layout: members on lines of their own, indented.
class Pretty
{
public:
    QByteArray out;

    void open(char bracket)
    {
        out += bracket;
        ++m_depth;
        m_first = true;
    }
    void close(char bracket)
    {
        --m_depth;
        newline();
        out += bracket;
        m_first = false;
    }
    void key(const char *name)
    {
        item();
        out += '"';
        out += name;
        out += "\": ";
    }
    void item()
    {
        if (!m_first)
            out += ',';
        m_first = false;
        newline();
    }
    void afterValue() { m_first = false; }

private:
    void newline()
    {
        out += '\n';
        out += QByteArray(m_depth * 4, ' ');
    }
    int m_depth = 0;
    bool m_first = true;
};

QByteArray makeVariedDocument()
{
    // String contents as they stand in the JSON text, escapes included.
    static const char *const titles[] = {
        R"(Вечерние новости)",
        R"(Le journal de 20 h \u2014 édition spéciale)",
        R"(Fußball: Bundesliga \\ Highlights)",
        R"(\"Quoted\" title\twith a tab)",
        R"(日本のドラマ 第3話)",
        R"(Ελληνικά νέα\nσε δύο γραμμές)",
        R"(Plain English film)",
        R"(Ciné-club: «Les Enfants du paradis»)",
        R"(emoji \ud83d\ude00 night)",
        R"(Path \/ slash)",
    };
    Pretty p;
    p.open('{');
    p.key("version");
    p.out += "3";
    p.key("generated");
    p.out += "\"2024-05-01T12:00:00Z\"";
    p.key("channels");
    p.open('[');
    int i = 0;
    while (p.out.size() < 20 * 1024 * 1024) {
        p.item();
        p.open('{');
        p.key("id");
        p.out += QByteArray::number(i);
        p.key("name");
        p.out += '"' + QByteArray(titles[(i * 7) % 10]) + '"';
        p.key("number");
        p.out += QByteArray::number(i % 900 + 1);
        if (i % 3 == 0) {
            p.key("logo");
            p.out += R"("http:\/\/img.example\/logos\/)" + QByteArray::number(i) + ".png\"";
        }
        p.key("programmes");
        p.open('[');
        for (int k = 0; k < 4; ++k) {
            p.item();
            p.open('{');
            p.key("title");
            p.out += '"' + QByteArray(titles[(i + k) % 10]) + '"';
            p.key("start");
            p.out += QByteArray::number(1700000000LL + qint64(i) * 7200 + k * 1800);
            p.key("duration");
            p.out += QByteArray::number(0.25 + (i % 17) * 0.75 + k / 3.0, 'g', 12);
            p.key("rating");
            p.out += QByteArray::number(-1.5e-3 * ((i + k) % 97), 'g', 17);
            p.key("position");
            p.open('[');
            p.item();
            p.out += QByteArray::number(55.75 + (i % 100) / 1000.0, 'f', 6);
            p.item();
            p.out += QByteArray::number(37.6 - (k % 10) / 1000.0, 'f', 6);
            p.close(']');
            if ((i + k) % 2) {
                p.key("subtitles");
                p.out += k % 2 ? "true" : "false";
            }
            p.key("parent");
            p.out += "null";
            p.close('}');
        }
        p.close(']');
        p.close('}');
        ++i;
    }
    p.close(']');
    p.close('}');
    return p.out;
}

const QByteArray &document(int which)
{
    static const QByteArray regular = makeDocument();
    static const QByteArray varied = makeVariedDocument();
    return which == 0 ? regular : varied;
}

void name(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "regular 1 MB" : "varied 20 MB");
}

void BM_QtJsonParse(benchmark::State &state)
{
    const QByteArray &utf8 = document(int(state.range(0)));
    const QString text = QString::fromUtf8(utf8);
    for (auto _ : state) {
        bool ok = false;
        QVariant v = QtJson::Json::parse(text, ok);
        if (!ok)
            state.SkipWithError("the document does not parse");
        benchmark::DoNotOptimize(v);
    }
    name(state);
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

void BM_QJsonDocumentParse(benchmark::State &state)
{
    const QByteArray &utf8 = document(int(state.range(0)));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(utf8);
        if (doc.isNull())
            state.SkipWithError("the document does not parse");
        benchmark::DoNotOptimize(doc);
    }
    name(state);
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

void BM_QtJsonSerialize(benchmark::State &state)
{
    const QVariant value = QtJson::Json::parse(QString::fromUtf8(document(0)));
    for (auto _ : state) {
        QByteArray out = QtJson::Json::serialize(value);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * document(0).size());
}

void BM_QJsonDocumentSerialize(benchmark::State &state)
{
    const QJsonDocument doc = QJsonDocument::fromJson(document(0));
    for (auto _ : state) {
        QByteArray out = doc.toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * document(0).size());
}

} // namespace

// A 20 MB parse takes longer than the default minimum time, so each
// repetition would be one cold iteration: warm up first and run several.
static void varied(benchmark::internal::Benchmark *b)
{
    b->Arg(1)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0)->MinTime(2.0);
}

BENCHMARK(BM_QtJsonParse)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtJsonParse)->Apply(varied);
BENCHMARK(BM_QJsonDocumentParse)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentParse)->Apply(varied);
BENCHMARK(BM_QtJsonSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
