#ifndef ORVZUMEDIABROWSERMODULE_H
#define ORVZUMEDIABROWSERMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvStateMachine;
class OrvZuFileBrowser;
class OrvZuMediaBrowserModulePrivate;

// The common base of the media-browsing screens: it builds the browser
// widget and drives its three modes with a key state machine (file list,
// picture viewer, picture bar), pages through the pictures with a delayed
// full-size load and zooms. What opening an entry means is the concrete
// module's, through its private part's openFile().
class OrvZuMediaBrowserModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum State {
        InactiveState = -1,
        FileListState = 0,
        ImageViewerState = 1,
        ImageBarState = 2,
        OpenFileState = 3,
        OpenImageState = 4,
        NextImageState = 5,
        PreviousImageState = 6,
        ZoomState = 7,
        ExitState = 8
    };

    explicit OrvZuMediaBrowserModule(QObject *parent = nullptr);
    ~OrvZuMediaBrowserModule() override;

    QList<QPair<int, QString>> tooltip() const override;

    // Null until the view is built.
    OrvZuFileBrowser *browser() const;
    OrvStateMachine *stateMachine() const;
    // Multiplies the 650 ms delay of a paged picture's load; tests only.
    void setTimerScaleForTesting(double scale);
    bool isImageLoadPending() const;

public Q_SLOTS:
    void openImage();
    void switchToState(int state);

protected:
    OrvZuMediaBrowserModule(OrvZuMediaBrowserModulePrivate &dd, QObject *parent);

    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

    std::unique_ptr<OrvZuMediaBrowserModulePrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvZuMediaBrowserModule)
};

#endif // ORVZUMEDIABROWSERMODULE_H
