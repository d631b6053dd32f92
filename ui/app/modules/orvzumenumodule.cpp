#include "app/modules/orvzumenumodule.h"

#include "app/core/applicationservices.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzumenuwindow.h"

#include <QtWidgets/QListView>

namespace {

enum Output {
    OpenOutput = 0,
    LeaveOutput = 1
};

const int s_menuState = 0;

void addStandardItem(OrvStandardItemModel *model, const QString &text, const QVariant &value, const QString &picture,
                     const QString &selectedPicture)
{
    OrvStandardItem item(text, value);
    item.insert(OrvZuMenuModule::PictureRole, picture);
    item.insert(OrvZuMenuModule::SelectedPictureRole, selectedPicture);
    model->addItem(item);
}

} // namespace

OrvZuMenuModule::OrvZuMenuModule(QObject *parent) : OrvApplicationModule(parent), m_menuModel(new OrvStandardItemModel(this))
{
    setAppearanceAnimationEnabled(true);
}

OrvZuMenuModule::~OrvZuMenuModule() = default;

OrvZuMenuWindow *OrvZuMenuModule::menuWindow() const
{
    return m_menuWindow;
}

OrvStandardItemModel *OrvZuMenuModule::menuModel() const
{
    return m_menuModel;
}

QString OrvZuMenuModule::iconPrefix() const
{
    return m_iconPrefix;
}

void OrvZuMenuModule::setIconPrefix(const QString &prefix)
{
    m_iconPrefix = prefix;
}

void OrvZuMenuModule::addModelItem(const QString &text, const QString &moduleName, const QString &pictureName)
{
    const QString base = m_iconPrefix + pictureName;
    addStandardItem(m_menuModel, text, moduleName, base + QStringLiteral(".png"), base + QStringLiteral("_selected.png"));
}

void OrvZuMenuModule::processControllerOutput(int output)
{
    if (output == OpenOutput)
        openCurrentItem();
    else if (output == LeaveOutput)
        emitExit();
}

void OrvZuMenuModule::onInitView(QWidget *parent)
{
    m_menuWindow = new OrvZuMenuWindow(parent, Qt::SubWindow);
    initMenuRender();
    // Every menu shows its entries as icon tiles.
    m_menuWindow->setEntriesAsTiles();
    setView(m_menuWindow);
    enableController();
    // The plain list would take Home for itself: the menu's keys go first.
    m_menuWindow->listView()->installEventFilter(this);
    // The entries are added silently: the list gets the model once filled.
    initMenuModel();
    m_menuWindow->setModel(m_menuModel);
}

void OrvZuMenuModule::onActivate()
{
    setFocusInSubWindow(m_menuWindow);
}

void OrvZuMenuModule::initControllerTransitions()
{
    controller()->setCurrentState(s_menuState);
    controller()->addOutput(s_menuState, Qt::Key_Return, OpenOutput);
    controller()->addOutput(s_menuState, Orv::Key_Back, LeaveOutput);
    controller()->addOutput(s_menuState, Qt::Key_Home, LeaveOutput);
}

void OrvZuMenuModule::initMenuRender()
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (OrvRender *render = services ? services->createMenuRender(m_menuWindow) : nullptr)
        m_menuWindow->setItemRender(render);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "MENU_MODULE:"
                                                  << "no menu render: entries drawn plainly";
}

void OrvZuMenuModule::openCurrentItem()
{
    const QModelIndex current = m_menuWindow ? m_menuWindow->currentIndex() : QModelIndex();
    openModule(current.isValid() ? current.data(ModuleNameRole).toString() : QString());
}

#include "moc_orvzumenumodule.cpp"
