// The row counter item: the counted role follows its model's rows, other
// roles are the item's, copies keep counting, and a model that is gone
// leaves the item's own value.

#include "models/orvmodelrowscounter.h"

#include <QtCore/QStringListModel>
#include <QtTest/QTest>

#include <memory>

class tst_OrvModelRowsCounter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsRows()
    {
        auto list = std::make_unique<QStringListModel>(QStringList{"a", "b"});
        Orv::ModelRowsCounter counter(QStringLiteral("PLAYLIST"), -4, list.get());
        counter.insert(34, QStringLiteral("own"));
        QCOMPARE(counter.value(33), QVariant(2));
        QCOMPARE(counter.value(Qt::DisplayRole), QVariant(QStringLiteral("PLAYLIST")));
        QCOMPARE(counter.value(32), QVariant(-4));
        QCOMPARE(counter.value(34), QVariant(QStringLiteral("own")));
        list->insertRows(2, 3);
        QCOMPARE(counter.value(33), QVariant(5));
        std::unique_ptr<OrvModelData> copy(counter.clone());
        list->removeRows(0, 5);
        QCOMPARE(copy->value(33), QVariant(0));
        QCOMPARE(copy->value(32), QVariant(-4));
        counter.insert(33, QStringLiteral("stored"));
        list.reset();
        QCOMPARE(counter.value(33), QVariant(QStringLiteral("stored")));
        QVERIFY(!copy->value(33).isValid());
    }

    void otherCountedRole()
    {
        QStringListModel list(QStringList{"a"});
        const Orv::ModelRowsCounter counter(QStringLiteral("x"), 1, &list, 40);
        QCOMPARE(counter.value(40), QVariant(1));
        QVERIFY(!counter.value(33).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_OrvModelRowsCounter)

#include "tst_orvmodelrowscounter.moc"
