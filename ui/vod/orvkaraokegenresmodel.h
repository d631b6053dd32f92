#ifndef ORVKARAOKEGENRESMODEL_H
#define ORVKARAOKEGENRESMODEL_H

#include "infrastructure/helpers/veskdatacursor.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QVector>

class OrvModelData;

namespace Orv {

class SdpKaraokeGenres;

// The karaoke screen's category list: fixed items first (the screen's own
// categories), then the genres with songs. Roles: 0 name, 32 genre id, 33
// song count (none when negative); a fixed item with id -1 or -2 answers 33
// with the count of all songs. Inactive models only mark themselves dirty.
class KaraokeGenresModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // genres: not owned, must outlive the model.
    explicit KaraokeGenresModel(SdpKaraokeGenres *genres, QObject *parent = nullptr);
    ~KaraokeGenresModel() override;

    // Takes ownership; the same items in the same order change nothing.
    void setFixedItems(const QVector<OrvModelData *> &items);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void activate();
    void deactivate();
    bool isActive() const { return m_active; }
    void reloadIfDirty();
    void reload();

public Q_SLOTS:
    void invalidate();

private:
    bool categoryContainsAllSong(OrvModelData *item) const;
    QVariant counterData(int count) const;

    SdpKaraokeGenres *m_genres;
    QVector<OrvModelData *> m_fixedItems;
    vesk::DataCursor m_cursor;
    bool m_active = false;
};

} // namespace Orv

#endif // ORVKARAOKEGENRESMODEL_H
