#ifndef ZU_FAVOURITECATEGORYMODEL_H
#define ZU_FAVOURITECATEGORYMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Zu {

class PurchasedContentAccess;

// The categories of the personal section: favourite channels, favourite
// programmes, reminders, recordings, a separator, notifications, messages,
// questionnaires, bills (while enabled), a separator, uploads and a
// separator (while shown), one row per purchased category, then a separator
// and the manual while the account offers one. Separators are disabled
// rows without text. Roles: display the translated name, 32 the id, 33 the
// number of enabled rows of the linked model (the purchased categories'
// own count; none for a category without a model), 36 true for a
// purchased subcategory.
class FavouriteCategoryModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum CategoryId {
        PurchasedMovies = -1,
        Manual = -101,
        Ugc = -102,
        Questionary = -103,
        Messages = -104,
        Notifications = -105,
        Records = -106,
        ProgramReminders = -107,
        FavouritePrograms = -108,
        FavouriteChannels = -109,
        Bills = -100
    };
    enum Role { IdRole = 32, CountRole = 33, SubcategoryRole = 36 };

    explicit FavouriteCategoryModel(QObject *parent = nullptr);
    ~FavouriteCategoryModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The category's counter follows the model's enabled rows; null unlinks.
    void setCategoryModel(int categoryId, QAbstractItemModel *model);
    // Not owned; null: no purchased categories.
    void setPurchasedSource(PurchasedContentAccess *source);
    void setBillsEnabled(bool enabled);
    bool billsEnabled() const;
    void setManualAvailable(bool available);
    // Shows "UGC" while the feature "noUGC" is off and the upload model
    // (linked to -102) has rows; rebuilds only on change.
    void rebuildIfNeeded();

    // The row of the id; -1 when no row has it.
    int rowOfId(int categoryId) const;
    // The translation id of a fixed category ("MANUAL"...), empty for others.
    static QString textId(int categoryId);

public Q_SLOTS:
    void rebuild();
    void retranslate();

private:
    struct Row
    {
        int id = 0;
        QString name;
        int count = 0;
        bool separator = false;
        bool subcategory = false;
        bool counted = false;
    };

    bool ugcWanted() const;
    int countOf(int categoryId) const;
    void updateCounter(int categoryId);

    QList<Row> m_rows;
    QHash<int, QPointer<QAbstractItemModel>> m_linked;
    QHash<int, QList<QMetaObject::Connection>> m_connections;
    QPointer<PurchasedContentAccess> m_purchased;
    QList<QMetaObject::Connection> m_purchasedConnections;
    bool m_bills = true;
    bool m_manual = false;
    bool m_ugcShown = false;
};

} // namespace Zu

#endif // ZU_FAVOURITECATEGORYMODEL_H
