// The karaoke screen's three list models over the real catalogue.

#include "karaokeplatform.h"
#include "models/orvmodeldata.h"
#include "platform/typed/orvkaraokerecords.h"
#include "vod/orvkaraokegenresmodel.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "vod/orvkaraokesongsmodel.h"

#include <QtCore/QLocale>
#include <QtTest/QAbstractItemModelTester>

namespace {

class FixedKaraokeItem : public OrvModelData
{
public:
    FixedKaraokeItem(int id, const QString &name, int *deleted = nullptr) : m_id(id), m_name(name), m_deleted(deleted) { }
    ~FixedKaraokeItem() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    QVariant value(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole: return m_name;
        case 32: return m_id;
        case 33: return QStringLiteral("own");
        default: return QVariant();
        }
    }

private:
    int m_id;
    QString m_name;
    int *m_deleted;
};

QStringList column(const QAbstractItemModel *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 0).data(role).toString();
    return values;
}

} // namespace

class tst_OrvKaraokeModels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void genresShowFixedItemsAndCounts()
    {
        KaraokePlatform karaoke;
        // Counted by the fixed items, which the model deletes last.
        int deleted = 0;
        Orv::KaraokeGenresModel model(karaoke.genres);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *all = new FixedKaraokeItem(-1, QStringLiteral("All"), &deleted);
        auto *byName = new FixedKaraokeItem(-2, QStringLiteral("By name"), &deleted);
        auto *playlist = new FixedKaraokeItem(-4, QStringLiteral("Playlist"), &deleted);
        model.setFixedItems({all, byName, playlist});
        model.setFixedItems({all, byName, playlist});
        QCOMPARE(deleted, 0);
        model.activate();
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.index(0, 0).data(33).isValid());

        QVERIFY(karaoke.reload());
        QCOMPARE(column(&model, Qt::DisplayRole),
                 QStringList({QStringLiteral("All"), QStringLiteral("By name"), QStringLiteral("Playlist"), QStringLiteral("Pop"),
                              QStringLiteral("Рок")}));
        QCOMPARE(model.index(0, 0).data(33), QVariant(7));
        QCOMPARE(model.index(1, 0).data(33), QVariant(7));
        QCOMPARE(model.index(2, 0).data(33), QVariant(QStringLiteral("own")));
        QCOMPARE(model.index(3, 0).data(32), QVariant(3));
        QCOMPARE(model.index(3, 0).data(33), QVariant(3));
        QVERIFY(!model.index(3, 0).data(35).isValid());
        QVERIFY(!model.index(5, 0).data(Qt::DisplayRole).isValid());

        // Inactive: stays dirty until activated again.
        model.deactivate();
        karaoke.countersXml = "<g><id>1</id><cnt>4</cnt></g>";
        QVERIFY(karaoke.reload());
        QCOMPARE(model.rowCount(), 3);
        model.activate();
        QCOMPARE(column(&model, Qt::DisplayRole).mid(3), QStringList({QStringLiteral("Рок")}));
        QVERIFY(!model.index(0, 0).data(33).isValid());

        model.setFixedItems({playlist});
        QCOMPARE(deleted, 2);
    }

    void songsByCategoryAndSearch()
    {
        KaraokePlatform karaoke;
        QVERIFY(karaoke.reload());
        Orv::KaraokePlaylistModel playlist(karaoke.songsList);
        Orv::KaraokeSongsModel model(karaoke.songsList);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.activate();
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(column(&model, 32).first(), QStringLiteral("ABBA"));
        QCOMPARE(model.index(0, 0).data(36), QVariant(QStringLiteral("ABBA - Abba Gold")));
        QCOMPARE(model.index(0, 0).data(33), QVariant(false));

        model.setCategoryId(-2);
        QCOMPARE(model.index(1, 0).data(36), QVariant(QStringLiteral("Cab Driver - Mister X")));
        QCOMPARE(model.index(1, 0).data(35), QVariant(1));
        model.setCategoryId(1);
        QCOMPARE(column(&model, Qt::DisplayRole), QStringList({QStringLiteral("Cab Driver"), QStringLiteral("Пора домой")}));
        QCOMPARE(model.index(0, 0).data(36), QVariant(QStringLiteral("Mister X - Cab Driver")));

        model.setCategoryId(-3);
        model.setSearchText(QStringLiteral("дом"));
        QCOMPARE(column(&model, Qt::DisplayRole), QStringList({QStringLiteral("Пора домой")}));

        OrvUserProfile profile;
        karaoke.songsList->setPlaylistStorage(&profile);
        model.setPlaylist(&playlist);
        playlist.activate();
        QVERIFY(playlist.addSong(2));
        QCOMPARE(model.index(0, 0).data(33), QVariant(true));
        QVERIFY(!model.itemForIndex(QModelIndex()));
        QVERIFY(!model.index(0, 0).data(40).isValid());

        // A song reload requeries the active model.
        karaoke.songs = {{8, QStringLiteral("Домой"), QStringLiteral("X"), {}}};
        QVERIFY(karaoke.reload());
        QCOMPARE(column(&model, Qt::DisplayRole), QStringList({QStringLiteral("Домой")}));
        karaoke.songsList->setPlaylistStorage(nullptr);
    }

    void playlistEdits()
    {
        KaraokePlatform karaoke;
        QVERIFY(karaoke.reload());
        OrvUserProfile profile;
        profile.setPlaylistSongIds({6, 1, 6});
        karaoke.songsList->setPlaylistStorage(&profile);
        Orv::KaraokePlaylistModel playlist(karaoke.songsList);
        QAbstractItemModelTester tester(&playlist, QAbstractItemModelTester::FailureReportingMode::QtTest);
        playlist.activate();
        // The same id twice is shown twice.
        QCOMPARE(column(&playlist, 37), QStringList({QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("6")}));
        QCOMPARE(playlist.index(0, 0).data(36), QVariant(QStringLiteral("Ёлка - abc")));
        QCOMPARE(playlist.index(0, 0).data(33), QVariant(true));

        QVERIFY(!playlist.addSong(5));
        QVERIFY(playlist.addSong(1));
        QVERIFY(!playlist.addSong(1));
        QCOMPARE(profile.playlistSongIds(), QList<int>({6, 1, 6, 2}));
        QVERIFY(!playlist.addSong(99));

        QPersistentModelIndex first = playlist.index(0, 0);
        QPersistentModelIndex last = playlist.index(3, 0);
        QVERIFY(playlist.swapRows(0, 3));
        QCOMPARE(profile.playlistSongIds(), QList<int>({2, 1, 6, 6}));
        QCOMPARE(first.row(), 3);
        QCOMPARE(last.row(), 0);
        QVERIFY(playlist.swapRows(1, 1));
        QCOMPARE(profile.playlistSongIds(), QList<int>({2, 1, 6, 6}));
        QVERIFY(!playlist.swapRows(0, 4));
        QVERIFY(!playlist.swapRows(-1, 0));

        QCOMPARE(playlist.nextSong(2)->id, 1);
        QCOMPARE(playlist.nextSong(1)->id, 6);
        QVERIFY(!playlist.nextSong(99));
        QVERIFY(playlist.removeSong(5));
        QCOMPARE(profile.playlistSongIds(), QList<int>({2, 1, 6}));
        QVERIFY(!playlist.nextSong(6));
        QVERIFY(!playlist.removeSong(3));

        // Another profile's playlist replaces the rows.
        OrvUserProfile other;
        other.setPlaylistSongIds({3});
        karaoke.songsList->setPlaylistStorage(&other);
        QCOMPARE(column(&playlist, Qt::DisplayRole), QStringList({QStringLiteral("Пора домой")}));
        QVERIFY(playlist.removeAllSongs());
        QVERIFY(!playlist.removeAllSongs());
        QVERIFY(other.playlistSongIds().isEmpty());
        QCOMPARE(profile.playlistSongIds(), QList<int>({2, 1, 6}));
        karaoke.songsList->setPlaylistStorage(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_OrvKaraokeModels)
#include "tst_orvkaraokemodels.moc"
