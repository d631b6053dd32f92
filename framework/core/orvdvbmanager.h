#ifndef ORVDVBMANAGER_H
#define ORVDVBMANAGER_H

#include "orvframework_export.h"

#include "core/orvobject.h"

#include <memory>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrl>

class OrvDvbManagerPrivate;

// One channel found by a scan.
struct ChannelInfo
{
    int frequency = 0;
    int serviceId = 0;
    int transportStreamId = 0;
    int networkId = 0;
    int tunerType = 1;
    int modulation = 1;
    int bandwidth = 1;
    int symbolRate = 0;
    int videoPid = 0;
    int audioPid = 0;
    QString name;
    int channelNumber = 0;
    QUrl url;
};
Q_DECLARE_METATYPE(ChannelInfo)

// One page of the common-interface module's menu: a title, a subtitle and
// the numbered items.
struct OrvCIMenuPage
{
    OrvCIMenuPage() = default;
    OrvCIMenuPage(const QString &title, const QString &subtitle, const QMap<int, QString> &items)
        : title(title)
        , subtitle(subtitle)
        , items(items)
    { }

    QString title;
    QString subtitle;
    QMap<int, QString> items;
};

// Base of the DVB tuner managers. This device has none; the player asks
// instance() and skips DVB statistics while it is null.
class ORVFRAMEWORK_EXPORT OrvDvbManager : public OrvObject
{
    Q_OBJECT
public:
    typedef int TunerIndex;
    enum TunerType {
        TunerNone = 0,
        TunerDvbC = 1,
        TunerDvbT = 2,
        TunerDvbS = 4
    };

    enum Country {
        CountryNone = 0,
        CountryTypeA = 2,
        CountryTypeB = 4
    };

    struct ScanParams
    {
        TunerType type = TunerNone;
        int frequencyFrom = 0;
        int frequencyTo = 0;
        int symbolRate = 0;
    };
    struct TunerParams
    {
        TunerIndex tuner = 0;
        TunerType type = TunerNone;
        int frequency = 0;
        int symbolRate = 0;
        int modulation = 0;
    };
    // Nine 32-bit fields; a lock state of 2 means locked.
    struct TunerStatus
    {
        int tuner = 0;
        int signalLevel = 0;
        int snr = 0;
        int ber = 0;
        int uncorrectedBlocks = 0;
        int frequency = 0;
        int lockState = 0;
        int signalQuality = 0;
        int modulation = 0;
    };
    enum LockState {
        Locked = 2
    };

    explicit OrvDvbManager(QObject *parent = nullptr);
    ~OrvDvbManager() override;

    static OrvDvbManager *instance();
    // Channel frequencies in kHz of a tuner type in a country.
    static QList<int> channelsForCountry(TunerType type, Country country);

    virtual bool tunerPresent(TunerIndex tuner) = 0;
    virtual TunerStatus tunerStatus(TunerIndex tuner) = 0;
    virtual QList<TunerType> tunerSupportedTypes(TunerIndex tuner) = 0;
    virtual int scanStart(TunerIndex tuner, const ScanParams &params) = 0;
    virtual int scanStop(TunerIndex tuner) = 0;
    virtual TunerParams tunerParams(const QUrl &url) = 0;
    virtual int tunerSignalQuality(TunerIndex tuner) = 0;
    virtual int tunerSignalQuality(const TunerParams &params, bool wait) = 0;
    virtual bool ciPresent() = 0;
    virtual int ciType() = 0;
    virtual bool ciOpenMenu() = 0;
    virtual bool ciCloseMenu() = 0;
    virtual bool ciSelectMenuItem(int item) = 0;
    virtual const OrvCIMenuPage *ciMenuPage() const;

Q_SIGNALS:
    void newChannel(ChannelInfo info);
    void scanStatus(int status, int scanStartKhz, int currentKhz, int scanEndKhz);
    void ciMenuUpdated();
    void signalQuality(int frequency, int quality);

private:
    Q_DISABLE_COPY(OrvDvbManager)
    static OrvDvbManager *s_instance;
    OrvCIMenuPage m_menuPage;
    std::unique_ptr<OrvDvbManagerPrivate> d;
};

#endif // ORVDVBMANAGER_H
