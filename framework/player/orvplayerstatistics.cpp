#include "player/orvplayerstatistics.h"

OrvPlayerStatistics *OrvPlayerStatistics::s_instance = nullptr;

OrvPlayerStatistics::OrvPlayerStatistics()
{
    s_instance = this;
}

OrvPlayerStatistics::~OrvPlayerStatistics()
{
    if (s_instance == this)
        s_instance = nullptr;
}

OrvPlayerStatistics *OrvPlayerStatistics::instance()
{
    return s_instance;
}
