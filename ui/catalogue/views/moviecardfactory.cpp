#include "catalogue/views/moviecardfactory.h"

#include "app/core/orvapplicationmodule.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "catalogue/widgetfactory.h"
#include "core/orvlogmessage.h"
#include "widgets/composites/orvzumoviedetailswindow.h"

#include <QtCore/QAbstractItemModel>

OrvZuMovieDetailsWindow *createMovieDetailsWindow(QWidget *parent)
{
    auto *window = new OrvZuMovieDetailsWindow(parent);
    prepareDetailsWindow(window);
    return window;
}

OrvZuMovieActionController *createMovieActionController(OrvZuMovieDetailsWindow *window, OrvApplicationModule *module,
                                                        QAbstractItemModel *model)
{
    auto *controller = new OrvZuMovieActionController(module);
    controller->setView(window);
    controller->setModel(model);
    if (window)
        QObject::connect(window, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed), controller,
                         &OrvZuMovieActionController::processAction);
    if (window && model) {
        if (model->metaObject()->indexOfSignal("dataFieldChanged(QModelIndex,int)") >= 0)
            QObject::connect(model, SIGNAL(dataFieldChanged(QModelIndex,int)), window,
                             SLOT(setMovieFieldData(QModelIndex,int)));
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MOVIE_CARD:" << "the model tells no changed fields";
    }
    return controller;
}
