// Movie folders loaded over the simulator: the later folder of a movie
// wins, a failed load links nothing, and a reload supersedes an older one.

#include "orvlogcapture.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platform/typed/sdpxmlmappings.h"
#include "vod/sdpmoviefolders.h"
#include "vodplatform.h"

#include <QtTest/QTest>

namespace {

OrvDataStorageItem movie(OrvDataStorage *storage, int id)
{
    OrvDataStorageItem item(storage);
    item.insert("id", id);
    return item;
}

} // namespace

class tst_SdpMovieFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }
    void loads();
    void failedLoadLinksNothing();
    void laterReloadWins();
};

void tst_SdpMovieFolders::loads()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(1, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    Sdp::OrvSdpPlatformClient client(platform.client.get());
    Sdp::BackendGateway gateway(&client);
    Sdp::MovieFolders folders(&gateway);
    OrvDataStorage rows;
    folders.reload();
    QTRY_VERIFY_WITH_TIMEOUT(folders.hasFolderForMovie(movie(&rows, 1004)), 10000);
    // Movie 1000 is in folders 7 and 8: the later one wins.
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 1000)), 8);
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 1002)), 7);
    QCOMPARE(folders.folderForMovie(movie(&rows, 1002))->name, QStringLiteral("Папка 1"));
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 1001)), -1);
    QVERIFY(folders.filteredFolderById(8));
}

void tst_SdpMovieFolders::failedLoadLinksNothing()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(1, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    Sdp::OrvSdpPlatformClient client(platform.client.get());
    Sdp::BackendGateway gateway(&client);
    Sdp::MovieFolders folders(&gateway);
    OrvDataStorage rows;
    folders.clearAndBuildFoldersLinks({Sdp::MovieFolder::Builder().id(3).childIds({1002}).build()});
    platform.routes.setFault(QStringLiteral("folders"), SdpSimulator::MissingCode);
    OrvLogCapture log(OrvLog::Warning);
    folders.reload();
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 1002)), -1);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("MOVIE_FOLDERS: Error: code")), 10000);
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 1002)), -1);
    QVERIFY(!folders.filteredFolderById(7));
}

void tst_SdpMovieFolders::laterReloadWins()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    int calls = 0;
    platform.sim.setHandler(QStringLiteral("MovieFolder/list_movie_folders"), [&calls](const SdpSimulator::Request &) {
        SdpSimulator::Response response;
        response.body = SdpSimulator::rowsAnswer(
            ++calls == 1 ? QByteArray("<folder><id>1</id><childMovies><id>10</id></childMovies></folder>")
                         : QByteArray("<folder><id>2</id><childMovies><id>20</id></childMovies></folder>"));
        return response;
    });
    Sdp::OrvSdpPlatformClient client(platform.client.get());
    Sdp::BackendGateway gateway(&client);
    Sdp::MovieFolders folders(&gateway);
    OrvDataStorage rows;
    folders.reload();
    folders.reload();
    QTRY_COMPARE_WITH_TIMEOUT(folders.folderIdForMovie(movie(&rows, 20)), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 2, 10000);
    QCOMPARE(folders.folderIdForMovie(movie(&rows, 10)), -1);
    QVERIFY(!folders.filteredFolderById(1));
}

QTEST_GUILESS_MAIN(tst_SdpMovieFolders)
#include "tst_sdpmoviefolders.moc"
