#ifndef ORVDRALOSDKSTB_H
#define ORVDRALOSDKSTB_H

#include "linux/orvlinuxstb.h"
#include "orvframework_export.h"

#include <dralosdk/outputs.h>

#include <QtCore/QVector>

#include <functional>
#include <memory>

class QHostInfo;
class OrvDraloSdkStbPrivate;

// The device over the device SDK: identity, branding, service-platform
// address, network settings, statistics-server settings, video outputs,
// HDMI, audio and sensors. The chip-specific OrvBrcmStb is the class the
// program creates.
class ORVFRAMEWORK_EXPORT OrvDraloSdkStb : public OrvLinuxStb
{
    Q_OBJECT
    Q_PROPERTY(QString statServerAddress READ statServerAddress WRITE setStatServerAddress)
    Q_PROPERTY(quint16 statServerPort READ statServerPort WRITE setStatServerPort)
    Q_PROPERTY(QString statLocationId READ statLocationId WRITE setStatLocationId)
    Q_PROPERTY(QString statSubLocationId READ statSubLocationId WRITE setStatSubLocationId)
    Q_PROPERTY(QString statServiceAccountNumber READ statServiceAccountNumber WRITE setStatServiceAccountNumber)
    Q_PROPERTY(bool statSpyStart READ statSpyStart)
    Q_PROPERTY(bool statForcedConfig READ statForcedConfig)
public:
    // Where the device finds the files and programs of the firmware image,
    // and the clocks and screen it asks; the defaults are the real system.
    struct Paths
    {
        QString brandingFile = QStringLiteral("/etc/branding/branding.conf");
        // Folder of the DHCP client's "dhcp.info" and "dhcp_<iface>.info".
        QString dhcpDirectory = QStringLiteral("/tmp");
        QString networkInterfaceScript = QStringLiteral("/etc/init.d/network-interface");
        QString resolverScript = QStringLiteral("/usr/sbin/generate_resolv_conf.sh");
        QString ntpScript = QStringLiteral("/etc/init.d/ntpd");
        // The sysfs/procfs root and clocks of the Linux layer.
        OrvLinuxStb::Environment linux;
        // Milliseconds of a monotonic clock for the HDMI cache's age.
        std::function<qint64()> hdmiClock;
        // Height of the window system's screen; the primary screen when unset.
        std::function<int()> screenHeight;
    };

    OrvDraloSdkStb(OrvDraloSdkStbPrivate &d, const Paths &paths, QObject *parent);
    ~OrvDraloSdkStb() override;

    // Identity, time and keys
    QString macAddress() const override;
    QString serial() const override;
    QString vendorName() const override;
    QString modelName() const override;
    QString boardName() const override;
    void reboot() const override;
    PowerState powerState() const override;
    Error setPowerState(PowerState state) override;
    void reflash() override;
    bool setCurrentDateTime(const QDateTime &dateTime) override;
    int translateKey(int key, Qt::KeyboardModifiers &modifiers) const override;
    bool casOttInit(CasOttType type, const QVariantMap &settings) override;
    void clearCasPersistentStorage() override;
    QString currentFirmwareVersion() const override;
    Error setTZ(const QString &zone, bool save) override;
    void setUserAgent(UserAgentRole role, const QString &agent) override;
    QString userAgent(UserAgentRole role) const override;
    void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved) override;
    void resetSettings() override;
    StbFeatures stbFeatures() const override;
    OrvSettingsResetController *getSettingsResetController() override;

    // Service platform, proxy and firmware sources
    int middlewareUrlSource() const override;
    QString middlewareServer() const override;
    Error setMiddlewareServer(const QString &server) override;
    QString proxy() const override;
    Error setProxy(const QString &proxy) override;
    QList<QUrl> firmwareDownloadUrls() const override;

    // Network
    using OrvLinuxStb::networkStatus;
    QHostAddress ipAddress(const QString &iface) const override;
    QHostAddress netMask(const QString &iface) const override;
    QHostAddress gateway(const QString &iface) const override;
    QHostAddress ipAddress() const override;
    QHostAddress netMask() const override;
    QHostAddress gateway() const override;
    QList<QHostAddress> customDns() const override;
    bool setCustomDns(const QList<QHostAddress> &servers) override;
    bool setDefaultNetworkInterface(const QString &iface) override;
    QString defaultNetworkInterface() const override;
    bool setNetworkInterfaceMode(const QString &iface, NetworkInterfaceMode mode) override;
    NetworkInterfaceMode networkInterfaceMode(const QString &iface) const override;
    bool setNetworkInterfaceAddress(const QString &iface, const QHostAddress &address, const QHostAddress &netmask,
                                    const QHostAddress &gateway) override;
    bool setNetworkInterfaceState(const QString &iface, NetworkInterfaceState state) override;
    bool getNetworkInterfaceStats(const QString &iface, NetworkInterfaceStats *stats) const override;
    bool setNetworkInterfacePppCredentials(const QString &iface, const QString &user, const QString &password,
                                           const QString &service) override;
    bool getNetworkInterfacePppCredentials(const QString &iface, QString *user, QString *password, QString *service) override;
    QList<QString> ntpServers() const override;
    Error setNtpServers(const QList<QString> &servers) override;
    QVariant dhcpCustomOption(const QString &name) const override;
    QVariantMap dhcpAllCustomOptions() const override;
    int networkStatus(const QString &iface) const override;

    // Video outputs and graphics
    OrvVideoOutputList availableJointOutputInterfaces() const override;
    OrvVideoOutput selectedJointOutputInterface() const override;
    bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const override;
    Error selectJointOutputInterface(const OrvVideoOutput &output) override;
    OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const override;
    QList<OutputMode> supportedOutputModes(const OrvVideoOutput &output) const override;
    OutputMode currentOutputMode(const OrvVideoOutput &output) const override;
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const override;
    Error setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save) override;
    Error setGraphicResolution(GraphicResolution resolution) override;
    using OrvStb::graphicResolution;
    GraphicResolution graphicResolution() const override;
    QList<GraphicResolution> supportedGraphicResolutions() const override;
    bool needRebootToSetGraphicResolution(GraphicResolution resolution) const override;
    Error setAntiFlickerMode(AntiFlickerMode mode) override;

    // HDMI and content protection
    bool isCECSupported() const override;
    QSet<OutputMode> hdmiEdidVideoModes() const override;
    bool isHdmiConnected(bool *connected) const override;
    HdmiStatus hdmiStatus() const override;
    QByteArray monitorName() const override;
    void setContentProtectionState(ContentProtectionState state) override;
    ContentProtectionState contentProtectionState() const override;
    bool canPlaybackPremiumContent() const override;

    // Stereo and audio
    QList<StereoMode> supportedStereoModes() const override;
    void setStereoMode(StereoMode mode) override;
    StereoMode stereoMode() const override;
    void setStereoDepth(int depth, bool save) override;
    int stereoDepth(bool *ok) const override;
    QSet<AudioCodec> audioCodecsSupportingDownmix() const override;
    AudioDownmix isAudioCodecDownmixed(AudioCodec codec) const override;
    Error setAudioCodecDownmix(AudioCodec codec, AudioDownmix downmix) override;
    AudioDownmix audioDownmix() const override;
    Error setAudioDownmix(AudioDownmix downmix) override;
    CodecSet supportedAudioCodecs() const override;
    CodecSet supportedVideoCodecs() const override;
    Error setTranscodeDDPtoDDMode(TranscodeDDPtoDDMode mode) override;
    TranscodeDDPtoDDMode transcodeDDPtoDDMode() const override;

    // Factory-reset keys from the branding file
    virtual QVector<QString> getResetKeys();
    virtual int getKeyDuratiuonTimeMS();
    virtual int getStartWaitResetTimeMS();
    virtual int getStopWaitResetTimeMS();

    // Statistics-server settings, also reached as properties
    QString statServerAddress() const;
    void setStatServerAddress(const QString &address);
    quint16 statServerPort() const;
    void setStatServerPort(quint16 port);
    QString statLocationId() const;
    void setStatLocationId(const QString &id);
    QString statSubLocationId() const;
    void setStatSubLocationId(const QString &id);
    QString statServiceAccountNumber() const;
    void setStatServiceAccountNumber(const QString &number);
    bool statSpyStart();
    bool statForcedConfig() const;

protected:
    OrvDraloSdkStbPrivate *d_func() const { return d.get(); }

private Q_SLOTS:
    void onStatServerAddressLookedUp(const QHostInfo &info);
    void emitHdmiEvent(DraloSdk::Outputs::HdmiStatus status);
    void onHdmiEvent(int type);

private:
    friend class OrvDraloSdkStbPrivate;
    void initForGuiApplication();
    std::unique_ptr<OrvDraloSdkStbPrivate> d;
};

#endif // ORVDRALOSDKSTB_H
