#ifndef ORVZUCLOCKWIDGET_H
#define ORVZUCLOCKWIDGET_H

#include <QtWidgets/QWidget>

class QPixmap;

// The clock of the screens' headers. Every clock shows the one default
// icon that the main window sets once its style is loaded.
class OrvZuClockWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuClockWidget(QWidget *parent = nullptr);
    ~OrvZuClockWidget() override;

    // Not owned; null when none is set.
    static void setDefaultIcon(QPixmap *icon);
    static QPixmap *defaultIcon();
};

#endif // ORVZUCLOCKWIDGET_H
