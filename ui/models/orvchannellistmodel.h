#ifndef ORVCHANNELLISTMODEL_H
#define ORVCHANNELLISTMODEL_H

#include "models/orvdatastorageitemmodel.h"

#include "core/orvid.h"
#include "livetv/orvsdpbtvmoduleevent.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

class OrvBtvModelSource;
class OrvProgramListModel;
class OrvSdpChannel;

// The rows of a channel list (by subject, by genre of the programme running
// now, favourites, a package, or a fixed list) with the channel roles
// 10000-10017; every other role is that of the programme running now on the
// row's channel, read through one shared programme list. Names and starts of
// the nearest programmes (roles 0, 33, 38-41) come straight from the source's
// cached look-ups unless that optimisation is off.
class OrvChannelListModel : public OrvDataStorageItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
    Q_PROPERTY(QString subject READ subject WRITE setSubject)
    Q_PROPERTY(QString currentProgramGenre READ currentProgramGenre WRITE setCurrentProgramGenre)
public:
    enum CurrentProgramFilterType : int {
        GenreFilter = 0,
        CategoryFilter = 1
    };

    explicit OrvChannelListModel(QObject *parent = nullptr);
    ~OrvChannelListModel() override;

    void disconnectFromDataSource();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    static QVariant data(const OrvSdpChannel &channel, int role);

    void setChannelListMode(int mode);
    int channelListMode() const;
    void setSubject(const QString &subject);
    QString subject() const;
    void setCurrentProgramGenre(const QString &genre);
    QString currentProgramGenre() const;
    void filterByPackage(const QString &packageId);
    void setFixedChannels(const QList<OrvDataStorageItem> &channels);
    void setCurrentProgramFilterType(CurrentProgramFilterType type);
    void setImagePath(const QString &path);
    QString imagePath() const;
    void setDisabledResetModel(bool disabled);
    void setNearestProgramOptimizationEnabled(bool enabled);
    void setManualReload(bool manual);

    void reload(bool forceReset);
    void autoReloadIfEnabled(bool forceReset);
    void reloadIfDirty();

    QModelIndex currentProgramForChannel(const OrvDataStorageItem &channel) const;
    void setupProgramsModel();
    void setChannelFavourite(const QModelIndex &index, bool favourite);
    void submitSortIndexToProfile();
    OrvProgramListModel *programsModel() const;

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);

public Q_SLOTS:
    void swapRows(const QModelIndex &first, const QModelIndex &second);
    bool submit() override;

protected Q_SLOTS:
    virtual void onChangeEvent(OrvSDPBTVModuleEvent event);

private Q_SLOTS:
    void storageDataChanged();
    void emitAllDataChanged();
    void onProgramDataChanged(const QModelIndex &index, int role);
    void currentProgramChanged(OrvId channelId);

protected:
    virtual void applyProfileSortIndex();
    virtual void additionalChannelsUpdate() { }
    virtual QString displayableNameForProgram(const OrvDataStorageItem &program) const;
    virtual QList<OrvDataStorageItem> channels() const;

    QList<OrvDataStorageItem> &rows();

private:
    struct CachedProgram
    {
        OrvDataStorageItem program;
        QDateTime end;
    };

    QVariant nearestProgramData(const OrvDataStorageItem &channel, int role) const;
    OrvDataStorageItem cachedCurrentProgram(const OrvDataStorageItem &channel) const;

    OrvProgramListModel *m_programs;
    QPointer<OrvBtvModelSource> m_source;
    QString m_subject;
    QString m_packageId;
    QString m_currentProgramGenre;
    int m_numberWidth = 3;
    QList<OrvDataStorageItem> m_fixedChannels;
    QList<OrvDataStorageItem> m_rows;
    bool m_sortChanged = false;
    int m_channelListMode = 0;
    CurrentProgramFilterType m_currentProgramFilterType = GenreFilter;
    QString m_imagePath;
    mutable QPersistentModelIndex m_lastProgramRequest;
    bool m_resetDisabled = false;
    bool m_nearestProgramOptimization = true;
    bool m_manualReload = false;
    bool m_dirty = false;
    // The programme running now per channel id, until it ends or the source
    // changes: a repaint must not requery a guide per row and role.
    mutable QHash<qint64, CachedProgram> m_programCache;
};

// Valid, and its row lies within its model's rows under its parent.
bool isValidIndex(const QModelIndex &index);

#endif // ORVCHANNELLISTMODEL_H
