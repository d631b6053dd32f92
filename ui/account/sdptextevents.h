#ifndef SDPTEXTEVENTS_H
#define SDPTEXTEVENTS_H

#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>

namespace Sdp {

class BackendGateway;
class TextEvent;
class TextEventsPrivate;

// The account's text events: loaded (appended) or reloaded (replaced) from
// the platform, those still to come, and marking one read, which drops it
// once the platform confirms. The gateway is not owned and must outlive
// the list; the list must outlive its requests. GUI thread only.
class TextEvents : public QObject
{
    Q_OBJECT
public:
    explicit TextEvents(BackendGateway *gateway, QObject *parent = nullptr);
    ~TextEvents() override;

    void load();
    void reload();
    void markEventAsRead(int id);
    // Events not dated before the current second, in list order. The
    // pointers stay valid until the next reload, removal or destruction.
    QVector<TextEvent *> unexpiredEvents() const;

Q_SIGNALS:
    void reloaded();

private:
    friend class TextEventsPrivate;
    std::unique_ptr<TextEventsPrivate> d;
};

} // namespace Sdp

#endif // SDPTEXTEVENTS_H
