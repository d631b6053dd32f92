#include "services/zulanguageselector.h"

#include "app/core/applicationcontext.h"
#include "catalogue/views/accountviewfactory.h"
#include "core/orvlogmessage.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Zu {

class ZuLanguageSelectorPrivate
{
public:
    ZuLanguageSelectorPrivate(ZuLanguageSelector *selector, OrvSDP *client) : q(selector), sdp(client) { }

    void buildWindow()
    {
        Zu::ApplicationContext *context = appContext();
        window = createLangSelectorWindow(context ? context->appWindow() : nullptr);
        window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
        window->setText(QCoreApplication::translate("QObject", "SELECT_LANGUAGE"));
        window->setTextAlignment(Qt::AlignHCenter);
        window->setButtonAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QObject::connect(window, qOverload<int>(&OrvTextBrowserWindow::buttonClicked), q, &ZuLanguageSelector::processButton);
        OrvButtonBox *box = window->buttonBox(0);
        box->setMode(OrvButtonBox::Mode_TextOnly);
        box->setButtonAlignment(Qt::AlignCenter);
        box->setOrientation(Qt::Vertical);
        // The column stands under the centred text.
        box->setAlignment(Qt::AlignHCenter);
        // The style sets the width on the selector object.
        const int width = q->property("buttonBoxWidth").toInt();
        box->setButtonMinimumWidth(width);
        box->setButtonWidth(width);
        window->setStandardButtons({OrvZuStandardButtons::RUSSIAN, OrvZuStandardButtons::ENGLISH}, 0);
    }

    ZuLanguageSelector *q;
    OrvSDP *sdp;
    QPointer<OrvTextBrowserWindow> window;
};

ZuLanguageSelector::ZuLanguageSelector(OrvSDP *sdp, QObject *parent) : QObject(parent), d(new ZuLanguageSelectorPrivate(this, sdp)) { }

ZuLanguageSelector::~ZuLanguageSelector() = default;

OrvTextBrowserWindow *ZuLanguageSelector::window() const
{
    return d->window.data();
}

void ZuLanguageSelector::showAvailableLanguages()
{
    if (!d->window)
        d->buildWindow();
    d->window->setVisible(true);
    setFocusInSubWindow(d->window);
}

void ZuLanguageSelector::processButton(int id)
{
    QLocale locale(QLocale::English, QLocale::AnyCountry);
    if (id == OrvZuStandardButtons::RUSSIAN) {
        locale = QLocale(QLocale::Russian, QLocale::AnyCountry);
    } else if (id != OrvZuStandardButtons::ENGLISH) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui) << "LANGUAGE_SELECTOR:"
                                                   << "invalid button id" << id << "Use language \"en\"";
    }
    if (d->window)
        d->window->hide();
    Q_EMIT languageSelected(locale);
}

} // namespace Zu

#include "moc_zulanguageselector.cpp"
