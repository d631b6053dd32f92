#ifndef ORVSOCIALENGINE_P_H
#define ORVSOCIALENGINE_P_H

#include "social/networks/orvsocialengine.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QNetworkReply;

// The state the network engines share with the base: lists, caches and
// the request operations that go through the engine's login.
class OrvSocialEnginePrivate
{
public:
    explicit OrvSocialEnginePrivate(OrvSocialEngine *engine);

    void init();
    // Asynchronous GET; the request data rides as the request's User
    // attribute. Null when nothing could be sent.
    QNetworkReply *get(const QUrl &url, const QVariant &requestData);
    // Asynchronous POST with an empty body; not entered as pending.
    QNetworkReply *post(const QUrl &url);
    // POST of the address with "method=delete" added.
    QNetworkReply *deleteRequest(const QUrl &url);
    // Sends, waits for the answer in a nested event loop and parses it.
    QVariant custom(HttpMethod method, const QUrl &url);
    // GET connected to the receiver's slot unless the address is pending.
    void loadData(const QUrl &url, QObject *receiver, const char *slot, const QVariant &requestData);
    bool isUrlAlreadyRequested(const QUrl &url) const;
    // Reads the whole answer (up to a NUL), schedules the reply's deletion
    // and parses the JSON; an expired token starts one refresh.
    QVariant readNetworkReply(QNetworkReply *reply, const QString &errorKey);
    void refreshToken();

    // Application time in ms; -1 is a throttle never started.
    static bool reloadDue(qint64 stamp);
    static qint64 now();

    OrvSocialEngine *m_engine = nullptr;
    OrvSocialAuthorization *m_authorization = nullptr;
    // Pending replies; a reply destroyed elsewhere leaves the table.
    QHash<QNetworkReply *, QVariant> m_replies;
    mutable QCache<QString, OrvDataStorageItem> m_userCache;
    mutable QCache<QString, OrvDataStorageItem> m_groupCache;
    mutable QCache<QString, OrvDataStorageItem> m_photoCache;
    QList<OrvDataStorageItem> m_news;
    QList<OrvDataStorageItem> m_friends;
    qint64 m_newsTime = -1;
    qint64 m_friendsTime = -1;
};

#endif // ORVSOCIALENGINE_P_H
