#ifndef FUZZGUIAPPLICATION_H
#define FUZZGUIAPPLICATION_H

#include <QtGui/QGuiApplication>

// The one GUI application of a fuzz target (offscreen unless the
// environment names a platform), made by the first input. With a message
// handler, it is installed before the application exists.
inline bool fuzzGuiApplication(const char *name, QtMessageHandler handler = nullptr)
{
    static int argc = 1;
    static char *argv[] = {const_cast<char *>(name), nullptr};
    static QGuiApplication *app = [handler] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (handler)
            qInstallMessageHandler(handler);
        return new QGuiApplication(argc, argv);
    }();
    return app != nullptr;
}

#endif // FUZZGUIAPPLICATION_H
