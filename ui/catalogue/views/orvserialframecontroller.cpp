#include "catalogue/views/orvserialframecontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/linktoaction.h"
#include "catalogue/views/serialmodelfactory.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvvodlistmodel.h"
#include "models/orvvodmodelsource.h"
#include "platform/typed/sdpseason.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QKeyEvent>

namespace {

// Levels, the states of the level machine.
enum SerialLevel {
    SerialsLevel = 0,
    SeasonsLevel = 1,
    EpisodesLevel = 2
};

// Inputs of the level machine besides the keys.
enum SerialInput {
    OpenSerialInput = 0,
    OpenSeasonInput = 1,
    BackToSerialsInput = 2
};

enum SerialOutput {
    OpenSerialOutput = 0,
    OpenSeasonOutput = 1,
    BackToSerialsOutput = 2,
    BackToSeasonsOutput = 3
};

enum SerialRole {
    SerialNameRole = 0,
    SerialIdRole = 32,
    SerialHasChildrenRole = 45,
    SerialRecordRole = 81,
    SerialBannerRole = 89,
    SerialSubHeaderRole = 96,
    SerialBannerLinkRole = 590
};

const int SerialSeasonsFilterType = 3;
const int SerialEpisodesFilterType = 4;

bool isSerialBackKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Home || key == Orv::Key_Back;
}

// The first row whose id reads as the text; ids come as numbers or texts.
QModelIndex serialRowWithId(const OrvVodListModel *model, const QString &id)
{
    if (!model || id.isEmpty())
        return QModelIndex();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex candidate = model->index(row, 0);
        if (candidate.data(SerialIdRole).toString() == id)
            return candidate;
    }
    return QModelIndex();
}

} // namespace

class OrvSerialFrameControllerPrivate
{
public:
    explicit OrvSerialFrameControllerPrivate(OrvSerialFrameController *owner);

    OrvVodListModel *createModel() const;
    void createSerialModel();
    void createEpisodeModel();
    void initStateMachine();
    void initStates();

    OrvZuContentFrame *effectiveSerialFrame() const { return searchEnabled ? searchFrame.data() : serialFrame.data(); }
    QList<OrvZuContentFrame *> frames() const;
    void replaceFrame(QPointer<OrvZuContentFrame> *slot, OrvZuContentFrame *frame);
    bool isFilteredObject(QObject *watched) const;

    int level() const { return machine.currentState(); }
    QString levelName() const;
    int inputForController(int level, int key) const;
    Sdp::Season currentSeason() const;

    void saveHeader();
    void restoreHeader();
    void updateHeaderForState(int state);
    void appendCurrentItemToPath(OrvZuContentFrame *frame);
    void removeLastItemFromPath();
    void updateContentPathInHeader();

    void activateFrame(OrvZuContentFrame *frame);
    void resetToSerialLevel();
    void openSelectedSerial();
    void openSelectedSeason();
    void backToSerials();
    void backToSeasons();
    void enterLevel(int level);
    // The season's serial, then the season, opened from the serials level;
    // the season's row, or invalid when either is not listed.
    QModelIndex openSerialAndSeason(const Sdp::Season &season);
    void reloadSerials();

    OrvSerialFrameController *controller;
    OrvMealyMachine machine;
    OrvVodListModel *serialsModel = nullptr;
    OrvVodListModel *episodesModel = nullptr;
    QPointer<OrvZuContentFrame> serialFrame;
    QPointer<OrvZuContentFrame> seasonFrame;
    QPointer<OrvZuContentFrame> episodeFrame;
    QPointer<OrvZuContentFrame> searchFrame;
    QPointer<OrvZuContentFrame> lastActiveFrame;
    QPointer<OrvZuHeaderWidget> header;
    QStringList path;
    bool seasonLevelAsTop = false;
    bool active = false;
    bool searchEnabled = false;
    int serialFilterType = 1;
    int savedSubHeaderMode = OrvZuHeaderWidget::CounterSubHeader;
    int savedSubHeaderRole = SerialSubHeaderRole;
};

OrvSerialFrameControllerPrivate::OrvSerialFrameControllerPrivate(OrvSerialFrameController *owner)
    : controller(owner)
{ }

OrvVodListModel *OrvSerialFrameControllerPrivate::createModel() const
{
    if (Zu::SerialModelFactory *factory = Zu::SerialModelFactory::instance())
        return factory->createModel(controller);
    return new OrvVodListModel(controller);
}

void OrvSerialFrameControllerPrivate::createSerialModel()
{
    serialsModel = createModel();
    serialsModel->setManualReload(true);
    serialsModel->setFilterType(serialFilterType);
    serialsModel->setCategory(QStringLiteral("ORV_SERIAL_CATEGORY_ID"));
    serialsModel->setCategoryByExternalId(QStringLiteral("SERIALS"));
}

void OrvSerialFrameControllerPrivate::createEpisodeModel()
{
    episodesModel = createModel();
    episodesModel->setFilterType(SerialEpisodesFilterType);
    episodesModel->setScreenshotPath(moviePromoImagePrefix());
}

void OrvSerialFrameControllerPrivate::initStateMachine()
{
    machine.setCurrentState(SerialsLevel);
    initStates();
    QObject::connect(&machine, &OrvMealyMachine::output, controller, &OrvSerialFrameController::processControllerOutput);
    QObject::connect(&machine, &OrvMealyMachine::stateEntered, controller,
                     &OrvSerialFrameController::processControllerStateEntered);
}

void OrvSerialFrameControllerPrivate::initStates()
{
    machine.addTransition(SerialsLevel, OpenSerialInput, SeasonsLevel, OpenSerialOutput);
    machine.addTransition(SeasonsLevel, OpenSeasonInput, EpisodesLevel, OpenSeasonOutput);
    machine.addTransition(SeasonsLevel, BackToSerialsInput, SerialsLevel, BackToSerialsOutput);
    machine.addTransition(EpisodesLevel, keys(Qt::Key_Left, Qt::Key_Home, Orv::Key_Back), SeasonsLevel,
                          BackToSeasonsOutput);
}

QList<OrvZuContentFrame *> OrvSerialFrameControllerPrivate::frames() const
{
    QList<OrvZuContentFrame *> list;
    for (OrvZuContentFrame *frame : {serialFrame.data(), seasonFrame.data(), episodeFrame.data(), searchFrame.data()}) {
        if (frame && !list.contains(frame))
            list << frame;
    }
    return list;
}

void OrvSerialFrameControllerPrivate::replaceFrame(QPointer<OrvZuContentFrame> *slot, OrvZuContentFrame *frame)
{
    OrvZuContentFrame *old = slot->data();
    if (old == frame)
        return;
    *slot = frame;
    // The frame's list holds the focus, so its keys are watched as well.
    if (old && !frames().contains(old)) {
        old->removeEventFilter(controller);
        if (old->listView())
            old->listView()->removeEventFilter(controller);
    }
    if (frame) {
        frame->installEventFilter(controller);
        if (frame->listView())
            frame->listView()->installEventFilter(controller);
    }
}

bool OrvSerialFrameControllerPrivate::isFilteredObject(QObject *watched) const
{
    for (OrvZuContentFrame *frame : frames()) {
        if (watched == frame || watched == frame->listView())
            return true;
    }
    return false;
}

QString OrvSerialFrameControllerPrivate::levelName() const
{
    switch (level()) {
    case SeasonsLevel: return OrvSerialFrameController::tr("SEASONS");
    case EpisodesLevel: return OrvSerialFrameController::tr("EPISODES");
    default: return QString();
    }
}

int OrvSerialFrameControllerPrivate::inputForController(int currentLevel, int key) const
{
    if (currentLevel != SeasonsLevel)
        return key;
    if (isSerialBackKey(key))
        return seasonLevelAsTop ? key : BackToSerialsInput;
    if (key == Qt::Key_Return)
        return currentSeason().isExpectedSoon() ? key : OpenSeasonInput;
    return key;
}

Sdp::Season OrvSerialFrameControllerPrivate::currentSeason() const
{
    if (!seasonFrame)
        return Sdp::Season();
    return Sdp::Season(seasonFrame->currentIndex().data(SerialRecordRole).value<OrvDataStorageItem>());
}

void OrvSerialFrameControllerPrivate::saveHeader()
{
    if (!header)
        return;
    savedSubHeaderMode = header->subHeaderTextMode();
    savedSubHeaderRole = header->subHeaderTextRole();
}

void OrvSerialFrameControllerPrivate::restoreHeader()
{
    if (!header)
        return;
    header->setSubHeaderTextRole(savedSubHeaderRole);
    header->setSubHeaderTextMode(OrvZuHeaderWidget::SubHeaderMode(savedSubHeaderMode));
}

void OrvSerialFrameControllerPrivate::updateHeaderForState(int state)
{
    if (!header)
        return;
    const int topLevel = seasonLevelAsTop ? SeasonsLevel : SerialsLevel;
    if (state == topLevel) {
        header->setSubHeaderTextRole(SerialSubHeaderRole);
        header->setSubHeaderTextMode(OrvZuHeaderWidget::RoleSubHeader);
        if (OrvZuContentFrame *frame = effectiveSerialFrame())
            header->setCurrentIndex(frame->currentIndex());
    } else {
        header->setSubHeaderTextRole(-1);
        header->setSubHeaderTextMode(OrvZuHeaderWidget::NoSubHeader);
    }
}

void OrvSerialFrameControllerPrivate::appendCurrentItemToPath(OrvZuContentFrame *frame)
{
    path << (frame ? frame->currentIndex().data(SerialNameRole).toString() : QString());
    updateContentPathInHeader();
}

void OrvSerialFrameControllerPrivate::removeLastItemFromPath()
{
    if (!path.isEmpty())
        path.removeLast();
    updateContentPathInHeader();
}

void OrvSerialFrameControllerPrivate::updateContentPathInHeader()
{
    if (header)
        header->setSubheaderPrefix(path.join(QStringLiteral(" / ")));
}

void OrvSerialFrameControllerPrivate::activateFrame(OrvZuContentFrame *frame)
{
    lastActiveFrame = frame;
    Q_EMIT controller->activateFrame(frame);
}

void OrvSerialFrameControllerPrivate::reloadSerials()
{
    serialsModel->setFilterType(serialFilterType);
    serialsModel->updateData();
}

void OrvSerialFrameControllerPrivate::resetToSerialLevel()
{
    reloadSerials();
    activateFrame(effectiveSerialFrame());
    path.clear();
    updateContentPathInHeader();
}

void OrvSerialFrameControllerPrivate::openSelectedSerial()
{
    OrvZuContentFrame *frame = effectiveSerialFrame();
    const QModelIndex serial = frame ? frame->currentIndex() : QModelIndex();
    // Read before the reload turns the rows into seasons.
    const QString serialId = serial.data(SerialIdRole).toString();
    if (header)
        header->setSubHeaderTextMode(OrvZuHeaderWidget::NoSubHeader);
    appendCurrentItemToPath(frame);
    serialsModel->setParentContentId(serialId);
    serialsModel->setFilterType(SerialSeasonsFilterType);
    serialsModel->updateData();
    activateFrame(seasonFrame);
}

void OrvSerialFrameControllerPrivate::openSelectedSeason()
{
    const QModelIndex season = seasonFrame ? seasonFrame->currentIndex() : QModelIndex();
    appendCurrentItemToPath(seasonFrame);
    episodesModel->setParentContentId(season.data(SerialIdRole).toString());
    activateFrame(episodeFrame);
    if (episodeFrame)
        episodeFrame->setCurrentIndexToFirst();
}

void OrvSerialFrameControllerPrivate::backToSerials()
{
    const QString openedSerial = serialsModel->parentContentId();
    OrvZuContentFrame *frame = effectiveSerialFrame();
    if (frame)
        frame->setAutoCorrectionCurrentEnabled(false);
    reloadSerials();
    if (frame) {
        frame->setAutoCorrectionCurrentEnabled(true);
        frame->setCurrentIndex(serialRowWithId(serialsModel, openedSerial));
        frame->selectCurrentIndex();
    }
    activateFrame(frame);
    removeLastItemFromPath();
}

void OrvSerialFrameControllerPrivate::backToSeasons()
{
    activateFrame(seasonFrame);
    removeLastItemFromPath();
}

QModelIndex OrvSerialFrameControllerPrivate::openSerialAndSeason(const Sdp::Season &season)
{
    OrvZuContentFrame *frame = effectiveSerialFrame();
    const QModelIndex serial = serialRowWithId(serialsModel, QString::number(season.serialId()));
    if (!serial.isValid() || !frame || !seasonFrame) {
        OrvLogMessage(OrvLog::Warning) << "serials: serial" << season.serialId() << "of season" << season.id()
                                       << "not listed";
        enterLevel(SerialsLevel);
        return QModelIndex();
    }
    frame->setCurrentIndex(serial);
    openSelectedSerial();
    const QModelIndex seasonRow = serialRowWithId(serialsModel, QString::number(season.id()));
    if (!seasonRow.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "serials: season" << season.id() << "not listed";
        enterLevel(SeasonsLevel);
        return QModelIndex();
    }
    seasonFrame->setCurrentIndex(seasonRow);
    openSelectedSeason();
    return seasonRow;
}

void OrvSerialFrameControllerPrivate::enterLevel(int next)
{
    // Already there: the header and the signal as on entering it.
    if (level() == next)
        controller->processControllerStateEntered(next);
    else
        machine.setCurrentState(next);
}

OrvSerialFrameController::OrvSerialFrameController(QObject *parent)
    : QObject(parent), d(new OrvSerialFrameControllerPrivate(this))
{
    d->createSerialModel();
    d->createEpisodeModel();
    d->initStateMachine();
}

OrvSerialFrameController::~OrvSerialFrameController()
{
    // The machine goes before the models and this object's signals.
    d->machine.disconnect(this);
    for (OrvZuContentFrame *frame : d->frames()) {
        frame->removeEventFilter(this);
        if (frame->listView())
            frame->listView()->removeEventFilter(this);
    }
}

OrvVodListModel *OrvSerialFrameController::serialModel() const
{
    return d->serialsModel;
}

OrvVodListModel *OrvSerialFrameController::episodeModel() const
{
    return d->episodesModel;
}

OrvZuContentFrame *OrvSerialFrameController::lastActiveFrame() const
{
    return d->lastActiveFrame.data();
}

void OrvSerialFrameController::setHeaderWidget(OrvZuHeaderWidget *header)
{
    d->header = header;
}

void OrvSerialFrameController::enableBannerInSerials()
{
    Zu::SerialModelFactory *factory = Zu::SerialModelFactory::instance();
    if (!factory) {
        OrvLogMessage(OrvLog::Warning) << "serials: no catalogue models installed, no banner row";
        return;
    }
    factory->enableBanners(d->serialsModel);
}

void OrvSerialFrameController::setSerialFilterType(int type)
{
    d->serialFilterType = type;
    d->serialsModel->setFilterType(type);
}

void OrvSerialFrameController::setSearchEnabled(bool enabled)
{
    d->searchEnabled = enabled;
}

void OrvSerialFrameController::setSeasonLevelAsTopEnabled(bool enabled)
{
    d->seasonLevelAsTop = enabled;
    d->machine.setCurrentState(enabled ? SeasonsLevel : SerialsLevel);
}

void OrvSerialFrameController::setSerialFrame(OrvZuContentFrame *frame)
{
    d->replaceFrame(&d->serialFrame, frame);
}

void OrvSerialFrameController::setSeasonFrame(OrvZuContentFrame *frame)
{
    d->replaceFrame(&d->seasonFrame, frame);
}

void OrvSerialFrameController::setEpisodeFrame(OrvZuContentFrame *frame)
{
    d->replaceFrame(&d->episodeFrame, frame);
}

void OrvSerialFrameController::setSearchFrame(OrvZuContentFrame *frame)
{
    d->replaceFrame(&d->searchFrame, frame);
}

void OrvSerialFrameController::setSerialSeasonFrame(OrvZuContentFrame *frame)
{
    setSerialFrame(frame);
    setSeasonFrame(frame);
}

QString OrvSerialFrameController::header() const
{
    return d->levelName();
}

void OrvSerialFrameController::activate()
{
    d->saveHeader();
    d->serialsModel->activate();
    d->active = true;
}

void OrvSerialFrameController::deactivate()
{
    d->serialsModel->deactivate();
    d->restoreHeader();
    if (d->header)
        d->header->setSubheaderPrefix(QString());
    d->active = false;
}

void OrvSerialFrameController::setActive(bool active)
{
    if (active == d->active)
        return;
    if (active)
        resetToSerialLevelAndActivate();
    else
        deactivate();
}

void OrvSerialFrameController::resetToSerialLevelAndActivate()
{
    if (d->level() != SerialsLevel) {
        d->resetToSerialLevel();
        d->machine.setCurrentState(SerialsLevel);
    }
    activate();
}

QModelIndex OrvSerialFrameController::openSerial(OrvId serialId)
{
    d->resetToSerialLevel();
    OrvZuContentFrame *frame = d->effectiveSerialFrame();
    const QModelIndex serial = serialRowWithId(d->serialsModel, serialId.toString());
    if (!serial.isValid() || !frame) {
        OrvLogMessage(OrvLog::Warning) << "serials: serial" << serialId.toString() << "not listed";
        d->enterLevel(SerialsLevel);
        return QModelIndex();
    }
    frame->setCurrentIndex(serial);
    d->openSelectedSerial();
    d->enterLevel(SeasonsLevel);
    return serial;
}

QModelIndex OrvSerialFrameController::openSeason(const Sdp::Season &season)
{
    d->resetToSerialLevel();
    const QModelIndex seasonRow = d->openSerialAndSeason(season);
    if (seasonRow.isValid())
        d->enterLevel(EpisodesLevel);
    return seasonRow;
}

QModelIndex OrvSerialFrameController::openEpisode(OrvId episodeId)
{
    OrvVodModelSource *source = OrvVodModelSource::instance();
    const OrvDataStorageItem episode = source ? source->movie(episodeId) : OrvDataStorageItem();
    const Sdp::Season season(source && !episode.isEmpty() ? source->seasonForMovie(episode) : OrvDataStorageItem());
    const int serialId = season.serialId();
    // Looked up first: an unknown episode leaves the browser as it is.
    if (!season.isValid() || serialId == -1) {
        OrvLogMessage(OrvLog::Warning) << "serials: no season or serial for episode" << episodeId.toString();
        return QModelIndex();
    }
    d->resetToSerialLevel();
    QList<int> ids = d->serialsModel->contentIds();
    if (!ids.contains(serialId)) {
        ids << serialId;
        d->serialsModel->setContentIds(ids);
        d->serialsModel->updateData();
    }
    if (!d->openSerialAndSeason(season).isValid() || !d->episodeFrame)
        return QModelIndex();
    const QModelIndex episodeRow = serialRowWithId(d->episodesModel, episode.valueAsString("id"));
    if (episodeRow.isValid())
        d->episodeFrame->setCurrentIndex(episodeRow);
    else
        OrvLogMessage(OrvLog::Warning) << "serials: episode" << episodeId.toString() << "not listed";
    d->enterLevel(EpisodesLevel);
    return episodeRow;
}

void OrvSerialFrameController::setSerialIds(const QList<int> &ids)
{
    if (ids == d->serialsModel->contentIds())
        return;
    d->serialsModel->setContentIds(ids);
    d->serialsModel->updateData();
}

void OrvSerialFrameController::setSerialIdsAndCorrentPersistentIndexes(const QList<int> &ids)
{
    if (ids == d->serialsModel->contentIds())
        return;
    d->serialsModel->setContentIds(ids);
    d->serialsModel->requeryDataAndCorrectPersistentIndexes();
}

void OrvSerialFrameController::clearSerialIds()
{
    if (d->serialsModel->contentIds().isEmpty())
        return;
    d->serialsModel->setContentIds(QList<int>());
    d->serialsModel->updateData();
}

bool OrvSerialFrameController::onKeyPress(int key)
{
    if (key != Qt::Key_Return)
        return false;
    OrvZuContentFrame *frame = d->effectiveSerialFrame();
    const QModelIndex current = frame ? frame->currentIndex() : QModelIndex();
    if (current.data(SerialBannerRole).toBool()) {
        const QString link = current.data(SerialBannerLinkRole).toString();
        if (!Zu::isLinkToAction(link)) {
            OrvLogMessage(OrvLog::Warning) << "serials: banner link refused, not a content link";
            return true;
        }
        Zu::ApplicationContext *context = appContext();
        Zu::ApplicationControllerInterface *shell = context ? context->appController() : nullptr;
        if (shell)
            shell->requestAction(link);
        return true;
    }
    if (current.data(SerialHasChildrenRole).toBool())
        return d->machine.processKey(OpenSerialInput);
    return false;
}

bool OrvSerialFrameController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !d->isFilteredObject(watched))
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (onKeyPress(key))
        return true;
    return d->machine.processKey(d->inputForController(d->level(), key));
}

void OrvSerialFrameController::processControllerOutput(int output)
{
    OrvLogMessage(OrvLog::Debug) << "void OrvSerialFrameController::processControllerOutput(int)" << output;
    switch (output) {
    case OpenSerialOutput: d->openSelectedSerial(); break;
    case OpenSeasonOutput: d->openSelectedSeason(); break;
    case BackToSerialsOutput: d->backToSerials(); break;
    case BackToSeasonsOutput: d->backToSeasons(); break;
    default: break;
    }
}

void OrvSerialFrameController::processControllerStateEntered(int state)
{
    d->updateHeaderForState(state);
    Q_EMIT levelChanged();
}

#include "moc_orvserialframecontroller.cpp"
