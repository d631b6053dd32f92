#ifndef ORVSDPACCOUNTGROUPSOURCE_H
#define ORVSDPACCOUNTGROUPSOURCE_H

#include <QtCore/QVector>

class QObject;

// The typed request that fills the account's groups (the back-end gateway).
class OrvSdpAccountGroupSource
{
public:
    virtual ~OrvSdpAccountGroupSource() = default;
    // Fills groups, then invokes the receiver's slot (by name, queued
    // behind the request).
    virtual void loadAccountGroups(QVector<int> *groups, QObject *receiver, const char *slot) = 0;
};

#endif // ORVSDPACCOUNTGROUPSOURCE_H
