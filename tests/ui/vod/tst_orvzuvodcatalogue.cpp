// The program's own VOD module, as start-up's wiring makes and installs it,
// loads the simulator's catalogue, and a list model shows a package's
// movies through the installed model source; the operator notices'
// catalogue lookups answer from the same module.

#include "app/core/applicationservices.h"
#include "core/orvconfig.h"
#include "models/orvvodlistmodel.h"
#include "models/orvvodmodelsource.h"
#include "operations/vodlookup.h"
#include "orvzuwiring.h"
#include "vodmodulerig.h"

#include <QtCore/QBuffer>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

class tst_OrvZuVodCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
    }

    void programModuleListsAPackagesMovies()
    {
        // The rig's client is the program's platform client; its own module
        // stays off.
        VodModuleRig rig;
        QVERIFY(rig.start(SdpVodRoutes::Shape(), false));
        QCOMPARE(OrvSDP::instance(), rig.client.get());

        Zu::installServices();
        const auto uninstall = qScopeGuard([] { Zu::uninstallServices(); });
        OrvSDPVodModule *module = Zu::ApplicationServices::instance()->vodModule();
        QVERIFY(module);
        QVERIFY(module != rig.module.get());
        QVERIFY(OrvVodModelSource::instance());

        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.dataSource(), OrvVodModelSource::instance());
        Orv::MovieFilter filter;
        filter.categoryId = QString::fromLatin1(OrvVodModelSource::AllCategoryID);
        filter.packageIds = {QVariant(2)};
        model.setFilter(filter);

        module->setMovieStorageSizeLimit(20000);
        module->setEnabled(true);
        QSignalSpy finished(module, &OrvSDPServiceModule::initialLoadFinished);
        module->initialLoad();
        QVERIFY(!finished.isEmpty() || finished.wait(30000));
        QVERIFY(OrvVodModelSource::instance()->isReady());
        QTRY_VERIFY(model.rowCount() > 0);
        model.reloadIfDirty();

        QSet<int> listed;
        for (int row = 0; row < model.rowCount(); ++row)
            listed.insert(model.index(row, 0).data(32).toInt());
        QVERIFY(!listed.isEmpty());
        const QSet<int> ofPackage(rig.routes.packageMovies.value(2).cbegin(), rig.routes.packageMovies.value(2).cend());
        QVERIFY2(ofPackage.contains(listed), "only package 2's movies");
        for (int id : std::as_const(listed))
            QVERIFY(module->movie(OrvId(id)).valueAsIntVector("packages").contains(2));

        Zu::VodLookup *lookup = Zu::VodLookup::instance();
        QVERIFY(lookup);
        const int movieId = *listed.cbegin();
        QVERIFY(lookup->isMovieExists(movieId));
        QCOMPARE(lookup->movieName(movieId), module->movie(OrvId(movieId)).valueAsString("name"));
        QVERIFY(!lookup->movieName(movieId).isEmpty());
        QVERIFY(!lookup->isMovieExists(999999));
        QVERIFY(lookup->movieName(999999).isEmpty());
        QVERIFY(lookup->containsGenre(2));
        QVERIFY(!lookup->containsGenre(999999));
        QVERIFY(lookup->isSerialExist(1));
        QVERIFY(!lookup->isSerialExist(999999));
        const QList<OrvDataStorageItem> seasons = module->seasonsOfSerial(1);
        QVERIFY(!seasons.isEmpty());
        const int seasonId = seasons.first().valueAsInt("id", 0);
        QCOMPARE(lookup->seasonName(seasonId), seasons.first().valueAsString("name"));
        QVERIFY(!lookup->seasonName(seasonId).isEmpty());
        QVERIFY(lookup->seasonName(999999).isEmpty());
    }
};

QTEST_MAIN(tst_OrvZuVodCatalogue)
#include "tst_orvzuvodcatalogue.moc"
