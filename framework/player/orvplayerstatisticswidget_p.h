#ifndef ORVPLAYERSTATISTICSWIDGET_P_H
#define ORVPLAYERSTATISTICSWIDGET_P_H

#include "player/orvplayerstatisticswidget.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QFont>

class OrvPlayerStatisticsWidgetPrivate
{
public:
    struct StringItem
    {
        StringItem(const QString &text, int indent) : text(text), indent(indent) { }
        QString text;
        QColor colour = Qt::white;
        int indent = 0;
    };

    explicit OrvPlayerStatisticsWidgetPrivate(OrvPlayerStatisticsWidget *owner);

    static OrvPlayerStatisticsWidgetPrivate *get(OrvPlayerStatisticsWidget *widget) { return widget->d.get(); }
    // A bit rate in bit/sec, Kbit/sec or Mbit/sec.
    static QString humanReadableString(int bitsPerSecond);

    void rebuildLines();
    // Where each line is drawn, in order.
    QList<QRect> layoutLines() const;

    OrvPlayerStatisticsWidget *q;
    QList<StringItem> items;
    QFont font;
    int lineSpacing = 0;
    QTimer timer;
};

#endif // ORVPLAYERSTATISTICSWIDGET_P_H
