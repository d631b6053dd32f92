#ifndef ORVPROPERTYUTILS_H
#define ORVPROPERTYUTILS_H

#include "toolkit/orvmargins.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QLinearGradient>

class QObject;

// Readers of the dynamic properties that style files set: a property that
// is missing or of a type that does not convert reads as the reader's
// default, never as an error.

// The property as int; 0 when it is missing or is no number.
int propertyAsInt(const QObject *object, const char *name);
// An invalid size (-1, -1) when missing.
QSize propertyAsSize(const QObject *object, const char *name);
// (0, 0) when missing.
QPoint propertyAsPoint(const QObject *object, const char *name);
// Empty when missing.
QString propertyAsString(const QObject *object, const char *name);
// A colour, or a value that converts to one (a colour name); an invalid
// colour otherwise.
QColor propertyAsColor(const QObject *object, const char *name);
// An OrvMargins, or a value that converts to one; all 0 otherwise.
OrvMargins propertyAsMargins(const QObject *object, const char *name);

// A vertical gradient over the painted box (object-bounding-box mode): the
// top colour at stop 0, the bottom colour at stop 1.
QLinearGradient readGradient(const QObject *object, const char *topColorProperty, const char *bottomColorProperty);

// The rectangle shrunk by the margins (inclusive right and bottom edges).
QRect contentsRect(const QRect &rect, const OrvMargins &margins);

#endif // ORVPROPERTYUTILS_H
