#ifndef ZU_PURCHASEDCONTENT_H
#define ZU_PURCHASEDCONTENT_H

#include "app/core/purchasedcontentaccess.h"

#include <memory>

namespace Zu {

class VodModel;

namespace Vod {

class VodCatalog;

namespace Presentation {

class PurchasedCategorizedMoviesModel;

// The purchased categories as the personal section reads them: its own
// PurchasedCategorizedMoviesModel and a movie list following its selected
// category. The composition root installs one over the program's VOD
// catalogue. GUI thread only.
class PurchasedContent : public Zu::PurchasedContentAccess
{
    Q_OBJECT
public:
    // The catalogue is not owned and must outlive the object.
    explicit PurchasedContent(Zu::Vod::VodCatalog *catalog, QObject *parent = nullptr);
    ~PurchasedContent() override;

    PurchasedCategorizedMoviesModel *model() const;

    QList<Category> categories() const override;
    int selectedCategory() const override;
    void setSelectedCategory(int id) override;
    QAbstractItemModel *contentModel() const override;
    QList<int> serialIds() const override;
    void setActive(bool active) override;
    void updateTranslatedText() override;
    // Movies bought for ever that the platform deletes in ten days.
    QList<OrvDataStorageItem> moviesToBeDeleted() const override;
    QDate deletionDate(const OrvDataStorageItem &movie) const override;

private:
    PurchasedCategorizedMoviesModel *m_model;
    VodModel *m_movies;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEDCONTENT_H
