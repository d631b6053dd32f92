#include "settings/system/multiscreenmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/mydevicesmodel.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/multiscreendevicesettingswidget.h"
#include "widgets/windows/multiscreeninputactivationwidget.h"
#include "widgets/windows/multiscreenlistwidget.h"
#include "widgets/windows/multiscreenview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>

namespace Zu {

const char MultiScreenModule::ModuleName[] = "MultiScreen";

namespace {

// Controller inputs besides the action ids and the keys.
constexpr int OpenDeviceKindsInput = 0;
constexpr int ShowGroupInput = 5;
constexpr int OpenDeviceInput = 6;
constexpr int GroupChangedInput = 7;
constexpr int OpenActivationInput = 8;
constexpr int CancelActivationInput = 9;
constexpr int ExitOutput = 0;

// Roles of the device-kind and action lists.
constexpr int KindRole = 32;
constexpr int ActionIdRole = 33;
constexpr int KindPictureRole = 540;
constexpr int KindScreenshotRole = 541;

// The fixed row of the online-video promotion.
constexpr int PromotionType = 4;
const char s_promotionModule[] = "Plim";

// Platform failure codes of the group requests.
constexpr int WrongPasswordCode = 10200;
constexpr int TooManyDevicesCode = 10201;

QString privateText(const char *id)
{
    return QCoreApplication::translate("MultiScreenModule", id);
}

QString moduleText(const char *id)
{
    return QCoreApplication::translate("Zu::MultiScreenModule", id);
}

QString commonText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

class MultiScreenModulePrivate
{
public:
    MultiScreenModulePrivate(MultiScreenModule *owner, ApplicationContext *appContext)
        : module(owner), context(appContext)
    { }

    void fillDeviceKinds();
    bool promotionDisabled() const;
    void watchKeys(QObject *widget) { widget->installEventFilter(module); }
    void enterPage(QWidget *page);
    void prepareGroupList();
    void prepareDeviceSettings();
    void prepareDeviceKinds();
    void prepareActivation();
    QString groupDescription() const;
    // The UID of the group list's current row; empty without a device row.
    QString currentUid() const;
    void queueConfirmation(const char *header, bool headerIsCommon, const char *text, const char *agree,
                           const char *slot);

    MultiScreenModule *module;
    ApplicationContext *context;
    QPointer<OrvSDP> sdp;
    QPointer<Orv::MyDevicesGroup> group;
    OrvSDPAccount account;
    QPointer<MultiScreenView> view;
    MyDevicesModel *devices = nullptr;
    OrvStandardItemModel kindModel;
    OrvStandardItemModel actionModel;
    QMap<int, QString> actionNames;
    QString internetPrefix;
    QString localPrefix;
    QList<QMetaObject::Connection> groupConnections;
};

void MultiScreenModulePrivate::fillDeviceKinds()
{
    const QList<QPair<const char *, const char *>> kinds = {
        {QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_TABLET"), "ipad"},
        {QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_STB"), "stb"},
        {QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_SMARTTV"), "smarttv"},
    };
    QList<OrvStandardItem> rows;
    for (const auto &kind : kinds) {
        const QString name = QString::fromLatin1(kind.second);
        OrvStandardItem row(privateText(kind.first), name);
        const QString picture = internetPrefix + name + QStringLiteral(".png");
        row.insert(Qt::DecorationRole, picture);
        row.insert(KindPictureRole, picture);
        row.insert(KindScreenshotRole, internetPrefix + QStringLiteral("screenshot_devices_") + name + QStringLiteral(".png"));
        rows << row;
    }
    kindModel.setItems(rows);
}

bool MultiScreenModulePrivate::promotionDisabled() const
{
    const bool configured =
        OrvConfig::instance()->value(QStringLiteral("Server"), QStringLiteral("disableMenuItemPLIM"), false).toBool();
    return configured || account.isLimited() || account.isCorpTv();
}

void MultiScreenModulePrivate::enterPage(QWidget *page)
{
    if (!view)
        return;
    view->hideCurrentWidget();
    view->setCurrentWidget(page);
    view->showCurrentWidget();
}

QString MultiScreenModulePrivate::groupDescription() const
{
    if (sdp && sdp->isOtt())
        return privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "LIST_GROUP_DESCRIPTION"));
    return privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "LIST_GROUP_IPTV_DESCRIPTION_%1_%2"))
        .arg(account.activationNumber, account.pin);
}

void MultiScreenModulePrivate::prepareGroupList()
{
    MultiScreenListWidget *list = view->listDeviceWidget();
    list->setMode(MultiScreenListWidget::GroupListMode);
    list->setModel(devices);
    list->setDescription(groupDescription());
    view->setSubHeaderText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "LIST_GROUP_HEADER")));
}

void MultiScreenModulePrivate::prepareDeviceSettings()
{
    const QModelIndex current = view->listDeviceWidget()->currentIndex();
    if (!current.isValid())
        return;
    QList<OrvStandardItem> rows;
    QVariantList ids = current.data(MyDevicesModel::ActionsRole).toList();
    if (ids.isEmpty())
        ids << int(MultiScreenModule::BackAction);
    for (const QVariant &id : std::as_const(ids)) {
        OrvStandardItem row(actionNames.value(id.toInt()));
        row.insert(ActionIdRole, id.toInt());
        rows << row;
    }
    actionModel.setItems(rows);
    MultiScreenDeviceSettingsWidget *settings = view->deviceSettingsWidget();
    settings->setModel(&actionModel);
    settings->setActivationNumber(account.activationNumber);
    settings->setActivationCode(account.pin);
    const QString name = current.data(MyDevicesModel::TextRole).toString();
    const QString uid = current.data(MyDevicesModel::UidRole).toString();
    const bool mine = current.data(MyDevicesModel::IsMyStbRole).toBool();
    const char *description = mine && account.isHomeGroup
        ? QT_TRANSLATE_NOOP("MultiScreenModule", "MYSTB_DESCRIPTION_%1_%2")
        : QT_TRANSLATE_NOOP("MultiScreenModule", "DEVICES_DESCRIPTION_%1_%2");
    settings->setDescription(privateText(description).arg(name, uid));
    view->setSubHeaderText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "LIST_GROUP_HEADER")) + QStringLiteral(" / ")
                           + name);
}

void MultiScreenModulePrivate::prepareDeviceKinds()
{
    MultiScreenListWidget *list = view->listDeviceWidget();
    list->setMode(MultiScreenListWidget::DeviceKindListMode);
    list->setModel(&kindModel);
    list->setDescription(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "MOVE_DEVICE_DESCRIPTION")));
    const QString stbName = group ? group->myStbName() : QString();
    view->setSubHeaderText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "LIST_GROUP_HEADER")) + QStringLiteral(" / ")
                           + stbName + QStringLiteral(" / ")
                           + privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "MOVE_DEVICE_HEADER")));
}

void MultiScreenModulePrivate::prepareActivation()
{
    const QModelIndex kind = view->listDeviceWidget()->currentIndex();
    const QString name = kind.data(KindRole).toString();
    const QString text = kind.data(Qt::DisplayRole).toString();
    QString description;
    if (name == QLatin1String("ipad"))
        description = privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "INPUT_ACTIVATION_DESCRIPTION_FOR_TABLET_%1")).arg(text);
    else if (name == QLatin1String("stb"))
        description = privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "INPUT_ACTIVATION_DESCRIPTION_FOR_STB_%1")).arg(text);
    else if (name == QLatin1String("smarttv"))
        description =
            privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "INPUT_ACTIVATION_DESCRIPTION_FOR_SMARTTV_%1")).arg(text);
    MultiScreenInputActivationWidget *entry = view->activationWidget();
    entry->setDescription(description);
    entry->setDeviceImageUrl(kind.data(Qt::DecorationRole).toString());
    entry->setActivationImageUrl(kind.data(KindScreenshotRole).toString());
    entry->setArrowImageUrl(localPrefix + QStringLiteral("device_arrow.png"));
    entry->setInformationText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "INFORMATION_ACTIVATION_TEXT")));
    entry->setActivationText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "ACTIVATION_LOGIN_TEXT")));
    entry->setPasswordText(privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "ACTIVATION_PASSWORD_TEXT")));
    entry->setButtons({OrvZuStandardButtons::CONNECT, OrvZuStandardButtons::CANCEL});
}

QString MultiScreenModulePrivate::currentUid() const
{
    const QModelIndex current = view ? view->listDeviceWidget()->currentIndex() : QModelIndex();
    if (!current.isValid() || current.model() != devices || !current.data(MyDevicesModel::IsDeviceRole).toBool())
        return QString();
    return current.data(MyDevicesModel::UidRole).toString();
}

void MultiScreenModulePrivate::queueConfirmation(const char *header, bool headerIsCommon, const char *text,
                                                 const char *agree, const char *slot)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        module->warn() << "no notification engine: nothing to confirm with";
        return;
    }
    const QString uid = currentUid();
    if (uid.isEmpty()) {
        module->warn() << "no device chosen: nothing to confirm";
        return;
    }
    OrvNotificationPtr notice(new OrvNotification(headerIsCommon ? commonText(header) : privateText(header),
                                                  privateText(text), OrvNotification::Highest));
    // The device goes with the confirmation: a reload meanwhile cannot
    // change which one is acted on.
    notice->addActionWithData(privateText(agree), module, QByteArray(slot), uid);
    notice->addAction(commonText("CANCEL"), OrvNotification::RejectRole, true);
    engine->addNotification(notice);
}

MultiScreenModule::MultiScreenModule(ApplicationContext *context, QObject *parent)
    : OrvApplicationModule(parent), d(new MultiScreenModulePrivate(this, context))
{
    setLogTag("MULTISCREEN_MODULE");
    d->internetPrefix = QStringLiteral("images/") + imageTypeName() + QStringLiteral("/groupDevices/");
    d->localPrefix = QStringLiteral(":/style/pix/multiscreen/");
    d->sdp = context ? context->sdp() : nullptr;
    if (DataModules *modules = context ? context->dataModules() : nullptr)
        d->group = modules->myDevicesGroup();
    if (d->sdp)
        d->account = d->sdp->account();
    d->fillDeviceKinds();
    d->actionNames = {
        {QuitGroupAction, privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_QUIT_FROM_GROUP"))},
        {RemoveDeviceAction, privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_REMOVE_DEVICE"))},
        {BackAction, privateText(QT_TRANSLATE_NOOP("MultiScreenModule", "MULTISCREEN_BACK"))},
    };
    setAppearanceAnimationEnabled(true);
}

MultiScreenModule::~MultiScreenModule() = default;

MultiScreenView *MultiScreenModule::multiScreenView() const
{
    return d->view;
}

MyDevicesModel *MultiScreenModule::devicesModel() const
{
    return d->devices;
}

void MultiScreenModule::onInitView(QWidget *parent)
{
    d->devices = new MyDevicesModel(d->context, this);
    d->devices->setInternetImagePrefix(d->internetPrefix);
    d->devices->setLocalImagePrefix(d->localPrefix);
    if (!d->promotionDisabled())
        d->devices->addFixedItem(QStringLiteral("PROMO_PLIM"), PromotionType, QStringLiteral(":/style/pix/plim/promo_plim"));

    auto *view = new MultiScreenView(parent);
    d->view = view;
    view->setProperty("custom_alignment", int(Qt::AlignCenter));
    view->deviceSettingsWidget()->setModel(&d->actionModel);
    // The arrows of the programme strips, beside a group longer than the page.
    view->listDeviceWidget()->setArrowIcons(QPixmap(QStringLiteral(":/style/pix/epginfo/arrow_left.png")),
                                            QPixmap(QStringLiteral(":/style/pix/epginfo/arrow_left_selected.png")));
    connect(view, &MultiScreenView::activationButtonPressed, this, &MultiScreenModule::onActivationButtonPressed);
    setView(view);
    enableController();
    // The lists and fields would take Home for themselves: the screen's keys go first.
    d->watchKeys(view->listDeviceWidget()->listView());
    d->watchKeys(view->deviceSettingsWidget()->listView());
    d->watchKeys(view->activationWidget()->activationNumberLineEdit());
    d->watchKeys(view->activationWidget()->activationCodeLineEdit());
    connect(view, &MultiScreenView::deviceItemActivated, this, &MultiScreenModule::onDeviceListItemActivated);
    connect(view, &MultiScreenView::actionItemActivated, this, &MultiScreenModule::onActionListItemActivated);
}

void MultiScreenModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    const int none = OrvMealyMachine::NoOutput;
    const QList<int> leave = {Qt::Key_Home, Orv::Key_Back};
    machine->addTransition(InitialState, ShowGroupInput, GroupListState, none);
    machine->addTransition(GroupListState, OpenDeviceKindsInput, DeviceKindListState, none);
    machine->addTransition(GroupListState, leave, InitialState, ExitOutput);
    machine->addTransition(GroupListState, OpenDeviceInput, DeviceSettingsState, none);
    machine->addTransition(DeviceSettingsState, OpenDeviceKindsInput, DeviceKindListState, none);
    machine->addTransition(DeviceSettingsState, leave, GroupListState, none);
    machine->addTransition(DeviceSettingsState, BackAction, GroupListState, none);
    machine->addTransition(DeviceSettingsState, GroupChangedInput, GroupListState, none);
    machine->addTransition(DeviceKindListState, OpenActivationInput, ActivationState, none);
    machine->addTransition(DeviceKindListState, leave, GroupListState, none);
    machine->addTransition(ActivationState, leave, DeviceKindListState, none);
    machine->addTransition(ActivationState, CancelActivationInput, GroupListState, none);
    machine->setCurrentState(InitialState);
}

void MultiScreenModule::processControllerState(int state)
{
    if (!d->view)
        return;
    switch (state) {
    case InitialState: d->enterPage(nullptr); break;
    case GroupListState:
        d->prepareGroupList();
        d->enterPage(d->view->listDeviceWidget());
        break;
    case DeviceSettingsState:
        d->prepareDeviceSettings();
        d->enterPage(d->view->deviceSettingsWidget());
        break;
    case DeviceKindListState:
        d->prepareDeviceKinds();
        d->enterPage(d->view->listDeviceWidget());
        break;
    case ActivationState:
        d->prepareActivation();
        d->enterPage(d->view->activationWidget());
        break;
    default: break;
    }
}

void MultiScreenModule::processControllerOutput(int output)
{
    if (output == ExitOutput)
        emitExit();
}

void MultiScreenModule::onActivate()
{
    if (d->group) {
        d->group->load();
        d->groupConnections << connect(d->group.data(), &Orv::MyDevicesGroup::operationFailed, this,
                                       &MultiScreenModule::notifyOperationFailed);
        d->groupConnections << connect(d->group.data(), &Orv::MyDevicesGroup::deviceListChanged, this,
                                       &MultiScreenModule::onDeviceListChanged);
    } else {
        warn() << "no device group: the list stays empty";
    }
    if (isControllerEnabled())
        controller()->processKey(ShowGroupInput);
}

void MultiScreenModule::onDeactivate()
{
    for (const QMetaObject::Connection &connection : std::as_const(d->groupConnections))
        disconnect(connection);
    d->groupConnections.clear();
}

void MultiScreenModule::updateTranslatedText()
{
    if (d->view)
        d->view->setHeaderText(commonText("MULTISCREEN"));
}

void MultiScreenModule::onDeviceListItemActivated(const QModelIndex &index)
{
    if (!isControllerEnabled() || !index.isValid())
        return;
    const int state = controller()->currentState();
    if (state == DeviceKindListState) {
        controller()->processKey(OpenActivationInput);
        return;
    }
    if (state != GroupListState)
        return;
    if (index.data(MyDevicesModel::IsDeviceRole).toBool()) {
        const bool hasActions = index.data(MyDevicesModel::HasActionsRole).toBool();
        if (!hasActions && index.data(MyDevicesModel::TypeRole).toInt() != MyDevicesModel::OttStbKind) {
            if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
                engine->addNotification(commonText("ATTENTION"),
                                        moduleText(QT_TRANSLATE_NOOP("Zu::MultiScreenModule", "NO_AVAILABLE_ACTIONS")));
            return;
        }
        controller()->processKey(OpenDeviceInput);
        return;
    }
    const int type = index.data(MyDevicesModel::TypeRole).toInt();
    if (type == PromotionType) {
        ApplicationControllerInterface *shell = d->context ? d->context->appController() : nullptr;
        if (shell)
            shell->activateModule(QLatin1String(s_promotionModule), QString());
        else
            warn() << "no shell: the promotion is not opened";
        return;
    }
    controller()->processKey(type);
}

void MultiScreenModule::onActionListItemActivated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int id = index.data(ActionIdRole).toInt();
    if (id == QuitGroupAction)
        d->queueConfirmation("ATTENTION", true, QT_TRANSLATE_NOOP("MultiScreenModule", "QUIT_FROM_GROUP"),
                             QT_TRANSLATE_NOOP("MultiScreenModule", "QUIT_FROM_GROUP_AGREE"), "quitMyStbFromCurrentGroup");
    else if (id == RemoveDeviceAction)
        d->queueConfirmation(QT_TRANSLATE_NOOP("MultiScreenModule", "REMOVE_DEVICE_CAPTION"), false,
                             QT_TRANSLATE_NOOP("MultiScreenModule", "REMOVE_DEVICE_TEXT"),
                             QT_TRANSLATE_NOOP("MultiScreenModule", "REMOVE_DEVICE_AGREE"), "removeDeviceFromMyGroup");
    if (isControllerEnabled())
        controller()->processKey(id);
}

void MultiScreenModule::onActivationButtonPressed(int buttonId)
{
    if (buttonId == OrvZuStandardButtons::CONNECT) {
        if (d->group && d->view) {
            MultiScreenInputActivationWidget *entry = d->view->activationWidget();
            d->group->switchToAccount(entry->activationNumber(), entry->activationCode());
        }
    } else if (buttonId == OrvZuStandardButtons::CANCEL) {
        if (isControllerEnabled())
            controller()->processKey(CancelActivationInput);
    }
}

void MultiScreenModule::onDeviceListChanged()
{
    if (!isControllerEnabled() || !d->view)
        return;
    controller()->processKey(GroupChangedInput);
    if (controller()->currentState() == GroupListState) {
        MultiScreenListWidget *list = d->view->listDeviceWidget();
        list->setModel(d->devices);
        list->setDescription(d->groupDescription());
        list->update();
    }
}

void MultiScreenModule::quitMyStbFromCurrentGroup()
{
    quitMyStbFromCurrentGroup(d->currentUid());
}

void MultiScreenModule::removeDeviceFromMyGroup()
{
    removeDeviceFromMyGroup(d->currentUid());
}

void MultiScreenModule::quitMyStbFromCurrentGroup(const QVariant &uid)
{
    const QString device = uid.toString();
    if (device.isEmpty() || !d->group || !d->group->quitMyStbFromCurrentGroup(device))
        warn() << "quit from the group not sent: the device is not in the group";
}

void MultiScreenModule::removeDeviceFromMyGroup(const QVariant &uid)
{
    const QString device = uid.toString();
    if (device.isEmpty() || !d->group || !d->group->removeDevice(device))
        warn() << "removal not sent: the device is not in the group";
}

void MultiScreenModule::notifyOperationFailed(int errorCode, QString errorString)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    QString text;
    if (errorCode == WrongPasswordCode)
        text = moduleText(QT_TRANSLATE_NOOP("Zu::MultiScreenModule", "WRONG_PASSWORD"));
    else if (errorCode == TooManyDevicesCode)
        text = moduleText(QT_TRANSLATE_NOOP("Zu::MultiScreenModule", "TOO_MANY_DEVICE"));
    else
        text = moduleText(QT_TRANSLATE_NOOP("Zu::MultiScreenModule", "UNKNOWN_ERROR_%1")).arg(errorString);
    engine->addNotification(moduleText(QT_TRANSLATE_NOOP("Zu::MultiScreenModule", "CONNECT_DEVICE_HEADER")), text);
}

} // namespace Zu

#include "moc_multiscreenmodule.cpp"
