#ifndef ORVSDPEPGPROGRAMSEARCH_H
#define ORVSDPEPGPROGRAMSEARCH_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvDataSchema;
class OrvDataStorage;
class OrvSDP;
class OrvSDPAccount;
class OrvSdpEpgProgramCache;
class OrvSdpEpgProgramSearchPrivate;

// Asks the platform for programmes matching a text. The records go into the
// programme cache; the result names their ids. One search at a time: a new
// one replaces the one in flight, and an aborted search never reports.
class OrvSdpEpgProgramSearch : public QObject
{
    Q_OBJECT
public:
    enum LoadMode {
        CacheMode = 0,  // records into the cache, ids reported
        StorageMode = 1 // the result storage itself reported
    };

    // Neither the client nor the cache is owned; both must outlive this.
    OrvSdpEpgProgramSearch(OrvSDP *client, OrvSdpEpgProgramCache *cache, QObject *parent = nullptr);
    ~OrvSdpEpgProgramSearch() override;

    void setSchema(OrvDataSchema *schema);
    void setUsageMode(LoadMode mode);
    // from and to are positions in the whole result; an empty access
    // level id searches every level.
    void startSearch(const QString &text, const QString &accessLevelId, int from, int to);
    void startSearch(const QString &text);
    void abortSearch();

Q_SIGNALS:
    void searchResult(QString text, QList<OrvId> programsId);
    void searchResult(OrvDataStorage *result);

protected:
    // True while a request of this object is in flight.
    bool isBusy() const;
    void abortLoader();
    QString getUrl(const QString &request) const;
    void loadUrl(const QString &url);
    const OrvSDPAccount &account() const;
    virtual void resultReceived(QList<OrvId> ids);

private Q_SLOTS:
    void searchResultLoaded();

private:
    std::unique_ptr<OrvSdpEpgProgramSearchPrivate> d;
};

#endif // ORVSDPEPGPROGRAMSEARCH_H
