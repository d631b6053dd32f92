#include <dralosdk/player.h>

#include <atomic>

namespace DraloSdk {

struct Player::Private
{
    std::atomic<unsigned long> pushes{0};
};

Player::Player() : d(new Private)
{ }

Player::~Player()
{
    delete d;
}

void Player::pushStatistics()
{
    d->pushes.fetch_add(1);
}

unsigned long Player::pushCount() const
{
    return d->pushes.load();
}

} // namespace DraloSdk
