#ifndef DRALOSDK_URLCREATORDELEGATE_H
#define DRALOSDK_URLCREATORDELEGATE_H

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

namespace DraloSdk {

// Lets the application set, accept and rewrite the stream addresses the SDK
// player requests. The SDK calls the registered delegate from its own
// threads. The base answers as the SDK does without a delegate.
class UrlCreatorDelegate
{
public:
    virtual ~UrlCreatorDelegate();

    virtual void setUrl(const QUrl &url);
    virtual bool urlAccepted() const;
    virtual bool isPauseLive() const;
    virtual bool modifyUrl(double from, double to);
    virtual bool modifyUrl(const QDateTime &from, const QDateTime &to);
    // Blocks for at most timeout milliseconds.
    virtual QUrl waitForUrl(int timeout);

    // One delegate at a time; a later registration replaces the earlier.
    static void registerUrlCreatorDelegate(UrlCreatorDelegate *delegate);
    // Removes the delegate if it is the registered one.
    static void unregisterUrlCreatorDelegate(UrlCreatorDelegate *delegate);
};

} // namespace DraloSdk

#endif // DRALOSDK_URLCREATORDELEGATE_H
