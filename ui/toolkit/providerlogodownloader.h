#ifndef PROVIDERLOGODOWNLOADER_H
#define PROVIDERLOGODOWNLOADER_H

#include <QtCore/QObject>
#include <QtCore/QString>

class QNetworkReply;
class OrvRegistry;
class OrvSDP;

namespace Zu {
namespace B2B {

// Keeps the provider's loading-screen picture and logo of business accounts
// in persistent memory and revalidates them at each start with entity tags
// ("If-None-Match" / "ETag"). A file is written under its fixed name
// through a temporary file, only when the body has its announced length and
// decodes as an image; its tag is stored only after a complete write.
class ProviderLogoDownloader : public QObject
{
    Q_OBJECT
public:
    ProviderLogoDownloader(OrvSDP *client, QObject *parent = nullptr);
    ~ProviderLogoDownloader() override;

    // "/mnt/persistent" unless set.
    void setPersistentDirectory(const QString &directory);
    QString persistentDirectory() const;
    void setImagePrefix(const QString &prefix);

    QString loadingScreenPath() const;
    QString logoPath() const;
    bool hasPersistentStorage() const;
    // The registry holds a tag for the file and the file exists.
    bool isLoadingScreenOnDisk() const;
    bool isLogoOnDisk() const;
    QString makeRemotePath(const QString &fileName) const;

    void validateAndUpdateImagesOnDisk();
    void removeImagesFromDiskIfAny();
    QNetworkReply *sendRequest(bool revalidate, const QString &url, const QString &registryKey, const QByteArray &tag);
    // True when the whole data reached the file.
    bool saveFile(const QByteArray &data, const QString &path);

Q_SIGNALS:
    void loadingScreenUpdated();
    void logoUpdated();

public Q_SLOTS:
    void handleReply();

private:
    bool isOnDisk(const QString &path, const char *key) const;

    OrvSDP *client = nullptr;
    OrvRegistry *registry = nullptr;
    QString imagePrefix;
    QString directory;
};

} // namespace B2B
} // namespace Zu

#endif // PROVIDERLOGODOWNLOADER_H
