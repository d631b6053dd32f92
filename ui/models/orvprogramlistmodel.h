#ifndef ORVPROGRAMLISTMODEL_H
#define ORVPROGRAMLISTMODEL_H

#include "models/orvdatastorageitemmodel.h"

#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetv/orvsdpprogram.h"
#include "platform/client/orvdeltainfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QPalette>

class OrvBtvModelSource;

// The rows of a programme list: the guide of one channel (with a separator
// row opening each day when the section role is 34), or the favourite,
// recorded, recommended, reminded or searched programmes of the broadcast-TV
// source. Every selection is a model reset; only newly loaded guide days are
// inserted. The running programme is found by halving the rows (ascending
// "sdate") and cached until it ends.
class OrvProgramListModel : public OrvDataStorageItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString channelLogoPrefix READ channelLogoPrefix WRITE setChannelLogoPrefix)
    Q_PROPERTY(QPalette::ColorRole inProgressColorRole READ inProgressColorRole WRITE setInProgressColorRole)
    Q_PROPERTY(QPalette::ColorRole pastColorRole READ pastColorRole WRITE setPastColorRole)
public:
    enum FilterType {
        AllPrograms = 0,
        RecommendedPrograms = 1,
        FavouritePrograms = 2,
        RecordedPrograms = 3,
        OlympicPrograms = 4,
        FixedItem = 5,
        FilterByNameSubstring = 6,
        ProgramReminders = 7,
        FilterType_MaxValue = 8
    };
    Q_ENUM(FilterType)

    enum SignalOnInsert {
        AnnounceInsert = 0,
        SilentInsert = 1
    };

    explicit OrvProgramListModel(QObject *parent = nullptr);
    ~OrvProgramListModel() override;

    // Not owned; null lists nothing.
    void setDataSource(OrvBtvModelSource *source);
    OrvBtvModelSource *dataSource() const;

    void setChannelId(const QString &channelId);
    QString channelId() const;
    void setProgramData(const OrvDataStorageItem &program);
    void setFilter(const QStringList &ids);
    void setFilterEnabled(bool enabled);
    bool isFilterEnabled() const;
    void setFilterType(int type);
    int filterType() const;
    // Lists the programmes in whose name a word starts with the text, in any
    // letter case; the text is taken literally.
    void setNameSubstring(const QString &text);
    QString nameSubstring() const;
    void setSectionRole(int role);
    int sectionRole() const;
    void setUseTrueNextProgram(bool use);
    void setImageUrlPrefix(const QString &prefix);
    QString imageUrlPrefix() const;
    static void setDefaultImageUrlPrefix(const QString &prefix);
    void setChannelLogoPrefix(const QString &prefix);
    QString channelLogoPrefix() const;
    void setInProgressColorRole(QPalette::ColorRole role);
    QPalette::ColorRole inProgressColorRole() const;
    void setPastColorRole(QPalette::ColorRole role);
    QPalette::ColorRole pastColorRole() const;

    void refresh();
    void grabMoreEpg(bool unused = false);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    void fetchMore(const QModelIndex &index) override;
    bool canFetchMore(const QModelIndex &index) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    OrvDataStorageItem itemForIndex(const QModelIndex &index) const;
    virtual bool isSeparatorItem(const OrvDataStorageItem &item) const;
    bool isSeparator(const QModelIndex &index) const;
    bool isBeginIndex(const QModelIndex &index) const;
    bool isEndIndex(const QModelIndex &index) const;
    QModelIndex previousProgram(const QModelIndex &index) const;
    OrvDataStorageItem nextRowItem(const QModelIndex &index) const;
    QModelIndex programBeforeTime(const QDateTime &time) const;
    QModelIndex programAfterTime(const QDateTime &time) const;
    QModelIndex nextProgram(int unused = 0) const;
    QModelIndex findCurrentProgram() const;
    QModelIndex currentProgram() const;
    // The end, as role 35 gives it, of the programme the last currentProgram()
    // found, without asking the source again; invalid when there was none.
    QDateTime currentProgramEnd() const;
    void invalidateCachedCurrentProgram();
    QModelIndex getProgramBeforeAndFetchIfNeed(const QDateTime &time);
    void insertItem(int row, const OrvDataStorageItem &item);
    void removeHeadSeparator();
    void removeTailSeparator();

    virtual QVariant dataForItem(const OrvDataStorageItem &item, int role) const;
    // The roles a programme view answers by itself.
    static QVariant data(const OrvSdpProgram &program, int role);
    static QVariant startTimeText(const OrvDataStorageItem &program);

    QVariant textColor(const OrvDataStorageItem &program) const;
    QVariant description(const OrvDataStorageItem &program, const QModelIndex &index) const;
    qint64 recordSize(const OrvDataStorageItem &program) const;
    QString recordSizeText(const OrvDataStorageItem &program) const;
    QString tsTvUrlForProgram(const OrvDataStorageItem &program) const;
    QString channelName(const OrvDataStorageItem &program) const;
    bool setFeedback(const QModelIndex &index, int value);

Q_SIGNALS:
    void dataFieldChanged(const QModelIndex &index, int role);

protected Q_SLOTS:
    virtual void selectData();
    virtual void onDeltaLoaded(OrvDeltaInfo info);
    virtual void onDataSourceChangeEvent(OrvSDPBTVModuleEvent event);
    void onDataSourceUpdated();

protected:
    virtual void aboutToInsertSeparators() { }
    virtual void updateAdditionalItems() { }
    virtual QList<OrvDataStorageItem> programsForCategory(int filterType) const;
    virtual void insertSeparators(const QList<int> &positions, SignalOnInsert signal);

    QList<OrvDataStorageItem> &items();
    void updateSeparators(SignalOnInsert signal);
    QList<int> separatorPositions(int first, int last) const;
    void insertPrograms(int row, const QList<OrvDataStorageItem> &records);

private:
    bool validRow(const QModelIndex &index) const;
    int lastRowStartingBefore(qint64 seconds) const;
    int firstRowStartingAfter(qint64 seconds) const;
    void insertNewEpgIfNeeded(const OrvSDPBTVModuleEvent &event, int row);
    void emitAllDataChanged();

    QPointer<OrvBtvModelSource> m_dataSource;
    mutable OrvSdpProgram m_rowProgram;
    QList<OrvDataStorageItem> m_items;
    OrvDataStorageItem m_programData;
    QString m_channelId;
    QStringList m_filter;
    QString m_nameSubstring;
    bool m_filterEnabled = false;
    int m_filterType = AllPrograms;
    int m_sectionRole = -1;
    QPalette::ColorRole m_inProgressColorRole = QPalette::BrightText;
    QPalette::ColorRole m_pastColorRole = QPalette::Mid;
    mutable QDateTime m_cachedCurrentProgramEnd;
    mutable QPersistentModelIndex m_cachedCurrentProgram;
    QString m_imageUrlPrefix;
    QString m_channelLogoPrefix;
    bool m_useTrueNextProgram = false;
    bool m_selecting = false;
};

#endif // ORVPROGRAMLISTMODEL_H
