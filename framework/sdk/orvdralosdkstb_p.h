#ifndef ORVDRALOSDKSTB_P_H
#define ORVDRALOSDKSTB_P_H

#include "sdk/orvdralosdkstb.h"

#include <dralosdk/outputs.h>

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QVariant>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <functional>

class OrvSettingsResetController;

// One row of the SDK's video modes.
struct OrvDraloSdkVideoMode
{
    int sdkMode;
    int outputMode;
    const char *text;
    const char *alternativeText;
};
// Ended by a row of zeros.
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkVideoMode g_videoModesMap[];

// Vendor of each supported board; ended by a row of two null pointers.
struct OrvDraloSdkVendorDevice
{
    const char *vendor;
    const char *board;
};
extern const OrvDraloSdkVendorDevice g_vendorDeviceMap[];

// SDK codec type and the device's codec; ended by a row of zeros.
struct OrvDraloSdkDownmixedCodec
{
    int sdkCodec;
    int codec;
};
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkDownmixedCodec g_downmixedCodecs[];

struct OrvDraloSdkCodecType
{
    int sdkCodec;
    int codec;
};
extern ORVFRAMEWORK_EXPORT const OrvDraloSdkCodecType g_dralosdkCodecTypeMap[];

extern ORVFRAMEWORK_EXPORT const char ORV_AUDIO_TRANSCODE_DDP_TO_DD[];
extern ORVFRAMEWORK_EXPORT const char ORV_AUDIO_TRANSCODE_DDP_TO_DD_ALWAYS[];
extern ORVFRAMEWORK_EXPORT const char ORV_AUDIO_TRANSCODE_DDP_TO_DD_AUTO[];

// Text the firmware's start scripts read as root is checked first.
bool orvIsValidInterfaceName(const QString &name);
bool orvIsValidNtpServer(const QString &entry);

class ORVFRAMEWORK_EXPORT OrvDraloSdkStbPrivate
{
public:
    // Keeps the last HDMI status of the SDK, refreshed at start, on every SDK
    // event and when older than the configured age.
    class HdmiCache : public QThread
    {
    public:
        explicit HdmiCache(std::function<qint64()> clock = {});
        ~HdmiCache() override;

        OrvStb::HdmiStatus status() const;
        void invalidate();
        void requestStop();

        unsigned invalidationTimeMs() const { return m_invalidationTimeMs; }
        // How long one pass waits; tests shorten it.
        void setPollIntervalMs(int ms) { m_pollIntervalMs = ms; }
        // Passes of the polling loop so far; lets tests see that a pass went
        // by without a refresh.
        int passes() const { return m_passes.load(); }

    protected:
        void run() override;

    private:
        qint64 now() const;

        unsigned m_invalidationTimeMs = 1800000;
        bool m_traceEnabled = false;
        std::atomic<bool> m_stopRequested{false};
        std::atomic<bool> m_invalid{false};
        mutable QMutex m_mutex;
        // Wakes the loop early on invalidate() and requestStop().
        QWaitCondition m_wake;
        DraloSdk::Outputs::HdmiStatus m_cachedStatus;
        std::function<qint64()> m_clock;
        int m_pollIntervalMs = 1000;
        std::atomic<int> m_passes{0};
    };

    explicit OrvDraloSdkStbPrivate(const OrvDraloSdkStb::Paths &paths = OrvDraloSdkStb::Paths());
    ~OrvDraloSdkStbPrivate();

    // Branding file: "KEY = value" lines.
    static QMap<QString, QVariant> readBrandingSettings(const QString &fileName);
    static QMap<QString, QVariant> parseBranding(const QByteArray &content);
    // Splits the factory-reset key list.
    static QVector<QString> splitResetKeys(const QString &text);
    // Host and port of a forced statistics server; false when not forced.
    static bool parseForcedSpyServer(const QString &text, QString *host, quint16 *port);
    // The DHCP option files of dhcpDirectory, the interface's file last.
    QMap<QString, QVariant> readDhcpSettings(const QString &iface) const;
    // The option files that may be trusted: regular, not links, owned by root
    // or by this process's user, not writable by group or others.
    QStringList trustedDhcpFiles() const;

    void initSupportedVideoModes();
    OrvStb::OutputMode loadOutputMode(const OrvVideoOutput &output);
    bool saveOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode);
    OrvStb::Error setOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool save, bool apply);
    static QList<OrvStb::OutputMode> fromStringListVideoModes(const QStringList &texts);
    static OrvVideoOutput fromSdkVideoOutput(int sdkOutputs);
    static int toSdkVideoOutput(const OrvVideoOutput &output);
    static OrvStb::OutputMode fromSdkVideoMode(int sdkMode);
    static int toSdkVideoMode(OrvStb::OutputMode mode);

    OrvDraloSdkStb::Paths paths;

    QString middlewareServer;
    QString forcedMiddlewareUrl;
    QString defaultMiddlewareUrl;
    QString serial;
    QString vendor;
    QString model;
    QString board;
    QString proxy;
    QMap<QString, QVariant> dhcpOptions;
    QMap<OrvVideoOutput, OrvStb::OutputMode> currentModes;
    QMap<OrvVideoOutput, QList<OrvStb::OutputMode>> supportedModes;
    QString statServerAddress;
    quint16 statServerPort = 0;
    QString statLocationId;
    QString statSubLocationId;
    QString statServiceAccountNumber;
    bool statForcedConfig = false;
    bool statSpyStarted = false;
    int powerState = OrvStb::Normal;
    QMap<QString, QVariant> branding;
    int transcodeDdpToDdMode = 1;
    HdmiCache *hdmiCache = nullptr;
    OrvDraloSdkStb *q = nullptr;
    // Created on first request, never deleted.
    OrvSettingsResetController *resetController = nullptr;
};

#endif // ORVDRALOSDKSTB_P_H
