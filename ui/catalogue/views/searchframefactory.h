#ifndef SEARCHFRAMEFACTORY_H
#define SEARCHFRAMEFACTORY_H

#include "toolkit/orvitemrender.h"

#include <QtCore/QString>

class OrvZuContentSearchFrame;
class QWidget;

// A content search frame (child of the parent) whose results are drawn by
// a render of the layout under the style name, showing its information
// text until there are results.
OrvZuContentSearchFrame *createContentSearchFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name);

#endif // SEARCHFRAMEFACTORY_H
