#ifndef SDPPREFERENCES_H
#define SDPPREFERENCES_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvSDP;

namespace Sdp {

// The box's preferences kept in the platform's per-device store under
// "preferences": the start of the current channel-preview period. Until a
// load has succeeded a saved time stays here and nothing is posted, so the
// platform's stored time is never overwritten blindly. Must outlive its
// load() request. GUI thread only.
class Preferences : public Orv::AsyncTaskResult::Listener
{
public:
    explicit Preferences(OrvSDP *client);
    ~Preferences() override;

    Orv::AsyncTaskResult *load();
    unsigned int channelPreviewStartTime() const;
    void saveChannelPeviewStartTime(unsigned int time);

    QString serializeData() const;
    void deserializeData(const QString &data);
    void postData();
    void onReady(Orv::AsyncTaskResult *result) override;

private:
    QPointer<OrvSDP> m_client;
    QString m_rawData;
    unsigned int m_channelPreviewStartTime = 0;
    bool m_loaded = false;
};

} // namespace Sdp

#endif // SDPPREFERENCES_H
