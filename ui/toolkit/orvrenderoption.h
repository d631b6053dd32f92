#ifndef ORVRENDEROPTION_H
#define ORVRENDEROPTION_H

#include <QtCore/QLocale>
#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QStyle>

class QWidget;

// The paint option of one item, handed to renders, render items and
// decorators.
class OrvRenderOption
{
public:
    enum Flag {
        // Only images already cached are drawn; the views load through
        // fetchMore.
        NoImageLoading = 1,
        // The render animator runs for this item and frame is valid.
        Animated = 2,
        LooksFocused = 4,
        SelectedItem = 8,
        CurrentItem = 16
    };

    // Palette, font and locale of the widget, and the widget itself.
    void initFrom(const QWidget *widget);

    QRect rect;
    QPalette palette;
    QFont font;
    QStyle::State state = QStyle::State_None;
    QLocale locale;
    QModelIndex index;
    const QWidget *widget = nullptr;
    unsigned int flags = 0;
    int frame = 0;
    // Not owned; when set, what paints stores the rectangle it covered.
    QRect *paintedRect = nullptr;
};

#endif // ORVRENDEROPTION_H
