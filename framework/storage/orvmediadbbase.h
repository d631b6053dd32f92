#ifndef ORVMEDIADBBASE_H
#define ORVMEDIADBBASE_H

#include "storage/orvtaginfo.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class OrvLiteSqlStmt;
class OrvMediaDbBasePrivate;

// The media library: one SQLite file per library holding the media items of a
// disk with their tags, the recently played tracks with play positions, a list
// of downloads and free key-value settings.
class OrvMediaDbBase : public QObject
{
    Q_OBJECT
public:
    struct TrackInfo
    {
        Orv::OrvMediaType contentType = Orv::MediaNone;
        QString trackName;
        QString path;
    };

    explicit OrvMediaDbBase(QObject *parent = nullptr);
    ~OrvMediaDbBase() override;

    // The library of a database path, created and opened on first request and
    // kept for the life of the process (also when it could not be opened).
    static OrvMediaDbBase *instance(const QString &path);

    // False when the file cannot be opened or its schema made; also for a
    // library of an unknown "Version", which stays open read-only.
    bool open(const QString &path);
    int close();
    bool isOpen() const;

    bool deleteAllItems();
    void beginTransaction();
    // False when the commit failed; the transaction's changes are then rolled
    // back and later changes are stored outside it.
    bool commitTransaction();
    void terminateLastOperation();

    void setCustomSetting(const QString &key, const QString &value);
    QString customSetting(const QString &key);

    // Items
    bool addItem(const OrvTagInfo &info, bool checkExisting);
    void deleteItem(const OrvTagInfo &info);
    QStringList genre(const QString &unused, Orv::OrvMediaType type);
    QStringList artists(const QString &genre, const QString &unused, Orv::OrvMediaType type);
    QStringList albums(const QString &artist, const QString &genre, const QString &filter, Orv::OrvMediaType type);
    QList<OrvTagInfo> tracks(const QString &artist, const QString &album, const QString &genre, Orv::OrvMediaType type);
    QList<OrvTagInfo> find(const QString &text, Orv::OrvMediaType type);

    // Paged walk over all items of a kind: createFilter, applyFilter, then
    // nexts until it returns fewer than 40 items. The caller owns the statement.
    OrvLiteSqlStmt *createFilter();
    bool applyFilter(OrvLiteSqlStmt &filter, Orv::OrvMediaType type);
    QList<OrvTagInfo> nexts(OrvLiteSqlStmt &filter);
    QList<OrvTagInfo> findLimitsItems(const QString &text, int limit);

    // Played tracks, positions and downloads
    void updateLastPlayedTrack(const TrackInfo &track);
    void setTrackPosition(const QString &path, int position);
    void removeTrackPosition(const QString &path);
    int trackPosition(const QString &path);
    QList<TrackInfo> lastPlayedTracks(Orv::OrvMediaType type, int count);
    void addToDownloadList(const TrackInfo &track);
    QList<TrackInfo> downloadList(Orv::OrvMediaType type, int count);

private:
    Q_DECLARE_PRIVATE(OrvMediaDbBase)
    std::unique_ptr<OrvMediaDbBasePrivate> d_ptr;
};

#endif // ORVMEDIADBBASE_H
