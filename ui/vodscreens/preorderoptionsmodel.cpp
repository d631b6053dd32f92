#include "vodscreens/preorderoptionsmodel.h"

#include "vodscreens/preorderoptionpresentation.h"

namespace Zu {
namespace Vod {
namespace Presentation {

class PreorderOptionsModelPrivate
{
public:
    QList<Sdp::PriceList> priceLists;
    // Pointed at each row in turn; holds the start time.
    PreorderOptionPresentation presentation;
};

PreorderOptionsModel::PreorderOptionsModel(QObject *parent) : QAbstractListModel(parent), d(new PreorderOptionsModelPrivate) { }

PreorderOptionsModel::~PreorderOptionsModel() = default;

int PreorderOptionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->priceLists.size());
}

QVariant PreorderOptionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= d->priceLists.size())
        return QVariant();
    d->presentation.setOption(&d->priceLists.at(index.row()));
    QVariant value;
    switch (role) {
    case Qt::DisplayRole: value = d->presentation.name(); break;
    case Qt::DecorationRole: value = d->presentation.iconPath(); break;
    case Qt::UserRole: value = d->presentation.description(); break;
    default: break;
    }
    d->presentation.setOption(nullptr);
    return value;
}

void PreorderOptionsModel::setOptions(const QList<Sdp::PriceList> &priceLists)
{
    beginResetModel();
    d->priceLists = priceLists;
    endResetModel();
}

void PreorderOptionsModel::setStartTime(const QDateTime &startTime)
{
    d->presentation.setStartTime(startTime);
    if (!d->priceLists.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

Sdp::PriceList PreorderOptionsModel::optionForIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Sdp::PriceList();
    return d->priceLists.at(index.row());
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_preorderoptionsmodel.cpp"
