#include "toolkit/orvuihelpers.h"

#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmodeliterator.h"
#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <limits>

namespace {
const int DaysPerMonth = 30;
const int HoursShownUpTo = 96;
const int IdRole = Qt::UserRole;
const int ZyxelBoardType = 10;

QString tr(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

QString trPlural(const char *id, int n)
{
    return QCoreApplication::translate("QObject", id, nullptr, n);
}

// Plural ids: the nominative id, or the genitive one with "_GN".
QString pluralText(const char *nominative, const char *genitive, int n, TextCase textCase)
{
    switch (textCase) {
    case Nominative: return trPlural(nominative, n);
    case Genitive: return trPlural(genitive, n);
    }
    return QString();
}

OrvUiShell *shell()
{
    return OrvUiShell::instance();
}
} // namespace

// Settings and prefixes.

QString setting(const char *key)
{
    OrvConfig *config = OrvConfig::instance();
    if (!config)
        return QString();
    return config->value(QStringLiteral("Server"), QString::fromLatin1(key)).toString();
}

QString imagePrefixBase()
{
    return setting(isHD() ? "hdImagePrefixBase" : "sdImagePrefixBase");
}

QString imagePrefix(const char *key)
{
    return imagePrefixBase() + setting(key);
}

QString serviceLogoPrefix()
{
    return imagePrefix("servicesLogoPrefix");
}
QString channelLogoPrefix()
{
    return imagePrefix("channelsLogoPrefix");
}
QString programLogoPrefix()
{
    return imagePrefix("programsLogoPrefix");
}
QString epgPromoLogoPrefix()
{
    return imagePrefix("programsPromoLogoPrefix");
}
QString movieImagePrefix()
{
    return imagePrefix("movieImagePrefix");
}
QString moviePromoImagePrefix()
{
    return imagePrefix("moviePosterImagePrefix");
}
QString movieLargeImagePrefix()
{
    return imagePrefix("movieLargeImagePrefix");
}
QString movieLargePromoImagePrefix()
{
    return imagePrefix("movieLargePosterImagePrefix");
}
QString messageImagePrefix()
{
    return imagePrefix("messageImagePrefix");
}
QString messageLargeImagePrefix()
{
    return imagePrefix("messageLargeImagePrefix");
}
QString hotelImagePrefix()
{
    return imagePrefix("hotelImagePrefix");
}
QString corpImagePrefix()
{
    return imagePrefix("corpImagePrefix");
}
QString manualImagePrefix()
{
    return setting("manualImagePrefix");
}
QString bannerImagePrefix()
{
    return setting("bannerImagePrefix");
}
QString commonImagePrefix()
{
    return setting("commonImagePrefix");
}
QString radioImagePrefix()
{
    return setting("radioImagePrefix");
}

QString coreStylePrefix()
{
    return isHD() ? QStringLiteral(":/corehd/") : QStringLiteral(":/coresd/");
}

QString imageTypeName()
{
    OrvStb *stb = OrvStb::instance();
    if (stb && stb->boardType() == ZyxelBoardType)
        return QStringLiteral("zyxel");
    return isHD() ? QStringLiteral("hd") : QStringLiteral("sd");
}

// Widgets.

bool isOpening(QWidget *widget)
{
    return widget && widget->property("isOpening").toBool();
}

bool isOpenedOrOpening(QWidget *widget)
{
    if (!widget)
        return false;
    return !widget->isHidden() || isOpening(widget);
}

void setVisibleWithAnimationEffect(QWidget *widget, bool visible, void (*effect)(QWidget *))
{
    if (!widget)
        return;
    if (!effect || (shell() && !shell()->animationEffectsEnabled())) {
        widget->setVisible(visible);
        return;
    }
    if (visible == isOpenedOrOpening(widget))
        return;
    effect(widget);
}

void showWidgetWithBlackout(QWidget *widget)
{
    if (!widget)
        return;
    widget->raise();
    showBlackoutUnder(widget);
    widget->show();
    setFocusInSubWindow(widget);
}

bool hasWidgetFocus(QWidget *widget)
{
    if (!widget)
        return false;
    if (widget->hasFocus())
        return true;
    QWidget *focus = QApplication::focusWidget();
    return focus && widget->isAncestorOf(focus);
}

QList<QWidget *> childWidgets(QWidget *widget)
{
    QList<QWidget *> out;
    if (!widget)
        return out;
    for (QObject *child : widget->children()) {
        if (child->isWidgetType())
            out << static_cast<QWidget *>(child);
    }
    return out;
}

void drawFrame(QPainter *painter, QWidget *widget, int lineWidth)
{
    if (!painter || !widget || lineWidth <= 0)
        return;
    painter->save();
    QPen pen(widget->palette().color(QPalette::Mid));
    pen.setWidth(lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the path: inset by half a line to stay inside.
    const qreal half = lineWidth / 2.0;
    painter->drawRect(QRectF(0, 0, widget->width(), widget->height()).adjusted(half, half, -half, -half));
    painter->restore();
}

int viewItemsLeft(OrvListView *view)
{
    if (!view)
        return 0;
    return view->x() + view->contentsMargins().left() + view->spacing();
}

QPoint viewItemsTopLeft(OrvListView *view)
{
    if (!view)
        return QPoint();
    const QMargins m = view->contentsMargins();
    return view->pos() + QPoint(m.left() + view->spacing(), m.top() + view->spacing());
}

namespace {
int runDialog(QDialog *dialog, bool withToolTip)
{
    if (!dialog)
        return QDialog::Rejected;
    dialog->raise();
    showBlackoutUnder(dialog);
    OrvSubwindowManager::instance()->watchForShow(dialog);
    if (withToolTip && shell())
        shell()->showKeyHintToolTip({qMakePair(int(Qt::Key_Return), tr("PRESS_OK_FOR_KEYBOARD"))}, true);
    const int result = dialog->exec();
    hideBlackout(dialog);
    OrvSubwindowManager::instance()->notifySubwindowOrderChanged();
    return result;
}
} // namespace

int execDialog(QDialog *dialog)
{
    return runDialog(dialog, false);
}

int execDialogWithToolTip(QDialog *dialog)
{
    return runDialog(dialog, true);
}

// Models.

QModelIndex findFirstIndex(QAbstractItemModel *model, int role, const QVariant &value)
{
    if (!model)
        return QModelIndex();
    OrvModelIterator iterator(model, QModelIndex(), 0);
    iterator.setMode(OrvModelIterator::TreeMode);
    while (iterator.hasNext()) {
        const QModelIndex index = iterator.next();
        if (index.data(role) == value)
            return index;
    }
    return QModelIndex();
}

void setItemTextByID(QAbstractItemModel *model, const QString &text, const QVariant &id)
{
    if (!model)
        return;
    const QModelIndex index = firstMatch(model, IdRole, id, Qt::MatchFlags());
    if (index.isValid())
        model->setData(index, text, Qt::DisplayRole);
}

int categoryIntId(const QModelIndex &index)
{
    const QVariant value = index.data(IdRole);
    bool ok = false;
    const int id = value.toInt(&ok);
    return value.isValid() && ok ? id : -1;
}

QString filterStringFromAlphabeticSelectorText(const QString &text)
{
    if (text == QLatin1String("123"))
        return QStringLiteral("1234567890");
    if (text == QLatin1String("ALL"))
        return QString();
    return text;
}

OrvSdpProfileSource *profileEngine()
{
    return OrvSDP::instance()->profiles();
}

OrvSdpUserProfile *currentProfile()
{
    OrvSdpProfileSource *engine = profileEngine();
    return engine ? engine->currentProfile() : nullptr;
}

bool isCurrentProfile(const OrvId &id)
{
    OrvSdpUserProfile *profile = currentProfile();
    return profile && profile->id() == id;
}

void showBusyIndicator(int id)
{
    if (shell())
        shell()->showBusyIndicator(id);
}

void hideBusyIndicator(int id)
{
    if (shell())
        shell()->hideBusyIndicator(id);
}

const char *enableDisable(bool enable)
{
    return enable ? "ENABLE" : "DISABLE";
}

// Notifications.

namespace {
bool queue(const OrvUiNotification &notification)
{
    return shell() && shell()->addNotification(notification);
}

OrvUiNotification notification(const QString &header, const QString &text, int priority)
{
    OrvUiNotification n;
    n.header = header;
    n.text = text;
    n.priority = priority;
    return n;
}
} // namespace

bool addLowestNotification(const QString &header)
{
    return queue(notification(header, QString(), 0));
}

bool addNotification(const QString &header, const QString &text)
{
    return queue(notification(header, text, 4));
}

bool addErrorNotification(const QString &text)
{
    return addNotification(tr("COMMON_ERROR_CAPTION"), text);
}

bool addNotification(int priority, const QString &header, const QString &text, int endSeconds)
{
    OrvUiNotification n = notification(header, text, priority);
    n.endSeconds = endSeconds;
    n.repeatPeriod = 20;
    return queue(n);
}

bool addHighestNotification(const QString &header, const QString &text)
{
    return queue(notification(header, text, 4));
}

OrvUiNotification createHighestNotification(const QString &header, const QString &text)
{
    return notification(header, text, 4);
}

// Texts.

QString longTextForRubles(int rubles, TextCase textCase)
{
    if (textCase != Nominative && textCase != Genitive)
        return QString();
    QString sign;
    long long amount = rubles;
    if (amount < 0) {
        sign = QStringLiteral("-");
        amount = -amount;
    }
    // Plural forms count in int; amounts beyond it keep the last form.
    const int n = int(qMin<long long>(amount, std::numeric_limits<int>::max()));
    return sign + pluralText("%n_RUBLE(S)", "%n_RUBLE(S)_GN", n, textCase);
}

QString longTextForHours(int hours, TextCase textCase)
{
    return pluralText("%n_HOUR(S)", "%n_HOUR(S)_GN", hours, textCase);
}

QString longTextForDays(int days, TextCase textCase)
{
    return pluralText("%n_DAY(S)", "%n_DAY(S)_GN", days, textCase);
}

QString longTextForMonths(int months, TextCase textCase)
{
    return pluralText("%n_MONTH(S)", "%n_MONTH(S)_GN", months, textCase);
}

QString priceToText(int copecks, QLocale::FormatType format, TextCase textCase)
{
    if (copecks == -1)
        return QString();
    const int rubles = rublesFromCopeck(copecks);
    if (format != QLocale::LongFormat)
        return tr("%1_RUB.").arg(rubles);
    return longTextForRubles(rubles, textCase);
}

QString priceToTextWithPenny(long long copecks)
{
    if (copecks == -1)
        return QString();
    // In 64 bits and with its sign: -50 kopecks is "-0.50", not "0.50".
    const bool negative = copecks < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(copecks) : static_cast<unsigned long long>(copecks);
    const QString rubles = (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100);
    return tr("%1.%2_RUB.").arg(rubles).arg(int(magnitude % 100), 2, 10, QLatin1Char('0'));
}

QString bonusPriceToText(int bonuses)
{
    if (bonuses == -1)
        return QString();
    return tr("%1_BONUSES").arg(bonuses);
}

QString durationToText(int seconds, QLocale::FormatType format, TextCase textCase)
{
    if (seconds < 0)
        return QString();
    const int hours = seconds / 3600;
    const bool longFormat = format == QLocale::LongFormat;
    if (hours <= HoursShownUpTo)
        return longFormat ? longTextForHours(hours, textCase) : tr("%1_H.").arg(hours);
    const int days = hours / 24;
    if (days % DaysPerMonth != 0)
        return longFormat ? longTextForDays(days, textCase) : tr("%1_D.").arg(days);
    const int months = days / DaysPerMonth;
    return longFormat ? longTextForMonths(months, textCase) : tr("%1_MON.").arg(months);
}

QString serviceDurationToText(int seconds, bool oneTime)
{
    if (seconds == Orv::SdpService::DurationForever)
        return tr("FOREVER");
    const QString duration = durationToText(seconds, QLocale::LongFormat, Nominative);
    return (oneTime ? tr("ON_DURATION_%1") : tr("PERIODICALLY_%1")).arg(duration);
}

QString servicePriceDurationText(int copecks, int seconds, bool oneTime)
{
    if (copecks == -1)
        return QString();
    return priceToText(copecks, QLocale::LongFormat, Nominative) + QLatin1Char(' ') + serviceDurationToText(seconds, oneTime);
}

QString servicePriceDurationText(const Orv::SdpService &service)
{
    return servicePriceDurationText(service.price(), service.duration(), service.isOneTime());
}

QString platformDateText(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QStringLiteral("d MMMM yyyy")) : text;
}

QString paymentErrorText(int code, const QString &description)
{
    if (code == 0 && description.isEmpty())
        return tr("PAYMENT_ERROR_TEXT");
    if (description.isEmpty())
        return tr("PAYMENT_ERROR_TEXT_CODE_%1").arg(code);
    if (code == 0)
        return tr("PAYMENT_ERROR_TEXT_%1").arg(description);
    return tr("PAYMENT_ERROR_TEXT_CODE_%1_%2").arg(QString::number(code), description);
}

QString prepareSearchPattern(const QString &text, bool *longEnough)
{
    static const QRegularExpression leadingBlanks(QStringLiteral("^\\s+"));
    QString trimmed = text;
    trimmed.remove(leadingBlanks);
    if (longEnough)
        *longEnough = trimmed.size() >= 2;
    // Typed text is matched literally; only е/Е are widened to [её].
    const QString ieClass = QStringLiteral("[\u0435\u0451]");
    QString escaped;
    QString run;
    for (const QChar ch : std::as_const(trimmed)) {
        if (ch == QChar(0x0435) || ch == QChar(0x0415)) {
            escaped += QRegularExpression::escape(run) + ieClass;
            run.clear();
        } else {
            run += ch;
        }
    }
    escaped += QRegularExpression::escape(run);
    return QStringLiteral("\\b") + escaped;
}

QString pathWithoutSlash(const QUrl &url)
{
    const QString path = url.path();
    if (path.startsWith(QLatin1Char('/')))
        return path.mid(1);
    return path;
}
