#ifndef MENULAYOUTS_H
#define MENULAYOUTS_H

class OrvCompoundRender;
class OrvItemRender;
class OrvRenderOption;
class QObject;

// Menu entries, settings rows and selectors.

// The icon menu: "IconMenuRender" made with initIconMenuRender.
OrvItemRender *createMenuRender(QObject *parent);
// An icon centred on the render's width with its text below, "textMargin"
// in from either side.
void initIconMenuRender(OrvItemRender *render);
void relayoutIconMenuRender(OrvItemRender *render, const OrvRenderOption &option);
// The icon menu with a promotion row: the row whose role 32 is "Banner"
// drawn by "MenuBannerRender" (initMenuBannerRender), the others by
// "IconMenuRender".
OrvCompoundRender *createMenuWithBannerRender(QObject *parent);
// The banner's picture (role 1, placeholder role 594) at "bannerSize",
// centred on the render's width at "imageSpacing".
void initMenuBannerRender(OrvItemRender *render);
// "DeviceMenuRender": as the icon menu, the text at a fixed top.
void initDeviceMenuRender(OrvItemRender *render);
void relayoutDeviceIconMenuRender(OrvItemRender *render, const OrvRenderOption &option);
// "SettingsTreePageRender" of the network settings: title and value (2).
void initMenuRender(OrvItemRender *render);
void relayoutMenuRender(OrvItemRender *render, const OrvRenderOption &option);
// "SettingsTreePageRender": title left, value (32) right.
void initListPageRender(OrvItemRender *render);
void relayoutListPageRender(OrvItemRender *render, const OrvRenderOption &option);
// "WifiListRender": name, "CURRENT" mark, lock and signal icons.
void initWifiListRender(OrvItemRender *render);
void relayoutWifiListRender(OrvItemRender *render, const OrvRenderOption &option);
// "checkIndicator": "CURRENT" while role 10 is true.
void addMenuCheckIndicator(OrvItemRender *render);
// "LocationRender": the place, and "CURRENT" at the row's right edge.
void initLocationRender(OrvItemRender *render);
void initGeometryOfLocationRender(OrvItemRender *render);
// The town list: one line.
void initSimpleSelectorRender(OrvItemRender *render);
// A letter of the alphabet selector.
void initAlphabetRender(OrvItemRender *render);
// "RadioPointRender": a station's logo (role 32, "logoSize") and name
// (role 1), "logoSpacing" before and after the logo.
void initRadioPointRender(OrvItemRender *render);
// "MainMenuRender": the entry's logo with its counter badge.
void initMainMenuRender(OrvItemRender *render);
// One line of text.
void initSeparatorTextRender(OrvItemRender *render);

#endif // MENULAYOUTS_H
