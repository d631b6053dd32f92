#ifndef CHANNELLAYOUTS_H
#define CHANNELLAYOUTS_H

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QObject;

// Rows and tiles that show a channel (roles of the channel models: 10000
// name, 10002 number, 10003 logo; below 10000 the current programme's).

// "ChannelListRender": number and name on one line.
void initChannelListRender(OrvItemRender *render);
void relayoutChannelListRender(OrvItemRender *render, const OrvRenderOption &option);
// "ChannelGroupsRender": a group row of the channel tree.
void initChannelGroupsRender(OrvItemRender *render);
// "ChannelRender": logo block, name, current and next programme, locks.
void initChannelRender(OrvItemRender *render);
void relayoutChannelRender(OrvItemRender *render, const OrvRenderOption &option);
// The logo block of the channel rows, read once; stored in the render's
// property "iconBackgroundRect".
void initGeometryOfChannelIconAndNumber(OrvItemRender *render);
// "ChannelRender" of the olympic channels: with the programmes' dates.
void initOlympicChannelRender(OrvItemRender *render);
void relayoutOlympicChannelRender(OrvItemRender *render, const OrvRenderOption &option);
// A line of the role's date ("dd.MM", today as "TODAY"), "dateWidth" wide.
void addProgramDateItem(OrvItemRender *render, const char *name, int role);
// "ChannelPopup" of the full-screen TV window.
void initChannelPopupRender(OrvItemRender *render);
void relayoutChannelPopupRender(OrvItemRender *render, const OrvRenderOption &option);
// "accessLevelBackground" (a disc while role 73 holds) and "accessLevel".
void addProgramAccessLevelIndicator(OrvItemRender *render);
// "ChannelPreviewRender" of the channel list window.
void initChannelPreviewRender(OrvItemRender *render);
void relayoutChannelPreviewRender(OrvItemRender *render, const OrvRenderOption &option);
// "ChannelCardRender".
void initChannelCardRender(OrvItemRender *render);
void relayoutChannelCardRender(OrvItemRender *render, const OrvRenderOption &option);
void initGeometryOfChannelCardRender(OrvItemRender *render);
// "ChannelGridRender".
void initChannelGridRender(OrvItemRender *render);
void initGeometryOfChannelGridRender(OrvItemRender *render);
// "ChannelSelectorRender" of the service card.
void initChannelSelectorRender(OrvItemRender *render);

// Group rows (top level) as "ChannelGroupsRender", channels as
// "ChannelListRender".
OrvCompoundRender *createChannelTreeRender(QObject *parent);

#endif // CHANNELLAYOUTS_H
