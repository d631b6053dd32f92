#ifndef RECOMMENDATIONWINDOW_P_H
#define RECOMMENDATIONWINDOW_P_H

#include "toolkit/orvitemrender.h"

#include <QtCore/QMetaObject>
#include <QtCore/QString>

class OrvCenteredItemView;
class OrvRenderWidget;
class QAbstractItemModel;
class QWidget;

// What the two recommendation windows share: a vertical strip of tiles on
// the right and the panel of the tile in focus on the left.
class RecommendationWindowPrivate
{
public:
    struct Names
    {
        QString strip;
        QString tileRender;
        OrvItemRender::InitFunction tileInit = nullptr;
        QString info;
        QString infoRender;
        OrvItemRender::InitFunction infoInit = nullptr;
        OrvItemRender::LayoutFunction infoLayout = nullptr;
    };

    virtual ~RecommendationWindowPrivate();

    void init(QWidget *window, const Names &names);
    // Keeps at most one field-change connection: the new model's.
    void setModel(QAbstractItemModel *model);
    void relayout();
    void showCurrent();

    QWidget *window = nullptr;
    OrvCenteredItemView *strip = nullptr;
    OrvRenderWidget *info = nullptr;
    QMetaObject::Connection fieldConnection;
};

#endif // RECOMMENDATIONWINDOW_P_H
