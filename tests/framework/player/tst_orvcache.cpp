#include "player/orvcache.h"
#include "player/orvsharedptr.h"
#include "orvlogcapture.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>

#include <list>

// GCC 12 cannot follow a counter shared by several owners to the end of a
// scope and warns of a use after free that cannot happen.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

namespace {

// Counts the live instances, so that releases can be seen.
struct Tracked
{
    explicit Tracked(int value) : value(value) { ++alive; }
    virtual ~Tracked() { --alive; }
    int value;
    inline static int alive = 0;
};

using Ptr = OrvSharedPtr<Tracked>;
using Cache = OrvCache<QString, Ptr, OrvCacheLruPolicy<QString, Ptr>>;

unsigned long g_now = 1000;
unsigned long testClock()
{
    return g_now;
}

QStringList order(const Cache &cache)
{
    QStringList keys;
    for (const QString &key : cache.evictionOrder())
        keys << key;
    return keys;
}

} // namespace

class tst_OrvCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Tracked::alive = 0;
        g_now = 1000;
    }

    void sharedPointer()
    {
        {
            Ptr a(new Tracked(1));
            Ptr b = a;
            QCOMPARE(a.useCount(), 2);
            Ptr c(new Tracked(2));
            c = a; // the last owner of 2 lets it go
            QCOMPARE(Tracked::alive, 1);
            QCOMPARE(a.useCount(), 3);
            Ptr &self = c;
            c = self;
            QCOMPARE(a.useCount(), 3);
            Ptr empty;
            QVERIFY(empty.isNull());
            b = empty;
            c = empty;
            QCOMPARE(a.useCount(), 1);
            a = empty;
            QCOMPARE(Tracked::alive, 0);
        }
        QCOMPARE(Tracked::alive, 0);
    }

    void evictionOrder()
    {
        Cache cache(50);
        cache.setClock(testClock);
        for (int i = 0; i < 50; ++i) {
            ++g_now;
            cache.put(QStringLiteral("f%1").arg(i), Ptr(new Tracked(i)), 1);
        }
        QCOMPARE(cache.totalCost(), 50);
        // A use protects the oldest file.
        ++g_now;
        QCOMPARE(cache.get(QStringLiteral("f0"))->value, 0);
        ++g_now;
        cache.put(QStringLiteral("f50"), Ptr(new Tracked(50)), 1);
        QCOMPARE(cache.count(), 50);
        QVERIFY(cache.contains(QStringLiteral("f0")));
        QVERIFY(!cache.contains(QStringLiteral("f1")));
        QCOMPARE(Tracked::alive, 50);
        QCOMPARE(order(cache).first(), QStringLiteral("f2"));
        QCOMPARE(order(cache).last(), QStringLiteral("f50"));

        // A miss is an owner of nothing.
        const Ptr missing = cache.get(QStringLiteral("f1"));
        QVERIFY(missing.isNull());
        QCOMPARE(missing.useCount(), 1);
    }

    void replaceAndOversize()
    {
        Cache cache(50);
        cache.setClock(testClock);
        cache.put(QStringLiteral("a"), Ptr(new Tracked(1)), 1);
        ++g_now;
        cache.put(QStringLiteral("b"), Ptr(new Tracked(2)), 1);
        ++g_now;
        // Replacing a key moves it to the back and frees the old value.
        cache.put(QStringLiteral("a"), Ptr(new Tracked(3)), 2);
        QCOMPARE(order(cache), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(cache.totalCost(), 3);
        QCOMPARE(Tracked::alive, 2);

        OrvLogCapture log(OrvLog::Warning);
        cache.put(QStringLiteral("a"), Ptr(new Tracked(4)), 51);
        QVERIFY(log.contains(QStringLiteral("object is too big to be placed into cache")));
        QCOMPARE(cache.get(QStringLiteral("a"))->value, 3);
        QCOMPARE(cache.totalCost(), 3);
        QCOMPARE(Tracked::alive, 2);

        // A big entry pushes out as many old ones as it needs.
        cache.put(QStringLiteral("c"), Ptr(new Tracked(5)), 49);
        QCOMPARE(order(cache), QStringList{QStringLiteral("c")});
        QCOMPARE(cache.totalCost(), 49);
        QCOMPARE(Tracked::alive, 1);
    }

    void sameSecond()
    {
        Cache cache(3);
        cache.setClock(testClock);
        cache.put(QStringLiteral("x"), Ptr(new Tracked(1)), 1);
        cache.put(QStringLiteral("y"), Ptr(new Tracked(2)), 1);
        cache.put(QStringLiteral("z"), Ptr(new Tracked(3)), 1);
        // Uses within one second keep their order.
        cache.get(QStringLiteral("y"));
        cache.get(QStringLiteral("x"));
        QCOMPARE(order(cache), (QStringList{QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("x")}));
        cache.put(QStringLiteral("w"), Ptr(new Tracked(4)), 1);
        QVERIFY(!cache.contains(QStringLiteral("z")));
        cache.put(QStringLiteral("v"), Ptr(new Tracked(5)), 1);
        QVERIFY(!cache.contains(QStringLiteral("y")));
        QCOMPARE(order(cache), (QStringList{QStringLiteral("x"), QStringLiteral("w"), QStringLiteral("v")}));

        // A use stamped with an earlier second joins the run of its second.
        g_now = 2000;
        cache.get(QStringLiteral("x"));
        g_now = 1000;
        cache.get(QStringLiteral("w"));
        QCOMPARE(order(cache), (QStringList{QStringLiteral("v"), QStringLiteral("w"), QStringLiteral("x")}));
    }

    void monotonicClock()
    {
        Cache cache(2);
        cache.put(QStringLiteral("a"), Ptr(new Tracked(1)), 1);
        cache.put(QStringLiteral("b"), Ptr(new Tracked(2)), 1);
        cache.get(QStringLiteral("a"));
        cache.put(QStringLiteral("c"), Ptr(new Tracked(3)), 1);
        QCOMPARE(order(cache), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    }
};

QTEST_GUILESS_MAIN(tst_OrvCache)
#include "tst_orvcache.moc"
