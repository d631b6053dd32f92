#ifndef ORVREMOTEENDPOINT_H
#define ORVREMOTEENDPOINT_H

#include <QtCore/QString>

// Checks of the end points that push commands hand to the system's start
// scripts (the SSH tunnel, the remote syslog): the scripts read them from
// the persistent settings, so nothing else may get through.
namespace OrvRemoteEndpoint {

// A host name or an IPv4 literal: letters, digits, dots and hyphens, at
// most 253 characters.
bool isValidHost(const QString &host);
// A decimal port from 1 to 65535.
bool isValidPort(const QString &port);
// An http or https address of a host and an optional port, nothing more:
// no user, path (a lone "/" aside), query or fragment.
bool isValidHttpUrl(const QString &url);

} // namespace OrvRemoteEndpoint

#endif // ORVREMOTEENDPOINT_H
