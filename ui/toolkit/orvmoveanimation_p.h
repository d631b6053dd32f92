#ifndef ORVMOVEANIMATION_P_H
#define ORVMOVEANIMATION_P_H

#include "toolkit/orvmoveanimation.h"

#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

class OrvAnimationLock;

class OrvMoveAnimationPrivate
{
public:
    struct WidgetData
    {
        QPointer<QWidget> widget;
        QPoint from;
        QPoint to;
    };
    struct ImageData
    {
        std::shared_ptr<QImage> image;
        QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;
        QPoint position;
        QPoint from;
        QPoint to;
        void move(const QPoint &offset)
        {
            position += offset;
            from += offset;
            to += offset;
        }
    };

    explicit OrvMoveAnimationPrivate(OrvMoveAnimation *q);

    void makePictures();
    void step(qreal value);
    void finishAnimation();

    OrvMoveAnimation *q;
    QTimeLine timeLine{1000};
    QPointer<OrvAnimationLock> lock;
    std::vector<ImageData> images;
    std::vector<WidgetData> widgets;
    QTimer endTimer;
    bool lockTaken = false;

    static int s_updateInterval;
    static bool s_enabled;
};

#endif // ORVMOVEANIMATION_P_H
