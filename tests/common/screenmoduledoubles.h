#ifndef SCREENMODULEDOUBLES_H
#define SCREENMODULEDOUBLES_H

// The screens the controller hands work to (karaoke, radio, the remote's
// pairing, the programme card) as doubles that answer
// from plain fields and write each call into a journal. Each installs
// itself while it lives.

#include "app/core/karaokemoduleaccess.h"
#include "app/core/programcardaccess.h"
#include "app/core/radiomoduleaccess.h"
#include "app/core/zigbeepairingaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvkaraokerecords.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>

// The play list in order; songs by id as the karaoke data holds them now.
class TestKaraokeModuleAccess : public Zu::KaraokeModuleAccess
{
public:
    QStringList journal;
    QList<Orv::KaraokeSong> playlist;
    QList<Orv::KaraokeSong> data;
    // Ids of the subscriptions that are active; a song plays under one.
    QList<int> activeAbonements;

    TestKaraokeModuleAccess() { setInstance(this); }
    ~TestKaraokeModuleAccess() override { setInstance(nullptr); }

    static Orv::KaraokeSong song(int id, const QVector<int> &packages, const QString &name = QString())
    {
        Orv::KaraokeSong made;
        made.id = id;
        made.name = name.isEmpty() ? QStringLiteral("Song %1").arg(id) : name;
        made.performer = QStringLiteral("Singer %1").arg(id);
        made.packageIds = packages;
        return made;
    }
    // Puts the songs in the play list and the data.
    void setSongs(const QList<Orv::KaraokeSong> &songs)
    {
        playlist = songs;
        data = songs;
    }

    bool nextSongFromPlaylist(int songId, Orv::KaraokeSong *next) const override
    {
        for (int i = 0; i + 1 < playlist.size(); ++i) {
            if (playlist.at(i).id == songId) {
                *next = playlist.at(i + 1);
                return true;
            }
        }
        return false;
    }
    bool songForId(int songId, Orv::KaraokeSong *song) const override
    {
        for (const Orv::KaraokeSong &candidate : data) {
            if (candidate.id == songId) {
                *song = candidate;
                return true;
            }
        }
        return false;
    }
    int playSong(const Orv::KaraokeSong &song, const QList<OrvDataStorageItem> &abonements) override
    {
        QStringList ids;
        bool active = false;
        for (const OrvDataStorageItem &abonement : abonements) {
            ids << abonement.valueAsString("id");
            active = active || activeAbonements.contains(abonement.valueAsInt("id", 0));
        }
        journal << QStringLiteral("play %1 \"%2\" under %3").arg(song.id).arg(song.name, ids.join(QLatin1Char(',')));
        return active ? Played : SubscriptionNeeded;
    }
};

class TestRadioModuleAccess : public Zu::RadioModuleAccess
{
public:
    QStringList journal;

    TestRadioModuleAccess() { setInstance(this); }
    ~TestRadioModuleAccess() override { setInstance(nullptr); }

    void playRadioChannel(const OrvDataStorageItem &station) override
    {
        journal << QStringLiteral("station ") + station.valueAsString("id");
    }
};

class TestZigbeePairingAccess : public Zu::ZigbeePairingAccess
{
public:
    QStringList journal;

    TestZigbeePairingAccess() { setInstance(this); }
    ~TestZigbeePairingAccess() override { setInstance(nullptr); }

    void setInitialKeys(int key1, int key2, int key3) override
    {
        journal << QStringLiteral("keys %1 %2 %3").arg(key1).arg(key2).arg(key3);
    }
};

class TestProgramCardAccess : public Zu::ProgramCardAccess
{
public:
    QStringList journal;

    TestProgramCardAccess() { setInstance(this); }
    ~TestProgramCardAccess() override { setInstance(nullptr); }

    void openProgram(const OrvDataStorageItem &program, const QString &returnModule) override
    {
        journal << QStringLiteral("program %1 back to %2").arg(program.valueAsString("id"), returnModule);
    }
};

#endif // SCREENMODULEDOUBLES_H
