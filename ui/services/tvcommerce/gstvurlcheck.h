#ifndef GSTVURLCHECK_H
#define GSTVURLCHECK_H

class QHostAddress;
class QUrl;

// Addresses that the TV-commerce service hands out (offer terms, view and
// click tracking pixels) are fetched only when they are web addresses: the
// access manager would otherwise read local files and resources for them.
namespace gstv {

// http or https with a host.
bool isWebUrl(const QUrl &url);
// A web address whose host is no local name ("localhost") and no loopback,
// unspecified, private, shared (100.64/10) or link-local address, so a
// tracking address cannot make the box call into its own network. A name is
// judged by its text only: callers check what it resolves to as well.
bool isPublicWebUrl(const QUrl &url);
// An address outside the ranges isPublicWebUrl refuses.
bool isPublicAddress(const QHostAddress &address);

} // namespace gstv

#endif // GSTVURLCHECK_H
