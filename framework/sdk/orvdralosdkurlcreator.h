#ifndef ORVDRALOSDKURLCREATOR_H
#define ORVDRALOSDKURLCREATOR_H

#include "orvframework_export.h"

#include <dralosdk/urlcreatordelegate.h>

#include <memory>

class OrvUrlCreator;

// Hands the SDK's URL-creator calls to an OrvUrlCreator, which it owns.
// Without one it answers as the SDK's own delegate does. It is the SDK's
// registered delegate from construction until its destruction, unless a
// newer adapter has taken over. The SDK calls it from its own threads.
class ORVFRAMEWORK_EXPORT OrvDraloSdkUrlCreator : public DraloSdk::UrlCreatorDelegate
{
public:
    explicit OrvDraloSdkUrlCreator(OrvUrlCreator *creator);
    ~OrvDraloSdkUrlCreator() override;

    void setUrl(const QUrl &url) override;
    bool urlAccepted() const override;
    bool isPauseLive() const override;
    bool modifyUrl(double from, double to) override;
    bool modifyUrl(const QDateTime &from, const QDateTime &to) override;
    // Waits the creator's own time-out when it has one, else timeout.
    QUrl waitForUrl(int timeout) override;

    OrvDraloSdkUrlCreator(const OrvDraloSdkUrlCreator &) = delete;
    OrvDraloSdkUrlCreator &operator=(const OrvDraloSdkUrlCreator &) = delete;

private:
    std::unique_ptr<OrvUrlCreator> m_creator;
};

#endif // ORVDRALOSDKURLCREATOR_H
