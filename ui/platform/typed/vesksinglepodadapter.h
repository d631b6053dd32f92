#ifndef VESKSINGLEPODADAPTER_H
#define VESKSINGLEPODADAPTER_H

#include "infrastructure/loaders/veskabstractcreator.h"

namespace vesk {

// Hands out one record of the caller for every row: the last row read wins
// wherever it carries a value. Owns nothing.
class SinglePodAdapter : public AbstractCreator
{
public:
    explicit SinglePodAdapter(void *target = nullptr) : m_target(target) { }
    void setTarget(void *target) { m_target = target; }
    void *target() const { return m_target; }
    void *create() override { return m_target; }

private:
    void *m_target;
};

} // namespace vesk

#endif // VESKSINGLEPODADAPTER_H
