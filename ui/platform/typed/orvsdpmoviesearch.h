#ifndef ORVSDPMOVIESEARCH_H
#define ORVSDPMOVIESEARCH_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvDataStorage;
class OrvSdpMovieSearchPrivate;

namespace Sdp {
class PlatformClient;
}

// The platform's text search over the movies of the account's VOD packages;
// keeps the ids of the movies found.
class OrvSdpMovieSearch : public QObject
{
    Q_OBJECT
public:
    explicit OrvSdpMovieSearch(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~OrvSdpMovieSearch() override;

    void startSearch(const QString &text, int from, int to);
    void startSearch(const QString &text);
    void abortSearch();
    void resultReceived(const QList<OrvId> &ids);
    bool isSearching() const;
    OrvDataStorage *storage() const;
    Sdp::PlatformClient *client() const;

Q_SIGNALS:
    void searchResult(OrvDataStorage *storage);
    void searchResult(QString text, QList<OrvId> ids);

public Q_SLOTS:
    void searchResultLoaded();

private:
    void start(const QString &text, const QString &request);
    std::unique_ptr<OrvSdpMovieSearchPrivate> d;
};

#endif // ORVSDPMOVIESEARCH_H
