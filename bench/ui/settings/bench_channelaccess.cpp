// Opening a profile's channel access list (its refresh) for 300, 1000 and
// 3000 channels, half of them needing a confirmation and a tenth forbidden,
// against the floor: as many simple items titled the same way, each state
// looked up in one QSet.
#include "account/orvuserprofile.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "settings/menu/orvsettingschannelsource.h"
#include "settings/menu/profilemenuitems.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>

namespace {

class BenchChannelSource : public OrvSettingsChannelSource
{
public:
    explicit BenchChannelSource(int count)
    {
        static OrvGenericDataSchema *schema = [] {
            auto *made = new OrvGenericDataSchema;
            made->ref(); // kept for the whole program
            made->addField("bcid", OrvDataSchema::Int);
            made->addField("bcname", OrvDataSchema::String);
            made->addField("num", OrvDataSchema::Int);
            return made;
        }();
        for (int i = 0; i < count; ++i) {
            OrvDataStorageItem item(schema);
            item.insert("bcid", 1000 + i);
            item.insert("num", i + 1);
            item.insert("bcname", QStringLiteral("Channel %1").arg(i + 1));
            rowById.insert(1000 + i, i);
            channels.append(item);
        }
    }
    QList<OrvDataStorageItem> allChannels() const override { return channels; }
    OrvDataStorageItem channelForId(const OrvId &id) const override
    {
        const int row = rowById.value(id.value(), -1);
        return row < 0 ? OrvDataStorageItem() : channels.at(row);
    }

    QList<OrvDataStorageItem> channels;
    QHash<qint64, int> rowById;
};

struct BenchProfile
{
    explicit BenchProfile(int count)
    {
        QSet<OrvId> forbidden;
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 0)
                forbidden.insert(OrvId(1000 + i));
            if (i % 2 == 1)
                profile.addToCustomSet(OrvUserProfile::ProtectedChannels, QString::number(1000 + i));
        }
        profile.setForbidden(forbidden);
    }
    OrvUserProfile profile;
};

void BM_ChannelAccess_Refresh(benchmark::State &state)
{
    const int count = int(state.range(0));
    BenchChannelSource source(count);
    OrvSettingsChannelSource::setInstance(&source);
    BenchProfile fixture(count);
    ProfileEditChannelAccessMenuItem item(&fixture.profile);
    for (auto _ : state) {
        item.refresh();
        benchmark::DoNotOptimize(item.children.size());
    }
    if (item.children.size() != count)
        state.SkipWithError("wrong number of entries");
    OrvSettingsChannelSource::setInstance(nullptr);
}
BENCHMARK(BM_ChannelAccess_Refresh)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_ChannelAccess_QSetFloor(benchmark::State &state)
{
    const int count = int(state.range(0));
    BenchChannelSource source(count);
    QHash<QString, int> states; // channel id text -> 0 allowed, 1 confirmation, 2 forbidden
    for (int i = 0; i < count; ++i)
        states.insert(QString::number(1000 + i), i % 10 == 0 ? 2 : (i % 2 == 1 ? 1 : 0));
    QSet<QString> confirmation, forbidden;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (it.value() == 1)
            confirmation.insert(it.key());
        else if (it.value() == 2)
            forbidden.insert(it.key());
    }
    MenuItemBase parent(QStringLiteral("CHANNEL_ACCESS"));
    for (auto _ : state) {
        parent.clearRows();
        for (const OrvDataStorageItem &channel : source.channels) {
            const QString id = channel.value("bcid").toString();
            auto *entry = new SimpleMenuItem(ProfileChannelMenuItem::channelTitle(channel.value("num"), channel.value("bcname")));
            entry->value = forbidden.contains(id) ? QStringLiteral("NOT_ALLOWED")
                                                  : (confirmation.contains(id) ? QStringLiteral("WITH_CONFIRMATION")
                                                                               : QStringLiteral("ALLOWED"));
            parent.appendRow(entry);
        }
        benchmark::DoNotOptimize(parent.children.size());
    }
}
BENCHMARK(BM_ChannelAccess_QSetFloor)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
