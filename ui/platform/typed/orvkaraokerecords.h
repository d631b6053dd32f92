#ifndef ORVKARAOKERECORDS_H
#define ORVKARAOKERECORDS_H

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Orv {

// The karaoke catalogue's records as the karaoke mappings read them.
struct KaraokeGenrePOD
{
    int id = -1;
    int sortOrder = 0;
    QString name;
};

struct KaraokeGenreCounterPOD
{
    int genreId = -1;
    int count = 0;
};

struct KaraokeSongPOD
{
    int id = -1;
    QString name;
    QString performer;
    QString fileName;
    QVector<int> packageIds;
    QVector<int> genreIds;
};

} // namespace Orv

#endif // ORVKARAOKERECORDS_H
