#ifndef ORVUIHELPERS_H
#define ORVUIHELPERS_H

#include <QtCore/QLocale>
#include <QtCore/QModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "toolkit/orvuishell.h"

class OrvId;
class OrvListView;
class OrvSdpProfileSource;
class OrvSdpUserProfile;
class QAbstractItemModel;
class QDialog;
class QPainter;
class QUrl;
class QWidget;

namespace Orv {
class SdpService;
}

// Helpers every screen calls: server settings and image prefixes, texts for
// prices and durations (translation ids of the context "QObject"), widgets
// over the blackout, notifications, and searches over models. No state;
// GUI thread only. The main window's services go through OrvUiShell.

enum TextCase {
    Nominative = 0,
    Genitive = 1
};

// Settings of the section "Server"; empty when not set.
QString setting(const char *key);
QString imagePrefixBase();
QString imagePrefix(const char *key);
QString serviceLogoPrefix();
QString channelLogoPrefix();
QString programLogoPrefix();
QString epgPromoLogoPrefix();
QString movieImagePrefix();
QString moviePromoImagePrefix();
QString movieLargeImagePrefix();
QString movieLargePromoImagePrefix();
QString messageImagePrefix();
QString messageLargeImagePrefix();
QString hotelImagePrefix();
QString corpImagePrefix();
QString manualImagePrefix();
QString bannerImagePrefix();
QString commonImagePrefix();
QString radioImagePrefix();
QString coreStylePrefix();
QString imageTypeName();

// Widgets.
bool isOpening(QWidget *widget);
bool isOpenedOrOpening(QWidget *widget);
// The effect function shows or hides the widget animated; with animation
// effects off the visibility is set at once.
void setVisibleWithAnimationEffect(QWidget *widget, bool visible, void (*effect)(QWidget *));
void showWidgetWithBlackout(QWidget *widget);
bool hasWidgetFocus(QWidget *widget);
QList<QWidget *> childWidgets(QWidget *widget);
void drawFrame(QPainter *painter, QWidget *widget, int lineWidth = 5);
int viewItemsLeft(OrvListView *view);
QPoint viewItemsTopLeft(OrvListView *view);

// Runs the dialog modally over the blackout; returns its result code.
int execDialog(QDialog *dialog);
// The same with the hint that OK opens the keyboard.
int execDialogWithToolTip(QDialog *dialog);

// Models.
QModelIndex findFirstIndex(QAbstractItemModel *model, int role, const QVariant &value);
void setItemTextByID(QAbstractItemModel *model, const QString &text, const QVariant &id);
int categoryIntId(const QModelIndex &index);
QString filterStringFromAlphabeticSelectorText(const QString &text);

// The platform client's profile engine; null before the client has one.
OrvSdpProfileSource *profileEngine();
// Null before profiles are loaded.
OrvSdpUserProfile *currentProfile();
bool isCurrentProfile(const OrvId &id);

void showBusyIndicator(int id);
void hideBusyIndicator(int id);
// Untranslated: "ENABLE" or "DISABLE".
const char *enableDisable(bool enable);

// Notifications, queued through the shell; false when nothing queued them.
bool addLowestNotification(const QString &header);
bool addNotification(const QString &header, const QString &text);
bool addErrorNotification(const QString &text);
bool addNotification(int priority, const QString &header, const QString &text, int endSeconds);
bool addHighestNotification(const QString &header, const QString &text);
OrvUiNotification createHighestNotification(const QString &header, const QString &text);

// Texts. Amounts are kopecks; -1 stands for a missing price.
QString longTextForRubles(int rubles, TextCase textCase);
QString longTextForHours(int hours, TextCase textCase);
QString longTextForDays(int days, TextCase textCase);
QString longTextForMonths(int months, TextCase textCase);
QString priceToText(int copecks, QLocale::FormatType format, TextCase textCase);
QString priceToTextWithPenny(long long copecks);
QString bonusPriceToText(int bonuses);
QString durationToText(int seconds, QLocale::FormatType format, TextCase textCase);
QString serviceDurationToText(int seconds, bool oneTime);
QString servicePriceDurationText(int copecks, int seconds, bool oneTime);
QString servicePriceDurationText(const Orv::SdpService &service);
// A date the platform sends as text: an ISO date ("2026-01-31") in the
// interface language ("31 января 2026"), any other text as it came.
QString platformDateText(const QString &text);
// A refused payment's sentence, naming the code and the description only
// where there are some: never "Code 0:".
QString paymentErrorText(int code, const QString &description);

// A regular expression finding the typed text at the start of a word, е
// and ё alike; the text itself is matched literally. The flag tells
// whether at least two characters remain after leading blanks.
QString prepareSearchPattern(const QString &text, bool *longEnough = nullptr);
QString pathWithoutSlash(const QUrl &url);

#endif // ORVUIHELPERS_H
