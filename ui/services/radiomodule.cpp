#include "services/radiomodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/menulayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "livetv/orvradiomodule.h"
#include "models/orvradiogenresmodel.h"
#include "models/orvradiomodel.h"
#include "playback/orvzuplayerfacade.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char s_radioTag[] = "RADIO_STATION_MODULE:";
const int s_radioEnterInput = 0;
const int s_radioStationListInput = 1;
const int s_radioPlayOutput = 0;
const int s_radioExitOutput = 1;

} // namespace

class RadioModulePrivate
{
public:
    explicit RadioModulePrivate(RadioModule *module) : q(module) { }

    // The station that plays now, else the first one.
    void updateCurrentChannelIndex()
    {
        if (!window || !stations || stations->rowCount() == 0)
            return;
        Zu::ApplicationContext *context = appContext();
        OrvZuPlayerFacade *facade = context ? context->playerFacade() : nullptr;
        QModelIndex current = stations->index(0, 0);
        const int playing = facade ? facade->playingId() : -1;
        for (int row = 0; playing != -1 && row < stations->rowCount(); ++row) {
            const QModelIndex candidate = stations->index(row, 0);
            bool numeric = false;
            if (candidate.data(OrvRadioModel::RadioPointRole_Id).toInt(&numeric) == playing && numeric) {
                current = candidate;
                break;
            }
        }
        window->setCurrentContentIndex(current);
    }

    void playCurrentRow()
    {
        const QModelIndex index = window->currentContentIndex(0);
        const OrvDataStorageItem station = stations->itemFromIndex(index);
        if (station.isEmpty()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
                << s_radioTag << "couldn't play station: no item for index" << index.row();
            return;
        }
        q->playRadioChannel(station);
    }

    RadioModule *q;
    OrvZuCategorizedContentWindow *window = nullptr;
    OrvRadioModel *stations = nullptr;
    OrvRadioGenresModel *genres = nullptr;
};

RadioModule::RadioModule(QObject *parent) : OrvApplicationModule(parent), d(new RadioModulePrivate(this))
{
    setLogTag(s_radioTag);
    setAppearanceAnimationEnabled(true);
    Zu::RadioModuleAccess::setInstance(this);
}

RadioModule::~RadioModule()
{
    if (Zu::RadioModuleAccess::instance() == this)
        Zu::RadioModuleAccess::setInstance(nullptr);
}

OrvZuCategorizedContentWindow *RadioModule::window() const
{
    return d->window;
}

OrvRadioModel *RadioModule::stationModel() const
{
    return d->stations;
}

OrvRadioGenresModel *RadioModule::genreModel() const
{
    return d->genres;
}

QString RadioModule::playbackInstruction(const OrvDataStorageItem &station)
{
    // Encoded, so a "&" or "=" in a name or address stays in its own value;
    // the playback screen decodes them once.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"),
                       QString::fromLatin1(QUrl::toPercentEncoding(OrvRadioModule::channelName(station).toString())));
    query.addQueryItem(QStringLiteral("logo"),
                       QString::fromLatin1(QUrl::toPercentEncoding(OrvRadioModule::channelLogo(station).toString())));
    return QStringLiteral("radio?") + query.query(QUrl::FullyEncoded);
}

void RadioModule::playRadioChannel(const OrvDataStorageItem &station)
{
    const QString id = OrvRadioModule::channelId(station).toString();
    const QString name = OrvRadioModule::channelName(station).toString();
    OrvLogMessage(OrvLog::Info, OrvLog::Gui)
        << s_radioTag << OrvRadioModule::channelUrl(station).toString() << "id:" << id << "name:" << name;
    Zu::ApplicationContext *context = appContext();
    OrvZuPlayerFacade *facade = context ? context->playerFacade() : nullptr;
    if (!facade || !facade->playRadio(station)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_radioTag << "couldn't play radio channel";
        return;
    }
    if (Zu::ApplicationControllerInterface *controller = context->appController())
        controller->switchToModule(QStringLiteral("VideoPlayback"), playbackInstruction(station));
}

void RadioModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuCategorizedContentWindow(parent);
    d->window->setRightKeyAvailable(false);
    d->window->setView(0, createContentListFrame(d->window, initRadioPointRender, QStringLiteral("RadioPointRender")));
    d->window->setActiveViewIndex(0);
    d->genres = new OrvRadioGenresModel(this);
    d->stations = new OrvRadioModel(this);
    // Both read what the radio module already holds; later loads reach
    // them by themselves.
    d->genres->onDataChanged();
    d->stations->onDataChanged();
    d->window->setCategoryModel(d->genres);
    d->window->setContentModel(0, d->stations);
    setView(d->window);
    enableController();
}

void RadioModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(InactiveState);
    machine->addTransition(InactiveState, s_radioEnterInput, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(CategoryState, Qt::Key_Right, StationState, OrvMealyMachine::NoOutput);
    machine->addTransition(CategoryState, s_radioStationListInput, StationState, OrvMealyMachine::NoOutput);
    machine->addTransition(CategoryState, Qt::Key_Home, InactiveState, s_radioExitOutput);
    machine->addTransition(CategoryState, Orv::Key_Back, InactiveState, s_radioExitOutput);
    machine->addTransition(StationState, Qt::Key_Left, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(StationState, Qt::Key_Home, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(StationState, Orv::Key_Back, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(StationState, Qt::Key_Return, StationState, s_radioPlayOutput);
}

void RadioModule::processControllerState(int state)
{
    if (d->window && (state == CategoryState || state == StationState))
        d->window->setState(state);
}

void RadioModule::processControllerOutput(int output)
{
    if (output == s_radioPlayOutput)
        d->playCurrentRow();
    else if (output == s_radioExitOutput)
        emitExit();
}

void RadioModule::onActivate()
{
    // The screen is made at start, before the interface language may be
    // known: its texts are taken in the language of each entry.
    d->window->setCategoryHeader(tr("RADIO_MODULE"), tr("RADIO_GENRES"));
    d->genres->onDataChanged();
    d->window->enableArrowHints();
    controller()->setCurrentState(InactiveState);
    d->updateCurrentChannelIndex();
    controller()->processKey(s_radioEnterInput);
}

void RadioModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
}

bool RadioModule::onInstructionReceived(const QString &instructions)
{
    if (instructions != QLatin1String("openRadioStationList"))
        return false;
    controller()->setCurrentState(CategoryState);
    controller()->processKey(s_radioStationListInput);
    return true;
}

#include "moc_radiomodule.cpp"
