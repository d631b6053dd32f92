#ifndef KARAOKEPLATFORM_H
#define KARAOKEPLATFORM_H

// The karaoke answers of the platform simulator, which tests change
// between reloads, and a karaoke module over the real genres and songs.

#include "account/orvuserprofile.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedplatformfixture.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

class KaraokePlatform
{
public:
    struct Song
    {
        int id;
        QString name;
        QString performer;
        QList<int> genres;
    };

    KaraokePlatform()
    {
        static const bool mapped = (Orv::registerSdpXmlMappings(), true);
        Q_UNUSED(mapped)
        rig.client->matrix.insert(30, {Sdp::ServiceInfo{3, QStringLiteral("KARAOKEPACKAGE")}});
        rig.sim.setHandler(QStringLiteral("KaraokeGenreDictionary/list"), [this](const SdpSimulator::Request &) {
            return answer(genresXml);
        });
        rig.sim.setHandler(QStringLiteral("KaraokePackage/count"),
                           [this](const SdpSimulator::Request &) { return answer(countersXml); });
        rig.sim.setHandler(QStringLiteral("KaraokePackage/list_karaoke"), [this](const SdpSimulator::Request &) {
            QByteArray xml;
            for (const Song &song : std::as_const(songs)) {
                xml += "<k><id>" + QByteArray::number(song.id) + "</id><name>" + song.name.toHtmlEscaped().toUtf8()
                       + "</name><performer>" + song.performer.toHtmlEscaped().toUtf8() + "</performer><packages><id>3</id></packages><genres>";
                for (int genre : song.genres)
                    xml += "<id>" + QByteArray::number(genre) + "</id>";
                xml += "</genres><assets><content_asset><ifn>k" + QByteArray::number(song.id)
                       + ".ts</ifn></content_asset><ott_content_asset><ifn>ott/k" + QByteArray::number(song.id)
                       + ".ts</ifn></ott_content_asset></assets></k>";
            }
            return answer(xml);
        });
        genres = new Orv::SdpKaraokeGenres(rig.client.get());
        songsList = new Orv::SdpKaraokeSongs(rig.client.get());
        module.reset(new Orv::SdpKaraokeModule(rig.client.get(), genres, songsList));
        songsList->setupSongReader();
    }

    ~KaraokePlatform()
    {
        // The module drops what its loader still holds.
        const bool drained = QTest::qWaitFor([this] { return !module->loader()->isLoading(); }, 10000);
        Q_UNUSED(drained)
        module.reset();
    }

    static SdpSimulator::Response answer(const QByteArray &xml)
    {
        SdpSimulator::Response response;
        response.body = SdpSimulator::rowsAnswer(xml);
        return response;
    }

    // True when the module's loader ran through.
    bool reload()
    {
        QSignalSpy finished(module->loader(), &vesk::DataLoader::finished);
        module->reload();
        return finished.wait(10000) || !finished.isEmpty();
    }

    QByteArray genresXml = "<row><KaraokeGenreDictionary_ID>1</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_sortOrder>2</KaraokeGenreDictionary_sortOrder>"
                           "<KaraokeGenreDictionary_name>Рок</KaraokeGenreDictionary_name></row>"
                           "<row><KaraokeGenreDictionary_ID>2</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_sortOrder>1</KaraokeGenreDictionary_sortOrder>"
                           "<KaraokeGenreDictionary_name>Empty</KaraokeGenreDictionary_name></row>"
                           "<row><KaraokeGenreDictionary_ID>3</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_sortOrder>1</KaraokeGenreDictionary_sortOrder>"
                           "<KaraokeGenreDictionary_name>Pop</KaraokeGenreDictionary_name></row>"
                           "<row><KaraokeGenreDictionary_ID>4</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_sortOrder>3</KaraokeGenreDictionary_sortOrder>"
                           "<KaraokeGenreDictionary_name>Uncounted</KaraokeGenreDictionary_name></row>";
    QByteArray countersXml = "<g><id>-1</id><cnt>7</cnt></g><g><id>1</id><cnt>2</cnt></g>"
                             "<g><id>2</id><cnt>0</cnt></g><g><id>3</id><cnt>3</cnt></g>";
    QList<Song> songs{
        {1, QStringLiteral("Abba Gold"), QStringLiteral("ABBA"), {3}},
        {2, QStringLiteral("Cab Driver"), QStringLiteral("Mister X"), {1}},
        {3, QStringLiteral("Пора домой"), QStringLiteral("Сектор Газа"), {1}},
        {4, QStringLiteral("Hits(2020)"), QStringLiteral("Various"), {3}},
        {5, QStringLiteral("a.c song"), QStringLiteral("Zed"), {}},
        {6, QStringLiteral("abc"), QStringLiteral("Ёлка"), {3}},
        {7, QStringLiteral("Intro"), QStringLiteral("alpha"), {}},
    };

    TypedPlatformFixture rig;
    Orv::SdpKaraokeGenres *genres = nullptr;
    Orv::SdpKaraokeSongs *songsList = nullptr;
    std::unique_ptr<Orv::SdpKaraokeModule> module;
};

// A screen under the karaoke widgets: the keys they pass on.
class KaraokeKeyScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

// The song ids (role 37) of a playlist, in order.
inline QList<int> playlistSongIds(const QAbstractItemModel *model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data(37).toInt();
    return ids;
}

#endif // KARAOKEPLATFORM_H
