#ifndef MOVIELISTCONTROLLER_H
#define MOVIELISTCONTROLLER_H

#include "toolkit/orvlistcontroller.h"

namespace Zu {

// The key handler of movie lists whose first row may be a banner: the
// default current row is the first enabled title, never a banner.
class MovieListController : public OrvListController
{
    Q_OBJECT
public:
    // Role 89 is true on a banner row.
    static constexpr int BannerRole = 89;

    explicit MovieListController(QObject *parent = nullptr);
    ~MovieListController() override;

    // Invalid when no enabled row is a title.
    QModelIndex defaultCurrentIndex() const override;
};

} // namespace Zu

#endif // MOVIELISTCONTROLLER_H
