#include "infrastructure/storage/orvgenericdataschema.h"
#include "infrastructure/storage/orvindex.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <climits>

// Indexes on bool, int and uint fields against a plain list kept by the
// rule every index follows: invalid values first, then ascending values,
// and a newer node before older ones of an equal value.
class tst_OrvIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void intNodesKeepInsertionOrder_data();
    void intNodesKeepInsertionOrder();
};

namespace {

struct Model
{
    int type;
    QList<Orv::IndexNode> nodes;

    bool less(const QVariant &a, const QVariant &b) const
    {
        if (!a.isValid() || !b.isValid())
            return !a.isValid() && b.isValid();
        if (type == OrvDataSchema::UInt)
            return a.toUInt() < b.toUInt();
        return a.toInt() < b.toInt();
    }
    int lowerBound(const QVariant &v) const
    {
        int i = 0;
        while (i < nodes.size() && less(nodes.at(i).value, v))
            ++i;
        return i;
    }
    int upperBound(const QVariant &v) const
    {
        int i = lowerBound(v);
        while (i < nodes.size() && !less(v, nodes.at(i).value))
            ++i;
        return i;
    }
    void insert(int id, const QVariant &v) { nodes.insert(lowerBound(v), Orv::IndexNode{v, id}); }
    void remove(int id)
    {
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes.at(i).id == id) {
                nodes.removeAt(i);
                return;
            }
        }
    }
};

QString describe(const QList<Orv::IndexNode> &nodes)
{
    QStringList parts;
    for (const Orv::IndexNode &n : nodes)
        parts << QStringLiteral("%1:%2").arg(n.id).arg(n.value.isValid() ? n.value.toString() : QStringLiteral("-"));
    return parts.join(' ');
}

// Everything a reader sees of the index, against the model.
QString differenceFromModel(const Orv::Index &index, const Model &model, const QVariantList &probes)
{
    const QList<Orv::IndexNode> nodes = index.nodes();
    bool same = nodes.size() == model.nodes.size() && index.nodeCount() == model.nodes.size();
    for (int i = 0; same && i < nodes.size(); ++i) {
        same = nodes.at(i).id == model.nodes.at(i).id && nodes.at(i).value.isValid() == model.nodes.at(i).value.isValid()
               && (!nodes.at(i).value.isValid() || nodes.at(i).value == model.nodes.at(i).value);
    }
    if (!same)
        return QStringLiteral("nodes %1, expected %2").arg(describe(nodes), describe(model.nodes));
    for (const QVariant &probe : probes) {
        int first = -2;
        int last = -2;
        index.findNodeIndexRange(probe, &first, &last);
        if (first != model.lowerBound(probe) || last != model.upperBound(probe) - 1 || index.findFirstNodeIndex(probe) != first
            || index.findLastNodeIndex(probe) != last)
            return QStringLiteral("range of %1: %2..%3").arg(probe.toString()).arg(first).arg(last);
    }
    QList<int> ids(nodes.size());
    if (index.copyIds(0, int(nodes.size()) - 1, ids.data()) != nodes.size())
        return QStringLiteral("copyIds count");
    QHash<int, int> positions;
    for (int i = 0; i < nodes.size(); ++i) {
        positions.insert(model.nodes.at(i).id, i);
        if (ids.at(i) != model.nodes.at(i).id || index.idAt(i) != ids.at(i))
            return QStringLiteral("id at %1").arg(i);
        const bool equal = i > 0 && !model.less(model.nodes.at(i - 1).value, model.nodes.at(i).value);
        if (i > 0 && index.sameValueAt(i - 1, i) != equal)
            return QStringLiteral("sameValueAt %1").arg(i);
        if (index.hasSortingSupport() && index.positionOf(model.nodes.at(i).id) != i)
            return QStringLiteral("position of %1").arg(model.nodes.at(i).id);
    }
    if (index.hasSortingSupport() && index.positions() != positions)
        return QStringLiteral("positions");
    return QString();
}

} // namespace

void tst_OrvIndex::intNodesKeepInsertionOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("int, invalid among valid")
        << int(OrvDataSchema::Int) << QVariantList{5, QVariant(), -3, 5, QVariant(), 0, 5, -3, QVariant(), 7};
    QTest::newRow("int, extremes") << int(OrvDataSchema::Int)
                                   << QVariantList{INT_MAX, INT_MIN, -1, 0, INT_MIN, INT_MAX, 1, -256, 256, 65536, -65536};
    QTest::newRow("uint, above 2^31") << int(OrvDataSchema::UInt)
                                      << QVariantList{0u,          0x80000000u, 0xffffffffu, 1u, 0x7fffffffu,
                                                      0x80000000u, QVariant(),  0xffffff00u, 0u};
    QTest::newRow("bool") << int(OrvDataSchema::Bool) << QVariantList{true, false, QVariant(), true, false, true, QVariant()};
    // Enough nodes, with every byte of the values in play, for the bulk
    // sort's byte passes.
    QVariantList spread;
    QRandomGenerator random(3);
    for (int i = 0; i < 600; ++i)
        spread << (i % 17 == 0 ? QVariant() : QVariant(int(random.generate()) >> int(random.bounded(32))));
    QTest::newRow("int, spread") << int(OrvDataSchema::Int) << spread;
    QVariantList few;
    for (int i = 0; i < 600; ++i)
        few << QVariant(uint(random.bounded(4)) * 0x40000001u);
    QTest::newRow("uint, few values") << int(OrvDataSchema::UInt) << few;
}

// Three bulk loads, single insertions, removals and reinsertions, on a plain
// and on a sorting index.
void tst_OrvIndex::intNodesKeepInsertionOrder()
{
    QFETCH(int, type);
    QFETCH(QVariantList, values);
    OrvGenericDataSchema *schema = new OrvGenericDataSchema;
    schema->addField("v", OrvDataSchema::Type(type));
    schema->ref();
    QVariantList probes = values;
    // Values of other types compare as ints, which for uint nodes is no order.
    probes << QVariant();
    if (type == OrvDataSchema::UInt)
        probes << 2u;
    else
        probes << 2 << QStringLiteral("5") << -4;
    for (const bool sorting : {false, true}) {
        Orv::Index index(schema, "v", sorting);
        Model model{type, {}};
        const int n = int(values.size());
        int nextId = 1;
        for (int load = 0; load < 3; ++load) {
            index.reserve(n / 3 + 1);
            for (int i = load * n / 3; i < (load + 1) * n / 3; ++i) {
                index.rawInsertNode(nextId, values.at(i));
                model.insert(nextId++, values.at(i));
            }
            index.updateMapToNodeList();
            const QString difference = differenceFromModel(index, model, probes);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("load %1: ").arg(load) + difference));
        }
        for (int i = 0; i < n; i += 5) {
            index.insertNode(nextId, values.at(i));
            model.insert(nextId++, values.at(i));
        }
        QString difference = differenceFromModel(index, model, probes);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("single: ") + difference));
        // Removal, then the same records again as a bulk load.
        for (int id = 1; id <= n; id += 3)
            index.rawRemoveNode(id, values.at(id - 1));
        for (int id = 1; id <= n; id += 3)
            model.remove(id);
        difference = differenceFromModel(index, model, probes);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("removed: ") + difference));
        for (int id = 1; id <= n; id += 3) {
            index.rawInsertNode(id, values.at(id - 1));
            model.insert(id, values.at(id - 1));
        }
        difference = differenceFromModel(index, model, probes);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("reinserted: ") + difference));
        index.rebuild();
        QCOMPARE(index.nodeCount(), model.nodes.size());
    }
    OrvDataSchema::release(schema);
}

QTEST_GUILESS_MAIN(tst_OrvIndex)
#include "tst_orvindex.moc"
