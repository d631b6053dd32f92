#include "app/orvzumainwindowmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvzuappconfig.h"
#include "models/mainmenumodel.h"
#include "app/mainwindowparts.h"
#include "models/promobandmodel.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvuserprofilemodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvstatemachine.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/providerlogodownloader.h"
#include "widgets/mainmenuwindowview.h"
#include "widgets/mainwindowview.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>

const char OrvZuMainWindowModule::ForceToSelectProfile[] = "forceToSelectProfile";
const char OrvZuMainWindowModule::MainMenu_IconPath[] = ":/style/pix/mainmenu/";

namespace {
Zu::MainWindowParts *s_parts = nullptr;

const char DefaultLogo[] = "logo.png";
const char SeasonalLogo[] = "logo_fifa.png";
const char DateFormat[] = "yyyy-MM-dd";

// Role 37 holds a duration as a time of day.
const int MovieIdRole = 32;
const int MovieNameRole = 83;
const int MovieDurationRole = 37;

// The account's profile engine behind the platform client's profiles.
OrvUserProfileEngine *userProfileEngine()
{
    return qobject_cast<OrvUserProfileEngine *>(profileEngine());
}

OrvUserProfile *currentUserProfile()
{
    OrvUserProfileEngine *engine = userProfileEngine();
    return engine ? engine->currentProfile() : nullptr;
}

int profileCount()
{
    OrvUserProfileEngine *engine = userProfileEngine();
    return engine ? engine->profileIds().size() : 0;
}
} // namespace

namespace Zu {
MainWindowParts *MainWindowParts::instance()
{
    return s_parts;
}

void MainWindowParts::setInstance(MainWindowParts *parts)
{
    s_parts = parts;
}
} // namespace Zu

class OrvZuMainWindowModulePrivate
{
public:
    explicit OrvZuMainWindowModulePrivate(OrvZuMainWindowModule *module) : q(module) { }

    Zu::MainMenuWindowView *menuAndPromo() const { return view ? view->menuAndPromoWidget() : nullptr; }
    void setMode(Zu::MainMenuWindowView::Mode mode) const
    {
        if (Zu::MainMenuWindowView *widget = menuAndPromo())
            widget->setMode(mode);
    }
    bool activateFocusedItem();
    void activateProfile(const QModelIndex &index);
    void insertBanners();
    void refreshInformation();
    void setLogo(OrvConfig *config);

    OrvZuMainWindowModule *q;
    QPointer<Zu::MainWindowView> view;
    Zu::MainMenuModel *mainMenuModel = nullptr;
    OrvUserProfileModel profileModel;
    Zu::PromoBandModel *promoModel = nullptr;
    OrvStateMachine stateMachine;
    bool forceToSelectProfile = false;
    Zu::B2B::ProviderLogoDownloader *logoDownloader = nullptr;
};

bool OrvZuMainWindowModulePrivate::activateFocusedItem()
{
    const int state = stateMachine.currentState();
    Zu::MainMenuWindowView *widget = menuAndPromo();
    if (state == OrvZuMainWindowModule::MenuState) {
        // A main-menu entry's action goes out even when it is empty.
        const QModelIndex index = widget ? widget->currentMainMenuIndex() : QModelIndex();
        Q_EMIT q->requestAction(index.data(Zu::MainMenuModel::ActionRole).toString());
        return true;
    }
    if (state == OrvZuMainWindowModule::PromoState) {
        const QString action = widget ? widget->currentPromoIndex().data(Zu::PromoBandModel::ActionRole).toString() : QString();
        if (!action.isEmpty())
            Q_EMIT q->requestAction(action);
        return true;
    }
    if (state == OrvZuMainWindowModule::ShelvesState) {
        const QModelIndex index = view ? view->currentVodIndex() : QModelIndex();
        const QString action = index.data(Zu::PromoBandModel::ActionRole).toString();
        if (!action.isEmpty()) {
            if (OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance()) {
                const QTime duration = index.data(MovieDurationRole).toTime();
                statistics->logShelfVodSelected(
                    index.data(MovieIdRole).toInt(), quint32(index.row()), index.data(MovieNameRole).toString(),
                    duration.isValid() ? quint32(duration.msecsSinceStartOfDay() / 1000) : 0, orv_currentDateTime());
            }
            Q_EMIT q->requestAction(action);
        }
        return true;
    }
    return false;
}

void OrvZuMainWindowModulePrivate::activateProfile(const QModelIndex &index)
{
    const OrvId id(index.data(OrvUserProfileModel::IdRole).toInt());
    OrvUserProfile *current = currentUserProfile();
    if (forceToSelectProfile && current && current->id() == id && current->pinEnabled()) {
        Zu::MainWindowParts *parts = Zu::MainWindowParts::instance();
        if (parts && parts->confirmCurrentProfilePin())
            q->onAuthorizationCompleted();
        else
            q->onAuthorizationFailed();
        return;
    }
    OrvUserProfileEngine *engine = userProfileEngine();
    if (engine && engine->setCurrentProfile(id)) {
        q->onAuthorizationCompleted();
        return;
    }
    // A profile with a PIN is answered by the engine's authorization
    // signals; one without has failed when the engine said no.
    const OrvUserProfile *target = engine ? engine->profile(id) : nullptr;
    if (!target || !target->pinEnabled())
        q->onAuthorizationFailed();
}

void OrvZuMainWindowModulePrivate::insertBanners()
{
    if (!promoModel)
        return;
    OrvSDP *sdp = OrvSDP::instance();
    const bool hotel = sdp && sdp->account().isHotel();
    const QString suffix = hotel ? QStringLiteral("Hotel") : QString();
    promoModel->insertBanner(0, QStringLiteral("PromoBandLeft") + suffix);
    promoModel->insertBanner(1, QStringLiteral("PromoBandCenter") + suffix);
    promoModel->insertBanner(2, QStringLiteral("PromoBandRight") + suffix);
}

void OrvZuMainWindowModulePrivate::refreshInformation()
{
    if (!view)
        return;
    OrvUserProfile *current = currentUserProfile();
    view->setProfileNameVisible(profileCount() > 1);
    view->setProfileName(current ? current->name() : QString());

    Zu::ApplicationContext *context = appContext();
    if (!context || !context->config() || !context->config()->featureEnabled(QStringLiteral("weatherEnabled")))
        return;
    OrvSDPWeatherModule *weather = OrvSDPWeatherModule::instance();
    OrvRegistry *registry = OrvRegistry::instance();
    if (!weather || !registry)
        return;
    const QString city = registry->value(QStringLiteral("weatherCity")).toString();
    view->setWeatherString(QStringLiteral("%1 °C").arg(weather->currentTemperature(city)));
}

void OrvZuMainWindowModulePrivate::setLogo(OrvConfig *config)
{
    if (view)
        view->setLogotype(QPixmap(q->logoPath(config)));
}

OrvZuMainWindowModule::OrvZuMainWindowModule(Zu::B2B::ProviderLogoDownloader *logoDownloader, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<OrvZuMainWindowModulePrivate>(this))
{
    setLogTag("OrvZuMainWindowModule");
    d->logoDownloader = logoDownloader;
    if (Zu::MainWindowParts *parts = Zu::MainWindowParts::instance()) {
        d->mainMenuModel = parts->createMainMenuModel(this);
        d->promoModel = parts->createPromoModel(this);
    } else {
        warn() << "no main window parts installed: the home screen has no models";
    }
    if (d->promoModel) {
        d->promoModel->setInterfaceId(1);
        connect(d->promoModel, &QAbstractItemModel::modelReset, this, &OrvZuMainWindowModule::setCurrentIndexToCenterPromo);
        d->insertBanners();
    }
    if (logoDownloader)
        connect(logoDownloader, &Zu::B2B::ProviderLogoDownloader::logoUpdated, this, &OrvZuMainWindowModule::updateLogo);
    setAppearanceAnimationEnabled(true);
}

OrvZuMainWindowModule::~OrvZuMainWindowModule() = default;

int OrvZuMainWindowModule::currentState() const
{
    return d->stateMachine.currentState();
}

void OrvZuMainWindowModule::onInitView(QWidget *parent)
{
    Zu::MainWindowParts *parts = Zu::MainWindowParts::instance();
    Zu::MainWindowView *view = parts ? parts->createView(parent) : nullptr;
    if (!view) {
        warn() << "no main window view";
        return;
    }
    d->view = view;
    setView(view);
    Zu::MainMenuWindowView *widget = view->menuAndPromoWidget();
    if (widget && d->promoModel)
        connect(widget, &Zu::MainMenuWindowView::promoCurrentIndexChanged, d->promoModel,
                &Zu::PromoBandModel::skipRotationOnShowAndRestartPeriodic);
    view->createVodShelves();

    OrvStateMachine &m = d->stateMachine;
    m.addTransition(MenuState, ProfileSelectionInput, ProfileSelectionState);
    m.addTransition(MenuState, Qt::Key_Down, PromoState);
    m.addTransition(PromoState, Qt::Key_Up, MenuState);
    m.addTransitionToPreviousState(PromoState, Orv::Key_Back);
    m.addTransitionToPreviousState(PromoState, Qt::Key_Home);
    m.addTransition(PromoState, Qt::Key_Down, ShelvesState);
    m.addTransition(ProfileSelectionState, Qt::Key_Return, ProfileActivationState);
    m.addTransition(ProfileSelectionState, Qt::Key_Down, MenuState);
    m.addTransition(ProfileSelectionState, Orv::Key_Back, MenuState);
    m.addTransition(ProfileSelectionState, Qt::Key_Home, MenuState);
    m.addTransition(ProfileActivationState, AuthorizationCompletedInput, MenuState);
    m.addTransition(ProfileActivationState, AuthorizationFailedInput, ProfileSelectionState);

    view->installEventFilter(this);
    // Entry and exit actions run from the event loop, after the change.
    connect(&m, &OrvStateMachine::stateEntered, this, &OrvZuMainWindowModule::enterInState, Qt::QueuedConnection);
    connect(&m, &OrvStateMachine::stateExited, this, &OrvZuMainWindowModule::exitFromState, Qt::QueuedConnection);

    if (d->promoModel)
        d->promoModel->setMovieImagePrefix(movieLargePromoImagePrefix());
    if (widget) {
        widget->setPromoModel(d->promoModel);
        widget->setMainMenuModel(d->mainMenuModel);
    }
    const QString images = QLatin1String(MainMenu_IconPath);
    d->profileModel.setImageUrlPrefix(images);
    d->profileModel.setUserImageUrl(QStringLiteral("profile_small.png"), QStringLiteral("profile_small_selected.png"));
    d->profileModel.setAdministratorImageUrl(QStringLiteral("profile_small.png"), QStringLiteral("profile_small_selected.png"));
    view->setProfileModel(&d->profileModel);
}

bool OrvZuMainWindowModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return OrvApplicationModule::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const int state = d->stateMachine.currentState();
    if (d->forceToSelectProfile && state == ProfileSelectionState && key != Qt::Key_Return)
        return true;
    if (key == Qt::Key_Return && d->activateFocusedItem())
        return true;
    if (key == Qt::Key_Up) {
        OrvNotificationEngine *notifications = OrvNotificationEngine::instance();
        if (notifications && notifications->onNotificationKeyPressed())
            return true;
        if (state == ShelvesState && d->view && d->view->currentVodShelf() == 0) {
            d->stateMachine.setCurrentState(PromoState);
            return true;
        }
    }
    return d->stateMachine.processKey(inputForController(state, key));
}

int OrvZuMainWindowModule::inputForController(int state, int key)
{
    if (state == MenuState && key == Qt::Key_Up && profileCount() >= 2)
        return ProfileSelectionInput;
    return key;
}

void OrvZuMainWindowModule::enterInState(int state)
{
    switch (state) {
    case MenuState: d->setMode(Zu::MainMenuWindowView::MainMenuFocused); break;
    case PromoState: d->setMode(Zu::MainMenuWindowView::PromoFocused); break;
    case ProfileSelectionState:
        d->setMode(Zu::MainMenuWindowView::NothingFocused);
        if (d->view) {
            d->view->setCurrentProfileIndex(d->profileModel.currentProfileIndex());
            d->view->setUserProfileWindowVisible(true);
        }
        break;
    case ProfileActivationState:
        if (d->view)
            d->activateProfile(d->view->currentProfileIndex());
        break;
    case ShelvesState:
        if (d->view && d->view->vodShelfCount() > 0) {
            d->setMode(Zu::MainMenuWindowView::NothingFocused);
            d->view->setCurrentVodShelf(0);
        }
        break;
    default: break;
    }
}

void OrvZuMainWindowModule::exitFromState(int state)
{
    if (state == ProfileSelectionState && d->view)
        d->view->setUserProfileWindowVisible(false);
}

void OrvZuMainWindowModule::onActivate()
{
    if (d->view)
        resizeToParent(d->view);
    // A menu without entries has nothing to focus: the first shelf takes it.
    const bool menuEmpty = !d->mainMenuModel || d->mainMenuModel->rowCount() == 0;
    int first = MenuState;
    if (d->forceToSelectProfile)
        first = ProfileSelectionState;
    else if (menuEmpty && d->view && d->view->vodShelfCount() > 0)
        first = ShelvesState;
    d->stateMachine.setCurrentState(first);
    d->refreshInformation();
    setCurrentIndexToCenterPromo();
    if (OrvUserProfileEngine *engine = userProfileEngine()) {
        connect(engine, &OrvUserProfileEngine::authorizationCompleted, this, &OrvZuMainWindowModule::onAuthorizationCompleted,
                Qt::UniqueConnection);
        connect(engine, &OrvUserProfileEngine::authorizationFailed, this, &OrvZuMainWindowModule::onAuthorizationFailed,
                Qt::UniqueConnection);
    }
    if (d->promoModel)
        d->promoModel->activate();
}

void OrvZuMainWindowModule::onDeactivate()
{
    d->stateMachine.setCurrentState(HiddenState);
    if (d->promoModel)
        d->promoModel->deactivate();
    if (OrvUserProfileEngine *engine = userProfileEngine()) {
        disconnect(engine, &OrvUserProfileEngine::authorizationCompleted, this, &OrvZuMainWindowModule::onAuthorizationCompleted);
        disconnect(engine, &OrvUserProfileEngine::authorizationFailed, this, &OrvZuMainWindowModule::onAuthorizationFailed);
    }
}

void OrvZuMainWindowModule::onSuspend()
{
    if (d->promoModel)
        d->promoModel->deactivate();
}

void OrvZuMainWindowModule::onResume()
{
    d->refreshInformation();
    // Suspension stopped the band's rotation; without this it stays still.
    if (d->promoModel)
        d->promoModel->activate();
}

void OrvZuMainWindowModule::setCurrentIndexToCenterPromo()
{
    Zu::MainMenuWindowView *widget = d->menuAndPromo();
    if (!widget || !d->promoModel)
        return;
    const QModelIndex index = d->promoModel->index(d->promoModel->rowCount() > 1 ? 1 : 0, 0);
    if (index.isValid())
        widget->setCurrentPromoIndex(index);
}

void OrvZuMainWindowModule::onAuthorizationCompleted()
{
    const bool wasForced = d->forceToSelectProfile;
    if (d->stateMachine.currentState() == ProfileActivationState) {
        d->forceToSelectProfile = false;
        if (d->view) {
            OrvUserProfile *current = currentUserProfile();
            d->view->setProfileName(current ? current->name() : QString());
        }
    }
    d->stateMachine.processKey(AuthorizationCompletedInput);
    if (wasForced)
        notifyInstructionCompleted(QLatin1String(ForceToSelectProfile), QStringLiteral("status=ok"));
}

void OrvZuMainWindowModule::onAuthorizationFailed()
{
    d->stateMachine.processKey(AuthorizationFailedInput);
}

bool OrvZuMainWindowModule::onInstructionReceived(const QString &instructions)
{
    if (QUrl(instructions).path() == QLatin1String(ForceToSelectProfile)) {
        d->forceToSelectProfile = true;
        d->stateMachine.setCurrentState(ProfileSelectionState);
    }
    return true;
}

QString OrvZuMainWindowModule::logoPath(OrvConfig *config) const
{
    const QString prefix = QLatin1String(MainMenu_IconPath);
    if (d->logoDownloader && d->logoDownloader->isLogoOnDisk())
        return d->logoDownloader->logoPath();
    if (!config || !config->value(QStringLiteral("UI"), QStringLiteral("enableLogoFIFA_WORLD_CUP"), false).toBool())
        return prefix + QLatin1String(DefaultLogo);
    const QString beginText =
        config->value(QStringLiteral("UI"), QStringLiteral("logoFIFA_WORLD_CUP_ShowIntervalBegin")).toString();
    const QString endText = config->value(QStringLiteral("UI"), QStringLiteral("logoFIFA_WORLD_CUP_ShowIntervalEnd")).toString();
    const QDate begin = QDate::fromString(beginText, QLatin1String(DateFormat));
    const QDate end = QDate::fromString(endText, QLatin1String(DateFormat));
    if (!begin.isValid() || !end.isValid()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui) << "OrvZuMainWindowModule:"
                                                  << "invalid date for show FIFA logo:" << beginText << endText;
        return prefix + QLatin1String(DefaultLogo);
    }
    const QDate today = orv_currentDate();
    if (today < begin || today > end)
        return prefix + QLatin1String(DefaultLogo);
    const QString seasonal = prefix + QLatin1String(SeasonalLogo);
    if (!QFile::exists(seasonal)) {
        OrvLogMessage(OrvLog::Error, OrvLog::Gui) << "OrvZuMainWindowModule:"
                                                  << "FIFA logo is missed:" << seasonal;
        return prefix + QLatin1String(DefaultLogo);
    }
    return seasonal;
}

void OrvZuMainWindowModule::updateLogo()
{
    d->setLogo(OrvConfig::instance());
}

void OrvZuMainWindowModule::onReadConfig(OrvConfig *config)
{
    if (d->mainMenuModel) {
        d->mainMenuModel->load(config);
        if (Zu::MainMenuWindowView *widget = d->menuAndPromo())
            widget->setCurrentIndexToMainMenu(d->mainMenuModel->index(d->mainMenuModel->defaultMenuItem(), 0));
    }
    d->setLogo(config);
}

void OrvZuMainWindowModule::updateTranslatedText()
{
    d->setLogo(OrvConfig::instance());
    if (d->view)
        d->view->updateShelfNames();
}

QList<QPair<int, QString>> OrvZuMainWindowModule::tooltip() const
{
    if (d->stateMachine.currentState() == MenuState)
        return {qMakePair(int(Qt::Key_Return), tr("TOOLTIP_OK")), qMakePair(int(Qt::Key_Up), tr("TOOLTIP_PROFILE")),
                qMakePair(int(Qt::Key_Down), tr("TOOLTIP_RECOMENDATION"))};
    return {qMakePair(int(Orv::Key_Back), tr("TOOLTIP_BACK")), qMakePair(int(Qt::Key_Return), tr("TOOLTIP_OK"))};
}

#include "moc_orvzumainwindowmodule.cpp"
