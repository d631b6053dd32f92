#ifndef SDPTVCHANNELPREVIEWINFO_H
#define SDPTVCHANNELPREVIEWINFO_H

namespace Sdp {
namespace Tv {

// Preview time of one channel: seconds used in the current reset period and
// the application times (seconds since 1970) of the last run. The end time
// is 0 while a run is in progress.
class ChannelPreviewInfo
{
public:
    int elapsedTime() const { return m_elapsed; }
    unsigned startTime() const { return m_start; }
    unsigned endTime() const { return m_end; }
    void setElapsedTime(int seconds) { m_elapsed = seconds; }
    void setStartTime(unsigned time) { m_start = time; }
    void setEndTime(unsigned time) { m_end = time; }
    int updateElapsedTime()
    {
        m_elapsed += int(m_end - m_start);
        return m_elapsed;
    }
    void invalidate() { m_end = 0; }
    bool isValid() const { return m_end != 0; }
    unsigned lastValidTime() const { return isValid() ? m_end : m_start; }

private:
    int m_elapsed = 0;
    unsigned m_start = 0;
    unsigned m_end = 0;
};

} // namespace Tv
} // namespace Sdp

#endif // SDPTVCHANNELPREVIEWINFO_H
