#include "sdk/orvbrcmstb.h"

#include "sdk/orvdralosdkstb_p.h"

#include <dralosdk/dralosdk.h>
#include <dralosdk/outputs.h>
#include <dralosdk/settings.h>

#include <QtCore/QDebug>
#include <QtGui/QGuiApplication>

namespace {
bool isGuiApplication()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

OrvBrcmStb::OrvBrcmStb(QObject *parent) : OrvBrcmStb(Paths(), parent)
{ }

OrvBrcmStb::OrvBrcmStb(const Paths &paths, QObject *parent) : OrvDraloSdkStb(*new OrvDraloSdkStbPrivate(paths), paths, parent)
{
    if (isGuiApplication())
        DraloSdk::init(720);
}

OrvBrcmStb::~OrvBrcmStb()
{
    DraloSdk::Settings::instance()->termCas();
    if (isGuiApplication())
        DraloSdk::cleanup();
}

QList<OrvStb::OutputAspectRatio> OrvBrcmStb::supportedOutputAspectRatios() const
{
    return {Aspect4x3, Aspect4x3Safe, Aspect16x9};
}

OrvStb::Error OrvBrcmStb::setOutputAspectRatio(OutputAspectRatio ratio)
{
    static const char sig[] = "virtual OrvStb::Error OrvBrcmStb::setOutputAspectRatio(OrvStb::OutputAspectRatio)";
    if (!supportedOutputAspectRatios().contains(ratio)) {
        qWarning() << sig << "output" << outputAspectRatioToString(ratio) << "aspect ratio not supported";
        return UnsupportedValue;
    }
    const int sdkRatio = ratio == Aspect4x3 ? 1 : ratio == Aspect16x9 ? 8 : 9;
    if (DraloSdk::Outputs::instance()->setAspectRatio(1, sdkRatio))
        return NoError;
    qWarning() << sig << "failed to set output" << outputAspectRatioToString(ratio) << "aspect ratio";
    return Failed;
}

OrvStb::OutputAspectRatio OrvBrcmStb::outputAspectRatio() const
{
    switch (DraloSdk::Outputs::instance()->aspectRatio(1)) {
    case 1: return Aspect4x3;
    case 8: return Aspect16x9;
    case 9: return Aspect4x3Safe;
    default: return AspectUnknown;
    }
}

// The window system of this build offers no accelerated-image provider, so
// images are plain ones in the preferred format.
QImage::Format OrvBrcmStb::preferredAcceleratedImageFormat() const
{
    return QImage::Format_ARGB32;
}

QImage *OrvBrcmStb::createAcceleratedImage(int width, int height, QImage::Format format)
{
    return new QImage(width, height, format);
}

OrvStb::Error OrvBrcmStb::upgradeWithUrl(const QUrl &, int)
{
    return Failed;
}

#include "moc_orvbrcmstb.cpp"
