// Loading platform answers: the storage reader against a bare pugixml parse
// of the same buffer, stepped reading's longest step, and the mapping reader
// against a hand-written pugixml walk.
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "infrastructure/loaders/orvxmlanswer_p.h"
#include "veskteststructs.h"
#include "infrastructure/loaders/veskxmlreader.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <malloc.h>
#include <memory>

// The heap in use and its peak, counted by every allocation of the process
// through glibc's own functions while a memory row runs: what a load holds
// at its worst, beside what it keeps. Outside those rows nothing is counted,
// so that the timed rows pay nothing for it.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);
}

namespace {
using HeapBytes = long long;
std::atomic<HeapBytes> s_heapInUse{0};
std::atomic<HeapBytes> s_heapPeak{0};
std::atomic<bool> s_heapCounting{false};

void *counted(void *pointer)
{
    if (pointer && s_heapCounting.load(std::memory_order_relaxed)) {
        const HeapBytes size = HeapBytes(malloc_usable_size(pointer));
        const HeapBytes now = s_heapInUse.fetch_add(size) + size;
        HeapBytes peak = s_heapPeak.load();
        while (now > peak && !s_heapPeak.compare_exchange_weak(peak, now)) {
        }
    }
    return pointer;
}

void uncount(void *pointer)
{
    if (pointer && s_heapCounting.load(std::memory_order_relaxed))
        s_heapInUse.fetch_sub(HeapBytes(malloc_usable_size(pointer)));
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}
void *calloc(size_t count, size_t size)
{
    return counted(__libc_calloc(count, size));
}
void *realloc(void *pointer, size_t size)
{
    uncount(pointer);
    void *moved = __libc_realloc(pointer, size);
    // A failed realloc leaves the block where it was.
    return counted(moved ? moved : (size ? pointer : nullptr));
}
void free(void *pointer)
{
    uncount(pointer);
    __libc_free(pointer);
}
void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *pointer = counted(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *out = pointer;
    return 0;
}
}

namespace {

// The speed rows read answers larger than the default parse budget takes:
// the budget is lifted for them, and set back only by the memory rows.
const qint64 kNoParseBudget = qint64(1) << 40;
qint64 s_defaultParseBytes = 0;

QByteArray guideAnswer(int programmes)
{
    QByteArray xml;
    xml.reserve(qsizetype(programmes) * 320);
    xml += "<answer code=\"0\"><programs version=\"1\">";
    for (int i = 0; i < programmes; ++i) {
        xml += "<program><id>" + QByteArray::number(i) + "</id><channelId>" + QByteArray::number(i % 300) + "</channelId><start>"
               + QByteArray::number(1700000000 + i * 60) + "</start><end>" + QByteArray::number(1700000000 + i * 60 + 1800)
               + "</end><title>Programme title number " + QByteArray::number(i) + "</title><genre>" + QByteArray::number(i % 17)
               + "</genre><description>A description of the programme that runs for a while, with some more "
                 "words so that it looks like a real one "
               + QByteArray::number(i) + "</description><rating>" + QByteArray::number(i % 5) + "</rating></program>";
    }
    return xml + "</programs></answer>";
}

QByteArray channelAnswer(int channels)
{
    QByteArray xml = "<answer code=\"0\"><channels>";
    for (int i = 0; i < channels; ++i) {
        xml += "<channel><id>" + QByteArray::number(i) + "</id><number>" + QByteArray::number(i + 1) + "</number><name>Channel "
               + QByteArray::number(i) + "</name><logo>http://logo/" + QByteArray::number(i) + ".png</logo><packages><id>"
               + QByteArray::number(i % 7) + "</id><id>" + QByteArray::number(i % 11) + "</id></packages><hd>"
               + QByteArray(i % 2 ? "1" : "0") + "</hd></channel>";
    }
    return xml + "</channels></answer>";
}

// The records with the primary key only: what the reader's walk and the
// record table cost without index upkeep.
OrvDataStorage *plainGuideStorage()
{
    OrvDataStorage *storage = new OrvDataStorage(
        new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("channelId : int"), QStringLiteral("start : int"),
                                    QStringLiteral("end : int"), QStringLiteral("title"), QStringLiteral("genre : int"),
                                    QStringLiteral("description"), QStringLiteral("rating : int")}));
    storage->setPrimaryKey("id");
    return storage;
}

OrvDataStorage *plainChannelStorage()
{
    OrvDataStorage *storage = new OrvDataStorage(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("number : int"), QStringLiteral("name"), QStringLiteral("logo"),
         QStringLiteral("packages/id : intvector"), QStringLiteral("hd : bool")}));
    storage->setPrimaryKey("id");
    return storage;
}

// The same with the indexes the screens use.
OrvDataStorage *guideStorage()
{
    OrvDataStorage *storage = plainGuideStorage();
    storage->createIndexForKey("channelId");
    storage->createIndexForKey("genre");
    storage->createSortingIndexForKey("start");
    return storage;
}

OrvDataStorage *channelStorage()
{
    OrvDataStorage *storage = plainChannelStorage();
    storage->createSortingIndexForKey("number");
    storage->createIndexForKey("packages");
    return storage;
}

const QByteArray &guide()
{
    static const QByteArray data = guideAnswer(100000);
    return data;
}

const QByteArray &channels()
{
    static const QByteArray data = channelAnswer(2000);
    return data;
}

void readIntoStorage(benchmark::State &state, const QByteArray &answer, OrvDataStorage *(*make)(), const char *root)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<OrvDataStorage> storage(make());
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(storage.get());
        reader.setRootElement(QString::fromLatin1(root));
        QBuffer buffer;
        buffer.setData(answer);
        buffer.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        const bool ok = reader.read(&buffer, false, false);
        storage->updateIndexesIfNeeded();
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError("read failed");
            break;
        }
        state.counters["records"] = storage->count();
        storage.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * answer.size());
}

// The floor: the same copy out of the device and the same in-place parse.
// With `walk`, also the least a reader of the parsed tree does on top of
// it: the depth check, and one walk that reads every field's name and text
// length.
void bareParse(benchmark::State &state, const QByteArray &answer, bool walk = false)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(answer);
        buffer.open(QIODevice::ReadOnly);
        QByteArray copy = buffer.readAll();
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            copy.data(), size_t(copy.size()), pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata,
            pugi::encoding_utf8);
        size_t sum = result.status;
        if (walk) {
            sum += Orv::xmlDepthExceeds(document, Orv::maxXmlDepth());
            const pugi::xml_node list = document.document_element().first_child();
            for (pugi::xml_node record = list.first_child(); record; record = record.next_sibling()) {
                for (pugi::xml_node field = record.first_child(); field; field = field.next_sibling())
                    sum += std::strlen(field.value()) + size_t(field.name()[0]);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * answer.size());
}

void BM_Guide_StorageReader(benchmark::State &state)
{
    readIntoStorage(state, guide(), guideStorage, "programs");
}
void BM_Guide_BarePugixmlParse(benchmark::State &state)
{
    bareParse(state, guide());
}
void BM_Channels_StorageReader(benchmark::State &state)
{
    readIntoStorage(state, channels(), channelStorage, "channels");
}
void BM_Channels_BarePugixmlParse(benchmark::State &state)
{
    bareParse(state, channels());
}
void BM_Guide_BareParseCheckAndWalk(benchmark::State &state)
{
    bareParse(state, guide(), true);
}
void BM_Channels_BareParseCheckAndWalk(benchmark::State &state)
{
    bareParse(state, channels(), true);
}
void BM_Guide_StorageReaderNoIndexes(benchmark::State &state)
{
    readIntoStorage(state, guide(), plainGuideStorage, "programs");
}
void BM_Channels_StorageReaderNoIndexes(benchmark::State &state)
{
    readIntoStorage(state, channels(), plainChannelStorage, "channels");
}

// The default budgets against the largest answers: a guide answer just
// under the record budget, and the largest one the defaults accept. The
// peak over what the storage keeps (indexes made) is what a box must have
// free for the load; with arg 1 the parse budget is lifted, as before it
// existed.
// Programmes of two short fields, the most records per byte of tree.
QByteArray shortGuideAnswer(int programmes)
{
    QByteArray xml = "<answer code=\"0\"><programs>";
    for (int i = 0; i < programmes; ++i)
        xml += "<program><id>" + QByteArray::number(i) + "</id><start>" + QByteArray::number(i * 60) + "</start></program>";
    return xml + "</programs></answer>";
}

void BM_Guide_PeakOverKept(benchmark::State &state, QByteArray (*make)(int), int programmes)
{
    Orv::setMaxParseBytes(state.range(0) == 1 ? kNoParseBudget : s_defaultParseBytes);
    const QByteArray answer = make(programmes);
    for (auto _ : state) {
        std::unique_ptr<OrvDataStorage> storage(guideStorage());
        // Only the change counts: blocks freed meanwhile that were made
        // before lower it as they lower the heap.
        s_heapInUse.store(0);
        s_heapPeak.store(0);
        s_heapCounting.store(true);
        {
            OrvPugiXmlDataStorageReader reader;
            reader.setStorage(storage.get());
            reader.setRootElement(QStringLiteral("programs"));
            QBuffer buffer;
            buffer.setData(answer);
            buffer.open(QIODevice::ReadOnly);
            reader.read(&buffer, false, false);
            storage->updateIndexesIfNeeded();
        }
        s_heapCounting.store(false);
        const HeapBytes kept = s_heapInUse.load();
        state.counters["records"] = storage->count();
        state.counters["answer_MB"] = answer.size() / 1e6;
        state.counters["kept_MB"] = kept / 1e6;
        state.counters["peak_over_kept_MB"] = (s_heapPeak.load() - kept) / 1e6;
    }
    Orv::setMaxParseBytes(kNoParseBudget);
}

// Stepped reading: read() is the first step, then the answer is copied out
// of its device and parsed, then records in timer events of a few
// milliseconds; the longest turn of the event loop is what the screen feels.
void BM_Guide_SteppedLongestStep(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<OrvDataStorage> storage(guideStorage());
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(storage.get());
        reader.setRootElement(QStringLiteral("programs"));
        bool done = false;
        QObject::connect(&reader, &OrvAbstractDataStorageReader::ready, [&done]() { done = true; });
        // The reader owns the device, as the loaders hand it over.
        QBuffer *buffer = new QBuffer;
        buffer->setData(guide());
        buffer->open(QIODevice::ReadOnly);
        QElapsedTimer clock;
        clock.start();
        reader.read(buffer, true, true);
        const double parseStep = clock.nsecsElapsed() / 1e6;
        double longestRecordStep = 0;
        while (!done) {
            clock.restart();
            QCoreApplication::processEvents();
            longestRecordStep = qMax(longestRecordStep, clock.nsecsElapsed() / 1e6);
        }
        clock.restart();
        storage->updateIndexesIfNeeded();
        const double indexStep = clock.nsecsElapsed() / 1e6;
        state.counters["parse_step_ms"] = parseStep;
        state.counters["longest_record_step_ms"] = longestRecordStep;
        state.counters["index_step_ms"] = indexStep;
        state.counters["records"] = storage->count();
    }
}

// The whole stepped read as the loaders run it (the reader owns the
// device, the event loop waits between turns), index update included,
// beside the one-shot read of the same answer in the same iteration. The
// ratio is of the fastest run of each, which a busy machine disturbs
// least; BM_Guide_SteppedLongestStep gives the longest turn.
void BM_Guide_SteppedWholeAgainstOneShot(benchmark::State &state)
{
    double oneShotMs = 1e9;
    double steppedMs = 1e9;
    for (auto _ : state) {
        {
            std::unique_ptr<OrvDataStorage> storage(guideStorage());
            OrvPugiXmlDataStorageReader reader;
            reader.setStorage(storage.get());
            reader.setRootElement(QStringLiteral("programs"));
            QBuffer buffer;
            buffer.setData(guide());
            buffer.open(QIODevice::ReadOnly);
            QElapsedTimer clock;
            clock.start();
            if (!reader.read(&buffer, false, false))
                state.SkipWithError("one-shot read failed");
            storage->updateIndexesIfNeeded();
            oneShotMs = qMin(oneShotMs, clock.nsecsElapsed() / 1e6);
        }
        std::unique_ptr<OrvDataStorage> storage(guideStorage());
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(storage.get());
        reader.setRootElement(QStringLiteral("programs"));
        QEventLoop loop;
        QObject::connect(&reader, &OrvAbstractDataStorageReader::ready, &loop, [&]() {
            storage->updateIndexesIfNeeded();
            loop.quit();
        });
        QBuffer *buffer = new QBuffer;
        buffer->setData(guide());
        buffer->open(QIODevice::ReadOnly);
        QElapsedTimer whole;
        whole.start();
        reader.read(buffer, true, true);
        loop.exec();
        const double ms = whole.nsecsElapsed() / 1e6;
        steppedMs = qMin(steppedMs, ms);
        if (storage->count() != 100000)
            state.SkipWithError("stepped read lost records");
        state.SetIterationTime(ms / 1000);
    }
    state.counters["one_shot_ms"] = oneShotMs;
    state.counters["stepped_ms"] = steppedMs;
    state.counters["ratio"] = steppedMs / qMax(oneShotMs, 1e-9);
}

QByteArray mappingAnswer(int rows)
{
    QByteArray xml = "<answer code=\"0\"><list>";
    for (int i = 0; i < rows; ++i) {
        xml += "<item id=\"" + QByteArray::number(i) + "\" kind=\"k\"><id>" + QByteArray::number(i) + "</id><size>"
               + QByteArray::number(i * 3) + "</size><enabled>y</enabled><rating>" + QByteArray::number(i % 10)
               + ".5</rating><code>C" + QByteArray::number(i) + "</code><title>Title " + QByteArray::number(i)
               + "</title><info><deep>d</deep></info><genres><g>1</g><g>2</g><g>3</g></genres><extra><note>n</note>"
                 "<rank>4</rank></extra><tags><tag><id>1</id><name>a</name></tag><tag><id>2</id><name>b</name></tag>"
                 "</tags></item>";
    }
    return xml + "</list></answer>";
}

const QByteArray &mappingRows()
{
    static const QByteArray data = mappingAnswer(10000);
    return data;
}

void BM_Mapping_XmlReader(benchmark::State &state)
{
    std::unique_ptr<vesk::XmlMapping> mapping(makeTestItemMapping());
    for (auto _ : state) {
        QList<TestItem> items;
        vesk::XmlReader reader;
        reader.setXmlMapping(mapping.get());
        reader.setItemCreator(new TestListCreator<TestItem>(&items));
        QBuffer buffer;
        buffer.setData(mappingRows());
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer);
        benchmark::DoNotOptimize(items.size());
    }
}

// The same fields copied by a walk written for this one structure.
void BM_Mapping_HandWrittenWalk(benchmark::State &state)
{
    for (auto _ : state) {
        QList<TestItem> items;
        QBuffer buffer;
        buffer.setData(mappingRows());
        buffer.open(QIODevice::ReadOnly);
        QByteArray copy = buffer.readAll();
        pugi::xml_document document;
        document.load_buffer_inplace(copy.data(), size_t(copy.size()), pugi::parse_default | pugi::parse_embed_pcdata,
                                     pugi::encoding_utf8);
        const pugi::xml_node first =
            document.find_node([](const pugi::xml_node &n) { return std::strcmp(n.name(), "item") == 0; });
        for (pugi::xml_node element = first; element; element = element.next_sibling("item")) {
            items.append(TestItem());
            TestItem &item = items.last();
            item.attrId = element.attribute("id").as_int();
            item.attrKind = QString::fromUtf8(element.attribute("kind").value());
            item.id = element.child("id").text().as_int();
            item.size = element.child("size").text().as_uint();
            item.enabled = element.child("enabled").text().as_bool();
            item.rating = element.child("rating").text().as_float();
            item.code = QByteArray(element.child("code").text().get());
            item.title = QString::fromUtf8(element.child("title").text().get());
            item.deep = QString::fromUtf8(element.child("info").child("deep").text().get());
            for (pugi::xml_node g = element.child("genres").child("g"); g; g = g.next_sibling("g"))
                item.genres.append(g.text().as_int());
            item.genres.squeeze();
            const pugi::xml_node extra = element.child("extra");
            item.extra.note = QString::fromUtf8(extra.child("note").text().get());
            item.extra.rank = extra.child("rank").text().as_int();
            for (pugi::xml_node t = element.child("tags").child("tag"); t; t = t.next_sibling("tag")) {
                item.tags.append(TestTag());
                item.tags.last().id = t.child("id").text().as_int();
                item.tags.last().name = QString::fromUtf8(t.child("name").text().get());
            }
        }
        benchmark::DoNotOptimize(items.size());
    }
}

} // namespace

BENCHMARK(BM_Guide_StorageReader)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Guide_BarePugixmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guide_SteppedLongestStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Guide_SteppedWholeAgainstOneShot)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_Channels_StorageReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Channels_BarePugixmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guide_BareParseCheckAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Channels_BareParseCheckAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Guide_StorageReaderNoIndexes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Channels_StorageReaderNoIndexes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Guide_PeakOverKept, records_199999, guideAnswer, 199999)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Guide_PeakOverKept, largest_accepted, guideAnswer, 64000)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Guide_PeakOverKept, short_records_199999, shortGuideAnswer, 199999)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Mapping_XmlReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mapping_HandWrittenWalk)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    s_defaultParseBytes = Orv::maxParseBytes();
    Orv::setMaxParseBytes(kNoParseBudget);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
