#ifndef ORVSERIALCATEGORYMODEL_H
#define ORVSERIALCATEGORYMODEL_H

#include "models/orvbasecategorymodel.h"

#include "infrastructure/loaders/veskdomainevent.h"

#include <QtCore/QMultiHash>
#include <QtCore/QPointer>

class OrvVodModelSource;

namespace vesk {
class DomainEventBus;
}

// The genres of the serial catalogue after the screen's fixed categories
// (such as the expected seasons), each with its number of serials, counted
// from one serials-per-genre table read once per rebuild.
class OrvSerialCategoryModel : public OrvBaseCategoryModel, public vesk::IDomainEventSubscriber
{
    Q_OBJECT
public:
    static const char ExpectedSeasonsCategoryId[];

    explicit OrvSerialCategoryModel(QObject *parent = nullptr);
    ~OrvSerialCategoryModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QList<OrvDataStorageItem> categories() const override;
    int rowCountByCategoryId(const QString &id) const override;
    QList<OrvDataStorageItem> contentForFixedCategory(const QString &id) const;
    void setCounter(const QString &id, int counter);
    // The serials of a genre as the last rebuild counted them.
    QList<int> serialIdsOfGenre(int genreId) const;

    void handleDomainEvent(vesk::DomainEvent *event) override;

public Q_SLOTS:
    void storageDataChanged(const QString &categoryId);

protected:
    QByteArray fieldName(int role) const override;
    void appendNonEmptyGenres(QList<OrvDataStorageItem> *items, QList<int> *counters) override;

private:
    QPointer<OrvVodModelSource> m_source;
    vesk::DomainEventBus *m_bus;
    QMultiHash<int, int> m_serialsByGenre;
};

#endif // ORVSERIALCATEGORYMODEL_H
