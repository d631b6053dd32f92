#ifndef TVVIEWFACTORY_H
#define TVVIEWFACTORY_H

class OrvButtonBox;
class OrvRenderButtonWidget;
class OrvZuContentInfoFrame;
class OrvZuEPGDetailsWindow;
class OrvZuProgramActionController;
class QAbstractItemModel;
class QObject;
class QWidget;

namespace Zu {
class EpgInfoWidget;
}

// The makers of the TV screens' views: each creates its object as a child
// of the parent, names it (its style key), gives it its renders and
// connections, and returns it; the caller places it. The player and its
// controller come from the playback screens' makers (createPlayer,
// createPlayerWidgetController).

// Content frames whose information panel ("ProgramInfoPanelRender",
// "ServerAndHddQuotaRender") draws the list's current row.
OrvZuContentInfoFrame *createChannelView(QWidget *parent);
OrvZuContentInfoFrame *createOlympicChannelView(QWidget *parent);
OrvZuContentInfoFrame *createProgramView(QWidget *parent);
OrvZuContentInfoFrame *createSportEventView(QWidget *parent);
// The detail widget is reparented into the frame and hidden.
OrvZuContentInfoFrame *createFavouriteProgramView(QWidget *parent, QWidget *detailWidget);
OrvZuContentInfoFrame *createRecordsView(QWidget *parent, QWidget *detailWidget);
OrvZuContentInfoFrame *createRemindersView(QWidget *parent, QWidget *detailWidget);

// "BarkerPanel": the barker panel layout with its buttons ("BarkerButtons")
// at the bottom; the barker panel controller fills it.
OrvRenderButtonWidget *createBarkerPanel(QWidget *parent);

// A programme's details window, hidden until shown.
OrvZuEPGDetailsWindow *createEpgDetailsWindow(QWidget *parent);
// Owned by the module: carries out the window's buttons on the model's
// programme the window shows and passes its actions on as the module's
// signal requestAction(QString), which the module must declare.
OrvZuProgramActionController *createProgramActionController(OrvZuEPGDetailsWindow *window, QObject *module,
                                                            QAbstractItemModel *model);

// A box with the shared VIEW_PROGRAM_FROM_START button.
OrvButtonBox *createViewFromStartButton(QWidget *parent);
// The programme strip of the live TV window.
Zu::EpgInfoWidget *createEpgInfoWidget(QWidget *parent);

#endif // TVVIEWFACTORY_H
