#ifndef SEARCHFRAMEPARTS_H
#define SEARCHFRAMEPARTS_H

#include <functional>

#include <QtCore/QRect>
#include <QtCore/QString>

class QEvent;
class QKeyEvent;
class QLabel;
class QWidget;
class OrvZuKeyboardPanel;

// What the search frames share: the keyboard panel down the left of the
// frame, the result list or, in its place, the information text on the
// right; Right leaves the panel for a shown list and Left on the list goes
// back to the panel.
namespace SearchFrameParts {

// The information text: wrapped, at the top left of its place. A text
// taller than its place shows the lines that fit whole, the last one
// ending in an ellipsis, or the paragraphs that fit where it ends
// between two.
QLabel *createInfoLabel(QWidget *frame, const char *objectName);
// The whole text of a label made above, whatever part of it is shown.
void setInfoText(QLabel *info, const QString &text);
QString infoText(const QLabel *info);

// The panel takes its own width, at most three fifths of the area, and the
// height of its parts, at most the area's; the results the rest of the
// width, the spacing apart, the area's height. Where the results go under
// the panel instead, the panel and the results take the area's width.
void place(const QRect &area, int spacing, OrvZuKeyboardPanel *panel, QWidget *list, QWidget *info, bool infoVisible);

// Runs the frame's layout again when the panel's parts change (shown,
// hidden or resized), so that the panel keeps their height.
void relayoutOnPanelChange(QWidget *panel, std::function<void()> relayout);

// True when the focus widget is the widget or inside it.
bool hasFocusInside(const QWidget *widget);

// The event after a style pass, on which the frames lay themselves out.
bool isStylesApplied(const QEvent *event);

// Moves the focus between the panel and the list for an unhandled Left or
// Right; false when the key is not theirs.
bool moveFocus(int key, OrvZuKeyboardPanel *panel, QWidget *list);

// The list is being hidden: a focus on it goes to the panel.
void keepFocusOffHidden(QWidget *list, OrvZuKeyboardPanel *panel);

} // namespace SearchFrameParts

#endif // SEARCHFRAMEPARTS_H
