#ifndef ORVANIMATIONLOCK_H
#define ORVANIMATIONLOCK_H

#include <QtCore/QObject>

#include <functional>
#include <memory>

// Held while a scroll or selection animation runs: taking it aborts the
// pending image downloads and the description requests of the modules that
// registered an abort handler, so the animation does not stutter.
class OrvAnimationLock : public QObject
{
    Q_OBJECT
public:
    explicit OrvAnimationLock(QObject *parent = nullptr);
    ~OrvAnimationLock() override;

    // Made on first use, without a parent.
    static OrvAnimationLock *instance();

    void lock();
    // Only clears the mark.
    void unlock();
    bool isLocked() const;

    // Modules with requests to abort on lock() (programme and movie
    // descriptions) register here; the handler stays while the context
    // object lives.
    void addAbortHandler(QObject *context, const std::function<void()> &handler);

Q_SIGNALS:
    void locked();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVANIMATIONLOCK_H
