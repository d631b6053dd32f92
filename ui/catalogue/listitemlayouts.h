#ifndef LISTITEMLAYOUTS_H
#define LISTITEMLAYOUTS_H

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QPalette>

class OrvDecoratorRenderItem;
class OrvImageDecorator;
class OrvImageRenderItem;
class OrvItemRender;
class OrvRectDecorator;
class OrvRenderOption;
class OrvTextRenderItem;
class QModelIndex;
class QObject;

// The list-item layouts: for each kind of row, tile, card and panel, the
// named render items an item render holds, bound to model roles, styled
// from the render's dynamic properties and placed by an optional relayout
// function. Everything here is stateless: an init function builds all
// items of an empty render each time the render is reinitialised, and a
// relayout function may run any number of times with the same result.
// Missing or ill-typed style properties read as zero, empty or invalid.

// The prefix of the style's pictures.
extern const char *const kStylePixPrefix;

// A rectangle outline drawn inside its rectangle.
OrvRectDecorator *createFrame(int width, QPalette::ColorRole colorRole);
// Drawn when the role's value equals the value: the cell darkened (Dark of
// the Disabled group, no selection colour) with the picture imagePath,
// below the style's pictures, centred over it.
OrvDecoratorRenderItem *createLockDecorator(int role, const QVariant &value, const QString &imagePath,
                                            int cornerRadius);
// Drawn when the role's value equals the value: the cell filled with Base.
OrvDecoratorRenderItem *createFilledBackground(int role, const QVariant &value);
// The picture at the path held in the string property, centred over the
// gradient of "placeholderTopColor" and "placeholderBottomColor"; cached.
OrvImageDecorator *createPlaceholderDecorator(const QObject *object, const char *pathProperty);
// The icon of a menu entry (role 1; 540 while selected; 594 placeholder).
OrvImageRenderItem *createImageMenuItem(const OrvItemRender *render);
// The text of a menu entry (role 0), centred, "textLineCount" lines.
OrvTextRenderItem *createTextMenuItem(const OrvItemRender *render);
// One line: the start time (role 33), three blanks, the name (role 0).
OrvTextRenderItem *createTimeNameItem();

// Adds "progress": a bar of the role in Link over the background role.
void addProgressItem(OrvItemRender *render, int role, QPalette::ColorRole backgroundRole);
// Adds "mark": the picture of the role at ("markOffset", "markOffset").
void addMarkItem(OrvItemRender *render, int role);
// Adds "icon", the render's image item: the channel logo (role 10003).
void addChannelIconItem(OrvItemRender *render);
// addChannelIconItem, then "number": the channel number (role 10002).
void addChannelIconAndNumberItems(OrvItemRender *render);
// Adds "al": the access-level name of nameRole in black, shown when the
// role's value equals the value.
void addAccessLevelName(OrvItemRender *render, int role, const QVariant &value, int nameRole);
// Adds "program-cover", "program-cover-lock", "al" and the decorator
// "program-cover-frame" (its edges moved in by frameAdjustment).
void addProgramCoverItems(OrvItemRender *render, int frameAdjustment);

// Predicates of compound renders and text items.
bool isTopLevelIndex(const OrvRenderOption &option, const QModelIndex &index);
bool isDisabledItem(const OrvRenderOption &option, const QModelIndex &index);
bool isProgramNotInProgress(const OrvRenderOption &option, const QModelIndex &index);
// "dd/MM", three blanks and the capitalised weekday in the application's
// locale.
QString weekdayDateText(const QVariant &value);
// The same with the weekday's short name ("14/03   Сб").
QString shortWeekdayDateText(const QVariant &value);

// Drops the cached copies of the resource pictures that carry translated
// text; called when the interface language changes.
void invalidateLocalizedImages();
// The resource pictures invalidateLocalizedImages() drops.
QStringList localizedImagePaths();

// "LineSeparatorRender": one line across the row.
void initLineSeparatorRender(OrvItemRender *render);
// The line separator, then the month and year of role 37 below it.
void initDateSeparatorRender(OrvItemRender *render);
void relayoutDateSeparatorRender(OrvItemRender *render, const OrvRenderOption &option);

#endif // LISTITEMLAYOUTS_H
