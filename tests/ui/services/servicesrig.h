#ifndef SERVICESRIG_H
#define SERVICESRIG_H

// Shared by the services screens' tests: an active top-level window of the
// screen's size standing in for the main window, which builds a module's
// view, gives it the hints the shell gives every module and opens it.

#include "app/core/orvapplicationmodule.h"
#include "core/orvkeycodes.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

class ServicesHost : public QWidget
{
public:
    ServicesHost() { resize(1280, 720); }

    // Builds, shows and activates the module; false when the window never
    // became active.
    bool open(OrvApplicationModule *module)
    {
        module->initView(this);
        module->view()->setGeometry(rect());
        module->addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
        module->addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
        show();
        QApplication::setActiveWindow(this);
        if (!QTest::qWaitForWindowActive(this))
            return false;
        module->view()->show();
        module->activate();
        return true;
    }

    // Where a key typed now arrives first.
    QWidget *focusOrHost()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : this;
    }

    static QStringList hintTexts(const QList<QPair<int, QString>> &hints)
    {
        QStringList texts;
        for (const auto &hint : hints)
            texts << hint.second;
        return texts;
    }
};

#endif // SERVICESRIG_H
