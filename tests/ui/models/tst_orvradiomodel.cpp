#include "models/orvradiogenresmodel.h"
#include "models/orvradiomodel.h"
#include "livetv/orvradiomodule.h"
#include "infrastructure/storage/orvdatastorage.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QTest>

namespace {

// Fills the module's storage as a completed load would and announces it.
void completeLoad(OrvRadioModule *module, int stations)
{
    OrvDataStorage *storage = module->storage();
    storage->clear();
    for (int i = 1; i <= stations; ++i) {
        OrvDataStorageItem station(storage);
        station.insert("rpid", QString::number(i));
        station.insert("rpname", QStringLiteral("Radio %1").arg(i));
        station.insert("url", QStringLiteral("http://radio/%1").arg(i));
        station.insert("rpdesc", QStringLiteral("About %1").arg(i));
        station.insert("logo", QString());
        storage->insert(station);
    }
    Q_EMIT module->initialLoadFinished();
}

} // namespace

class tst_OrvRadioModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stationRowsFollowTheModule()
    {
        OrvRadioModule module(nullptr);
        OrvRadioModel model(&module);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setDataSource(&module);
        completeLoad(&module, 12);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 12);
        const QModelIndex first = model.index(0, 0);
        const QString id = model.data(first, OrvRadioModel::RadioPointRole_Id).toString();
        QCOMPARE(model.data(first, OrvRadioModel::RadioPointRole_Name).toString(), QStringLiteral("Radio ") + id);
        QCOMPARE(model.data(first, OrvRadioModel::RadioPointRole_Url).toString(), QStringLiteral("http://radio/") + id);
        QCOMPARE(model.data(first, OrvRadioModel::RadioPoinRole_Description).toString(), QStringLiteral("About ") + id);
        QVERIFY(!model.data(first, OrvRadioModel::RadioPointRole_Logo).isValid());
        QVERIFY(!model.data(first, 2).isValid());
        QVERIFY(!model.data(model.index(12, 0), OrvRadioModel::RadioPointRole_Name).isValid());

        OrvRadioModule other(nullptr);
        model.setDataSource(&other);
        completeLoad(&module, 3);
        QCOMPARE(model.rowCount(), 12);
        completeLoad(&other, 2);
        QCOMPARE(model.rowCount(), 2);
    }

    void genresHoldOneRowWithTheStationCount()
    {
        OrvRadioModule module(nullptr);
        OrvRadioGenresModel model(&module);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        completeLoad(&module, 12);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("GENRE_ALL"));
        QCOMPARE(model.data(model.index(0, 0), OrvRadioGenresModel::StationCountRole), QVariant(12));
        completeLoad(&module, 0);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0), OrvRadioGenresModel::StationCountRole), QVariant(0));
    }
};

QTEST_GUILESS_MAIN(tst_OrvRadioModel)
#include "tst_orvradiomodel.moc"
