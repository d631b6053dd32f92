#ifndef TOURROUTE_H
#define TOURROUTE_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// One stop of the tour: the remote keys pressed (button names of the remote's
// key table, in order; none for the first screen), the module that must then
// be active within waitMs, and the word the picture is named by. A step
// marked flat shows a screen that is one flat colour today (a screen still
// empty, live TV without a picture on the desktop).
struct TourStep
{
    QStringList keys;
    QString module;
    int waitMs = 0;
    QString picture;
    bool flat = false;
};

// Reads a route file: one step a line, four tab-separated columns
// (keys separated by spaces or "-" for none, module, wait in milliseconds,
// picture word of [A-Za-z0-9_-]) and an optional fifth, "flat"; "#" starts a
// comment line. Unknown key
// names, bad waits and picture words are errors naming the line.
QList<TourStep> readTourRoute(const QString &path, QString *error);

// The picture file of a step: "NN-word.png", numbered from 1.
QString tourPictureFile(int index, const TourStep &step);

#endif // TOURROUTE_H
