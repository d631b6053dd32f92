#ifndef CATEGORIZEDSCREEN_H
#define CATEGORIZEDSCREEN_H

// A categorized content screen shown on a 1280x720 window of its own, its
// keys going through the window system.

#include "windowkeys.h"

#include "infrastructure/helpers/orvmealymachine.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

template <typename Module>
struct CategorizedScreen
{
    QWidget host;
    Module module;

    CategorizedScreen() { host.resize(1280, 720); }
    ~CategorizedScreen() { delete module.view(); }

    // Shows the screen, active, and activates the module; false when the
    // window never became active.
    bool open()
    {
        module.initView(&host);
        module.view()->setGeometry(host.rect());
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            return false;
        module.view()->show();
        module.activate();
        return true;
    }
    void press(const QList<int> &keys)
    {
        for (int key : keys)
            WindowKeys::press(&host, key);
    }
    int state() const { return module.controller()->currentState(); }
    OrvZuCategorizedContentWindow *window() const { return module.window(); }
    // The row of the shown frame made current.
    void pick(int row)
    {
        OrvZuContentFrame *frame = window()->view(window()->activeViewIndex());
        frame->setCurrentIndex(frame->model()->index(row, 0));
    }
};

#endif // CATEGORIZEDSCREEN_H
