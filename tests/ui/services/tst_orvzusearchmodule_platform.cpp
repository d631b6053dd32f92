// The search screen over the real VOD module and broadcast-TV module on the
// simulator's catalogue and guide: a typed text finds movies and
// programmes, and a movie's details make its purchase a search purchase.

#include "services/orvzusearchmodule.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "livetv/orvsdpbtvmodule.h"
#include "models/orvbtvmodulesource.h"
#include "models/orvzusearchcategorymodel.h"
#include "models/orvzusearchmodel.h"
#include "sdptvroutes.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodmodulerig.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "toolkit/orvlistview.h"

#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/helpers/orvmealymachine.h"

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvZuSearchModulePlatform : public QObject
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

    void catalogueAndGuide()
    {
        VodModuleRig rig;
        QVERIFY(rig.start());
        rig.routes.usageRules[1] = "<row><id>7001</id><cur_id>8001</cur_id><cur_price>29950</cur_price>"
                                   "<cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>";
        QVERIFY(rig.load());
        OrvVodModelSourceAdapter movies(rig.module.get());
        OrvVodModelSource::setInstance(&movies);

        SdpTvRoutes guide;
        guide.generate(1, 3, 4);
        guide.install(&rig.sim);
        OrvDataStorage services;
        OrvDataStorageItem package(&services);
        package.insert("id", QStringLiteral("1"));
        rig.factory.services->loadable.insert(QStringLiteral("CHANNELPACKAGE"), {package});
        rig.factory.services->active.insert(QStringLiteral("CHANNELPACKAGE"), {package});
        OrvSDPBTVModule tv(rig.client.get(), nullptr);
        tv.setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        tv.setEnabled(true);
        QSignalSpy loaded(&tv, &OrvSDPBTVModule::initialLoadFinished);
        tv.initialLoad();
        QVERIFY(!loaded.isEmpty() || loaded.wait(20000));
        OrvBtvModuleSource programs(&tv);
        OrvBtvModelSource::setInstance(&programs);
        QVERIFY(!programs.allAvailablePrograms().isEmpty());

        {
            ServicesHost host;
            OrvZuSearchModule module;
            QVERIFY(host.open(&module));
            OrvZuSearchModel *results = module.searchModel();

            module.searchFrame()->setText(QStringLiteral("show 1"));
            QVERIFY(results->searchResultCount(OrvZuSearchModel::ProgramKind) > 0);
            QCOMPARE(results->searchResultCount(OrvZuSearchModel::MovieKind), 0);
            QVERIFY(results->index(0, 0).data(OrvZuSearchModel::NameRole).toString().startsWith(QStringLiteral("Show 1")));

            // "Фильм 1" and "фильм 1 часть ..." alike, at a word start.
            module.searchFrame()->setText(QStringLiteral("ФИЛЬМ 1"));
            const int found = results->searchResultCount(OrvZuSearchModel::MovieKind);
            QVERIFY(found > 0);
            QCOMPARE(results->searchResultCount(OrvZuSearchModel::ProgramKind), 0);
            QModelIndex first;
            for (int row = 0; row < results->rowCount(); ++row) {
                const QModelIndex each = results->index(row, 0);
                QVERIFY(each.data(OrvZuSearchModel::NameRole).toString().startsWith(QStringLiteral("фильм 1"),
                                                                                   Qt::CaseInsensitive));
                if (each.data(32).toInt() == 1001)
                    first = each;
            }
            QVERIFY(first.isValid());
            QCOMPARE(module.categoryModel()->index(2, 0).data(OrvZuSearchCategoryModel::CountRole).toInt(), found);

            module.window()->setCurrentContentIndex(first);
            module.searchFrame()->listView()->setFocus();
            WindowKeys::press(&host, Qt::Key_Return);
            QCOMPARE(module.controller()->currentState(), int(OrvZuSearchModule::DetailsState));
            delete module.view();
        }

        // The movie's purchase goes as found by a search.
        rig.sim.clearRequests();
        QVERIFY(rig.module->purchaseMovie(1001, 7001));
        QList<SdpSimulator::Request> sent;
        for (const SdpSimulator::Request &request : rig.sim.requests()) {
            if (request.service.contains(QLatin1String("purchase")) && !request.service.startsWith(QLatin1String("ServiceAccount/")))
                sent << request;
        }
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("isRecomended")), QStringLiteral("3"));
        OrvBtvModelSource::setInstance(nullptr);
        OrvVodModelSource::setInstance(nullptr);
    }
};

QTEST_MAIN(tst_OrvZuSearchModulePlatform)
#include "tst_orvzusearchmodule_platform.moc"
