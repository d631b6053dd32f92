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

// A genre with the number of its songs in the account's karaoke packages:
// 0 until the counters arrive, -1 when the counters do not name it.
class KaraokeGenre : public KaraokeGenrePOD
{
public:
    int counter = 0;
};

class KaraokeSong : public KaraokeSongPOD
{ };

} // namespace Orv

#endif // ORVKARAOKERECORDS_H
