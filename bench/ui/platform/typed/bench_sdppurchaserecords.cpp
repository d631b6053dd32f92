// Purchase records: queries by content id over 5,000 records against a bare
// hash index, and mapped reading of 10,000 rows against a hand-written
// pugixml walk. Both sides of each pair run in one program.

#include "core/orvtime.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QHash>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

const int kRecords = 5000;
const int kLookups = 10000;
const int kRows = 10000;
const unsigned kNow = 1700000000;

Sdp::PurchaseRecord *makeRecord(int i)
{
    auto *record = new Sdp::PurchaseRecord;
    record->id = i % 2500;
    record->cur_id = i;
    record->packageId = 7;
    record->start_date = kNow - 1000 + unsigned(i);
    record->stop_date = (i % 3) ? kNow + 86400 : kNow - 1;
    record->ss_discr = "VODPACKAGE";
    return record;
}

std::vector<int> lookupIds()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 4999);
    std::vector<int> ids(kLookups);
    for (int &id : ids)
        id = pick(random);
    return ids;
}

void BM_PurchaseRecordsIsContentPurchased(benchmark::State &state)
{
    orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(kNow));
    Sdp::PurchaseRecords records(nullptr);
    for (int i = 0; i < kRecords; ++i)
        records.addRecord(makeRecord(i));
    const std::vector<int> ids = lookupIds();
    for (auto _ : state) {
        int purchased = 0;
        for (int id : ids)
            purchased += records.isContentPurchased(id) ? 1 : 0;
        benchmark::DoNotOptimize(purchased);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_PurchaseRecordsIsContentPurchased);

// The floor: a hash from content id to its records and the end-time test.
void BM_HashIndexIsContentPurchased(benchmark::State &state)
{
    vesk::OwnerVector<Sdp::PurchaseRecord *> owned;
    QHash<int, QVector<const Sdp::PurchaseRecord *>> index;
    for (int i = 0; i < kRecords; ++i) {
        owned.append(makeRecord(i));
        index[owned.last()->id].append(owned.last());
    }
    const std::vector<int> ids = lookupIds();
    for (auto _ : state) {
        const unsigned now = unsigned(QDateTime::fromSecsSinceEpoch(kNow).toSecsSinceEpoch());
        int purchased = 0;
        for (int id : ids) {
            const auto it = index.constFind(id);
            if (it == index.cend())
                continue;
            for (const Sdp::PurchaseRecord *record : *it) {
                if (now < record->stop_date) {
                    ++purchased;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(purchased);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_HashIndexIsContentPurchased);

QByteArray purchaseAnswer()
{
    QByteArray xml = "<?xml version=\"1.0\"?><response code=\"0\">";
    for (int i = 0; i < kRows; ++i) {
        xml += "<row><id>" + QByteArray::number(i) + "</id><cur_id>" + QByteArray::number(i * 3)
               + "</cur_id><packageId>7</packageId><abId>-1</abId><start_date>1600000000</start_date>"
                 "<stop_date>1800000000</stop_date><forever>"
               + (i % 2 ? "true" : "false")
               + "</forever><firstPlay>1</firstPlay><ss_discr>VODPACKAGE</ss_discr>"
                 "<su_discr>REGULAR</su_discr></row>";
    }
    return xml + "</response>";
}

void BM_MappedReading(benchmark::State &state)
{
    QByteArray answer = purchaseAnswer();
    vesk::XmlMapping *mapping = g_xmlMappings.mapping(QStringLiteral("purchaseRecord"));
    for (auto _ : state) {
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        vesk::SdpXmlReader reader(mapping);
        reader.setItemCreator(new vesk::ObjListAdapter<vesk::OwnerVector<Sdp::PurchaseRecord *>, Sdp::PurchaseRecord>(&records));
        QBuffer buffer(&answer);
        buffer.open(QIODevice::ReadOnly);
        if (!reader.read(&buffer) || records.size() != kRows)
            state.SkipWithError("mapped reading failed");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MappedReading);

int toInt(const pugi::xml_node &node)
{
    return int(std::strtol(node.child_value(), nullptr, 10));
}

bool toBool(const pugi::xml_node &node)
{
    const char c = node.child_value()[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

// The floor: read the whole answer and walk its rows by hand.
void BM_HandWrittenPugixml(benchmark::State &state)
{
    QByteArray answer = purchaseAnswer();
    for (auto _ : state) {
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        QBuffer buffer(&answer);
        buffer.open(QIODevice::ReadOnly);
        QByteArray bytes = buffer.readAll();
        pugi::xml_document document;
        document.load_buffer_inplace(bytes.data(), size_t(bytes.size()));
        const pugi::xml_node top = document.document_element();
        if (top.attribute("code").as_int(-1) != 0)
            state.SkipWithError("bad answer");
        for (pugi::xml_node row = top.child("row"); row; row = row.next_sibling("row")) {
            auto *record = new Sdp::PurchaseRecord;
            for (pugi::xml_node field = row.first_child(); field; field = field.next_sibling()) {
                const char *name = field.name();
                if (!std::strcmp(name, "id"))
                    record->id = toInt(field);
                else if (!std::strcmp(name, "cur_id"))
                    record->cur_id = toInt(field);
                else if (!std::strcmp(name, "packageId"))
                    record->packageId = toInt(field);
                else if (!std::strcmp(name, "abId"))
                    record->abId = toInt(field);
                else if (!std::strcmp(name, "frsId"))
                    record->frsId = toInt(field);
                else if (!std::strcmp(name, "assetTypeSortOrder"))
                    record->assetTypeSortOrder = toInt(field);
                else if (!std::strcmp(name, "giverProfile"))
                    record->giverProfile = toInt(field);
                else if (!std::strcmp(name, "start_date"))
                    record->start_date = unsigned(std::strtoul(field.child_value(), nullptr, 10));
                else if (!std::strcmp(name, "stop_date"))
                    record->stop_date = unsigned(std::strtoul(field.child_value(), nullptr, 10));
                else if (!std::strcmp(name, "forever"))
                    record->forever = toBool(field);
                else if (!std::strcmp(name, "isProlongation"))
                    record->isProlongation = toBool(field);
                else if (!std::strcmp(name, "firstPlay"))
                    record->firstPlay = toBool(field);
                else if (!std::strcmp(name, "ss_discr"))
                    record->ss_discr = QByteArray(field.child_value());
                else if (!std::strcmp(name, "su_discr"))
                    record->su_discr = QByteArray(field.child_value());
            }
            records.append(record);
        }
        if (records.size() != kRows)
            state.SkipWithError("hand-written walk failed");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_HandWrittenPugixml);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Orv::registerSdpXmlMappings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
