#ifndef PROGRAMSTYLES_H
#define PROGRAMSTYLES_H

// The program's style files applied as the program applies them at start:
// the loading screen first, the bundle's file once the bundle is
// registered, then every core file and the bundle's own file over them,
// to the whole tree of the application and the given root. The bundle
// (hd.rcc or sd.rcc) must be registered before. On failure the file and
// the style manager's error are given back.

#include "resources/orvresourcepaths.h"
#include "toolkit/orvstylemanager.h"

#include <QtCore/QResource>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

inline bool applyProgramStyles(QObject *root, bool hd, QString *failedFile = nullptr, QString *error = nullptr)
{
    const QString prefix = OrvResourcePaths::coreStylePrefix(hd);
    OrvStyleManager manager;
    manager.addObjectRoot(qApp);
    manager.addObjectRoot(root);
    const auto failed = [&](const QString &file) {
        if (failedFile)
            *failedFile = file;
        if (error)
            *error = manager.errorString();
        return false;
    };
    const QString loading = prefix + QStringLiteral("data/loadingscreen.xml");
    if (!manager.loadStyle(loading))
        return failed(loading);
    const QString bundle = QStringLiteral(":/style/data/style.xml");
    if (!manager.loadStyle(bundle))
        return failed(bundle);
    const QStringList files = {loading, prefix + QStringLiteral("data/style.xml"), prefix + QStringLiteral("data/ugc.xml"),
                               bundle};
    for (const QString &file : files) {
        if (!manager.addStyle(file))
            return failed(file);
    }
    manager.applyStyles(QString());
    manager.clear();
    return true;
}

// The program's styles of one screen size and its Russian captions, the
// longest the viewer reads, for as long as it lives: the bundle from the
// build's ui folder, styled over a root at a size with apply().
class ProgramLook
{
public:
    ProgramLook(const QString &uiBuildDir, bool highDefinition)
        : m_highDefinition(highDefinition),
          m_bundle(uiBuildDir + QLatin1Char('/') + OrvResourcePaths::localBundleFileName(highDefinition))
    {
        loaded = QResource::registerResource(m_bundle) && m_russian.load(QStringLiteral(":/core/ZuUI_lang_ru.qm"))
                 && QCoreApplication::installTranslator(&m_russian);
    }
    ~ProgramLook()
    {
        QCoreApplication::removeTranslator(&m_russian);
        QResource::unregisterResource(m_bundle);
    }
    ProgramLook(const ProgramLook &) = delete;
    ProgramLook &operator=(const ProgramLook &) = delete;

    // The root resized and styled as the program styles it; the posted
    // style events handled.
    bool apply(QWidget *root, const QSize &size) const
    {
        root->resize(size);
        QString failed;
        if (!applyProgramStyles(root, m_highDefinition, &failed)) {
            qWarning("%s", qPrintable(failed));
            return false;
        }
        QCoreApplication::sendPostedEvents();
        return true;
    }

    bool loaded = false;

private:
    const bool m_highDefinition;
    const QString m_bundle;
    QTranslator m_russian;
};

// The wanted style bundle in place of the registered one for as long as
// it lives; nothing changes when both are the same file.
class StyleBundleSwap
{
public:
    StyleBundleSwap(const QString &registered, const QString &wanted) : m_registered(registered), m_wanted(wanted)
    {
        if (m_registered != m_wanted)
            m_swapped = QResource::unregisterResource(m_registered) && QResource::registerResource(m_wanted);
    }
    ~StyleBundleSwap()
    {
        if (m_registered == m_wanted)
            return;
        QResource::unregisterResource(m_wanted);
        QResource::registerResource(m_registered);
    }
    StyleBundleSwap(const StyleBundleSwap &) = delete;
    StyleBundleSwap &operator=(const StyleBundleSwap &) = delete;

    bool isInPlace() const { return m_registered == m_wanted || m_swapped; }

private:
    const QString m_registered;
    const QString m_wanted;
    bool m_swapped = false;
};

#endif // PROGRAMSTYLES_H
