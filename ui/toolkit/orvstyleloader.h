#ifndef ORVSTYLELOADER_H
#define ORVSTYLELOADER_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSDP;
class OrvSDPStyleModule;
class OrvStyleLoaderPrivate;

// Chooses the style bundle, registers it with the resource system and
// emits styleLoaded() once per loadStyle() that gets past unregistering the
// previous bundle. A bundle listed by the platform is downloaded (http or
// https only, at most 32 MiB) and checked before it is registered from
// memory; once registered, its style file must read within the style
// reader's budget. Anything else falls back to the local bundle file.
class OrvStyleLoader : public QObject
{
    Q_OBJECT
public:
    explicit OrvStyleLoader(QObject *parent = nullptr);
    // Module and client not owned; for tests and composition.
    OrvStyleLoader(OrvSDPStyleModule *module, OrvSDP *client, QObject *parent = nullptr);
    ~OrvStyleLoader() override;

    void setAppVersion(const QString &version);
    // The current name becomes the previous one, which the next unregister
    // of a local bundle uses.
    void setLocalRccFileName(const QString &fileName);
    void setStyleName(const QString &name);
    void loadStyle();
    void registerLocalResource();
    bool unregisterResource();
    void downloadStyle(const QString &location) const;

    bool isRegistered() const;
    bool isLocal() const;

Q_SIGNALS:
    void styleLoaded();

public Q_SLOTS:
    void onStyleListLoaded();
    void onStyleRccLoaded();

private:
    std::unique_ptr<OrvStyleLoaderPrivate> d;
};

#endif // ORVSTYLELOADER_H
