#include "infrastructure/helpers/veskdatacursorlist.h"
#include "infrastructure/helpers/vesklazycursormodel.h"
#include "infrastructure/helpers/veskpersistentindexescalculator.h"

#include "orvlogcapture.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace vesk;

namespace {

// An owner with one indexed array and the cursors it handed out.
class Catalogue
{
public:
    QStringList songs{"delta", "alpha", "charlie", "bravo"};
    DataCursorList cursors;
    int queries = 0;

    // Rows of the songs that begin with the prefix, sorted by name.
    DataCursor query(const QByteArray &tag, const QString &prefix)
    {
        ++queries;
        DataCursor cursor = cursors.openCursor();
        QList<int> rows;
        for (int i = 0; i < songs.size(); ++i) {
            if (songs.at(i).startsWith(prefix))
                rows << i;
        }
        std::sort(rows.begin(), rows.end(), [this](int a, int b) { return songs.at(a) < songs.at(b); });
        cursor.rows() = rows;
        cursor.setTag(tag);
        return cursor;
    }
};

class SongModel : public LazyCursorModel
{
public:
    SongModel(Catalogue *owner, const QString &prefix = QString()) : m_owner(owner), m_prefix(prefix) { }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = storageIndex(index);
        if (row < 0 || role != Qt::DisplayRole)
            return QVariant();
        return m_owner->songs.at(row);
    }
    DataCursor requeryCursor() const override { return m_owner->query("songs", m_prefix); }

    QStringList shown() const
    {
        QStringList names;
        for (int r = 0; r < rowCount(); ++r)
            names << index(r).data().toString();
        return names;
    }

private:
    Catalogue *m_owner;
    QString m_prefix;
};

// Records, when told, how many of the watched cursors were already stale.
class Listener : public DataCursorListener
{
public:
    Listener(const QString &name, QStringList *journal, QList<DataCursor> watched = {})
        : m_name(name)
        , m_journal(journal)
        , m_watched(watched)
    { }
    void onInvalidate() override
    {
        int stale = 0;
        for (const DataCursor &c : m_watched)
            stale += (c.isDirty() && c.size() == 0) ? 1 : 0;
        *m_journal << QStringLiteral("%1:%2").arg(m_name).arg(stale);
    }

private:
    QString m_name;
    QStringList *m_journal;
    QList<DataCursor> m_watched;
};

DataCursor filled(DataCursorList &list, const QByteArray &tag, QList<int> rows)
{
    DataCursor c = list.openCursor();
    c.rows() = rows;
    c.setTag(tag);
    return c;
}

} // namespace

class tst_LazyCursorModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cursorHandles();
    void invalidateByTag();
    void invalidateAllTellsEachListenerOnce();
    void freeCursorsLeaveOnOpen();
    void activeModelReloadsAtOnce();
    void inactiveModelResetsAndReloadsOnActivate();
    void cleanCursorDoesNotReload();
    void rowsAndIndexes();
    void destroyedModelLeavesNoListener();
    void reloadLogLine();
    void persistentIndexes();
};

void tst_LazyCursorModel::cursorHandles()
{
    DataCursor fresh;
    QVERIFY(fresh.isDirty());
    QCOMPARE(fresh.size(), 0);
    QVERIFY(!fresh.listener());
    QVERIFY(fresh.tag().isEmpty());

    DataCursor copy = fresh;
    copy.rows() << 4 << 5;
    copy.unmarkDirty();
    copy.setTag("t");
    QCOMPARE(fresh.rows(), QList<int>({4, 5}));
    QVERIFY(!fresh.isDirty());
    QCOMPARE(fresh.tag(), QByteArray("t"));

    copy.clear();
    QCOMPARE(fresh.size(), 0);
    QVERIFY(!fresh.isDirty());
    fresh.rows() << 1;
    copy.invalidate();
    QVERIFY(fresh.isDirty());
    QCOMPARE(fresh.size(), 0);

    QStringList journal;
    Listener l("l", &journal);
    fresh.setListener(&l);
    copy.release();
    QVERIFY(copy.isNull());
    QVERIFY(!fresh.listener()); // unregistered for every handle
    QCOMPARE(copy.size(), 0);
    QVERIFY(!copy.rows().contains(1));
}

void tst_LazyCursorModel::invalidateByTag()
{
    DataCursorList list;
    DataCursor a1 = filled(list, "a", {1, 2});
    DataCursor b = filled(list, "b", {3});
    DataCursor a2 = filled(list, "a", {4});
    QStringList journal;
    Listener shared("shared", &journal, {a1, a2});
    Listener other("other", &journal);
    a1.setListener(&shared);
    a2.setListener(&shared);
    b.setListener(&other);

    list.invalidateByTag("a");
    // Told once, when both cursors of the group were already stale.
    QCOMPARE(journal, QStringList({"shared:2"}));
    QVERIFY(a1.isDirty() && a2.isDirty());
    QVERIFY(!b.isDirty());
    QCOMPARE(b.rows(), QList<int>({3}));

    journal.clear();
    list.invalidateByTag("A"); // byte for byte
    list.invalidateByTag("");
    QVERIFY(journal.isEmpty());
}

void tst_LazyCursorModel::invalidateAllTellsEachListenerOnce()
{
    DataCursorList list;
    DataCursor c1 = filled(list, "x", {1});
    DataCursor c2 = filled(list, "y", {2});
    DataCursor c3 = filled(list, "z", {3});
    DataCursor c4 = filled(list, "w", {4}); // no listener
    QStringList journal;
    Listener l1("L1", &journal, {c1, c2, c3});
    Listener l2("L2", &journal, {c1, c2, c3});
    c1.setListener(&l1);
    c2.setListener(&l2);
    c3.setListener(&l1);
    list.invalidateAllCursors();
    QCOMPARE(journal, QStringList({"L1:3", "L2:3"}));
    QVERIFY(c4.isDirty());
    list.invalidate({nullptr});
}

void tst_LazyCursorModel::freeCursorsLeaveOnOpen()
{
    Catalogue owner;
    SongModel model(&owner);
    model.activate();
    DataCursor outside = filled(owner.cursors, "t", {1});
    QCOMPARE(owner.cursors.count(), 2);
    outside.release();
    QCOMPARE(owner.cursors.count(), 2); // still listed until the next open
    DataCursor next = owner.cursors.openCursor();
    // The released one left; the model's cursor stays.
    QCOMPARE(owner.cursors.count(), 2);
    next = DataCursor();
    owner.cursors.removeFreeCursors();
    QCOMPARE(owner.cursors.count(), 1);
    QCOMPARE(model.rowCount(), 4);
}

void tst_LazyCursorModel::activeModelReloadsAtOnce()
{
    Catalogue owner;
    SongModel model(&owner, "");
    QAbstractItemModelTester tester(&model);
    model.activate();
    QCOMPARE(model.shown(), QStringList({"alpha", "bravo", "charlie", "delta"}));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    owner.songs << "echo";
    owner.cursors.invalidateByTag("songs");
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.shown(), QStringList({"alpha", "bravo", "charlie", "delta", "echo"}));
    QVERIFY(!model.cursor().isDirty());

    model.invalidate(); // the slot, while active: requery at once
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 5);
}

void tst_LazyCursorModel::inactiveModelResetsAndReloadsOnActivate()
{
    Catalogue owner;
    SongModel model(&owner);
    QAbstractItemModelTester tester(&model);
    model.activate();
    model.deactivate();
    QVERIFY(!model.isActive());
    const int queries = owner.queries;

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    owner.songs.removeFirst();
    owner.cursors.invalidateAllCursors();
    // The rows dropped to none and the views were told.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(owner.queries, queries);

    model.activate();
    QCOMPARE(owner.queries, queries + 1);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.shown(), QStringList({"alpha", "bravo", "charlie"}));

    // The slot on an inactive model drops the rows with a reset too.
    model.deactivate();
    model.invalidate();
    QCOMPARE(resets.count(), 3);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.cursor().isDirty());
}

void tst_LazyCursorModel::cleanCursorDoesNotReload()
{
    Catalogue owner;
    SongModel model(&owner);
    QVERIFY(model.cursor().isDirty());
    QCOMPARE(model.rowCount(), 0);
    model.activate();
    QCOMPARE(owner.queries, 1);
    model.deactivate();
    model.activate();
    QCOMPARE(owner.queries, 1);
    model.reloadIfDirty();
    QCOMPARE(owner.queries, 1);
    model.deactivate();
    model.reloadIfActive();
    QCOMPARE(owner.queries, 1);
    model.reload();
    QCOMPARE(owner.queries, 2);
}

void tst_LazyCursorModel::rowsAndIndexes()
{
    Catalogue owner;
    SongModel model(&owner, "");
    model.activate();
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QCOMPARE(model.storageIndex(QModelIndex()), -1);
    QCOMPARE(model.storageIndex(model.index(0)), 1); // alpha
    QCOMPARE(model.storageIndex(model.index(3)), 0); // delta
    QVERIFY(model.contains(2));
    QVERIFY(!model.contains(9));
    SongModel other(&owner, "zzz");
    other.activate();
    QCOMPARE(other.rowCount(), 0);
    QCOMPARE(other.storageIndex(model.index(2)), -1); // outside its rows
}

void tst_LazyCursorModel::destroyedModelLeavesNoListener()
{
    Catalogue owner;
    {
        SongModel model(&owner);
        model.activate();
    }
    // The owner's list still holds the cursor; invalidating it must not
    // reach the destroyed model.
    QCOMPARE(owner.cursors.count(), 1);
    owner.cursors.invalidateAllCursors();
    owner.cursors.removeFreeCursors();
    QCOMPARE(owner.cursors.count(), 0);
}

void tst_LazyCursorModel::reloadLogLine()
{
    OrvLogCapture log;
    Catalogue owner;
    SongModel model(&owner, "c");
    model.setObjectName("karaoke");
    model.activate();
    QCOMPARE(log.count("LAZY_CURSOR_MODEL: Requeried cursor (tag: \"songs\" , size = 1 ) and model"), 1);
    QVERIFY(log.contains("karaoke"));
}

void tst_LazyCursorModel::persistentIndexes()
{
    QStandardItemModel model;
    for (int i = 0; i < 7; ++i) {
        auto *item = new QStandardItem(QStringLiteral("r%1").arg(i));
        item->setData(100 + i, Qt::UserRole);
        model.appendRow(item);
    }
    PersistentIndexesCalculator calc(&model, Qt::UserRole);
    const QList<QModelIndex> saved{model.index(5, 0), model.index(1, 0), model.index(6, 0), QModelIndex()};
    calc.savePersistentIndexes(saved);
    QCOMPARE(calc.savedPersistentIndexes(), saved);

    // Record 105 moves from row 5 to row 2; record 106 disappears.
    QList<QStandardItem *> moved = model.takeRow(5);
    model.insertRow(2, moved);
    model.removeRow(6);
    const QList<QModelIndex> corrected = calc.correctedPersistentIndexes();
    QCOMPARE(corrected.size(), 4);
    QCOMPARE(corrected.at(0), model.index(2, 0));
    QCOMPARE(corrected.at(1), model.index(1, 0));
    QVERIFY(!corrected.at(2).isValid());
    QVERIFY(!corrected.at(3).isValid());
}

QTEST_MAIN(tst_LazyCursorModel)
#include "tst_orvlazycursormodel.moc"
