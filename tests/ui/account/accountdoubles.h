#ifndef ACCOUNTDOUBLES_H
#define ACCOUNTDOUBLES_H

#include "account/orvprofileplayerstate.h"

// A settable player; registers itself for its lifetime.
class TestPlayerState : public OrvProfilePlayerState
{
public:
    TestPlayerState() { setInstance(this); }
    ~TestPlayerState() override { setInstance(nullptr); }
    int playerState = Playing;
    bool tv = true;
    bool vod = false;
    int state() const override { return playerState; }
    bool isBTV() const override { return tv; }
    bool isVodOrTrailer() const override { return vod; }
};

#endif // ACCOUNTDOUBLES_H
