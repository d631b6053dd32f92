#ifndef WIDGETFACTORY_H
#define WIDGETFACTORY_H

#include "toolkit/orvitemrender.h"

#include <QtCore/QString>

class OrvCenteredItemView;
class OrvListView;
class OrvProgressBar;
class OrvRenderWidget;
class OrvScrollBarWidget;
class OrvZuAlphaNumericKeyboardPanel;
class OrvZuClockWidget;
class OrvZuContentFrame;
class OrvZuContentInfoFrame;
class OrvZuDateTimeDialog;
class QLabel;
class QTimer;
class QWidget;
class ZuListEditor;
struct OrvMargins;

// The widget factory's shared makers: each creates its widget as a child of
// the parent, names it (its style key), gives it its renders, palette roles
// and connections, and returns it; the caller places it and owns it through
// the parent.

// A render widget whose render has the init function and the object name.
OrvRenderWidget *createRenderWidget(QWidget *parent, OrvItemRender::InitFunction init, const QString &name);
// Hides a details window, fills it with Shadow and redraws it when a
// picture arrives.
void prepareDetailsWindow(QWidget *window);

// Content frames whose item render has the layout.
OrvZuContentFrame *createContentListFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name);
OrvZuContentInfoFrame *createContentInfoFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name);
// With an information panel: a render widget of the info layout.
OrvZuContentInfoFrame *createContentInfoFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name,
                                              OrvItemRender::InitFunction infoInit, const QString &infoName);
// A list of rows of different heights.
OrvListView *createNotUniformListView(QWidget *parent);
OrvZuContentFrame *createNotUniformContentFrame(QWidget *parent);
OrvZuContentFrame *createNotUniformContentFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name);
// The vertical, cyclic strip of the recommendation windows.
OrvCenteredItemView *createRecommendationView(QWidget *parent);

ZuListEditor *createListEditor(QWidget *parent);

OrvZuClockWidget *createClockLabel(QWidget *parent);
OrvZuClockWidget *createClockWithIcon(QWidget *parent);
QLabel *createTextLabel(QWidget *parent);
QLabel *createChannelNumberWidget(QWidget *parent);
QLabel *createDolbyDigitalLabel(QWidget *parent);
OrvZuAlphaNumericKeyboardPanel *createAlphaNumericKeyboardPanel(QWidget *parent);
OrvZuDateTimeDialog *createDateTimeDialog(QWidget *parent);
OrvScrollBarWidget *createScrollBarWidget(QWidget *parent);
OrvListView *createSettingListView(QWidget *parent);
// "VolumeLevelWidget": a bar in the volume gradient, centred horizontally.
OrvProgressBar *createVolumeLevelBar(QWidget *parent);
// Stopped; once started, hides the parent after the interval (ms).
QTimer *createHideTimer(QWidget *parent, int interval);

// "AlphabeticSelector": the letters of "ALPHABET_STRING", the first one
// current. Its render is built once: a reinitialisation keeps its items.
OrvCenteredItemView *createAlphabeticSelector(QWidget *parent);

// Aligns the widget by its "custom_alignment" inside its parent's contents
// rectangle shrunk by its "layoutMargins".
void customAlignWithMargins(QWidget *widget);
void setContentsMargins(QWidget *widget, const OrvMargins &margins);

#endif // WIDGETFACTORY_H
