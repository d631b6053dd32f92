#ifndef ORVPROFILEDATACHANGELISTENER_H
#define ORVPROFILEDATACHANGELISTENER_H

// Told when a part of a profile that travels in its custom data changed.
class OrvProfileDataChangeListener
{
public:
    virtual ~OrvProfileDataChangeListener() = default;
    virtual void notifyDataChanged() = 0;
};

#endif // ORVPROFILEDATACHANGELISTENER_H
