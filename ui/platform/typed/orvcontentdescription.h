#ifndef ORVCONTENTDESCRIPTION_H
#define ORVCONTENTDESCRIPTION_H

#include "core/orvid.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

class OrvContentDescriptionPrivate;
class OrvDataStorageItem;
class QModelIndex;

namespace Sdp {
class PlatformClient;
}

// Long descriptions loaded one at a time as views ask for them, kept in a
// small most-recently-used cache and written into the asking model row.
class OrvContentDescription : public QObject
{
    Q_OBJECT
public:
    typedef std::function<QString(int)> UrlFunction;

    // Role under which a loaded description is written into the model.
    static constexpr int DescriptionRole = 37;

    OrvContentDescription(Sdp::PlatformClient *client, const UrlFunction &urlFunction, QObject *parent = nullptr);
    ~OrvContentDescription() override;

    // The cached description, or an invalid variant while it loads.
    QVariant description(const OrvDataStorageItem &record, const QModelIndex &index);
    void abortPendingRequests();
    void setMaxCachedCount(int count);
    int maxCachedCount() const;
    void setUrlFunction(const UrlFunction &urlFunction);
    int pendingCount() const;

Q_SIGNALS:
    void descriptionLoaded(OrvId id);

private Q_SLOTS:
    void onLoaded();

private:
    std::unique_ptr<OrvContentDescriptionPrivate> d;
};

#endif // ORVCONTENTDESCRIPTION_H
