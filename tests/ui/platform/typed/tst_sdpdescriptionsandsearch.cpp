#include "platform/typed/orvcontentdescription.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpmoviesearch.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "sdpsimulator.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QtCore/QAbstractListModel>
#include <QtTest/QAbstractItemModelTester>
#include <QTest>
#include <QSignalSpy>
#include <QAbstractItemModelTester>

namespace {

// Rows that keep what a description writes into them.
class RowsModel : public QAbstractListModel
{
public:
    explicit RowsModel(int rows) : m_texts(rows) { }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_texts.size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != OrvContentDescription::DescriptionRole)
            return QVariant();
        return m_texts.at(index.row());
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != OrvContentDescription::DescriptionRole)
            return false;
        m_texts[index.row()] = value.toString();
        Q_EMIT dataChanged(index, index, {role});
        return true;
    }
    void removeFirst()
    {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_texts.removeFirst();
        endRemoveRows();
    }
    QVector<QString> m_texts;
};

OrvDataStorageItem recordWithId(int id)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    return item;
}

} // namespace

class tst_SdpDescriptionsAndSearch : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;

private Q_SLOTS:
    void init()
    {
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QString();
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        sim = &rig->sim;
        client = rig->client.get();
        OrvSDPAPI::setSubLocationId(0);
        sim->setHandler(QStringLiteral("EPG/get_dsc"), [](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            const QString id = r.item(QStringLiteral("ID"));
            if (id == QLatin1String("13"))
                response.body = SdpSimulator::errorAnswer(4, QStringLiteral("no description"));
            else if (id == QLatin1String("14"))
                response.body = SdpSimulator::rowsAnswer(QByteArray());
            else
                response.body = SdpSimulator::rowsAnswer("<row><id>" + id.toUtf8() + "</id><description>Text " + id.toUtf8()
                                                         + "</description></row>");
            return response;
        });
    }

    void cleanup() { rig.reset(); }

    void descriptionsLoadOnceAndFillRows()
    {
        RowsModel model(3);
        QAbstractItemModelTester tester(&model);
        OrvContentDescription descriptions(
            client, [](int id) { return QStringLiteral("cache:useLangFragment:EPG/get_dsc?ID=%1").arg(id); });
        QSignalSpy loaded(&descriptions, &OrvContentDescription::descriptionLoaded);
        QVERIFY(!descriptions.description(recordWithId(1), model.index(0)).isValid());
        QVERIFY(!descriptions.description(recordWithId(1), model.index(0)).isValid());
        QVERIFY(!descriptions.description(recordWithId(13), model.index(1)).isValid());
        QVERIFY(!descriptions.description(recordWithId(14), model.index(2)).isValid());
        QCOMPARE(descriptions.pendingCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(descriptions.pendingCount(), 0, 10000);
        QCOMPARE(model.m_texts.at(0), QStringLiteral("Text 1"));
        QCOMPARE(descriptions.description(recordWithId(1), model.index(0)).toString(), QStringLiteral("Text 1"));
        QCOMPARE(descriptions.description(recordWithId(14), model.index(2)).toString(), QString());
        QCOMPARE(sim->requestsFor(QStringLiteral("EPG/get_dsc")).size(), 3);
        // The failed one is asked for again.
        QVERIFY(!descriptions.description(recordWithId(13), model.index(1)).isValid());
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("EPG/get_dsc")).size(), 4, 10000);
    }

    void cacheEvictsLeastRecentlyUsed()
    {
        RowsModel model(1);
        OrvContentDescription descriptions(client, [](int id) { return QStringLiteral("EPG/get_dsc?ID=%1").arg(id); });
        descriptions.setMaxCachedCount(2);
        QCOMPARE(descriptions.maxCachedCount(), 2);
        QSignalSpy loaded(&descriptions, &OrvContentDescription::descriptionLoaded);
        descriptions.description(recordWithId(1), model.index(0));
        descriptions.description(recordWithId(2), model.index(0));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 10000);
        QVERIFY(descriptions.description(recordWithId(1), model.index(0)).isValid());
        descriptions.description(recordWithId(3), model.index(0));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 3, 10000);
        QVERIFY(descriptions.description(recordWithId(1), model.index(0)).isValid());
        QVERIFY(!descriptions.description(recordWithId(2), model.index(0)).isValid());
    }

    void goneRowStillCaches()
    {
        RowsModel model(2);
        QAbstractItemModelTester tester(&model);
        OrvContentDescription descriptions(client, [](int id) { return QStringLiteral("EPG/get_dsc?ID=%1").arg(id); });
        QSignalSpy loaded(&descriptions, &OrvContentDescription::descriptionLoaded);
        descriptions.description(recordWithId(5), model.index(0));
        model.removeFirst();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
        QCOMPARE(loaded.first().first().value<OrvId>().toInt(), 5);
        QCOMPARE(model.m_texts.at(0), QString());
        QVERIFY(descriptions.description(recordWithId(5), QModelIndex()).isValid());
    }

    void abortDropsWaitingIds()
    {
        RowsModel model(1);
        OrvContentDescription descriptions(client, [](int id) { return QStringLiteral("EPG/get_dsc?ID=%1").arg(id); });
        QSignalSpy loaded(&descriptions, &OrvContentDescription::descriptionLoaded);
        descriptions.description(recordWithId(1), model.index(0));
        descriptions.description(recordWithId(2), model.index(0));
        descriptions.abortPendingRequests();
        QCOMPARE(descriptions.pendingCount(), 0);
        descriptions.description(recordWithId(3), model.index(0));
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
        QCOMPARE(loaded.first().first().value<OrvId>().toInt(), 3);
    }

    void search()
    {
        sim->setAnswer(QStringLiteral("VodPackage/search_movies"),
                       SdpSimulator::rowsAnswer("<films><film><id>11</id><name>x</name></film><film><id>12</id></film></films>"));
        OrvSdpMovieSearch search(client);
        search.abortSearch();
        QSignalSpy stored(&search, qOverload<OrvDataStorage *>(&OrvSdpMovieSearch::searchResult));
        QSignalSpy received(&search, qOverload<QString, QList<OrvId>>(&OrvSdpMovieSearch::searchResult));
        search.startSearch(QStringLiteral("big & small"), 0, 19);
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 1, 10000);
        QCOMPARE(search.storage()->count(), 2);
        QVERIFY(search.isSearching());
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("VodPackage/search_movies")).last().rawQuery),
                 QStringLiteral("packageId=&locationId=77&text=big%20%26%20small&from=0&to=19"));

        client->matrix.insert(Sdp::PlatformClient::VodMovieServiceType,
                              {Sdp::ServiceInfo{4, QString()}, Sdp::ServiceInfo{9, QString()}});
        OrvSDPAPI::setSubLocationId(701);
        sim->setFault(QStringLiteral("VodPackage/search_movies"), SdpSimulator::HttpError);
        search.startSearch(QStringLiteral("x"));
        QCOMPARE(search.storage()->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(stored.count(), 2, 10000);
        QCOMPARE(search.storage()->count(), 0);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("VodPackage/search_movies")).last().rawQuery),
                 QStringLiteral("packageId=4,9&locationId=77&text=x&subLocationId=701"));

        search.resultReceived({OrvId(3)});
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().at(0).toString(), QStringLiteral("x"));
        QVERIFY(!search.isSearching());
        OrvSDPAPI::setSubLocationId(0);
    }
};

QTEST_GUILESS_MAIN(tst_SdpDescriptionsAndSearch)
#include "tst_sdpdescriptionsandsearch.moc"
