#ifndef SDPTOPRATEDMOVIESCONFIGURATION_H
#define SDPTOPRATEDMOVIESCONFIGURATION_H

namespace Sdp {
namespace Vod {

// The configured top-rated category: whether it is offered, how many movies
// it holds and how often (milliseconds) its tied places rotate.
class TopRatedMoviesConfiguration
{
public:
    // Disabled.
    TopRatedMoviesConfiguration() = default;
    // Enabled.
    TopRatedMoviesConfiguration(int moviesCount, int rotationInterval)
        : m_enabled(true), m_moviesCount(moviesCount), m_rotationInterval(rotationInterval)
    { }

    bool isEnabled() const { return m_enabled; }
    int moviesCount() const { return m_moviesCount; }
    int rotationInterval() const { return m_rotationInterval; }

private:
    bool m_enabled = false;
    int m_moviesCount = 0;
    int m_rotationInterval = 0;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPTOPRATEDMOVIESCONFIGURATION_H
