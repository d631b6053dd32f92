#ifndef ORVFAKEDVBMANAGER_H
#define ORVFAKEDVBMANAGER_H

#include <memory>

#include "core/orvdvbmanager.h"

class OrvFakeDvbManagerPrivate;

// A DVB manager without tuners: every answer is empty or zero.
class OrvFakeDvbManager : public OrvDvbManager
{
    Q_OBJECT
public:
    explicit OrvFakeDvbManager(QObject *parent = nullptr);
    ~OrvFakeDvbManager() override;

    bool tunerPresent(TunerIndex tuner) override;
    TunerStatus tunerStatus(TunerIndex tuner) override;
    QList<TunerType> tunerSupportedTypes(TunerIndex tuner) override;
    int scanStart(TunerIndex tuner, const ScanParams &params) override;
    int scanStop(TunerIndex tuner) override;
    TunerParams tunerParams(const QUrl &url) override;
    int tunerSignalQuality(TunerIndex tuner) override;
    int tunerSignalQuality(const TunerParams &params, bool wait) override;
    bool ciPresent() override;
    int ciType() override;
    bool ciOpenMenu() override;
    bool ciCloseMenu() override;
    bool ciSelectMenuItem(int item) override;

private:
    std::unique_ptr<OrvFakeDvbManagerPrivate> d;
};

#endif // ORVFAKEDVBMANAGER_H
