#ifndef ORVBRCMSTB_H
#define ORVBRCMSTB_H

#include "orvframework_export.h"
#include "sdk/orvdralosdkstb.h"

// The device object of the program: the SDK device with the output aspect
// ratio and accelerated images of its chip. A GUI process initialises the
// SDK after construction and cleans it up on destruction.
class ORVFRAMEWORK_EXPORT OrvBrcmStb : public OrvDraloSdkStb
{
    Q_OBJECT
public:
    explicit OrvBrcmStb(QObject *parent = nullptr);
    OrvBrcmStb(const Paths &paths, QObject *parent);
    ~OrvBrcmStb() override;

    QList<OutputAspectRatio> supportedOutputAspectRatios() const override;
    Error setOutputAspectRatio(OutputAspectRatio ratio) override;
    OutputAspectRatio outputAspectRatio() const override;
    QImage::Format preferredAcceleratedImageFormat() const override;
    using OrvStb::createAcceleratedImage;
    QImage *createAcceleratedImage(int width, int height, QImage::Format format) override;
    Error upgradeWithUrl(const QUrl &url, int flags) override;
};

#endif // ORVBRCMSTB_H
