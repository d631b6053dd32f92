#ifndef ORVBARKEREPGWATCHER_H
#define ORVBARKEREPGWATCHER_H

#include <QtCore/QObject>

class QTimer;

namespace Orv {

class BarkerEpg;

// Signals each change of a barker guide's active programme: its end, or
// the next start when none is active. It re-arms itself after each change.
class BarkerEpgWatcher : public QObject
{
    Q_OBJECT
public:
    explicit BarkerEpgWatcher(QObject *parent = nullptr);

    // Not owned.
    void setEpg(BarkerEpg *epg);
    void start();
    void stop();
    bool isActive() const;
    // Seconds since 1970; 0 when no change lies ahead.
    unsigned int timeOfNearestProgramChange() const;

public Q_SLOTS:
    void registerProgramChange();

Q_SIGNALS:
    void activeProgramChanged();

private:
    BarkerEpg *m_epg = nullptr;
    QTimer *m_timer;
};

} // namespace Orv

#endif // ORVBARKEREPGWATCHER_H
