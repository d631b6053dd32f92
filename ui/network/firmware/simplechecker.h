#ifndef ORV_FIRMWARE_SIMPLECHECKER_H
#define ORV_FIRMWARE_SIMPLECHECKER_H

#include "network/firmware/imageinfo.h"
#include "network/firmware/sourceinfo.h"

#include <QtCore/QObject>

#include <memory>

class QDebug;

namespace Orv {
namespace Firmware {

class SimpleCheckerPrivate;

// Asks every firmware source at once (image headers only), gives up on slow
// ones after the time-out and answers with one checked() per check: true
// when the best image is forced or newer than the running version. A new
// check while one runs concludes the running one first, from the images
// reported so far.
class SimpleChecker : public QObject
{
    Q_OBJECT
public:
    enum CheckState {
        CheckState_None = 0,
        CheckState_Checking = 1,
        CheckState_Answered = 2,
        CheckState_ImageFound = 3
    };
    Q_ENUM(CheckState)

    enum ReviewReason {
        ReviewReason_Timeout = 1,
        ReviewReason_Finished = 2,
        ReviewReason_Error = 3,
        ReviewReason_ImageInfoReady = 4
    };
    Q_ENUM(ReviewReason)

    explicit SimpleChecker(const Version &currentVersion, QObject *parent = nullptr);
    ~SimpleChecker() override;

    void setTimeout(int msecs);
    int timeout() const;

    ImageInfo latestFirmwareInfo() const;
    CheckState state() const;
    bool isActive() const;

public Q_SLOTS:
    // Over the given sources, or StbConfiguration::firmwareSources() when empty.
    void checkForNewFirmware(const Orv::Firmware::SourcesList &customList = SourcesList());
    void abort();

Q_SIGNALS:
    void checked(bool newFirmwareAvailable);

private Q_SLOTS:
    void onTimerTimeout();
    void onDownloaderFinished();
    void onDownloaderError();
    void onImageInfoReady();
    void createDownloader(const QUrl &url);
    void onChecked(bool);

private:
    Q_DECLARE_PRIVATE(SimpleChecker)
    std::unique_ptr<SimpleCheckerPrivate> d_ptr;
};

// True when a has the lower priority: not forced below forced, then the
// lower version, then (equal versions) the smaller source type.
bool compareFirmwarePriority(const ImageInfo &a, const ImageInfo &b);

QDebug operator<<(QDebug debug, SimpleChecker::ReviewReason reason);

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_SIMPLECHECKER_H
