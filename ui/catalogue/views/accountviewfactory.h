#ifndef ACCOUNTVIEWFACTORY_H
#define ACCOUNTVIEWFACTORY_H

#include <QtCore/QString>

class OrvTextBrowserWindow;
class OrvZuContentFrame;
class OrvZuContentInfoFrame;
class OrvZuMessageDetailsWindow;
class OrvZuQuestionaryWidget;
class OrvZuUGCDetailswindow;
class QWidget;

namespace Zu {
class NewsDetailWindow;
}

// Makers of the account and side-service windows and views: each builds,
// names and configures its widget as a child of the parent and hands it to
// the caller, who owns it through the Qt parent. The offer and card payment
// windows are made beside their classes (createOfferWindow,
// createCardPaymentWindow), the login and two-language offer windows in
// catalogue/accountwindowfactory.h.

// Text windows: a render header with the row's text below it.

// "ServiceDetailWidget": the service's name on top, its picture on the
// right and its description (role 33) in the rest; buttons show their
// text only while selected.
OrvTextBrowserWindow *createServiceDetailWidget(QWidget *parent);
// "NotificationDetailsWindow": the notification's header on top and its
// text (role 34) below.
OrvTextBrowserWindow *createNotificationDetailsWindow(QWidget *parent);
// "PopupBannerWindow": a pop-up banner centred over its parent: the picture (role 1) on top and
// the description (role 32) below, the buttons centred at the bottom. The
// render takes the layout name (the banner screens pass
// "PopupBannerRender").
OrvTextBrowserWindow *createPopupBannerWindow(QWidget *parent, const QString &layoutName);
// The interface language selector: the offer window's look with wider
// vertical margins (30, 100, 30, 100).
OrvTextBrowserWindow *createLangSelectorWindow(QWidget *parent);

// Details windows, hidden and filled with Shadow until opened.
OrvZuUGCDetailswindow *createUGCDetailsWindow(QWidget *parent);
// Centred over its parent.
OrvZuMessageDetailsWindow *createMessageDetailsWindow(QWidget *parent);
// A news item: its header ("NewsHeaderRender") and its full text (role 35)
// on black in a frame of 5 in the Mid colour.
Zu::NewsDetailWindow *createNewsDetailWindow(QWidget *parent, const QString &objectName);

// Views of the "my" section and of the side services; a detail widget,
// when given, becomes the frame's.
OrvZuContentInfoFrame *createMessageView(QWidget *parent, QWidget *detailWidget = nullptr);
OrvZuContentFrame *createNotificationView(QWidget *parent, QWidget *detailWidget = nullptr);
OrvZuContentInfoFrame *createQuestionaryView(QWidget *parent, QWidget *detailWidget = nullptr);
// The news feed with its "NewsDetailWindow". The window stays a child of
// the parent, beside the frame, so the screen can place it next to the
// list rather than inside it.
OrvZuContentFrame *createNewsFrame(QWidget *parent);
// Asks its model for further rows as it scrolls.
OrvZuContentFrame *createPurchaseHistoryView(QWidget *parent);
OrvZuContentInfoFrame *createBillsView(QWidget *parent);

// The questionnaire form, filled with Shadow and centred over its parent.
OrvZuQuestionaryWidget *createQuestionaryWidget(QWidget *parent);

#endif // ACCOUNTVIEWFACTORY_H
