#include "services/media/orvzumediabrowsermodule.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "services/media/orvzufilebrowser.h"
#include "services/media/orvzumediabrowsermodule_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPixmap>

namespace {

struct MediaBrowserTransition
{
    int from;
    int key;
    int to;
};

// Keys of the screens; the actions (3 to 7) return where they came from.
const MediaBrowserTransition s_mediaBrowserTransitions[] = {
    {OrvZuMediaBrowserModule::FileListState, Qt::Key_Return, OrvZuMediaBrowserModule::OpenFileState},
    {OrvZuMediaBrowserModule::FileListState, Qt::Key_Home, OrvZuMediaBrowserModule::ExitState},
    {OrvZuMediaBrowserModule::FileListState, Orv::Key_Back, OrvZuMediaBrowserModule::ExitState},
    {OrvZuMediaBrowserModule::FileListState, Orv::Key_Toggle, OrvZuMediaBrowserModule::ExitState},
    {OrvZuMediaBrowserModule::ImageViewerState, Qt::Key_Return, OrvZuMediaBrowserModule::ZoomState},
    {OrvZuMediaBrowserModule::ImageViewerState, Qt::Key_Down, OrvZuMediaBrowserModule::ImageBarState},
    {OrvZuMediaBrowserModule::ImageViewerState, Qt::Key_Left, OrvZuMediaBrowserModule::PreviousImageState},
    {OrvZuMediaBrowserModule::ImageViewerState, Qt::Key_Right, OrvZuMediaBrowserModule::NextImageState},
    {OrvZuMediaBrowserModule::ImageViewerState, Qt::Key_Home, OrvZuMediaBrowserModule::FileListState},
    {OrvZuMediaBrowserModule::ImageViewerState, Orv::Key_Back, OrvZuMediaBrowserModule::FileListState},
    {OrvZuMediaBrowserModule::ImageViewerState, Orv::Key_Toggle, OrvZuMediaBrowserModule::ExitState},
    {OrvZuMediaBrowserModule::ImageBarState, Qt::Key_Return, OrvZuMediaBrowserModule::OpenImageState},
    {OrvZuMediaBrowserModule::ImageBarState, Qt::Key_Up, OrvZuMediaBrowserModule::ImageViewerState},
    {OrvZuMediaBrowserModule::ImageBarState, Qt::Key_Home, OrvZuMediaBrowserModule::ImageViewerState},
    {OrvZuMediaBrowserModule::ImageBarState, Orv::Key_Back, OrvZuMediaBrowserModule::ImageViewerState},
    {OrvZuMediaBrowserModule::ImageBarState, Orv::Key_Toggle, OrvZuMediaBrowserModule::ExitState},
};

const int s_mediaBrowserActionStates[] = {OrvZuMediaBrowserModule::OpenFileState, OrvZuMediaBrowserModule::OpenImageState,
                                          OrvZuMediaBrowserModule::NextImageState,
                                          OrvZuMediaBrowserModule::PreviousImageState, OrvZuMediaBrowserModule::ZoomState};

// The viewer reads local pictures through the file prefix; addresses of
// servers pass as they are.
QString mediaBrowserImageAddress(const QString &path)
{
    if (path.isEmpty() || OrvImagePath::isImageFromInternet(path) || OrvImagePath::isImageFromFile(path))
        return path;
    return QDir::isAbsolutePath(path) ? OrvImagePath::addFilePrefix(path) : path;
}

} // namespace

OrvZuMediaBrowserModulePrivate::~OrvZuMediaBrowserModulePrivate() = default;

void OrvZuMediaBrowserModulePrivate::openFile()
{ }

void OrvZuMediaBrowserModulePrivate::init(OrvZuMediaBrowserModule *module)
{
    q_ptr = module;
    for (const MediaBrowserTransition &t : s_mediaBrowserTransitions)
        stateMachine.addTransition(t.from, t.key, t.to);
    for (int action : s_mediaBrowserActionStates)
        stateMachine.addTransitionToPreviousState(action);
    QObject::connect(&stateMachine, &OrvStateMachine::stateChanged, module, &OrvZuMediaBrowserModule::switchToState);
    imageLoadTimer.setSingleShot(true);
    imageLoadTimer.setInterval(ImageLoadDelay);
    QObject::connect(&imageLoadTimer, &QTimer::timeout, module, &OrvZuMediaBrowserModule::openImage);
    module->setAppearanceAnimationEnabled(true);
}

void OrvZuMediaBrowserModulePrivate::openNextPrevImage(bool next)
{
    if (!browser)
        return;
    const QModelIndex current = browser->currentImageListIndex();
    const QModelIndex target = cyclicNextPrevIndex(current, next);
    if (!target.isValid() || target == current)
        return;
    browser->setImageName(target.data(34).toString());
    browser->setCurrentImageListIndex(target);
    imageLoadTimer.start(qMax(0, int(ImageLoadDelay * timerScale)));
}

OrvZuMediaBrowserModule::OrvZuMediaBrowserModule(QObject *parent)
    : OrvZuMediaBrowserModule(*new OrvZuMediaBrowserModulePrivate, parent)
{ }

OrvZuMediaBrowserModule::OrvZuMediaBrowserModule(OrvZuMediaBrowserModulePrivate &dd, QObject *parent)
    : OrvApplicationModule(parent)
    , d_ptr(&dd)
{
    d_ptr->init(this);
}

OrvZuMediaBrowserModule::~OrvZuMediaBrowserModule() = default;

QList<QPair<int, QString>> OrvZuMediaBrowserModule::tooltip() const
{
    Q_D(const OrvZuMediaBrowserModule);
    if (d->stateMachine.currentState() != ImageViewerState)
        return OrvApplicationModule::tooltip();
    return {
        {Orv::Key_Back, QCoreApplication::translate("QObject", "TOOLTIP_BACK")},
        {Qt::Key_Return, QCoreApplication::translate("OrvZuMediaBrowserModule", "TOOLTIP_ENLARGE_REDUCE")},
        {Qt::Key_Down, QCoreApplication::translate("OrvZuMediaBrowserModule", "TOOLTIP_IMAGE_BAR")},
    };
}

OrvZuFileBrowser *OrvZuMediaBrowserModule::browser() const
{
    Q_D(const OrvZuMediaBrowserModule);
    return d->browser;
}

OrvStateMachine *OrvZuMediaBrowserModule::stateMachine() const
{
    return &d_ptr->stateMachine;
}

void OrvZuMediaBrowserModule::setTimerScaleForTesting(double scale)
{
    Q_D(OrvZuMediaBrowserModule);
    d->timerScale = scale;
}

bool OrvZuMediaBrowserModule::isImageLoadPending() const
{
    Q_D(const OrvZuMediaBrowserModule);
    return d->imageLoadTimer.isActive();
}

void OrvZuMediaBrowserModule::openImage()
{
    Q_D(OrvZuMediaBrowserModule);
    if (!d->browser)
        return;
    d->imageLoadTimer.stop();
    d->browser->setImageUrl(mediaBrowserImageAddress(d->browser->currentImageListIndex().data(34).toString()));
}

void OrvZuMediaBrowserModule::switchToState(int state)
{
    Q_D(OrvZuMediaBrowserModule);
    switch (state) {
    case FileListState:
    case ImageViewerState:
    case ImageBarState:
        if (d->browser)
            d->browser->setMode(OrvZuFileBrowser::Mode(state));
        break;
    case OpenFileState: d->openFile(); break;
    case OpenImageState: openImage(); break;
    case NextImageState: d->openNextPrevImage(true); break;
    case PreviousImageState: d->openNextPrevImage(false); break;
    case ZoomState:
        if (d->browser)
            d->browser->zoomInImage();
        break;
    case ExitState: emitExit(); break;
    default: break;
    }
}

void OrvZuMediaBrowserModule::onInitView(QWidget *parent)
{
    Q_D(OrvZuMediaBrowserModule);
    d->browser = new OrvZuFileBrowser(parent);
    d->browser->installEventFilter(&d->stateMachine);
    setView(d->browser);
    d->browser->setArrowIcon(QPixmap(QStringLiteral(":/style/pix/tips/ArrowTip_Left.png")));
    d->browser->setImageBackground(QPixmap(QStringLiteral(":/style/pix/files/ugc_back.png")));
}

void OrvZuMediaBrowserModule::onActivate()
{
    Q_D(OrvZuMediaBrowserModule);
    d->stateMachine.setCurrentState(FileListState);
}

void OrvZuMediaBrowserModule::onDeactivate()
{
    Q_D(OrvZuMediaBrowserModule);
    d->imageLoadTimer.stop();
    d->stateMachine.setCurrentState(InactiveState);
}

#include "moc_orvzumediabrowsermodule.cpp"
