#include "catalogue/accountwindowfactory.h"

#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace {

const char AccountWindowLoginContext[] = "OrvZuLoginDialog";
const QSize AccountWindowOfferSizeHd(1000, 600);
const QSize AccountWindowOfferSizeSd(600, 450);
const QMargins AccountWindowOfferMargins(30, 30, 10, 30);
const int AccountWindowOfferFrameWidth = 5;

// A window placed by "custom_alignment" would keep the size it had when it
// was aligned; this sizes it to its contents and places it again when it
// is shown and when its layout asks for more room.
class AccountWindowPlacement : public QObject
{
public:
    explicit AccountWindowPlacement(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    void place()
    {
        QWidget *parent = m_window->parentWidget();
        if (!parent) {
            m_window->adjustSize();
            return;
        }
        // At least half the parent's width, so that labels do not wrap
        // word by word, and the height its contents need at that width.
        QRect outer = parent->contentsRect();
        const int width = qMin(qMax(m_window->sizeHint().width(), outer.width() / 2), outer.width());
        const int height = m_window->hasHeightForWidth() ? m_window->heightForWidth(width) : m_window->sizeHint().height();
        m_window->resize(width, qMax(height, m_window->minimumSizeHint().height()));
        // A dialog is a window of its own: its geometry is on the screen.
        if (m_window->isWindow())
            outer.translate(parent->mapToGlobal(QPoint(0, 0)));
        alignWidget(m_window, customAlignment(m_window), outer);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The layout has handled the request before the filter sees it.
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
            place();
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

OrvZuLoginDialog *createLoginDialog(QWidget *parent)
{
    auto *dialog = new OrvZuLoginDialog(parent);
    auto *placement = new AccountWindowPlacement(dialog);
    setCustomAlignment(dialog, Qt::AlignCenter);
    placement->place();
    dialog->hide();
    return dialog;
}

void setupAuthorizationDialog(OrvZuLoginDialog *dialog)
{
    if (!dialog)
        return;
    dialog->setHeaderText(QCoreApplication::translate(AccountWindowLoginContext, "AUTHORIZATION_DIALOG_HEADER"));
    dialog->setLoginLabelText(QCoreApplication::translate(AccountWindowLoginContext, "LOGIN"));
    dialog->setPasswordLabelText(QCoreApplication::translate(AccountWindowLoginContext, "PASSWORD"));
    dialog->setRejectKeysEnabled(false);
    dialog->setActionButtons({OrvZuStandardButtons::Ok});
}

Zu::ZuMultilangugeTextBrowserWindow *createTwoOfferWindow(QWidget *parent)
{
    auto *window = new Zu::ZuMultilangugeTextBrowserWindow(parent);
    window->setAutoFillBackground(true);
    setColor(window, QPalette::Window, QColor(Qt::black));
    window->setFrameWidth(AccountWindowOfferFrameWidth);
    window->resize(isHD() ? AccountWindowOfferSizeHd : AccountWindowOfferSizeSd);
    window->setContentsMargins(AccountWindowOfferMargins);
    setCustomAlignment(window, Qt::AlignCenter);
    return window;
}

namespace {
int accountWindowIconHintDelay(const char *key, int fallback)
{
    const QVariant value = OrvConfig::instance()->value(QStringLiteral("UI"), QLatin1String(key));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int milliseconds = value.toString().trimmed().toInt(&ok);
    if (ok && milliseconds > 0)
        return milliseconds;
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
        << "[IconHint]" << key << "is no positive number of milliseconds; using" << fallback;
    return fallback;
}
} // namespace

OrvZuIconHint *createIconHint(QWidget *parent, Qt::Alignment alignment)
{
    auto *hint = new OrvZuIconHint(parent);
    hint->setAlignment(alignment);
    hint->setHideDelay(accountWindowIconHintDelay("iconHintHideDelay", 5000));
    hint->setShowDelay(accountWindowIconHintDelay("iconHintShowDelay", 10000));
    hint->setRepeat(true);
    hint->setShouldBeShownWhenWindowActivated(true);
    return hint;
}
