#ifndef ORVSDPCURRENCYMODULE_H
#define ORVSDPCURRENCYMODULE_H

#include "core/orvid.h"
#include "platform/client/orvsdpservicemodule.h"

#include <QtCore/QList>

#include <memory>

class OrvDataStorageItem;
class OrvSDPCurrencyModulePrivate;

namespace Sdp {
class PlatformClient;
}

// The operator's currency dictionary ("tickers") and the exchange rates of
// those currencies. Loads are made only while enabled.
class OrvSDPCurrencyModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    explicit OrvSDPCurrencyModule(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~OrvSDPCurrencyModule() override;

    // The module of the program: the last one constructed and not yet
    // destroyed; null before.
    static OrvSDPCurrencyModule *instance();

    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool isReady() const;
    // Tickers, then rates; always true.
    bool load();

    QList<OrvDataStorageItem> tickers() const;
    OrvDataStorageItem ticker(const QString &currencyCode) const;
    OrvDataStorageItem tickerForId(int id) const;
    // Newest rate first.
    QList<OrvDataStorageItem> currencies(OrvId currencyId) const;

Q_SIGNALS:
    void dataUpdated();

private:
    friend class OrvSDPCurrencyModulePrivate;
    std::unique_ptr<OrvSDPCurrencyModulePrivate> d;
};

#endif // ORVSDPCURRENCYMODULE_H
