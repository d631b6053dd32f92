#ifndef TOURROUTE_H
#define TOURROUTE_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// What a step's keys must leave behind: a subject of the running program,
// an operator and a value.
//   module, stack           the active module; the module stack, "A>B>C"
//   focus, focus.text       the focused element's object name; its text
//                           (a list's current row, a button's caption);
//   focus.row               the focused list's current row (-1: none)
//   Name.property           a property of the visible object named Name:
//                           "row", "count", "text" and "visible" for lists,
//                           labels and buttons, else a Qt property;
//                           "Name/Child.property": the first visible object
//                           under Name whose object or class name is Child
//   request                 a request the simulator received during the
//                           step ("GET /path 200"); only "~"
// Operators: "=" equal, "~" contains, ">" a number above the value.
struct TourExpectation
{
    QString subject;
    QChar op;
    QString value;

    bool holdsFor(const QString &found) const;
    QString toString() const;
};

// One stop of the tour: the remote keys pressed (button names of the remote's
// key table, in order; none for the first screen), the module that must then
// be active within waitMs, the word the picture is named by and what else the
// keys change. Every expectation and the module must hold at the stop, and
// the keys must have changed at least one of them. A step marked flat may show
// a screen of one flat colour (live TV or a film: no picture on the desktop).
struct TourStep
{
    QStringList keys;
    QString module;
    int waitMs = 0;
    QString picture;
    QList<TourExpectation> expectations;
    bool flat = false;
    // The screen keeps moving once the keys have done their work (a rewind
    // that ends by itself): the stop is checked and taken as soon as its
    // expectations hold, not once the program has settled.
    bool moving = false;

    QString expectationText() const;
};

// Reads a route file: one step a line, five tab-separated columns (keys
// separated by spaces or "-" for none, module or "-" for a program without
// modules, wait in milliseconds, picture
// word of [A-Za-z0-9_-], expectations separated by "; " or "-" when the
// module is all the keys change) and an optional
// sixth, "flat" or "moving"; "#" starts a comment line. Unknown key names, bad waits,
// picture words and expectations are errors naming the line.
QList<TourStep> readTourRoute(const QString &path, QString *error);

// Parses one expectation ("focus.text~Кино"); false with the reason.
bool parseTourExpectation(const QString &text, TourExpectation *expectation, QString *error);

// A key of the form "wait:<ms>" is the viewer waiting, not a button: time
// that the programme needs to pass (a paused channel's time-shift buffer
// grows). Its milliseconds, else -1.
int tourWaitMs(const QString &key);

// A key written "hd:<key>" or "sd:<key>" is pressed only at that size (a
// card lays its buttons out in a row at HD720 and in a column at SD576):
// the button's name, and whether it is pressed at the graphics resolution
// ("HD720", "SD576").
QString tourKeyName(const QString &key);
bool tourKeyPressedAt(const QString &key, const QString &resolution);

// The picture file of a step: "NN-word.png", numbered from 1.
QString tourPictureFile(int index, const TourStep &step);

#endif // TOURROUTE_H
