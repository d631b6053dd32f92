#include "orvrcutimer.h"

OrvRcuTimer::OrvRcuTimer(QObject *parent) : QObject(parent)
{ }

OrvRcuTimer::~OrvRcuTimer() = default;

#include "moc_orvrcutimer.cpp"
