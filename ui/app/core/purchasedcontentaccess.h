#ifndef ZU_PURCHASEDCONTENTACCESS_H
#define ZU_PURCHASEDCONTENTACCESS_H

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class OrvDataStorageItem;
class QAbstractItemModel;

namespace Zu {

// The user's purchased, rented, pre-ordered and bookmarked video content as
// the personal section lists it: its categories (ids -1 to -8, subscription
// subcategories 0 and above), the movies of the selected one, and the
// purchased movies the platform is about to delete. The VOD screens provide
// it through Zu::ApplicationServices; without one the section has no
// purchased categories. GUI thread only.
class PurchasedContentAccess : public QObject
{
    Q_OBJECT
public:
    struct Category
    {
        int id = 0;
        QString name;
        // Shown under the list's empty frame.
        QString emptyText;
        int contentCount = 0;
        // A subcategory row of a subscription.
        bool subcategory = false;
        // A subcategory listing serials, browsed by serial, season and
        // episode (the serial, subscription and pre-ordered season
        // categories always are).
        bool serials = false;
    };

    using QObject::QObject;

    // In the order the section lists them.
    virtual QList<Category> categories() const = 0;
    virtual int selectedCategory() const = 0;
    virtual void setSelectedCategory(int id) = 0;
    // The movies of the selected category (roles of Zu::VodModel); not
    // owned, null while there is none.
    virtual QAbstractItemModel *contentModel() const = 0;
    // The serials of the selected category when it is browsed by serial;
    // empty when it has none.
    virtual QList<int> serialIds() const { return {}; }
    // Inactive content stops its periodic work.
    virtual void setActive(bool active) = 0;
    virtual void updateTranslatedText() = 0;

    // Purchased movies that will be deleted, in list order, and the day each
    // goes (invalid when not known).
    virtual QList<OrvDataStorageItem> moviesToBeDeleted() const = 0;
    virtual QDate deletionDate(const OrvDataStorageItem &movie) const = 0;

Q_SIGNALS:
    // The categories or their order changed.
    void layoutChanged();
    void contentCountInCategoryChanged(int id);
};

} // namespace Zu

#endif // ZU_PURCHASEDCONTENTACCESS_H
