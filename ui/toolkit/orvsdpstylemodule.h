#ifndef ORVSDPSTYLEMODULE_H
#define ORVSDPSTYLEMODULE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvSDP;
class OrvSDPStyleModulePrivate;

// The platform's list of style bundles for this device: "name",
// "resolutionName" (HD or SD, either case), "resourcePath" (a URL or a path
// on the platform's host) and "default".
class OrvSDPStyleModule : public QObject
{
    Q_OBJECT
public:
    // Made at first use, on the platform client of the program.
    static OrvSDPStyleModule *instance();
    explicit OrvSDPStyleModule(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPStyleModule() override;

    // "Style/list_styles?version=%1&resourceSpecName=%2&locationId=%3&providerId=%4",
    // every value percent-encoded.
    static QString styleListRequest(const QString &version, const QString &model, const QString &locationId,
                                    const QString &providerId);

    // Replaces the list; dataUpdated() follows, also after a failure.
    void loadStylesForVersion(const QString &version);
    QList<OrvDataStorageItem> stylesForResolution(const QString &resolution) const;
    // An empty record when none fits.
    OrvDataStorageItem style(const QString &name, const QString &resolution) const;
    // The default style of the resolution, else its first style.
    OrvDataStorageItem defaultStyleForResolution(const QString &resolution) const;

Q_SIGNALS:
    void dataUpdated();

private:
    std::unique_ptr<OrvSDPStyleModulePrivate> d;
};

#endif // ORVSDPSTYLEMODULE_H
