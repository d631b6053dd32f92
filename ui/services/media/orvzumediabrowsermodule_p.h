#ifndef ORVZUMEDIABROWSERMODULE_P_H
#define ORVZUMEDIABROWSERMODULE_P_H

#include "services/media/orvzumediabrowsermodule.h"
#include "toolkit/orvstatemachine.h"

#include "services/media/orvzufilebrowser.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

// The base's state; the concrete screens derive their private parts from it.
class OrvZuMediaBrowserModulePrivate
{
public:
    static constexpr int ImageLoadDelay = 650;

    OrvZuMediaBrowserModulePrivate() = default;
    virtual ~OrvZuMediaBrowserModulePrivate();
    OrvZuMediaBrowserModulePrivate(const OrvZuMediaBrowserModulePrivate &) = delete;
    OrvZuMediaBrowserModulePrivate &operator=(const OrvZuMediaBrowserModulePrivate &) = delete;

    // Opens the browser's current file-list entry; nothing in the base.
    virtual void openFile();

    void init(OrvZuMediaBrowserModule *module);
    void openNextPrevImage(bool next);

    OrvZuMediaBrowserModule *q_ptr = nullptr;
    // Owned by the view's parent, which may go first.
    QPointer<OrvZuFileBrowser> browser;
    OrvStateMachine stateMachine;
    QTimer imageLoadTimer;
    double timerScale = 1.0;

    Q_DECLARE_PUBLIC(OrvZuMediaBrowserModule)
};

#endif // ORVZUMEDIABROWSERMODULE_P_H
