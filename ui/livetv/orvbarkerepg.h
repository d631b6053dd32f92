#ifndef ORVBARKEREPG_H
#define ORVBARKEREPG_H

#include "platform/typed/orvbarkerprogram.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

#include <memory>

class OrvSDP;

namespace Orv {

class BarkerEpgPrivate;

// The programme guide of one barker channel, loaded from the platform for
// today and tomorrow. Programmes are kept by ascending start (each answer
// is sorted as it arrives) so that lookups are binary searches. A load
// that a newer reload or clear() superseded, or that ends after the guide
// was deleted, is dropped. GUI thread only.
class BarkerEpg
{
public:
    BarkerEpg();
    ~BarkerEpg();
    BarkerEpg(const BarkerEpg &) = delete;
    BarkerEpg &operator=(const BarkerEpg &) = delete;

    void setChannelId(int channelId);
    int channelId() const;
    bool isEmpty() const;
    int size() const;
    BarkerProgramPOD *programAt(int index) const;
    bool isLoaded() const;
    QDate lastLoadingDate() const;
    // The last loading date is before today; a null date is outdated.
    bool isOutdated() const;
    bool isValid() const;
    BarkerProgramPOD *activeProgram();
    BarkerProgramPOD *nextStartingProgram() const;
    // False without a channel id; otherwise clears and loads today.
    bool reloadForToday(OrvSDP *client);
    // False without a channel id; otherwise drops what ended before today
    // and loads tomorrow.
    bool removeBeforeTodayAndLoadForTomorrow(OrvSDP *client);
    // Reloads for today unless loaded and current.
    bool update(OrvSDP *client);
    void removeProgramsFinishedBefore(const QDateTime &time);
    // Takes ownership.
    void addProgram(BarkerProgramPOD *program);
    void clear();

private:
    std::shared_ptr<BarkerEpgPrivate> d;
};

} // namespace Orv

#endif // ORVBARKEREPG_H
