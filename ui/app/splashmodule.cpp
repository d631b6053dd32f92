#include "app/splashmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/orvzuappconfig.h"
#include "app/imagewidget.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/imagelistener.h"
#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace {
const int Key_Back = 0x0101000C;
const QString s_mainWindow = QStringLiteral("MainWindow");
} // namespace

class SplashModulePrivate
{
public:
    void processImageReady();
    void processImageError();
    void openMainWindow() { q->openModule(s_mainWindow); }

    SplashModule *q = nullptr;
    QPointer<ImageWidget> imageWidget;
    QString imageUrl;
};

namespace {

// Tells the module about its picture; the request owns it, and the module
// cancels its requests before it goes.
class SplashImageListener : public ImageListener
{
public:
    explicit SplashImageListener(SplashModulePrivate *d) : ImageListener(CustomListener), d(d) { }

    void onImageReady() override { d->processImageReady(); }
    void onImageError() override { d->processImageError(); }
    QObject *target() const override { return d->q; }

private:
    SplashModulePrivate *d;
};

} // namespace

void SplashModulePrivate::processImageReady()
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    if (!storage->getLoadedCache().contains(imageUrl)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << "void SplashModulePrivate::processImageReady()" << imageUrl << "loaded, but not found in cache. Open main window";
        openMainWindow();
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
        << "void SplashModulePrivate::processImageReady()" << imageUrl << "loaded and found in cache. Show splash screen";
    if (imageWidget)
        imageWidget->setImage(storage->getImageFromCache(imageUrl, QSize(-1, -1)));
}

void SplashModulePrivate::processImageError()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "void SplashModulePrivate::processImageError()"
                                                << "unable to load splash image" << imageUrl << "Open main window";
    openMainWindow();
}

SplashModule::SplashModule(QObject *parent) : OrvApplicationModule(parent), d(new SplashModulePrivate)
{
    d->q = this;
    // The storage tells listeners of failed downloads only; a picture that
    // arrives but cannot be decoded is a failure too.
    connect(OrvImageStorage::instance(), &OrvImageStorage::readerError, this, [this](const QString &path) {
        if (state() != Active || d->imageUrl.isEmpty())
            return;
        const QString own = d->imageUrl.startsWith(QLatin1Char('/')) ? d->imageUrl : QLatin1Char('/') + d->imageUrl;
        if (path == d->imageUrl || path.endsWith(own))
            d->processImageError();
    });
}

SplashModule::~SplashModule()
{
    // The listeners of running requests point into the private part.
    OrvImageStorage::instance()->cancelRequestsForObject(this);
}

ImageWidget *SplashModule::imageWidget() const
{
    return d->imageWidget;
}

QList<QPair<int, QString>> SplashModule::tooltip() const
{
    const QString close = tr("CLOSE");
    return {qMakePair(Key_Back, close), qMakePair(int(Qt::Key_Return), close)};
}

bool SplashModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->imageWidget || event->type() != QEvent::KeyPress)
        return OrvApplicationModule::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Home && key != Key_Back)
        return OrvApplicationModule::eventFilter(watched, event);
    d->openMainWindow();
    return true;
}

void SplashModule::onInitView(QWidget *parent)
{
    d->imageWidget = new ImageWidget(parent);
    d->imageWidget->setFocusPolicy(Qt::StrongFocus);
    d->imageWidget->installEventFilter(this);
    setView(d->imageWidget);
}

void SplashModule::onActivate()
{
    if (d->imageWidget) {
        resizeToParent(d->imageWidget);
        d->imageWidget->setFocus(Qt::OtherFocusReason);
    }
    Zu::ApplicationContext *context = appContext();
    OrvZuAppConfig *features = context ? context->config() : nullptr;
    d->imageUrl = features ? (isHD() ? features->splashHdUrl() : features->splashSdUrl()) : QString();
    if (d->imageUrl.isEmpty()) {
        d->openMainWindow();
        return;
    }
    OrvImageStorage *storage = OrvImageStorage::instance();
    const OrvImageRequest request = OrvImageRequest::Builder().listener(new SplashImageListener(d.get())).build();
    if (QImage *image = storage->getImage(d->imageUrl, request)) {
        if (d->imageWidget)
            d->imageWidget->setImage(image);
    }
}

#include "moc_splashmodule.cpp"
