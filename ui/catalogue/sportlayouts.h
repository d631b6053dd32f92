#ifndef SPORTLAYOUTS_H
#define SPORTLAYOUTS_H

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QObject;

// The sport screens, the barker panel and the player settings lists.

// "SportEventRender": the channel logo on its shadow, start and name.
void initSportEventRender(OrvItemRender *render);
void relayoutSportEventRender(OrvItemRender *render, const OrvRenderOption &option);
void initGeometryOfSportEventRender(OrvItemRender *render);
// "ProgramGroupRender" of the sport events: a day header.
void initSportEventGroupRender(OrvItemRender *render);
// "OlympicResultsRender": one line of the medal table.
void initOlympicResultsRender(OrvItemRender *render);
void relayoutOlympicResultsRender(OrvItemRender *render, const OrvRenderOption &option);
void initGeometryOfOlympicResultsRender(OrvItemRender *render);
// "BarkerPanelRender": two texts on a background as wide as they are.
void initBarkerPanelRender(OrvItemRender *render);
void relayoutBarkerPanelRender(OrvItemRender *render, const OrvRenderOption &option);
// "PlayerSettingsRender" of the first list: the title.
void initPlayerSettingsCategoryRender(OrvItemRender *render);
// "PlayerSettingsRender" of the second list: the title and its icon.
void initPlayerSettingsSubMenuRender(OrvItemRender *render);
void relayoutPlayerSettingsSubMenuRender(OrvItemRender *render, const OrvRenderOption &option);

// Day headers (disabled rows) as "ProgramGroupRender", events as
// "SportEventRender".
OrvCompoundRender *createSportEventRender(QObject *parent);

#endif // SPORTLAYOUTS_H
