#ifndef ORVDVBEPG_H
#define ORVDVBEPG_H

#include "orvframework_export.h"

#include "core/orvdvbmanager.h"
#include "core/orvobject.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <memory>

class OrvDvbEpgPrivate;

// Receiver of the DVB programme guide. This device receives none: every
// operation answers that there is nothing.
class ORVFRAMEWORK_EXPORT OrvDvbEpg : public OrvObject
{
    Q_OBJECT
public:
    explicit OrvDvbEpg(QObject *parent = nullptr);
    ~OrvDvbEpg() override;

    static OrvDvbEpg *instance();

    void setThresholdEmitSignal(int threshold);
    int thresholdEmitSignal() const;
    void setMaxSizeReceivedEpg(int size);
    int maxSizeReceivedEpg() const;
    void setEventUniqueFilteringEnabled(bool enabled);
    bool isEnabledEventUniqueFiltering() const;
    void setChannelFilteringEnabled(bool enabled);
    bool isEnabledChannelFiltering() const;
    void setChannelFilteringList(const QList<unsigned short> &channels);
    QList<unsigned short> channelFilteringList() const;

    virtual bool isNewEventsAvailable() const;
    virtual QList<QVariantMap> takeEpgEvents();
    virtual bool clearReceivedEvents();
    virtual bool reset();
    virtual bool startListenEpg(const QUrl &url);
    virtual bool startListenEpg(const OrvDvbManager::TunerParams &params);
    virtual bool stopListenEpg();
    virtual bool isListeningEpg() const;

Q_SIGNALS:
    void newEpgEventsReceived();

private:
    static OrvDvbEpg *s_instance;
    std::unique_ptr<OrvDvbEpgPrivate> d;
};

#endif // ORVDVBEPG_H
