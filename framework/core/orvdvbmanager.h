#ifndef ORVDVBMANAGER_H
#define ORVDVBMANAGER_H

#include <memory>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QUrl;
class OrvDvbManagerPrivate;

// One channel found by a scan.
struct ChannelInfo
{
    int frequency = 0;
    int serviceId = 0;
    QString name;
};
Q_DECLARE_METATYPE(ChannelInfo)

// Base of the DVB tuner managers; the device back-end provides the real one.
class OrvDvbManager : public QObject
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

    struct ScanParams
    {
        TunerType type = TunerNone;
        int frequencyFrom = 0;
        int frequencyTo = 0;
        int symbolRate = 0;
    };
    struct TunerParams
    {
        TunerType type = TunerNone;
        int frequency = 0;
        int symbolRate = 0;
        int modulation = 0;
    };
    struct TunerStatus
    {
        bool locked = false;
        int signalLevel = 0;
        int signalQuality = 0;
        int ber = 0;
    };
    struct CiMenuPage
    {
        QString title;
        QStringList items;
    };

    explicit OrvDvbManager(QObject *parent = nullptr);
    ~OrvDvbManager() override;

    static OrvDvbManager *instance();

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
    virtual CiMenuPage ciMenuPage() const;

Q_SIGNALS:
    void newChannel(ChannelInfo channel);
    void scanStatus(int tuner, int progress, int found, int state);
    void ciMenuUpdated();
    void signalQuality(int tuner, int quality);

private:
    Q_DISABLE_COPY(OrvDvbManager)
    static OrvDvbManager *s_instance;
    std::unique_ptr<OrvDvbManagerPrivate> d;
};

#endif // ORVDVBMANAGER_H
