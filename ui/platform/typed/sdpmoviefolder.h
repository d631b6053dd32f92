#ifndef SDPMOVIEFOLDER_H
#define SDPMOVIEFOLDER_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {

// A folder of the VOD catalogue, as "movieFolder" reads it.
struct MovieFolderPod
{
    int id = -1;
    QString name;
    QByteArray logo;
    int year = -1;
    int ageLevel = -1;
    float rating = 0;
    int al = -1;
    QString country;
    QVector<int> genres;
    QVector<int> childIds;
};

class MovieFolder : public MovieFolderPod
{
public:
    class Builder
    {
    public:
        Builder &id(int value)
        {
            m_pod.id = value;
            return *this;
        }
        Builder &name(const QString &value)
        {
            m_pod.name = value;
            return *this;
        }
        Builder &childIds(const QVector<int> &value)
        {
            m_pod.childIds = value;
            return *this;
        }
        MovieFolder build() const;

    private:
        MovieFolderPod m_pod;
    };
};

inline MovieFolder MovieFolder::Builder::build() const
{
    MovieFolder folder;
    static_cast<MovieFolderPod &>(folder) = m_pod;
    return folder;
}

} // namespace Sdp

#endif // SDPMOVIEFOLDER_H
