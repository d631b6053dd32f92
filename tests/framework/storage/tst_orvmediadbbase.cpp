#include "storage/orvmediadbbase.h"
#include "storage/orvmediadbbase_p.h"

#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QTest>

namespace {

OrvTagInfo item(const QString &path, const QString &title, const QString &artist, const QString &album, const QString &genre,
                Orv::OrvMediaType type = Orv::MediaAudio)
{
    OrvTagInfo info(path);
    info.setFileName(QFileInfo(path).fileName());
    info.setTitle(title);
    info.setArtist(artist);
    info.setAlbum(album);
    info.setGenre(genre);
    info.setType(type);
    return info;
}

QStringList paths(const QList<OrvTagInfo> &items)
{
    QStringList result;
    for (const OrvTagInfo &info : items)
        result.append(info.filePath());
    return result;
}

QStringList trackPaths(const QList<OrvMediaDbBase::TrackInfo> &tracks)
{
    QStringList result;
    for (const OrvMediaDbBase::TrackInfo &track : tracks)
        result.append(track.path);
    return result;
}

} // namespace

class tst_OrvMediaDbBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void schemaCreation();
    void upgradeFromUnversionedFile();
    void unknownVersionIsOnlyRead_data();
    void unknownVersionIsOnlyRead();
    void lookupsUseIndexes_data();
    void lookupsUseIndexes();
    void historyPrunedAtOpen();
    void instanceRegistry();
    void transactionsFlatten();
    void failedCommitLosesNothingLater();
    void customSettings();
    void deleteAllItemsKeepsHistory();
    void idLookups();
    void addItemCountsNames();
    void emptyTagsGoUnderOther();
    void checkExistingReplacesRow();
    void pathsRelativeToDatabase();
    void quotesAreEscaped();
    void find();
    void hostileNamesStayValues_data();
    void hostileNamesStayValues();
    void albumsFilter();
    void pagedWalk();
    void otherLabelFilters();
    void positions();
    void lastPlayedTracks();
    void downloadList();

private:
    QString dbPath() const { return m_dir->filePath("media.db"); }
    QString file(const QString &relative) const { return m_dir->filePath(relative); }
    void setClock(int seconds) { orv_setTestDateTime(m_base.addSecs(seconds)); }
    QVariant inspect(const QString &query);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OrvMediaDbBase> m_db;
    QDateTime m_base = QDateTime::fromSecsSinceEpoch(1700000000);
};

void tst_OrvMediaDbBase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setClock(0);
    m_db = std::make_unique<OrvMediaDbBase>();
    QVERIFY(m_db->open(dbPath()));
}

void tst_OrvMediaDbBase::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

QVariant tst_OrvMediaDbBase::inspect(const QString &query)
{
    OrvLiteSqlDb db;
    if (!db.open(dbPath()))
        return QVariant();
    QVariant value;
    db.selectOne(query, value);
    return value;
}

void tst_OrvMediaDbBase::schemaCreation()
{
    QCOMPARE(
        inspect("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type='table' ORDER BY name)").toString(),
        QStringLiteral("Album,Artist,CustomSettings,DownloadFiles,Files,Genre,PlayedTracks"));
    QCOMPARE(inspect("SELECT count(*) FROM sqlite_master WHERE type='index' AND name='PlayedTracksIndex'").toInt(), 1);
    QCOMPARE(m_db->customSetting("Version"), QStringLiteral("1"));

    // Reopening keeps rows and the stored version.
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "", "", ""), false));
    QCOMPARE(m_db->close(), 0);
    QVERIFY(!m_db->isOpen());
    QVERIFY(m_db->open(dbPath()));
    QCOMPARE(m_db->customSetting("Version"), QStringLiteral("1"));
    QCOMPARE(m_db->tracks("", "", "", Orv::MediaAudio).size(), 1);
}

void tst_OrvMediaDbBase::unknownVersionIsOnlyRead_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("newer") << "2";
    QTest::newRow("much newer") << "7";
    QTest::newRow("not a number") << "1b";
}

void tst_OrvMediaDbBase::unknownVersionIsOnlyRead()
{
    QFETCH(QString, version);
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "Artist", "", ""), true));
    for (int i = 0; i < 60; ++i) {
        setClock(i);
        m_db->setTrackPosition(QStringLiteral("/m/%1.mp3").arg(i), i);
    }
    m_db->setCustomSetting("Version", version);
    m_db->close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown library version"));
    QVERIFY(!m_db->open(dbPath()));
    QVERIFY(m_db->isOpen());
    // Read as it is: the history is not pruned, items are listed.
    QCOMPARE(inspect("SELECT count(*) FROM PlayedTracks").toInt(), 60);
    QCOMPARE(paths(m_db->tracks("Artist", "", "", Orv::MediaAudio)), QStringList{file("a.mp3")});
    QCOMPARE(m_db->trackPosition("/m/0.mp3"), 0);
    QCOMPARE(m_db->customSetting("Version"), version);

    // Nothing is written and nothing claims to be.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("readonly|read-only|attempt to write"));
    QVERIFY(!m_db->addItem(item(file("b.mp3"), "B", "", "", ""), true));
    QVERIFY(!m_db->deleteAllItems());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("readonly|read-only|attempt to write"));
    m_db->setCustomSetting("Version", "1");
    m_db->close();
    QCOMPARE(inspect("SELECT count(*) FROM Files").toInt(), 1);
    QCOMPARE(inspect("SELECT Value FROM CustomSettings WHERE Key='Version'").toString(), version);
    QCOMPARE(inspect("SELECT count(*) FROM sqlite_master WHERE name='FilesPathIndex'").toInt(), 1);
}

void tst_OrvMediaDbBase::lookupsUseIndexes_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("checked add") << "SELECT Id FROM Files WHERE Path=?1";
    QTest::newRow("delete") << "DELETE FROM Files WHERE Path=?1";
    QTest::newRow("genre") << "SELECT Id, RefCount FROM Genre WHERE Name=?1";
    QTest::newRow("artist") << "SELECT Id, RefCount FROM Artist WHERE Name=?1";
    QTest::newRow("album") << "SELECT Id, RefCount FROM Album WHERE Name=?1";
}

void tst_OrvMediaDbBase::lookupsUseIndexes()
{
    QFETCH(QString, query);
    // A library made before the indexes gets them at its next opening.
    m_db->close();
    {
        OrvLiteSqlDb raw;
        QVERIFY(raw.open(dbPath()));
        for (const char *index : {"FilesPathIndex", "GenreNameIndex", "ArtistNameIndex", "AlbumNameIndex"})
            QVERIFY(raw.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index))));
    }
    QVERIFY(m_db->open(dbPath()));
    OrvLiteSqlDb db;
    QVERIFY(db.open(dbPath()));
    OrvLiteSqlStmt explain(db);
    QVERIFY(explain.prepare("EXPLAIN QUERY PLAN " + query));
    QStringList details;
    QList<QVariant> row;
    while (explain.step(row))
        details.append(row.value(3).toString());
    QVERIFY2(details.join(' ').contains("USING") && details.join(' ').contains("INDEX"), qPrintable(details.join(' ')));
}

void tst_OrvMediaDbBase::upgradeFromUnversionedFile()
{
    m_db.reset();
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/storage/medialib-unversioned.sql"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QString path = m_dir->filePath("old/media.db");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        OrvLiteSqlDb raw;
        QVERIFY(raw.open(path));
        QVERIFY(raw.exec(QString::fromUtf8(fixture.readAll())));
    }

    OrvMediaDbBase db;
    QVERIFY(db.open(path));
    QCOMPARE(db.customSetting("Version"), QStringLiteral("1"));
    const QList<OrvTagInfo> tracks = db.tracks("Miles' Band", "", "", Orv::MediaAudio);
    QCOMPARE(paths(tracks), QStringList{m_dir->filePath("old/music/so what.mp3")});
    QCOMPARE(db.trackPosition("music/so what.mp3"), 125);
    db.addToDownloadList({Orv::MediaAudio, "So What", "music/so what.mp3"});
    QCOMPARE(db.downloadList(Orv::MediaAudio, -1).size(), 1);
}

void tst_OrvMediaDbBase::historyPrunedAtOpen()
{
    for (int i = 0; i < 60; ++i) {
        setClock(i);
        m_db->setTrackPosition(QStringLiteral("/m/%1.mp3").arg(i), i);
    }
    QCOMPARE(inspect("SELECT count(*) FROM PlayedTracks").toInt(), 60);
    m_db->close();
    QVERIFY(m_db->open(dbPath()));
    QCOMPARE(inspect("SELECT count(*) FROM PlayedTracks").toInt(), 50);
    QCOMPARE(m_db->trackPosition("/m/9.mp3"), -1);
    QCOMPARE(m_db->trackPosition("/m/10.mp3"), 10);
    QCOMPARE(m_db->trackPosition("/m/59.mp3"), 59);
}

void tst_OrvMediaDbBase::instanceRegistry()
{
    const QString path = m_dir->filePath("registry.db");
    OrvMediaDbBase *first = OrvMediaDbBase::instance(path);
    QVERIFY(first->isOpen());
    QCOMPARE(OrvMediaDbBase::instance(path), first);

    const QString bad = m_dir->filePath("no/such/dir/x.db");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cant' open db:"));
    OrvMediaDbBase *closed = OrvMediaDbBase::instance(bad);
    QVERIFY(!closed->isOpen());
    QCOMPARE(OrvMediaDbBase::instance(bad), closed);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("database is not open"));
    QVERIFY(closed->tracks("", "", "", Orv::MediaAudio).isEmpty());
    first->close();
}

void tst_OrvMediaDbBase::transactionsFlatten()
{
    m_db->beginTransaction();
    m_db->beginTransaction();
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "", "", ""), false));
    QVERIFY(m_db->commitTransaction());
    // Another connection can write at once: no transaction is left open.
    OrvLiteSqlDb other;
    QVERIFY(other.open(dbPath()));
    QVERIFY(other.exec("INSERT INTO CustomSettings (Key, Value) VALUES ('k', 'v')"));
    QCOMPARE(m_db->customSetting("k"), QStringLiteral("v"));
    m_db->commitTransaction();
}

void tst_OrvMediaDbBase::failedCommitLosesNothingLater()
{
    // A second reader holds the file, so the commit cannot take it over.
    OrvLiteSqlDb reader;
    QVERIFY(reader.open(dbPath()));
    QVERIFY(reader.exec("BEGIN TRANSACTION"));
    QVariant count;
    QVERIFY(reader.selectOne("SELECT count(*) FROM Files", count));

    m_db->beginTransaction();
    for (int i = 0; i < 150; ++i)
        QVERIFY(m_db->addItem(item(file(QStringLiteral("batch/%1.mp3").arg(i)), "T", "A", "B", "G"), true));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Commit failed"));
    QVERIFY(!m_db->commitTransaction());
    QVERIFY(reader.exec("END TRANSACTION"));

    // The failed batch is gone as reported; what is reported as stored now is.
    QVERIFY(m_db->addItem(item(file("later.mp3"), "L", "", "", ""), true));
    m_db->beginTransaction();
    QVERIFY(m_db->addItem(item(file("next.mp3"), "N", "", "", ""), true));
    QVERIFY(m_db->commitTransaction());
    QVERIFY(m_db->commitTransaction());
    QCOMPARE(m_db->close(), 0);
    QVERIFY(m_db->open(dbPath()));
    QCOMPARE(paths(m_db->tracks("", "", "", Orv::MediaAudio)), (QStringList{file("later.mp3"), file("next.mp3")}));
}

void tst_OrvMediaDbBase::customSettings()
{
    m_db->setCustomSetting("key", "one");
    m_db->setCustomSetting("key", "two");
    QCOMPARE(m_db->customSetting("key"), QStringLiteral("two"));
    QCOMPARE(inspect("SELECT count(*) FROM CustomSettings WHERE Key='key'").toInt(), 1);
    m_db->setCustomSetting("key", "");
    QCOMPARE(m_db->customSetting("key"), QString());
    QCOMPARE(m_db->customSetting("missing"), QString());
    m_db->setCustomSetting("", "ignored");
    QCOMPARE(inspect("SELECT count(*) FROM CustomSettings WHERE Key=''").toInt(), 0);

    // Stored escaped and read back as stored.
    m_db->setCustomSetting("quote", "it's");
    QCOMPARE(m_db->customSetting("quote"), QStringLiteral("it&#39s"));
    // A value holding placeholders is stored exactly as given.
    m_db->setCustomSetting("percent", "%2 and %1");
    QCOMPARE(m_db->customSetting("percent"), QStringLiteral("%2 and %1"));
}

void tst_OrvMediaDbBase::deleteAllItemsKeepsHistory()
{
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "Artist", "Album", "Genre"), false));
    m_db->updateLastPlayedTrack({Orv::MediaAudio, "A", file("a.mp3")});
    m_db->addToDownloadList({Orv::MediaAudio, "A", file("a.mp3")});
    m_db->setCustomSetting("k", "v");
    QVERIFY(m_db->deleteAllItems());
    QCOMPARE(inspect("SELECT (SELECT count(*) FROM Files) + (SELECT count(*) FROM Genre) + "
                     "(SELECT count(*) FROM Artist) + (SELECT count(*) FROM Album)")
                 .toInt(),
             0);
    QCOMPARE(m_db->lastPlayedTracks(Orv::MediaAudio, 10).size(), 1);
    QCOMPARE(m_db->downloadList(Orv::MediaAudio, 10).size(), 1);
    QCOMPARE(m_db->customSetting("k"), QStringLiteral("v"));
}

void tst_OrvMediaDbBase::idLookups()
{
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "Artist", "Album", "Jazz"), false));
    // A private part of its own on the same file.
    OrvMediaDbBasePrivate priv(nullptr);
    QVERIFY(priv.database.open(dbPath()));
    priv.databaseDirectory = m_dir->path() + QLatin1Char('/');
    QCOMPARE(priv.idFromTable("", "Genre"), -1);
    QCOMPARE(priv.idFromTable("Blues", "Genre"), -2);
    QCOMPARE(priv.idFromGenre("Jazz"), 1);
    QCOMPARE(priv.idFromArtist("Artist"), 1);
    QCOMPARE(priv.idFromAlbum("Album"), 1);
    QCOMPARE(priv.idFromTable("Jazz", "Genre; DROP TABLE Files"), -2);
    QCOMPARE(priv.genreFromId(1), QStringLiteral("Jazz"));
    QCOMPARE(priv.genreFromId(9), QString());
    QCOMPARE(OrvMediaDbBasePrivate::escapeString("a'b''"), QStringLiteral("a&#39b&#39&#39"));
    QCOMPARE(OrvMediaDbBasePrivate::unEscapeString("a&#39b"), QStringLiteral("a'b"));

    const OrvTagInfo info = priv.createTagInfoFromId(1);
    QCOMPARE(info.filePath(), file("a.mp3"));
    QCOMPARE(info.genre(), QStringLiteral("Jazz"));
    QCOMPARE(info.type(), Orv::MediaAudio);
    QVERIFY(!priv.createTagInfoFromId(42).isValid());
}

void tst_OrvMediaDbBase::addItemCountsNames()
{
    QVERIFY(m_db->addItem(item(file("1.mp3"), "One", "A", "", ""), false));
    QVERIFY(m_db->addItem(item(file("2.mp4"), "Two", "A", "", "", Orv::MediaVideo), false));
    QCOMPARE(inspect("SELECT count(*) || ',' || RefCount || ',' || Media FROM Artist").toString(), QStringLiteral("1,2,1"));
    m_db->deleteItem(item(file("1.mp3"), "", "", "", ""));
    m_db->deleteItem(item(file("2.mp4"), "", "", "", ""));
    QCOMPARE(inspect("SELECT count(*) FROM Files").toInt(), 0);
    QCOMPARE(inspect("SELECT RefCount FROM Artist").toInt(), 2);
}

void tst_OrvMediaDbBase::emptyTagsGoUnderOther()
{
    QVERIFY(m_db->addItem(item(file("x.mp3"), "", "", "", ""), false));
    QCOMPARE(inspect("SELECT AlbumId || ArtistId || GenreId || Title FROM Files").toString(), QStringLiteral("-1-1-1x.mp3"));
    QCOMPARE(m_db->artists("", "", Orv::MediaAudio), QStringList{"Other"});
    QCOMPARE(m_db->albums("", "", "", Orv::MediaAudio), QStringList{"Other"});
    QCOMPARE(m_db->genre("", Orv::MediaAudio), QStringList());

    QVERIFY(m_db->addItem(item(file("y.mp3"), "Y", "Known", "Disc", "Pop"), false));
    QCOMPARE(m_db->artists("", "", Orv::MediaAudio), (QStringList{"Known", "Other"}));
    QCOMPARE(m_db->artists("Pop", "", Orv::MediaAudio), QStringList{"Known"});
    QCOMPARE(m_db->artists("Unknown genre", "", Orv::MediaAudio), QStringList());
    QCOMPARE(m_db->albums("", "", "", Orv::MediaAudio), (QStringList{"Disc", "Other"}));
    QCOMPARE(m_db->albums("Known", "Pop", "", Orv::MediaAudio), QStringList{"Disc"});
    QCOMPARE(m_db->genre("ignored", Orv::MediaAudio), QStringList{"Pop"});
    QCOMPARE(m_db->genre("", Orv::MediaVideo), QStringList());
}

void tst_OrvMediaDbBase::checkExistingReplacesRow()
{
    QVERIFY(m_db->addItem(item(file("a.mp3"), "First", "", "", ""), true));
    const int id = inspect("SELECT Id FROM Files").toInt();
    QVERIFY(m_db->addItem(item(file("a.mp3"), "Second", "", "", ""), true));
    QCOMPARE(inspect("SELECT count(*) FROM Files").toInt(), 1);
    QCOMPARE(inspect("SELECT Id || Title FROM Files").toString(), QString::number(id) + "Second");
    QVERIFY(m_db->addItem(item(file("a.mp3"), "Third", "", "", ""), false));
    QCOMPARE(inspect("SELECT count(*) FROM Files").toInt(), 2);
}

void tst_OrvMediaDbBase::pathsRelativeToDatabase()
{
    QVERIFY(m_db->addItem(item(file("music/in.mp3"), "In", "", "", ""), false));
    QVERIFY(m_db->addItem(item("/elsewhere/out.mp3", "Out", "", "", ""), false));
    QCOMPARE(inspect("SELECT group_concat(Path, '|') FROM (SELECT Path FROM Files ORDER BY Id)").toString(),
             QStringLiteral("music/in.mp3|/elsewhere/out.mp3"));
    QCOMPARE(paths(m_db->tracks("", "", "", Orv::MediaAudio)), (QStringList{file("music/in.mp3"), "/elsewhere/out.mp3"}));

    m_db->setTrackPosition(file("music/in.mp3"), 5);
    m_db->deleteItem(item(file("music/in.mp3"), "", "", "", ""));
    QCOMPARE(paths(m_db->tracks("", "", "", Orv::MediaAudio)), QStringList{"/elsewhere/out.mp3"});
    QCOMPARE(m_db->trackPosition(file("music/in.mp3")), -1);
}

void tst_OrvMediaDbBase::quotesAreEscaped()
{
    QVERIFY(m_db->addItem(item(file("q.mp3"), "Rock 'n' Roll", "Guns 'n' Bands", "It's", "Rock'n"), false));
    QCOMPARE(inspect("SELECT Name FROM Artist").toString(), QStringLiteral("Guns &#39n&#39 Bands"));
    QCOMPARE(m_db->artists("", "", Orv::MediaAudio), QStringList{"Guns 'n' Bands"});
    QCOMPARE(m_db->artists("Rock'n", "", Orv::MediaAudio), QStringList{"Guns 'n' Bands"});
    const QList<OrvTagInfo> tracks = m_db->tracks("Guns 'n' Bands", "It's", "Rock'n", Orv::MediaAudio);
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(tracks.first().title(), QStringLiteral("Rock 'n' Roll"));
    QCOMPARE(tracks.first().album(), QStringLiteral("It's"));
}

void tst_OrvMediaDbBase::find()
{
    OrvTagInfo live = item(file("live.mp3"), "Concert", "Band", "Tour", "");
    live.setComment("Classic ROCK live");
    QVERIFY(m_db->addItem(live, false));
    QVERIFY(m_db->addItem(item(file("quiet.mp3"), "Lullaby", "Singer", "Night", ""), false));
    QVERIFY(m_db->addItem(item(file("video.mkv"), "Rock video", "", "", "", Orv::MediaVideo), false));

    QCOMPARE(paths(m_db->find("rock", Orv::MediaAudio)), QStringList{file("live.mp3")});
    QCOMPARE(paths(m_db->find("NIGHT", Orv::MediaAudio)), QStringList{file("quiet.mp3")});
    QCOMPARE(m_db->find("", Orv::MediaAudio).size(), 2);
    QCOMPARE(paths(m_db->find("Rock", Orv::MediaVideo)), QStringList{file("video.mkv")});
    QVERIFY(m_db->find("jazz", Orv::MediaAudio).isEmpty());
    QVERIFY(m_db->findLimitsItems("rock", 10).isEmpty());
}

void tst_OrvMediaDbBase::hostileNamesStayValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote or true") << "x' OR '1'='1";
    QTest::newRow("comment out") << "x') OR 1=1 --";
    QTest::newRow("statement") << "x'; DROP TABLE Files; --";
    QTest::newRow("placeholder") << "%1%2";
}

void tst_OrvMediaDbBase::hostileNamesStayValues()
{
    QFETCH(QString, text);
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "Artist", "Album", "Genre"), false));
    QVERIFY(m_db->artists(text, "", Orv::MediaAudio).isEmpty());
    QVERIFY(m_db->albums(text, "", "", Orv::MediaAudio).isEmpty());
    QVERIFY(m_db->albums("", "", text, Orv::MediaAudio).isEmpty());
    QVERIFY(m_db->tracks(text, "", "", Orv::MediaAudio).isEmpty());
    QVERIFY(m_db->find(text, Orv::MediaAudio).isEmpty());
    QCOMPARE(m_db->trackPosition(text), -1);

    // Stored and found exactly as given.
    QVERIFY(m_db->addItem(item(file("b.mp3"), text, text, text, text), false));
    QCOMPARE(m_db->tracks(text, text, text, Orv::MediaAudio).size(), 1);
    QCOMPARE(m_db->tracks(text, text, text, Orv::MediaAudio).first().title(), text);
    QCOMPARE(m_db->albums("", "", text, Orv::MediaAudio), QStringList{text});
    QCOMPARE(inspect("SELECT count(*) FROM Files").toInt(), 2);
}

void tst_OrvMediaDbBase::albumsFilter()
{
    QVERIFY(m_db->addItem(item(file("1.mp3"), "1", "Band", "Greatest Hits", "Pop"), false));
    QVERIFY(m_db->addItem(item(file("2.mp3"), "2", "Band", "Live Hits", "Rock"), false));
    QVERIFY(m_db->addItem(item(file("3.mp3"), "3", "Solo", "Rock 'n' Hits", "Rock"), false));
    QCOMPARE(m_db->albums("", "", "Live", Orv::MediaAudio), QStringList{"Live Hits"});
    QCOMPARE(m_db->albums("", "", "hits", Orv::MediaAudio).size(), 3);
    QCOMPARE(m_db->albums("Band", "", "hits", Orv::MediaAudio), (QStringList{"Greatest Hits", "Live Hits"}));
    QCOMPARE(m_db->albums("Band", "Rock", "", Orv::MediaAudio), QStringList{"Live Hits"});
    // A quote in the filter matches the name that holds it.
    QCOMPARE(m_db->albums("", "", "'n'", Orv::MediaAudio), QStringList{"Rock 'n' Hits"});
    QVERIFY(m_db->albums("Nobody", "", "", Orv::MediaAudio).isEmpty());
}

void tst_OrvMediaDbBase::pagedWalk()
{
    m_db->beginTransaction();
    for (int i = 0; i < 85; ++i)
        QVERIFY(m_db->addItem(item(file(QStringLiteral("v%1.mkv").arg(i)), "V", "", "", "", Orv::MediaVideo), false));
    QVERIFY(m_db->addItem(item(file("a.mp3"), "A", "", "", ""), false));
    m_db->commitTransaction();

    std::unique_ptr<OrvLiteSqlStmt> filter(m_db->createFilter());
    QVERIFY(m_db->applyFilter(*filter, Orv::MediaVideo));
    QList<int> sizes;
    QSet<QString> seen;
    for (int page = 0; page < 4; ++page) {
        const QList<OrvTagInfo> items = m_db->nexts(*filter);
        sizes.append(items.size());
        for (const OrvTagInfo &info : items) {
            QCOMPARE(info.type(), Orv::MediaVideo);
            seen.insert(info.filePath());
        }
    }
    QCOMPARE(sizes, (QList<int>{40, 40, 5, 0}));
    QCOMPARE(seen.size(), 85);
}

void tst_OrvMediaDbBase::otherLabelFilters()
{
    QVERIFY(m_db->addItem(item(file("untagged.mp3"), "U", "", "", ""), false));
    QVERIFY(m_db->addItem(item(file("tagged.mp3"), "T", "Someone", "Record", "Pop"), false));

    QCOMPARE(paths(m_db->tracks("Other", "", "", Orv::MediaAudio)), QStringList{file("untagged.mp3")});
    QCOMPARE(paths(m_db->tracks("", "Other", "Other", Orv::MediaAudio)), QStringList{file("untagged.mp3")});
    QVERIFY(m_db->tracks("Nobody", "", "", Orv::MediaAudio).isEmpty());
    // albums needs an artist row of that very name.
    QVERIFY(m_db->albums("Other", "", "", Orv::MediaAudio).isEmpty());

    QVERIFY(m_db->addItem(item(file("named.mp3"), "N", "Other", "Named Record", ""), false));
    QCOMPARE(m_db->albums("Other", "", "", Orv::MediaAudio), (QStringList{"Named Record", "Other"}));
    QCOMPARE(paths(m_db->tracks("Other", "", "", Orv::MediaAudio)), (QStringList{file("named.mp3"), file("untagged.mp3")}));
}

void tst_OrvMediaDbBase::positions()
{
    m_db->setTrackPosition("/m/new.mp4", 1234);
    QCOMPARE(m_db->trackPosition("/m/new.mp4"), 1234);
    QVERIFY(m_db->lastPlayedTracks(Orv::MediaVideo, -1).isEmpty());

    setClock(5);
    m_db->updateLastPlayedTrack({Orv::MediaVideo, "New", "/m/new.mp4"});
    QCOMPARE(m_db->trackPosition("/m/new.mp4"), 1234);
    QCOMPARE(trackPaths(m_db->lastPlayedTracks(Orv::MediaVideo, -1)), QStringList{"/m/new.mp4"});

    m_db->removeTrackPosition("/m/new.mp4");
    QCOMPARE(m_db->trackPosition("/m/new.mp4"), 0);
    QCOMPARE(m_db->trackPosition("/m/unknown.mp4"), -1);
    m_db->setTrackPosition("", 3);
    m_db->updateLastPlayedTrack({Orv::MediaVideo, "Nothing", ""});
    QCOMPARE(inspect("SELECT count(*) FROM PlayedTracks").toInt(), 1);
}

void tst_OrvMediaDbBase::lastPlayedTracks()
{
    for (int i = 0; i < 5; ++i) {
        setClock(i);
        m_db->updateLastPlayedTrack({Orv::MediaAudio, QStringLiteral("Song %1").arg(i), QStringLiteral("/m/%1.mp3").arg(i)});
    }
    setClock(10);
    m_db->updateLastPlayedTrack({Orv::MediaVideo, "Film", "/m/film.mkv"});
    setClock(11);
    m_db->setTrackPosition("/m/1.mp3", 99); // any change moves it to the front

    const QList<OrvMediaDbBase::TrackInfo> tracks = m_db->lastPlayedTracks(Orv::MediaAudio, 3);
    QCOMPARE(trackPaths(tracks), (QStringList{"/m/1.mp3", "/m/4.mp3", "/m/3.mp3"}));
    QCOMPARE(tracks.first().trackName, QStringLiteral("Song 1"));
    QCOMPARE(tracks.first().contentType, Orv::MediaAudio);
    QCOMPARE(m_db->lastPlayedTracks(Orv::MediaAudio, -1).size(), 5);
    QVERIFY(m_db->lastPlayedTracks(Orv::MediaAudio, 0).isEmpty());

    setClock(12);
    m_db->updateLastPlayedTrack({Orv::MediaAudio, "Don't Stop", "/m/it's.mp3"});
    QCOMPARE(inspect("SELECT TrackName FROM PlayedTracks WHERE Path='/m/it&#39s.mp3'").toString(),
             QStringLiteral("Don&#39t Stop"));
    const OrvMediaDbBase::TrackInfo newest = m_db->lastPlayedTracks(Orv::MediaAudio, 1).first();
    QCOMPARE(newest.trackName, QStringLiteral("Don't Stop"));
    QCOMPARE(newest.path, QStringLiteral("/m/it's.mp3"));
}

void tst_OrvMediaDbBase::downloadList()
{
    m_db->addToDownloadList({Orv::MediaAudio, "Old name", "/d/a.mp3"});
    setClock(1);
    m_db->addToDownloadList({Orv::MediaAudio, "B", "/d/b.mp3"});
    setClock(2);
    m_db->addToDownloadList({Orv::MediaAudio, "New name", "/d/a.mp3"});
    QCOMPARE(inspect("SELECT count(*) FROM DownloadFiles").toInt(), 2);
    const QList<OrvMediaDbBase::TrackInfo> list = m_db->downloadList(Orv::MediaAudio, 10);
    QCOMPARE(trackPaths(list), (QStringList{"/d/a.mp3", "/d/b.mp3"}));
    QCOMPARE(list.first().trackName, QStringLiteral("New name"));
    QVERIFY(m_db->downloadList(Orv::MediaVideo, 10).isEmpty());

    // Deleting the item takes its download entry along.
    m_db->deleteItem(item("/d/a.mp3", "", "", "", ""));
    QCOMPARE(trackPaths(m_db->downloadList(Orv::MediaAudio, 10)), QStringList{"/d/b.mp3"});
}

QTEST_GUILESS_MAIN(tst_OrvMediaDbBase)
#include "tst_orvmediadbbase.moc"
