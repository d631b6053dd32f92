#ifndef ORVSDPCITYDICTIONARY_H
#define ORVSDPCITYDICTIONARY_H

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvDataStorageItem;
class OrvSDPCityDictionaryPrivate;

namespace Sdp {
class PlatformClient;
}

// The cities the platform offers for the account's location.
class OrvSDPCityDictionary : public QObject
{
    Q_OBJECT
public:
    explicit OrvSDPCityDictionary(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~OrvSDPCityDictionary() override;

    // Reloads synchronously (at most 50000 ms), then dataUpdated().
    void load();
    QList<OrvDataStorageItem> cities() const;
    // In storage key order.
    QList<int> citiesIds() const;
    bool isCitiesEmpty() const;

Q_SIGNALS:
    void dataUpdated();

private:
    std::unique_ptr<OrvSDPCityDictionaryPrivate> d;
};

#endif // ORVSDPCITYDICTIONARY_H
