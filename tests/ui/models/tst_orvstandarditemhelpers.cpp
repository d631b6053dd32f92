#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvcontactfilter.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
class RecordingContacts : public OrvContactFilter
{
public:
    QStringList calls;
    void setFilter(const QString &text, Qt::MatchFlags flags) override
    {
        calls << QStringLiteral("filter:%1:%2").arg(text).arg(int(flags));
    }
    void applyFilter() override { calls << "apply"; }
};
} // namespace

class tst_OrvStandardItemHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemsCarryTheirRoles()
    {
        OrvStandardItemModel model;
        QAbstractItemModelTester tester(&model);
        addStandardItem(&model, 5);
        addStandardItem(&model, "Text", "v");
        addSeparatorItem(&model);
        addStandardItem(&model, "Menu", 7, ":/icon.png", ":/icon_selected.png");
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(0, 0), 32), QVariant(5));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole), QVariant("Text"));
        QCOMPARE(model.data(model.index(1, 0), 32), QVariant("v"));
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole), QVariant("separator"));
        QCOMPARE(model.flags(model.index(2, 0)) & (Qt::ItemIsEnabled | Qt::ItemIsSelectable), Qt::ItemFlags());
        QVERIFY(model.flags(model.index(3, 0)) & Qt::ItemIsEnabled);
        QCOMPARE(model.data(model.index(3, 0), Qt::DecorationRole), QVariant(":/icon.png"));
        QCOMPARE(model.data(model.index(3, 0), 540), QVariant(":/icon_selected.png"));
    }

    void alphabetFiltersContacts_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("filter");
        QTest::newRow("all") << "ALL"
                             << "";
        QTest::newRow("digits") << "123"
                                << "1234567890";
        QTest::newRow("letter") << "Б"
                                << "Б";
    }
    void alphabetFiltersContacts()
    {
        QFETCH(QString, letter);
        QFETCH(QString, filter);
        OrvStandardItemModel letters;
        addStandardItem(&letters, letter, 0);
        RecordingContacts contacts;
        filterModelByAlphabet(&contacts, letters.index(0, 0));
        QCOMPARE(contacts.calls,
                 (QStringList{QStringLiteral("filter:%1:%2").arg(filter).arg(int(Qt::MatchStartsWith)), "apply"}));
    }

    void socialRecordsErasedInOrder()
    {
        QList<OrvDataStorageItem> items;
        for (int network : {1, 2, 1, 3}) {
            OrvDataStorageItem item;
            item.insert("social_network", network);
            item.insert("n", items.size());
            items << item;
        }
        QCOMPARE(networkFromSocialItem(items[3]), 3);
        eraseItemsForSocialNetwork(items, 1);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].valueAsInt("n"), 1);
        QCOMPARE(items[1].valueAsInt("n"), 3);
    }
};

QTEST_GUILESS_MAIN(tst_OrvStandardItemHelpers)
#include "tst_orvstandarditemhelpers.moc"
