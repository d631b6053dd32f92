// Fuzz target for the karaoke catalogue: the bytes answer every request of
// a genre and song reload (genre list, counters, songs) through the data
// loader, then the cursors, a search for text taken from the input, the
// performer order, a playlist of ids taken from the input, stream
// addresses and the three list models run over what was read.
#include "account/orvuserprofile.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpxmlmappings.h"
#include "vod/orvkaraokegenresmodel.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "vod/orvkaraokesongsmodel.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"

#include "../fuzzbodyreply.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>

#include <cstdint>

namespace {

// A reply that carries the input and finishes once the loader listens.
class FuzzKaraokeReply : public FuzzBodyReply
{
public:
    explicit FuzzKaraokeReply(const QByteArray &body) : FuzzBodyReply(body)
    {
        QTimer::singleShot(0, this, [this] {
            setFinished(true);
            Q_EMIT finished();
        });
    }
};

class FuzzKaraokeTransport : public OrvSdpTransport
{
public:
    QByteArray body;
    QNetworkReply *get(const QUrl &) override { return new FuzzKaraokeReply(body); }
    QNetworkReply *getFromInternet(const QUrl &) override { return new FuzzKaraokeReply(body); }
    QNetworkReply *post(const QUrl &) override { return new FuzzKaraokeReply(body); }
};

class FuzzKaraokeClient : public Sdp::PlatformClient
{
public:
    FuzzKaraokeTransport transportDouble;
    bool ott = false;
    QString getUrl(const QString &request) const override { return QStringLiteral("http://127.0.0.1/") + request; }
    OrvSdpTransport *transport() const override { return const_cast<FuzzKaraokeTransport *>(&transportDouble); }
    QNetworkReply *execService(const QString &) override { return nullptr; }
    bool execCommand(const QString &) override { return false; }
    void sendCommand(const QString &) override { }
    int lastErrorCode() const override { return 0; }
    bool isOtt() const override { return ott; }
    QString connectionAddress() const override { return QString(); }
    QString locationId() const override { return QStringLiteral("1"); }
    QString productOfferId() const override { return QString(); }
    int terminalType() const override { return 0; }
    QVector<int> serviceIds(int) const override { return {}; }
    QList<Sdp::ServiceInfo> services(int) const override { return {}; }
    QList<Sdp::ServiceInfo> services(const QString &) const override { return {}; }
    bool hasAvailableDiscount(int) const override { return false; }
    QString availableDiscountIdForService(int) const override { return QString(); }
    int currentProfileId() const override { return -1; }
    QString receiptEmail() const override { return QString(); }
    QString receiptPhone() const override { return QString(); }
    QList<QVariant> availableAccessLevels() const override { return {}; }
    bool currentProfileBansMessages() const override { return false; }
};

void readModel(const QAbstractItemModel &model)
{
    for (int row = 0; row <= model.rowCount(); ++row) {
        for (int role : {0, 32, 33, 35, 36, 37})
            model.index(row, 0).data(role);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_karaoke_catalogue";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static const bool mapped = (Orv::registerSdpXmlMappings(), true);
    Q_UNUSED(mapped);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    FuzzKaraokeClient client;
    client.ott = !input.isEmpty() && (input.at(0) & 1);
    client.transportDouble.body = input;
    vesk::DataLoader loader(&client.transportDouble);
    Orv::SdpKaraokeGenres genres(&client);
    Orv::SdpKaraokeSongs songs(&client);
    songs.setLoader(&loader);
    songs.setupSongReader();
    songs.setOttVideoServer(QStringLiteral("http://ott/"));

    Orv::KaraokeGenresModel genresModel(&genres);
    Orv::KaraokeSongsModel songsModel(&songs);
    Orv::KaraokePlaylistModel playlistModel(&songs);
    songsModel.setPlaylist(&playlistModel);
    genresModel.activate();
    songsModel.activate();
    playlistModel.activate();

    genres.reload({3, 7}, &loader);
    songs.reloadSongs({3, 7});
    loader.start();
    QElapsedTimer waited;
    waited.start();
    while (loader.isLoading() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    for (int row = 0; row <= genres.genresCount(); ++row)
        genres.genreAt(row);
    genres.allGenres();
    genres.allSongsCount();
    for (int row = 0; row < songs.songsCount(); ++row) {
        const Orv::KaraokeSong *song = songs.songAt(row);
        songs.url(song);
        for (int genre : song->genreIds)
            songs.songsByGenre(genre);
    }
    songs.songs(-2);
    songs.songs(-1);
    songs.songs(-1);

    // Text and playlist ids from the input.
    const QString text = QString::fromUtf8(input.left(96));
    songs.search(text);
    QList<int> ids;
    for (const QByteArray &part : input.split(',')) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok && ids.size() < 64)
            ids << id;
    }
    OrvUserProfile profile;
    profile.setPlaylistSongIds(ids);
    songs.setPlaylistStorage(&profile);

    songsModel.setCategoryId(-1);
    readModel(songsModel);
    songsModel.setCategoryId(-3);
    songsModel.setSearchText(text);
    readModel(songsModel);
    readModel(genresModel);
    readModel(playlistModel);
    const int rows = playlistModel.rowCount();
    playlistModel.swapRows(0, rows - 1);
    playlistModel.addSong(0);
    playlistModel.removeSong(rows > 0 ? playlistModel.storageIndex(playlistModel.index(0, 0)) : 0);
    for (int row = 0; row < playlistModel.rowCount(); ++row) {
        if (const Orv::KaraokeSong *song = songs.songAt(playlistModel.storageIndex(playlistModel.index(row, 0))))
            playlistModel.nextSong(song->id);
    }
    playlistModel.removeAllSongs();
    songs.setPlaylistStorage(nullptr);
    return 0;
}
