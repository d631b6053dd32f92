#ifndef ORVAPPLICATIONMODULECONTROLLER_H
#define ORVAPPLICATIONMODULECONTROLLER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QString>

#include <memory>

class QWidget;
class OrvApplicationModule;
class OrvApplicationModuleControllerPrivate;

namespace Zu {
class ApplicationContext;
}

// The shell's registry of screen modules by name, with the activation
// stack (bottom first; the last name is the active module). It never
// creates, owns or deletes modules. A module's registered name is also its
// object name, by which the senders of module signals are found. Every
// registered module has its view built before it is registered.
class OrvApplicationModuleController : public QObject
{
    Q_OBJECT
    // Read-only, for tools that watch the running program from inside.
    Q_PROPERTY(QString activeModuleName READ activeModuleName)
    Q_PROPERTY(QStringList activeStack READ activeStack)
public:
    // The context gives the fade effect and the configurator; a null
    // context, or one without a fade, shows views at once.
    explicit OrvApplicationModuleController(Zu::ApplicationContext *context, QObject *parent = nullptr);
    ~OrvApplicationModuleController() override;

    void addModule(OrvApplicationModule *module, const QString &name);
    OrvApplicationModule *takeModule(const QString &name);
    OrvApplicationModule *module(const QString &name) const;
    QList<OrvApplicationModule *> modules() const;
    QStringList moduleNames() const;
    void setRootModuleName(const QString &name);
    QString rootModuleName() const;

    QString activeModuleName() const;
    OrvApplicationModule *activeModule() const;
    QStringList activeStack() const;

    bool activateModule(const QString &name, const QString &instructions, bool *accepted);
    bool activateModuleModal(const QString &name, const QString &instructions, bool *accepted = nullptr);
    void switchTo(const QString &name, const QString &instructions = QString());
    bool activateInQueue(const QString &name, const QString &instructions);
    bool activateSequentially(const QString &first, const QString &following);
    void stackUnderActive(const QString &name);

    void exitModule(const QString &name);
    void exitActive();
    void exitAllActive();
    void closeIfActive(const QString &name);
    void deactivateAllActive();
    void deactivateAndClearModuleChain();

    void showModuleView(const QString &name);
    void raiseModuleView(OrvApplicationModule *module);
    void finishAppearanceAnimationIfRunning(OrvApplicationModule *module);
    void activateLinkedModuleIfAny(const QString &name);
    void addLinkedViewToAnimationIfAny(const QString &name);

public Q_SLOTS:
    bool setModuleState(OrvApplicationModule *module, int state);
    bool activateModule(const QString &name, const QString &instructions);
    bool activateModule(const QString &name);
    bool deActivateModule(const QString &name);
    void onActionRequested(const QString &actionString);
    void onModuleStateChanged(int state);
    void onModuleExit();
    void onAppearanceAnimationFinished(QWidget *view);

Q_SIGNALS:
    void actionRequestedByModule(const QString &module, const QString &action);

private:
    Q_DISABLE_COPY(OrvApplicationModuleController)
    std::unique_ptr<OrvApplicationModuleControllerPrivate> d;
};

#endif // ORVAPPLICATIONMODULECONTROLLER_H
