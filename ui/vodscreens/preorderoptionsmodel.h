#ifndef ZU_PREORDEROPTIONSMODEL_H
#define ZU_PREORDEROPTIONSMODEL_H

#include "platform/typed/sdppricelist.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

#include <memory>

class QDateTime;

namespace Zu {
namespace Vod {
namespace Presentation {

class PreorderOptionsModelPrivate;

// The preorder price lists of a coming movie or season as list rows:
// display the name with dates and price, decoration the icon path, the
// first user role the description.
class PreorderOptionsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PreorderOptionsModel(QObject *parent = nullptr);
    ~PreorderOptionsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setOptions(const QList<Sdp::PriceList> &priceLists);
    void setStartTime(const QDateTime &startTime);
    // An empty price list for an index outside the rows.
    Sdp::PriceList optionForIndex(const QModelIndex &index) const;

private:
    std::unique_ptr<PreorderOptionsModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PREORDEROPTIONSMODEL_H
