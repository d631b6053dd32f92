#ifndef ZU_VODROWSSOURCE_H
#define ZU_VODROWSSOURCE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>

namespace Zu {

// A screen's model that picks the movie rows a Zu::VodModel lists: the
// movies of its selected category (the catalogue's categories, the
// purchased ones) or the roulette's candidates. The list asks rows() anew
// on each signal: rowsReloaded() when the selection or its content was
// replaced (the list resets), rowsUpdated() when the same selection
// changed in place (the list keeps its current rows on their ids).
// GUI thread only.
class VodRowsSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The rows to list now; empty while nothing is selected.
    virtual QList<OrvDataStorageItem> rows() const = 0;

Q_SIGNALS:
    void rowsReloaded();
    void rowsUpdated();
};

} // namespace Zu

#endif // ZU_VODROWSSOURCE_H
