#include "services/orvzucontactselectormodule.h"

#include "services/orvcontactmodel.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvstandarditemhelpers.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/windows/orvzucontactselectorwidget.h"

#include <QtGui/QKeyEvent>

OrvZuContactSelectorModule::OrvZuContactSelectorModule(QObject *parent)
    : OrvZuContactSelectorModule(OrvSDPSocialNetworkModule::instance(), parent)
{
}

OrvZuContactSelectorModule::OrvZuContactSelectorModule(OrvSDPSocialNetworkModule *source, QObject *parent)
    : OrvApplicationModule(parent)
    , m_source(source)
{
    setLogTag("ContactSelector:");
    setBlackoutEnabled(true);
}

OrvZuContactSelectorModule::~OrvZuContactSelectorModule() = default;

OrvZuContactSelectorWidget *OrvZuContactSelectorModule::selector() const
{
    return m_selector;
}

OrvContactModel *OrvZuContactSelectorModule::contactModel() const
{
    return m_contacts;
}

void OrvZuContactSelectorModule::onInitView(QWidget *parent)
{
    auto *selector = new OrvZuContactSelectorWidget(parent);
    m_selector = selector;
    connect(selector, &OrvZuContactSelectorWidget::alphabeticCategorySelected, this,
            &OrvZuContactSelectorModule::onAlphabeticCategorySelected);
    m_contacts = new OrvContactModel(m_source, this);
    m_contacts->setSocialNetwork(Orv::TelvoraNetwork);
    m_contacts->setContactType(OrvContactModel::Friends);
    m_contacts->setIconPath(QStringLiteral(":/style/pix/internet/"));
    selector->setModel(m_contacts);
    selector->installEventFilter(this);
    setFocusInSubWindow(selector);
    setCustomAlignment(selector, Qt::AlignCenter);
    setView(selector);
}

void OrvZuContactSelectorModule::onActivate()
{
    m_contacts->setActive(true);
    m_contacts->applyFilter();
    selectFirstContact();
}

void OrvZuContactSelectorModule::selectFirstContact()
{
    // A reset leaves the list without a current row: OK would choose nobody.
    OrvListView *list = m_selector ? m_selector->contactListView() : nullptr;
    if (list && m_contacts->rowCount() > 0 && !list->currentIndex().isValid())
        list->setCurrentIndex(m_contacts->index(0));
}

void OrvZuContactSelectorModule::onDeactivate()
{
    m_contacts->setActive(false);
}

bool OrvZuContactSelectorModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_selector || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return) {
        sendResult(m_selector->currentContactIndex());
        return true;
    }
    if (key == Orv::Key_Back || key == Qt::Key_Home) {
        sendResult(QModelIndex());
        return true;
    }
    return false;
}

void OrvZuContactSelectorModule::onAlphabeticCategorySelected(const QModelIndex &letter)
{
    filterModelByAlphabet(m_contacts, letter);
    selectFirstContact();
}

void OrvZuContactSelectorModule::sendResult(const QModelIndex &index)
{
    const OrvCallback callback = callbackForResult();
    if (callback.isValid())
        callback.invoke(Q_ARG(QModelIndex, index));
    emitExit();
}

#include "moc_orvzucontactselectormodule.cpp"
