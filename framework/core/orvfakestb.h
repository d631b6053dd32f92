#ifndef ORVFAKESTB_H
#define ORVFAKESTB_H

#include "core/orvstb.h"
#include "orvframework_export.h"

#include <memory>

class OrvFakeStbPrivate;

// The device of a desktop run: outputs, graphics resolution (from
// "ORV_GRAPHIC_RESOLUTION"), aspect ratio and downmix kept in memory, keys
// of a desktop keyboard mapped onto the remote control's, and the network
// facts of the host (its interfaces and their sysfs entries). The time zone is
// kept in memory. Power, clock and flashing do nothing on a desktop.
class ORVFRAMEWORK_EXPORT OrvFakeStb : public OrvStb
{
    Q_OBJECT
public:
    explicit OrvFakeStb(QObject *parent = nullptr);
    // The network facts come from sysNetRoot instead of "/sys/class/net".
    OrvFakeStb(const QString &sysNetRoot, QObject *parent);
    ~OrvFakeStb() override;

    using OrvStb::gateway;
    using OrvStb::graphicResolution;
    using OrvStb::ipAddress;
    using OrvStb::netMask;

    QString macAddress() const override;
    QString serial() const override;
    QString modelName() const override;
    QList<QHostAddress> dns() const override;
    QHostAddress netMask() const override;
    QHostAddress ipAddress() const override;
    QHostAddress gateway() const override;

    // The first interface that is up and running and not a loopback; empty
    // when there is none.
    QString defaultNetworkInterface() const override;
    NetworkInterfaceMedia networkInterfaceMedia(const QString &iface) const override;
    bool isNetworkInterfaceCarrierDetected(const QString &iface) const override;
    QHostAddress ipAddress(const QString &iface) const override;
    QHostAddress netMask(const QString &iface) const override;

    void reboot() const override;
    PowerState powerState() const override;
    Error setPowerState(PowerState state) override;
    void reflash() override;
    bool setCurrentDateTime(const QDateTime &dateTime) override;
    QDateTime currentDateTime() const override;

    OrvVideoOutputList availableJointOutputInterfaces() const override;
    OrvVideoOutput selectedJointOutputInterface() const override;
    bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const override;
    Error selectJointOutputInterface(const OrvVideoOutput &output) override;
    OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const override;
    QList<OutputMode> supportedOutputModes(const OrvVideoOutput &output) const override;
    OutputMode currentOutputMode(const OrvVideoOutput &output) const override;
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const override;
    Error setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save) override;
    QList<OutputAspectRatio> supportedOutputAspectRatios() const override;
    Error setOutputAspectRatio(OutputAspectRatio ratio) override;
    OutputAspectRatio outputAspectRatio() const override;

    // The zone is only kept: the host's own zone stays as it is.
    QString currentTZ() const override;
    Error setTZ(const QString &zone, bool save) override;

    QSet<AudioCodec> audioCodecsSupportingDownmix() const override;
    AudioDownmix isAudioCodecDownmixed(AudioCodec codec) const override;
    Error setAudioCodecDownmix(AudioCodec codec, AudioDownmix downmix) override;

    Error setGraphicResolution(GraphicResolution resolution) override;
    GraphicResolution graphicResolution() const override;
    QList<GraphicResolution> supportedGraphicResolutions() const override;
    int translateKey(int key, Qt::KeyboardModifiers &modifiers) const override;
    QString translateText(const QKeyEvent *event, int key, const Qt::KeyboardModifiers &modifiers) const override;

private:
    std::unique_ptr<OrvFakeStbPrivate> f;
};

#endif // ORVFAKESTB_H
