#ifndef ORVBARKERPROGRAM_H
#define ORVBARKERPROGRAM_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Orv {

// One programme of the barker channel, as "barkerEpg" reads it.
struct BarkerProgramPOD
{
    int id = -1;
    QString name;
    unsigned int sdate = 0;
    unsigned int fdate = 0;
    int linkedId = -1;
    QByteArray linkedDiscr;
};

} // namespace Orv

#endif // ORVBARKERPROGRAM_H
