#ifndef ORVBARKEREPGCONTAINER_H
#define ORVBARKEREPGCONTAINER_H

#include <QtCore/QMap>

namespace Orv {

class BarkerEpg;

// The barker guides by channel id; it owns them.
class BarkerEpgContainer
{
public:
    BarkerEpgContainer();
    ~BarkerEpgContainer();
    BarkerEpgContainer(const BarkerEpgContainer &) = delete;
    BarkerEpgContainer &operator=(const BarkerEpgContainer &) = delete;

    // The channel's guide, created on first request.
    BarkerEpg *epgForChannel(int channelId) const;
    bool isEmpty() const;
    void clear();

private:
    mutable QMap<int, BarkerEpg *> m_guides;
};

} // namespace Orv

#endif // ORVBARKEREPGCONTAINER_H
