#ifndef SDPFRANCHISE_H
#define SDPFRANCHISE_H

#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {

// A set of movies sold together, as the "franchise" mapping reads it.
struct FranchisePOD
{
    int id = -1;
    QString name;
    QString dsc;
    int duration = -1;
    int usageRule = -1;
    QVector<int> movies;
    QVector<int> packages;
};

class Franchise : public FranchisePOD
{
public:
    class Builder;
    bool containsMovie(int movieId) const { return movies.contains(movieId); }
};

// Franchises handed out by the franchise module stay valid across reloads.
typedef QSharedPointer<Franchise> FranchisePtr;

class Franchise::Builder
{
public:
    Builder &id(int id)
    {
        m_franchise.id = id;
        return *this;
    }
    Builder &withMovieId(int movieId)
    {
        m_franchise.movies.append(movieId);
        return *this;
    }
    Franchise build() const { return m_franchise; }

private:
    Franchise m_franchise;
};

} // namespace Sdp

#endif // SDPFRANCHISE_H
