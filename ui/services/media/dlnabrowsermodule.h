#ifndef DLNABROWSERMODULE_H
#define DLNABROWSERMODULE_H

#include "services/media/orvzumediabrowsermodule.h"

class ZuDlnaModel;
class ZuDlnaProxyModel;

namespace Zu {

class DlnaBrowserModulePrivate;

// The screen "DlnaBrowser": the media servers of the home network, their
// folders and items. Video and audio play through the shell's "play"
// action, pictures open in the viewer; the update button searches for
// servers again. The client searches only while the screen is active.
class DlnaBrowserModule : public OrvZuMediaBrowserModule
{
    Q_OBJECT
public:
    explicit DlnaBrowserModule(QObject *parent = nullptr);
    ~DlnaBrowserModule() override;

    ZuDlnaModel *dlnaModel() const;
    ZuDlnaProxyModel *pictureModel() const;

public Q_SLOTS:
    void reloadDlnaModel();
    void playFile(const QString &address, const QString &name);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;

private:
    Q_DECLARE_PRIVATE(DlnaBrowserModule)
};

} // namespace Zu

#endif // DLNABROWSERMODULE_H
