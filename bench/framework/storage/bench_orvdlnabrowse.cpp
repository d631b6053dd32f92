// A 10k-item Browse answer as a media server writes it (about 5 MB): the
// result taken out of the envelope, the listing read into an empty folder
// (announcements delivered), and the same listing again with every object
// known. Each beside a bare QXmlStreamReader token pass over the same text;
// the ratios are printed at the end.

#include "storage/orvdlnaclientdata.h"
#include "storage/orvdlnadevicelist.h"
#include "storage/orvupnpcontainerobject.h"

#include <qtsoap.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const int ItemCount = 10000;

const QString &didl()
{
    static const QString text = [] {
        QString out = QStringLiteral("<DIDL-Lite xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                     "xmlns:upnp=\"urn:schemas-upnp-org:metadata-1-0/upnp/\" "
                                     "xmlns=\"urn:schemas-upnp-org:metadata-1-0/DIDL-Lite/\" "
                                     "xmlns:dlna=\"urn:schemas-dlna-org:metadata-1-0/\">\n");
        for (int i = 0; i < ItemCount; ++i) {
            out += QStringLiteral("<item id=\"64$%1\" parentID=\"64\" restricted=\"1\"><dc:title>Track number %1 of the "
                                  "collection</dc:title><upnp:class>object.item.audioItem.musicTrack</upnp:class>"
                                  "<dc:date>2026-12-13T15:44:33</dc:date><upnp:artist>Artist %2</upnp:artist>"
                                  "<dc:creator>Artist %2</dc:creator><upnp:album>Album %3</upnp:album>"
                                  "<upnp:genre>Genre %4</upnp:genre><upnp:originalTrackNumber>%5</upnp:originalTrackNumber>"
                                  "<res size=\"%6\" duration=\"0:03:25.000\" bitrate=\"16000\" sampleFrequency=\"44100\" "
                                  "nrAudioChannels=\"2\" protocolInfo=\"http-get:*:audio/mpeg:DLNA.ORG_PN=MP3;"
                                  "DLNA.ORG_OP=01;DLNA.ORG_CI=0;DLNA.ORG_FLAGS=01700000000000000000000000000000\">"
                                  "http://10.77.0.2:8200/MediaItems/%1.mp3</res>"
                                  "<upnp:albumArtURI dlna:profileID=\"JPEG_TN\">http://10.77.0.2:8200/AlbumArt/%1-%1.jpg"
                                  "</upnp:albumArtURI></item>\n")
                       .arg(i)
                       .arg(i % 300)
                       .arg(i % 900)
                       .arg(i % 20)
                       .arg(i % 15 + 1)
                       .arg(3000000 + i);
        }
        out += QStringLiteral("</DIDL-Lite>");
        return out;
    }();
    return text;
}

const QByteArray &envelope()
{
    static const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<s:Envelope "
                                    "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:BrowseResponse "
                                    "xmlns:u=\"urn:schemas-upnp-org:service:ContentDirectory:1\"><Result>"
                                    + didl().toHtmlEscaped().toUtf8()
                                    + "</Result><NumberReturned>10000</NumberReturned><TotalMatches>10000"
                                    + "</TotalMatches><UpdateID>1</UpdateID></u:BrowseResponse></s:Body></s:Envelope>";
    return bytes;
}

template<typename Input> qint64 barePass(const Input &input, bool namespaces)
{
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(namespaces);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    return tokens;
}

void BM_ExtractResult(benchmark::State &state)
{
    for (auto _ : state) {
        QtSoapMessage message;
        message.setContent(envelope());
        benchmark::DoNotOptimize(message.method()[QStringLiteral("Result")].value().toString().size());
    }
    state.SetBytesProcessed(state.iterations() * envelope().size());
}

void BM_ExtractResultBare(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(barePass(envelope(), true));
    state.SetBytesProcessed(state.iterations() * envelope().size());
}

void BM_InsertNew(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto *data = new OrvDlnaClientData;
        auto *folder = new OrvUpnpContainerObject(data, QStringLiteral("64"), QStringLiteral("folder"));
        data->deviceList()->addChild(folder);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        folder->insertUpnpObjects(didl());
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (folder->children().size() != ItemCount)
            state.SkipWithError("items missing");
        delete data;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_InsertKnown(benchmark::State &state)
{
    OrvDlnaClientData data;
    auto *folder = new OrvUpnpContainerObject(&data, QStringLiteral("64"), QStringLiteral("folder"));
    data.deviceList()->addChild(folder);
    folder->insertUpnpObjects(didl());
    QCoreApplication::processEvents();
    for (auto _ : state)
        folder->insertUpnpObjects(didl());
    if (folder->children().size() != ItemCount)
        state.SkipWithError("items added twice");
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_ListingBare(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(barePass(didl(), false));
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

// Console output plus the ratio of each measurement to its bare pass.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the row; the mean, stddev
        // and cv aggregates share its name and are not times to compare.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            } else {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratio("BM_ExtractResult", "BM_ExtractResultBare", 2.0);
        ratio("BM_InsertNew", "BM_ListingBare", 5.0);
        ratio("BM_InsertKnown", "BM_ListingBare", 2.0);
    }

private:
    void ratio(const char *ours, const char *bare, double goal)
    {
        const double a = time(ours);
        const double b = time(bare);
        if (a <= 0 || b <= 0)
            return;
        std::printf("ratio %-18s / %-22s = %5.2f (goal %.0fx)\n", ours, bare, a / b, goal);
    }
    double time(const std::string &name) const
    {
        const auto median = m_medians.find(name);
        if (median != m_medians.end())
            return median->second;
        const auto single = m_times.find(name);
        return single == m_times.end() ? 0 : single->second;
    }
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_medians;
};

} // namespace

BENCHMARK(BM_ExtractResult)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ExtractResultBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_InsertNew)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_InsertKnown)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ListingBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Generated once, outside every measurement.
    benchmark::DoNotOptimize(envelope().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
