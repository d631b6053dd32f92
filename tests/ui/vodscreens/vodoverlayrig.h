#ifndef VODOVERLAYRIG_H
#define VODOVERLAYRIG_H

// The small VOD overlays over the simulator: an empty configuration, the VOD
// module over a one-package catalogue (its routes the case's to change before
// load()), and for each case a fresh top-level screen that keys reach
// through the window system.

#include "vodmodulerig.h"
#include "windowkeys.h"

#include "core/orvconfig.h"
#include "toolkit/orvuishell.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

class VodOverlayRig : public VodModuleRig
{
public:
    std::unique_ptr<QWidget> screen;

    // False when the simulator or the authorization failed.
    bool startOnePackage(bool enable = true)
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        SdpVodRoutes::Shape shape;
        shape.packages = 1;
        return start(shape, enable);
    }

    // The case's screen, to put the module's view on before showScreen().
    QWidget *newScreen()
    {
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
        return screen.get();
    }
    bool showScreen()
    {
        screen->show();
        return QTest::qWaitForWindowActive(screen.get());
    }
    void press(int key) { WindowKeys::press(screen.get(), key); }

    static QStringList headers(const QList<OrvUiNotification> &notices)
    {
        QStringList list;
        for (const OrvUiNotification &notice : notices)
            list << notice.header;
        return list;
    }
};

#endif // VODOVERLAYRIG_H
