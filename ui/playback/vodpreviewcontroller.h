#ifndef VODPREVIEWCONTROLLER_H
#define VODPREVIEWCONTROLLER_H

#include <QtCore/QObject>

#include <memory>

class OrvCallback;
class OrvDataStorageItem;
class OrvPlayerManager;

namespace Zu {

class ApplicationContext;
class VodPreviewControllerPrivate;

// The trial view of a movie bought with one: the movie plays at once and
// during the first minutes the purchase may still be declined. Runs the
// trial time (paused while playback is paused), shows a repeating notice
// with "buy now", "continue" and "decline", and tells the purchase flow the
// answer through the callback (a bool, true when approved, and the movie
// id). The trial timer is a child named "vodPreviewTimer". GUI thread only.
class VodPreviewController : public QObject
{
    Q_OBJECT
public:
    // The player manager of the context when none is given.
    explicit VodPreviewController(ApplicationContext *context, OrvPlayerManager *player = nullptr);
    ~VodPreviewController() override;

    // A new trial replaces a running one without answering it.
    void startPreview(const OrvDataStorageItem &movie, bool isFree, const OrvCallback &callback);
    // Declines the trial, if one runs; removes the notice in any case.
    void cancelPreview();
    void cancelPreview(int movieId);
    void cancelPreviewIfActive();
    void pausePreviewIfActive();
    void resumePreviewIfPaused();
    // -1 when no trial runs.
    int previewMovieId() const;

    // Seconds a trial of the movie lasts.
    static int previewDuration(const OrvDataStorageItem &movie, bool isFree);
    static constexpr int SmallMovieSeconds = 1200;

public Q_SLOTS:
    void approvePreviewNow();
    void cancelPreviewIfAny();

private:
    std::unique_ptr<VodPreviewControllerPrivate> d;
};

} // namespace Zu

#endif // VODPREVIEWCONTROLLER_H
