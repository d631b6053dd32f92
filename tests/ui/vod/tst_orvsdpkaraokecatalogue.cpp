// The karaoke genres and songs loaded through the karaoke module from the
// platform simulator: counters, queries, search, performer order, playlist
// and stream addresses.

#include "karaokeplatform.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/orvsdpvideoservers.h"

#include <QtCore/QLocale>

namespace {

QStringList songNames(const Orv::SdpKaraokeSongs *songs, const vesk::DataCursor &cursor)
{
    QStringList names;
    for (int row : cursor.rows())
        names << songs->songAt(row)->name;
    return names;
}

QStringList genreNames(const Orv::SdpKaraokeGenres *genres, const vesk::DataCursor &cursor)
{
    QStringList names;
    for (int row : cursor.rows())
        names << genres->genreAt(row)->name;
    return names;
}

} // namespace

class tst_OrvSdpKaraokeCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void genresTakeTheirCounters()
    {
        KaraokePlatform karaoke;
        QList<QPair<int, int>> steps;
        connect(karaoke.genres, &Orv::SdpKaraokeGenres::changed, this, [&] {
            steps << qMakePair(karaoke.genres->genresCount(), int(karaoke.genres->allGenres().size()));
        });
        QVERIFY(karaoke.reload());
        // Emptied, genres without counters (none listed), counters applied.
        QCOMPARE(steps, (QList<QPair<int, int>>{{0, 0}, {4, 0}, {4, 2}}));
        QCOMPARE(karaoke.genres->allSongsCount(), 7);
        // Count 0 and no entry (-1) are not listed; sorted by sort order.
        QCOMPARE(genreNames(karaoke.genres, karaoke.genres->allGenres()), QStringList({QStringLiteral("Pop"), QStringLiteral("Рок")}));
        QVERIFY(karaoke.genres->containsGenre(4));
        QVERIFY(karaoke.module->isGenreAvailable(2));
        int uncounted = -2;
        for (int row = 0; row < karaoke.genres->genresCount(); ++row) {
            if (karaoke.genres->genreAt(row)->id == 4)
                uncounted = karaoke.genres->genreAt(row)->counter;
        }
        QCOMPARE(uncounted, -1);
        QVERIFY(!karaoke.genres->genreAt(4));

        karaoke.countersXml = "<g><id>3</id><cnt>1</cnt></g>";
        QVERIFY(karaoke.reload());
        QCOMPARE(karaoke.genres->allSongsCount(), -1);
        QCOMPARE(genreNames(karaoke.genres, karaoke.genres->allGenres()), QStringList({QStringLiteral("Pop")}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("word start, any case") << QStringLiteral("ab") << QStringList{QStringLiteral("Abba Gold"), QStringLiteral("abc")};
        QTest::newRow("Cyrillic word start") << QStringLiteral("ДОМ") << QStringList{QStringLiteral("Пора домой")};
        QTest::newRow("not inside a Cyrillic word") << QStringLiteral("ора") << QStringList{};
        QTest::newRow("performer when the name fails") << QStringLiteral("газ") << QStringList{QStringLiteral("Пора домой")};
        QTest::newRow("е finds ё") << QStringLiteral("елк") << QStringList{QStringLiteral("abc")};
        QTest::newRow("bracket is literal") << QStringLiteral("(") << QStringList{QStringLiteral("Hits(2020)")};
        QTest::newRow("dot is literal") << QStringLiteral("a.c") << QStringList{QStringLiteral("a.c song")};
        QTest::newRow("expression syntax is text") << QStringLiteral(".*") << QStringList{};
        QTest::newRow("long text is cut") << QString(500, QLatin1Char('a')) << QStringList{};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        KaraokePlatform karaoke;
        QVERIFY(karaoke.reload());
        const vesk::DataCursor found = karaoke.songsList->search(text);
        QCOMPARE(songNames(karaoke.songsList, found), names);
        QCOMPARE(found.tag(), "karaoke/search=" + text.left(64).toUtf8());
    }

    void categoriesAndPerformerOrder()
    {
        KaraokePlatform karaoke;
        QVERIFY(karaoke.reload());
        Orv::SdpKaraokeSongs *songs = karaoke.songsList;
        QCOMPARE(songs->songs(-2).size(), 7);
        QCOMPARE(songs->songs(-2).tag(), QByteArray("karaoke/allByName"));
        QCOMPARE(songNames(songs, songs->songs(3)),
                 QStringList({QStringLiteral("Abba Gold"), QStringLiteral("Hits(2020)"), QStringLiteral("abc")}));
        QCOMPARE(songs->songs(3).tag(), QByteArray("karaoke/categoryId=3"));
        QVERIFY(songs->songs(99).rows().isEmpty());

        // Collated in Russian, not by code: Cyrillic first, "alpha" between
        // "ABBA" and "Mister X", Ё beside Е.
        auto performers = [songs](const vesk::DataCursor &cursor) {
            QStringList names;
            for (int row : cursor.rows())
                names << songs->songAt(row)->performer;
            return names;
        };
        const vesk::DataCursor sorted = songs->songs(-1);
        QCOMPARE(performers(sorted), QStringList({QStringLiteral("Ёлка"), QStringLiteral("Сектор Газа"), QStringLiteral("ABBA"),
                                                  QStringLiteral("alpha"), QStringLiteral("Mister X"), QStringLiteral("Various"),
                                                  QStringLiteral("Zed")}));
        QVERIFY(songs->songs(-1).sharesDataWith(sorted));

        // A reload replaces the cached order.
        karaoke.songs = {{10, QStringLiteral("Two"), QStringLiteral("Beta"), {}}, {11, QStringLiteral("One"), QStringLiteral("Alef"), {}}};
        QVERIFY(karaoke.reload());
        QVERIFY(sorted.isDirty());
        QCOMPARE(performers(songs->songs(-1)), QStringList({QStringLiteral("Alef"), QStringLiteral("Beta")}));
    }

    void playlistFollowsTheProfile()
    {
        KaraokePlatform karaoke;
        QVERIFY(karaoke.reload());
        Orv::SdpKaraokeSongs *songs = karaoke.songsList;
        QVERIFY(songs->playlistSongs().rows().isEmpty());
        songs->setPlaylistSongIds({1});

        OrvUserProfile first;
        first.setPlaylistSongIds({6, 1, 6, 99});
        songs->setPlaylistStorage(&first);
        vesk::DataCursor playlist = songs->playlistSongs();
        QCOMPARE(playlist.tag(), Orv::SdpKaraokeSongs::PlaylistTag);
        QCOMPARE(songNames(songs, playlist), QStringList({QStringLiteral("abc"), QStringLiteral("Abba Gold"), QStringLiteral("abc")}));

        OrvUserProfile second;
        songs->setPlaylistStorage(&second);
        QVERIFY(playlist.isDirty());
        songs->setPlaylistSongIds({2});
        QCOMPARE(second.playlistSongIds(), QList<int>({2}));
        QCOMPARE(first.playlistSongIds(), QList<int>({6, 1, 6, 99}));
        songs->setPlaylistStorage(nullptr);
    }

    void streamAddresses()
    {
        KaraokePlatform karaoke;
        karaoke.module->setProtocolsToVideoServers({QStringLiteral("rtsp")});
        QVERIFY(karaoke.reload());
        Orv::SdpKaraokeSongs *songs = karaoke.songsList;
        songs->setAssetPrefix(QStringLiteral("karaoke/"));
        songs->setOttVideoServer(QStringLiteral("http://ott.example:8080/media"));
        QCOMPARE(songs->url(songs->songAt(0)), QStringLiteral("rtsp://10.0.0.4:554/karaoke/k1.ts"));
        QCOMPARE(songs->url(nullptr), QString());
        Orv::KaraokeSong elsewhere;
        elsewhere.packageIds = {42};
        QCOMPARE(songs->url(&elsewhere), QString());

        // An over-the-top client reads the other asset and joins plainly.
        karaoke.rig.client->ott = true;
        songs->setupSongReader();
        QVERIFY(karaoke.reload());
        QCOMPARE(songs->url(songs->songAt(0)), QStringLiteral("http://ott.example:8080/mediaott/k1.ts"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpKaraokeCatalogue)
#include "tst_orvsdpkaraokecatalogue.moc"
