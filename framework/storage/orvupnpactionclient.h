#ifndef ORVUPNPACTIONCLIENT_H
#define ORVUPNPACTIONCLIENT_H

#include "orvframework_export.h"

#include "core/orvid.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <memory>

class OrvUpnpObject;
class QtSoapHttpTransport;
class QtSoapMessage;

namespace OrvDlna {

// Sends actions to one server's ContentDirectory. Each Browse answer goes to
// the object it was asked for; answers for objects destroyed meanwhile are
// dropped.
class ORVFRAMEWORK_EXPORT UpnpActionClient : public QObject
{
    Q_OBJECT
public:
    explicit UpnpActionClient(const QUrl &controlUrl, QObject *parent = nullptr);
    ~UpnpActionClient() override;

    void setEndpoint(const QUrl &controlUrl);
    void prepareRequest(const char *action);
    void addRequestArgument(const char *name, const QString &value);
    void addRequestArgument(const char *name, const char *value);
    quint64 submitRequest();

    // Asks for the children page by page and merges the pages into target;
    // browseFinished follows the last page, browseError any failed one.
    void browse(const QString &upnpObjectId, OrvUpnpObject *target);
    // Children asked for per answer: large folders would not fit one answer.
    static constexpr int DefaultBrowsePageSize = 1000;
    void setBrowsePageSize(int children);
    int browsePageSize() const;

    QtSoapHttpTransport *transport() const;

Q_SIGNALS:
    void browseFinished(OrvId);
    void browseError(OrvId id, int errCode, QString err);

private Q_SLOTS:
    void getSoapResponse(const QtSoapMessage &response);

private:
    void requestPage(const QString &upnpObjectId, int startingIndex, OrvUpnpObject *target, const std::weak_ptr<const void> &alive,
                     OrvId id);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace OrvDlna

#endif // ORVUPNPACTIONCLIENT_H
