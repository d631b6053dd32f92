#ifndef PROMOBANDMODEL_H
#define PROMOBANDMODEL_H

#include <QtCore/QAbstractListModel>

namespace Zu {

// The promo band: banner places and promoted movies that rotate inside the
// model. Role 590 of an item holds the action string that opens it.
class PromoBandModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int ActionRole = 590;

    using QAbstractListModel::QAbstractListModel;

    virtual void setInterfaceId(int id) = 0;
    virtual void setMovieImagePrefix(const QString &prefix) = 0;
    // Puts the banner shown at the place (e.g. "PromoBandLeft") at the row.
    virtual void insertBanner(int row, const QString &place) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

public Q_SLOTS:
    // A user move: the next rotation is skipped and the periodic one restarts.
    virtual void skipRotationOnShowAndRestartPeriodic() = 0;
};

} // namespace Zu

#endif // PROMOBANDMODEL_H
