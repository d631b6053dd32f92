#ifndef ORVPLAYERPROXY_P_H
#define ORVPLAYERPROXY_P_H

// Whether a player state counts as paused for the disposable player:
// stopped, paused, at the end, and the state 6 some back-ends report.
bool orvStateIsPaused(int state);

#endif // ORVPLAYERPROXY_P_H
