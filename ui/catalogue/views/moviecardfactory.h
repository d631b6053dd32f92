#ifndef MOVIECARDFACTORY_H
#define MOVIECARDFACTORY_H

class OrvApplicationModule;
class OrvZuMovieActionController;
class OrvZuMovieDetailsWindow;
class QAbstractItemModel;
class QWidget;

// The movie card as the VOD screens get it: the window, hidden and ready
// for its pictures, and the controller that carries out its buttons.

OrvZuMovieDetailsWindow *createMovieDetailsWindow(QWidget *parent);
// Owned by the module; its view is the window and its model the list
// model. The window's presses go to the controller, and a changed field
// of the model (its dataFieldChanged(QModelIndex,int), when it has one)
// to the window.
OrvZuMovieActionController *createMovieActionController(OrvZuMovieDetailsWindow *window, OrvApplicationModule *module,
                                                        QAbstractItemModel *model);

#endif // MOVIECARDFACTORY_H
