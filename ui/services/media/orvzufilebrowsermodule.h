#ifndef ORVZUFILEBROWSERMODULE_H
#define ORVZUFILEBROWSERMODULE_H

#include "core/orvid.h"
#include "services/media/orvzumediabrowsermodule.h"

#include <functional>

class OrvMassStorage;
class OrvMassStorageManager;
class OrvPlainFileSystemModel;
class OrvUgcPlainFileSystemModel;
class OrvZuFileBrowserModulePrivate;

// The screen "FileBrowser": the partitions of the attached disks, their
// folders and files. Audio and video play through the shell's "play"
// action, pictures open in the viewer and page through the pictures of the
// folder, and videos offer the user-upload choices (copy to the internal
// disk, go on with or restart an unfinished upload) through the installed
// OrvUgcModelSource.
class OrvZuFileBrowserModule : public OrvZuMediaBrowserModule
{
    Q_OBJECT
public:
    // Over the program's disks under "/media".
    explicit OrvZuFileBrowserModule(QObject *parent = nullptr);
    // Over the given manager and relay (see OrvPlainFileSystemModel).
    OrvZuFileBrowserModule(OrvMassStorage *storage, OrvMassStorageManager *relay, const QString &mediaRoot,
                           QObject *parent = nullptr);
    ~OrvZuFileBrowserModule() override;

    OrvUgcPlainFileSystemModel *fileModel() const;
    OrvPlainFileSystemModel *imageListModel() const;
    // Whether the box has an internal disk (Helpers::isInternalDiskEnable()
    // unless replaced).
    void setInternalDiskCheck(std::function<bool()> check);

public Q_SLOTS:
    void playFile(const QString &path);
    void importFile(const QString &path);
    void uploadFile(const QString &path);
    void reloadFile(const QString &id);
    void resumeFile(const QString &id);
    void onFileModelReset();
    void fileError(OrvId id, int code);
    void fileUploaded(OrvId id);
    void progress(OrvId id, int value);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;

private:
    Q_DECLARE_PRIVATE(OrvZuFileBrowserModule)
};

#endif // ORVZUFILEBROWSERMODULE_H
