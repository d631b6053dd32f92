#ifndef ORVSTB_H
#define ORVSTB_H

#include "orvframework_export.h"

#include "core/orvobject.h"
#include "core/orvvideooutput.h"

#include <memory>
#include <QtCore/QDateTime>
#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtNetwork/QHostAddress>

class QKeyEvent;
class QRegion;
class QUrl;
class OrvSensors;
class OrvSettingsResetController;
class OrvStbPrivate;

// The abstract set-top box: identity, network, power, outputs, audio,
// graphics plane, keys and a few hooks. One device object exists per
// process; everyone reaches it through OrvStb::instance().
class ORVFRAMEWORK_EXPORT OrvStb : public OrvObject
{
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        NotSupported = 1,
        Failed = 2,
        UnsupportedValue = 3
    };

    enum PowerState {
        PowerOff = 1,
        Sleep = 2,
        Standby = 3,
        Normal = 5
    };

    enum PowerStateChangeReason {
        ReasonUnspecified = 0,
        ReasonUser = 1,
        ReasonInactivity = 3,
        ReasonSchedule = 4,
        ReasonEmergencyMessage = 5
    };

    enum OutputMode {
        OutputModeNull = 0,
        Pal = 1,
        Secam = 2,
        Ntsc = 3,
        Mode480i60 = 4,
        Mode576i50 = 5,
        Mode480p5994 = 6,
        Mode480p60 = 7,
        Mode576p50 = 8,
        Mode720p50 = 16,
        Mode720p5994 = 17,
        Mode720p60 = 18,
        Mode1080i24 = 19,
        Mode1080i50 = 20,
        Mode1080i2997 = 21,
        Mode1080i60 = 22,
        Mode1080p24 = 24,
        Mode1080p25 = 25,
        Mode1080p30 = 27,
        Mode1080p50 = 28,
        Mode1080p5994 = 29,
        Mode1080p60 = 30,
        Mode2160p24 = 31,
        Mode2160p25 = 32,
        Mode2160p30 = 33,
        Mode4K2Kp24 = 34
    };
    typedef OutputMode OutputResolution;
    typedef QList<OutputMode> OutputResolutionList;

    enum GraphicResolution {
        SD576 = 0,
        SD480 = 1,
        HD720 = 2,
        HD1080 = 3,
        GraphicResolutionUnknown = 4
    };

    // Devices may report values outside the list: a fixed underlying type
    // keeps them well defined.
    enum OutputAspectRatio : int {
        AspectUnknown = 0,
        AspectAuto = 1,
        Aspect4x3 = 2,
        Aspect16x9 = 3,
        Aspect4x3Safe = 4
    };

    enum AudioCodec {
        AAC = 1,
        DolbyDigital = 2,
        DolbyDigitalPlus = 3,
        DTS = 4
    };

    enum AudioDownmix {
        DownmixUnsupported = 0,
        NotDownmixed = 1,
        Downmixed = 2
    };

    enum StereoMode {
        Stereo2D = 1,
        StereoSideBySide = 2,
        StereoTopBottom = 4,
        StereoFramePacking = 8,
        StereoSideBySideFull = 16
    };

    enum TranscodeDDPtoDDMode {
        TranscodeAuto = 1,
        TranscodeAlways = 2
    };

    enum AntiFlickerMode {
        AntiFlickerOff = 0,
        AntiFlickerOn = 1
    };

    enum NetworkInterfaceMedia {
        MediaUnknown = 0,
        MediaLoopback = 1,
        MediaWired = 2,
        MediaWireless = 4,
        MediaVirtual = 8
    };

    enum NetworkInterfaceMode : int {
        ModeUnknown = 0,
        ModeDisabled = 1,
        ModeDhcp = 2,
        ModeManual = 3,
        ModePppoe = 4,
        ModeAccessPoint = 5
    };

    enum NetworkInterfaceState {
        StateUnknown = 0,
        StateUp = 1,
        StateDown = 2
    };

    enum ContentProtectionState {
        ContentProtectionOff = 0,
        ContentProtectionOn = 1
    };

    enum UserAgentRole {
        UserAgentSdk = 1
    };

    enum CasOttType {
        CasOttType0 = 0,
        CasOttType1 = 1,
        CasOttType2 = 2
    };

    enum RCUType {
        RcuUnknown = 0,
        RcuType2 = 2,
        RcuType3 = 3,
        RcuType4 = 4
    };

    enum ScartMode {
        ScartNone = 0,
        ScartCvbs = 1,
        ScartRgb = 2,
        ScartSVideo = 4
    };
    Q_DECLARE_FLAGS(ScartModes, ScartMode)

    enum TvSystem {
        TvSystemUnknown = 0,
        TvSystemPal = 1
    };

    enum ExternalInfraredState {
        ExternalInfraredUnknown = 0
    };

    enum StbFeature {
        FeatureInternalHdd = 1
    };
    Q_DECLARE_FLAGS(StbFeatures, StbFeature)

    // Middleware address sources.
    enum MiddlewareUrlSource {
        MiddlewareNone = 0,
        MiddlewareDhcp = 1,
        MiddlewareBackend = 3,
        MiddlewareExplicit = 9
    };

    struct HdmiStatus
    {
        int state = 0;
        QByteArray monitorName;
        int secondState = 0;
        int reserved1 = -2;
        int reserved2 = -2;
    };

    struct NetworkInterfaceStats
    {
        quint32 rxBytes = 0;
        quint32 rxPackets = 0;
        quint32 rxErrors = 0;
        quint32 rxDropped = 0;
        quint32 rxMulticast = 0;
        quint32 txBytes = 0;
        quint32 txPackets = 0;
        quint32 txErrors = 0;
        quint32 txDropped = 0;
        QString iface;
        qint64 timestamp = 0;
    };

    struct RxLinkErrors_t
    {
        quint64 crcErrors = 0;
        quint64 frameErrors = 0;
        quint64 overrunErrors = 0;
        quint64 fifoErrors = 0;
        quint64 missedPackets = 0;
    };

    struct RfChannel
    {
        int channel;
        float frequency; // vision carrier, MHz
    };

    // Codec values of the player's track descriptions.
    typedef QSet<int> CodecSet;

    explicit OrvStb(QObject *parent = nullptr);
    ~OrvStb() override;

    static OrvStb *instance();

    static OutputMode outputModeFromString(const QString &text);
    static QString outputModeToString(OutputMode mode);
    static QString outputModeToDetailString(OutputMode mode);
    static QString outputResolutionToString(OutputMode mode);
    static QString graphicResolutionToString(GraphicResolution resolution);
    static QString outputAspectRatioToString(OutputAspectRatio ratio);
    static QString audioCodecToString(AudioCodec codec);
    static QString stereoModeToString(StereoMode mode);
    // Takes the SDK's graphics resolution as a number of lines.
    static GraphicResolution graphicResolutionFromSdkGfxResolution(int lines);

    unsigned boardType() const;
    // Tests only: the next boardType() reads the board name again.
    static void resetBoardTypeCache();

    int executeProcess(const QString &program, const QStringList &arguments, QByteArray *standardOutput,
                       QByteArray *standardError);

    QImage *grabScreen(int x, int y, int width, int height, QImage::Format format);
    QImage *grabScreen(const QRect &rect, QImage::Format format);

    bool isScreensaverActive() const;
    void setRebootNeeded() const;
    bool isRebootNeeded() const;
    RCUType lastUsedRCU() const;
    void setLastUsedRCU(RCUType type);
    OrvSensors *sensors();
    void registerSensorsImpl(OrvSensors *sensors);
    bool isOutputPowerControlEnabled() const;
    void setOutputPowerControlEnabled(bool enabled);

    // Deprecated forms; each logs and forwards to its successor.
    OrvVideoOutputList availableOutputInterfaces() const;
    OrvVideoOutput outputInterface() const;
    OutputResolutionList supportedOutputResolutions() const;
    OutputResolution outputResolution() const;
    Error setVideoOutput(const OrvVideoOutput &output, OutputResolution mode);
    OrvVideoOutputList availableOutputInterfacesWithAdjustableResolution() const;
    bool needRebootToSetVideoOutput(const OrvVideoOutput &output) const;
    OutputResolutionList supportedOutputResolutions(const OrvVideoOutput &output) const;
    OutputResolution outputResolution(const OrvVideoOutput &output) const;
    Error setVideoOutput(const OrvVideoOutput &output, OutputResolution mode, bool save);

    // 1. Identity and network
    virtual QString macAddress() const = 0;
    virtual QString macAddressByInterface(const QString &iface) const;
    virtual QString serial() const = 0;
    virtual QString vendorName() const;
    virtual QString modelName() const = 0;
    virtual QString boardName() const;
    virtual NetworkInterfaceMedia networkInterfaceMedia(const QString &iface) const;
    virtual QList<QString> networkInterfaces(NetworkInterfaceMedia media) const;
    virtual QString networkInterfaceHumanReadableString(const QString &iface) const;
    virtual QHostAddress ipAddress(const QString &iface) const;
    virtual QHostAddress netMask(const QString &iface) const;
    virtual QHostAddress gateway(const QString &iface) const;
    virtual QList<QHostAddress> dns() const = 0;
    virtual QList<QHostAddress> customDns() const;
    virtual bool setCustomDns(const QList<QHostAddress> &servers);
    virtual bool setDefaultNetworkInterface(const QString &iface);
    virtual QString defaultNetworkInterface() const;
    virtual bool setNetworkInterfaceMode(const QString &iface, NetworkInterfaceMode mode);
    virtual NetworkInterfaceMode networkInterfaceMode(const QString &iface) const;
    virtual bool setNetworkInterfaceAddress(const QString &iface, const QHostAddress &address, const QHostAddress &netmask,
                                            const QHostAddress &gateway);
    virtual NetworkInterfaceState networkInterfaceState(const QString &iface) const;
    virtual bool setNetworkInterfaceState(const QString &iface, NetworkInterfaceState state);
    virtual bool getNetworkInterfaceStats(const QString &iface, NetworkInterfaceStats *stats) const;
    virtual bool isNetworkInterfaceInFullDuplexMode(const QString &iface) const;
    virtual unsigned int getNetworkInterfaceSpeed(const QString &iface) const;
    virtual float cpuLoad() const;
    virtual int numberOfCores() const;
    virtual bool isNetworkInterfaceCarrierDetected(const QString &iface) const;
    virtual bool setNetworkInterfacePppCredentials(const QString &iface, const QString &user, const QString &password,
                                                   const QString &service);
    virtual bool getNetworkInterfacePppCredentials(const QString &iface, QString *user, QString *password, QString *service);
    virtual bool getLinkErrors(const QString &iface, RxLinkErrors_t *errors);
    virtual qint64 wifiLevel() const;
    virtual QHostAddress netMask() const = 0;
    virtual QHostAddress ipAddress() const = 0;
    virtual QHostAddress gateway() const = 0;
    virtual int networkStatus() const;

    // 2. Power and time
    virtual void reboot() const = 0;
    virtual PowerState powerState() const = 0;
    virtual Error setPowerState(PowerState state) = 0;
    virtual bool isCECSupported() const;
    virtual void reflash() = 0;
    virtual void addNtpServer(const QHostAddress &server, int priority);
    virtual Error setNtpServers(const QList<QString> &servers);
    virtual QList<QString> ntpServers() const;
    virtual bool setCurrentDateTime(const QDateTime &dateTime) = 0;
    virtual QDateTime currentDateTime() const = 0;

    // 3. Video outputs
    virtual OrvVideoOutputList availableJointOutputInterfaces() const;
    virtual OrvVideoOutput selectedJointOutputInterface() const;
    virtual bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const;
    virtual Error selectJointOutputInterface(const OrvVideoOutput &output);
    virtual OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const;
    virtual QList<OutputMode> supportedOutputModes(const OrvVideoOutput &output) const;
    virtual OutputMode currentOutputMode(const OrvVideoOutput &output) const;
    virtual bool needRebootToSetOutputMode(const OrvVideoOutput &output) const;
    virtual Error setOutputMode(const OrvVideoOutput &output, OutputMode mode, bool save);
    virtual QList<ScartModes> supportedScartModes() const;
    virtual ScartModes currentScartModes() const;
    virtual bool setScartModes(ScartModes modes, bool save);
    virtual QString scartModesToString(ScartModes modes) const;
    virtual QSet<OutputMode> hdmiEdidVideoModes() const;
    virtual bool isHdmiConnected(bool *connected) const;
    virtual HdmiStatus hdmiStatus() const;
    virtual QByteArray monitorName() const;
    virtual QList<OutputAspectRatio> supportedOutputAspectRatios() const = 0;
    virtual Error setOutputAspectRatio(OutputAspectRatio ratio) = 0;
    virtual OutputAspectRatio outputAspectRatio() const = 0;
    virtual QList<StereoMode> supportedStereoModes() const;
    virtual void setStereoMode(StereoMode mode);
    virtual StereoMode stereoMode() const;
    virtual void setStereoDepth(int depth, bool save);
    virtual int stereoDepth(bool *ok) const;

    // 4. Audio
    virtual QSet<AudioCodec> audioCodecsSupportingDownmix() const;
    virtual AudioDownmix isAudioCodecDownmixed(AudioCodec codec) const;
    virtual Error setAudioCodecDownmix(AudioCodec codec, AudioDownmix downmix);
    virtual AudioDownmix audioDownmix() const;
    virtual Error setAudioDownmix(AudioDownmix downmix);
    virtual CodecSet supportedAudioCodecs() const;
    virtual CodecSet supportedVideoCodecs() const;
    virtual Error setTranscodeDDPtoDDMode(TranscodeDDPtoDDMode mode);
    virtual TranscodeDDPtoDDMode transcodeDDPtoDDMode() const;

    // 5. Graphics plane and keys
    virtual Error setGraphicResolution(GraphicResolution resolution) = 0;
    virtual GraphicResolution graphicResolution() const = 0;
    virtual QList<GraphicResolution> supportedGraphicResolutions() const = 0;
    virtual GraphicResolution graphicResolution(unsigned int *width, unsigned int *height) const;
    virtual bool needRebootToSetGraphicResolution(GraphicResolution resolution) const;
    virtual Error setAntiFlickerMode(AntiFlickerMode mode);
    virtual int translateKey(int key, Qt::KeyboardModifiers &modifiers) const = 0;
    virtual QString translateText(const QKeyEvent *event, int key, const Qt::KeyboardModifiers &modifiers) const;
    virtual void setKeyboardLayout(const QString &name);
    virtual QString currentKeyboardLayout() const;
    virtual QStringList enumKeyboardLayouts() const;

    // 6. Middleware and DHCP
    virtual int middlewareUrlSource() const;
    virtual QString middlewareServer() const;
    virtual Error setMiddlewareServer(const QString &server);
    virtual QString proxy() const;
    virtual Error setProxy(const QString &proxy);
    virtual QVariant dhcpCustomOption(const QString &name) const;
    virtual QVariantMap dhcpAllCustomOptions() const;
    virtual QStringList environment() const;

    // 7. Accelerated images
    virtual void preallocateAcceleratedImages(int width, int height, QImage::Format format, int count, int reserved);
    virtual QImage::Format preferredAcceleratedImageFormat() const;
    virtual QImage *createAcceleratedImage(int width, int height);
    virtual QImage *createAcceleratedImage(int width, int height, QImage::Format format);
    virtual QImage *createAcceleratedImage(const QString &fileName);
    virtual QImage *createAcceleratedImage(const QString &fileName, QImage::Format format);
    virtual QImage *createAcceleratedImage(const QByteArray &data);
    virtual QImage *createAcceleratedImage(const QByteArray &data, QImage::Format format);
    virtual int createAcceleratedImageNumErrors() const;
    virtual void scroll(const QRegion &region, int dx, int dy);
    virtual void blit(const QImage &image, const QPoint &point, const QRegion &region);
    virtual void gfxEnd();

    // 8. RF modulator and mounting
    virtual QList<TvSystem> rf_supportedTvSystems() const;
    virtual void rf_setTvSystem(TvSystem system);
    virtual QList<RfChannel> rf_frequencyTable() const;
    virtual void rf_setChannel(int channel);
    virtual int rf_channel() const;
    virtual bool rf_isEnabled() const;
    virtual void rf_setEnabled(bool enabled);
    virtual bool mount(const QString &source, const QString &target, const QString &type, const QString &options);
    virtual int screenDepth() const;

    // 9. Conditional access and firmware
    virtual bool casOttInit(CasOttType type, const QVariantMap &settings);
    virtual QString casID() const;
    virtual void clearCasPersistentStorage();
    virtual QList<QUrl> firmwareDownloadUrls() const;
    virtual QString currentFirmwareVersion() const;
    virtual Error upgradeWithUrl(const QUrl &url, int flags);

    // 10. Time zone, uptime, user agents and settings
    virtual QString currentTZ() const;
    virtual Error setTZ(const QString &zone, bool save);
    virtual qint64 uptime() const;
    virtual qint64 stbLoadTime() const;
    virtual qint64 appMsUptime() const;
    virtual void setUserAgent(UserAgentRole role, const QString &agent);
    virtual QString userAgent(UserAgentRole role) const;
    virtual void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved);
    virtual void enableHardwareCursor(bool enable);
    virtual void resetSettings();
    virtual ExternalInfraredState externalInfraredState() const;
    virtual void setExternalInfraredState(ExternalInfraredState state);
    virtual StbFeatures stbFeatures() const;
    virtual OrvSettingsResetController *getSettingsResetController();

    // 11. Content protection and remote control
    virtual void setContentProtectionState(ContentProtectionState state);
    virtual ContentProtectionState contentProtectionState() const;
    virtual bool canPlaybackPremiumContent() const;
    virtual bool isRcuManagementSupported() const;
    virtual void setRcuExclusive(unsigned short exclusive);
    virtual unsigned short rcuExclusive() const;

    // 12. Hooks
    virtual bool setWakeTime(const QDateTime &wakeTime);
    virtual QHostAddress netifaceForConnectionTo(const QUrl &url, bool useCache);
    virtual void delayedInitialization();
    virtual QImage *internalGrabScreen(const QRect &rect, QImage::Format format);
    virtual void internalTurnTvOff(bool force);

public Q_SLOTS:
    void sleep(OrvStb::PowerStateChangeReason reason, const QDateTime &wakeTime = QDateTime());
    void sleep(const QDateTime &wakeTime);
    void sleep();
    void standby(OrvStb::PowerStateChangeReason reason);
    void standby();
    void wakeup(OrvStb::PowerStateChangeReason reason);
    void wakeup();
    void poweroff(OrvStb::PowerStateChangeReason reason);
    void poweroff();
    void notifyOnCustomScreensaver(OrvStb::PowerStateChangeReason reason, bool isActive = true);
    void turnTvOff(bool force);
    void turnTvOn();

Q_SIGNALS:
    void wakedUp();
    void prepareToStandBy();
    void standByDone();
    void networkInfoUpdated();
    void keyboardLayoutChanged();
    void securemediaInitialized();
    void upgradeProgress(int percent);
    void upgradeReady(QString version);
    void upgradeFailed(int errorCode);
    void networkEvent(QString ifaceName, int networkEventCode);
    void hdmiEvent(OrvStb::HdmiStatus status);

private Q_SLOTS:
    void onCloseTimer();
    void doDelayedInitialization();

private:
    Q_DISABLE_COPY(OrvStb)
    static OrvStb *m_instance;
    std::unique_ptr<OrvStbPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvStb::ScartModes)
Q_DECLARE_OPERATORS_FOR_FLAGS(OrvStb::StbFeatures)

#endif // ORVSTB_H
