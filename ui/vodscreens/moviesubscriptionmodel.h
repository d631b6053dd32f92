#ifndef ZU_MOVIESUBSCRIPTIONMODEL_H
#define ZU_MOVIESUBSCRIPTIONMODEL_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvstandarditemmodel.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

#include <optional>

class OrvSDPVodModule;

namespace Zu {

// The categories of the subscription screen: for every subscription the
// account can take (one per package) its whole content, its new content
// and its serials, each only while it holds something. Rebuilt on every
// activate(); a rebuild is a layout change keeping views' rows on the
// category id. Roles: 0 name, 32 id (the category-id constant followed by
// the subscription id), 33 item count, 35 external id ("<label>.<constant>"),
// 36 a subcategory row, 39 package id, 40 the category-id constant.
class MovieSubscriptionModel : public OrvStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int IdRole = 32;
    static constexpr int CountRole = 33;
    static constexpr int ExternalIdRole = 35;
    static constexpr int SubcategoryRole = 36;
    static constexpr int PackageIdRole = 39;
    static constexpr int CategoryKindRole = 40;

    // The content of one category.
    class ItemData
    {
    public:
        enum ContentType {
            Movies = 0,
            Serials = 1,
            All = 2
        };
        ItemData(ContentType type, const QList<OrvDataStorageItem> &movies, const QList<int> &serialIds)
            : m_type(type), m_movies(movies), m_serialIds(serialIds)
        {
        }
        int contentType() const { return m_type; }
        QString contentTypeString() const;
        QList<OrvDataStorageItem> movies() const { return m_movies; }
        QList<int> serialIds() const { return m_serialIds; }
        int itemsCount() const { return int(m_movies.size() + m_serialIds.size()); }
        bool contains(int contentId) const;

    private:
        ContentType m_type;
        QList<OrvDataStorageItem> m_movies;
        QList<int> m_serialIds;
    };

    // The VOD module is the program's (from the application context) when
    // null; without one the model stays empty.
    explicit MovieSubscriptionModel(QObject *parent = nullptr, OrvSDPVodModule *module = nullptr);
    ~MovieSubscriptionModel() override;

    void activate();
    void deactivate();
    bool isActive() const;
    void updateData();

    // Nothing for an invalid index or a row past the end.
    std::optional<ItemData> dataForCategory(const QModelIndex &index) const;
    // Invalid when no category holds the movie or serial.
    QModelIndex firstCategoryContainingContentId(int contentId) const;

private:
    OrvSDPVodModule *m_module;
    bool m_active = false;
    // By row, beside the rows.
    QList<ItemData> m_content;
};

} // namespace Zu

#endif // ZU_MOVIESUBSCRIPTIONMODEL_H
