#ifndef ORVVODLISTMODEL_H
#define ORVVODLISTMODEL_H

#include "models/orvdataitemlistmodel.h"
#include "models/orvmoviefilter.h"

#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QPointer>

class OrvVodModelSource;

// The rows of a movie list: a category, the seasons or episodes of a
// serial, a text search, or given ids or records, from the VOD source.
// updateData() selects anew as a reset; a delta of the source keeps the
// views' rows on their ids.
class OrvVodListModel : public OrvDataItemListModel
{
    Q_OBJECT
    Q_PROPERTY(QString category READ categoryId WRITE setCategory)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
    Q_PROPERTY(QString largeImagePath READ largeImagePath WRITE setLargeImagePath)
public:
    enum MatchType : int {
        MatchWordStart = 0,
        MatchAnywhere = 1
    };

    explicit OrvVodListModel(QObject *parent = nullptr);
    ~OrvVodListModel() override;

    void setDataSource(OrvVodModelSource *source);
    OrvVodModelSource *dataSource() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setCategory(const QString &category);
    QString categoryId() const;
    void setCategoryByExternalId(const QString &externalId);
    void setFilterType(int type);
    int filterType() const;
    void setPurchaseTypeFilter(int type);
    void setSortOrder(int order);
    void setParentContentId(const QString &id);
    QString parentContentId() const;
    // The typed text is literal; match type 0 keeps only word starts.
    void setNameSubstring(const QString &text);
    QString nameSubstring() const;
    void setFilter(const Orv::MovieFilter &filter);
    Orv::MovieFilter &filter();
    void setImagePath(const QString &path);
    QString imagePath() const;
    void setLargeImagePath(const QString &path);
    QString largeImagePath() const;
    void setScreenshotPath(const QString &path);
    QString screenshotPath() const;
    void setManualReload(bool manual);
    bool manualReload() const;
    void setMatchType(MatchType type);
    MatchType matchType() const;
    void setContentIds(const QList<int> &ids);
    QList<int> contentIds() const;
    void setContentItems(const QList<OrvDataStorageItem> &items);
    void clearContentItems();

    void autoReloadIfEnabled();
    void reloadIfDirty();

    OrvDataStorageItem itemForIndex(const QModelIndex &index) const;
    QModelIndex findFirst(int role, const QVariant &value) const;
    bool setFeedback(const QModelIndex &index, int feedback);
    QList<OrvDataStorageItem> estMoviesWhichWillBeDeleted() const;
    void invalidateMoviePurchaseStatus(const QString &id);
    void invalidateEpisodesPurchaseStatus(const QString &id);
    virtual int linkSource(const OrvDataStorageItem &item) const;

    QString imageUrlPrefix() const;
    QString largeImageUrlPrefix() const;
    QRegularExpression regexpForMatching() const;

public Q_SLOTS:
    virtual void updateData();
    void requeryDataAndCorrectPersistentIndexes();

protected Q_SLOTS:
    virtual void storageChangeEvent(OrvSDPModuleEvent event);

private Q_SLOTS:
    void storageDataChanged(const QString &category);

protected:
    void connectToDataSource() override;
    void disconnectFromDataSource() override;
    virtual void beginUpdateData() { }
    virtual QList<OrvDataStorageItem> movies() const;

    QList<OrvDataStorageItem> matchMoviesByRegexp() const;
    QList<OrvDataStorageItem> matchMoviesAndSerialsByRegexp() const;
    QList<OrvDataStorageItem> matchMoviesAndEpisodesByRegexp(const QRegularExpression &expression) const;

private:
    QVariant recordData(const OrvDataStorageItem &item, const QModelIndex &index, int role) const;
    QDateTime rentEndTime(const OrvDataStorageItem &item) const;
    QVariant remainingRentTime(const OrvDataStorageItem &item) const;
    int childrenCount(const OrvDataStorageItem &item) const;
    bool hasNewEpisodes(const OrvDataStorageItem &item) const;
    QVariant lastProgress(const OrvDataStorageItem &item) const;
    QVariant giverName(const OrvDataStorageItem &item) const;
    void invalidateByPrefix(const QString &id, int role);

    QPointer<OrvVodModelSource> m_source;
    int m_filterType = 0;
    QString m_parentContentId;
    QString m_screenshotPath;
    QString m_imagePath;
    QString m_largeImagePath;
    QString m_nameSubstring;
    bool m_manualReload = false;
    MatchType m_matchType = MatchWordStart;
    Orv::MovieFilter m_filter;
    QString m_categoryExternalId;
    QList<int> m_contentIds;
    QList<OrvDataStorageItem> m_contentItems;
};

#endif // ORVVODLISTMODEL_H
