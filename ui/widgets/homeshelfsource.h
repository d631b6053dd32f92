#ifndef HOMESHELFSOURCE_H
#define HOMESHELFSOURCE_H

#include <QtCore/QString>

class QAbstractItemModel;

namespace Zu {

// The VOD shelves the home screen shows below its menu: titled rows of
// items. Role 590 of an item holds the action string that opens it. The
// source is asked when the home screen builds its shelves and again for
// the titles when the language changes.
class HomeShelfSource
{
public:
    virtual ~HomeShelfSource() = default;

    virtual int shelfCount() const = 0;
    // Translated for the current language.
    virtual QString shelfTitle(int shelf) const = 0;
    // Not owned; lives as long as the source. Null leaves the shelf empty.
    virtual QAbstractItemModel *shelfModel(int shelf) const = 0;
};

} // namespace Zu

#endif // HOMESHELFSOURCE_H
