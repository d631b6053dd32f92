#ifndef ORVAPPLICATIONMODULE_H
#define ORVAPPLICATIONMODULE_H

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

class QWidget;
class OrvConfig;
class OrvMealyMachine;
class OrvApplicationModulePrivate;

// The base of every screen. A module owns one view (a child widget of the
// parent handed to initView, never deleted here), moves between the states
// below and reaches the shell only through its signals. Its key controller,
// once enabled, sees the keys that reach the view. GUI thread only.
class OrvApplicationModule : public QObject
{
    Q_OBJECT
public:
    enum State {
        Active = 0,
        Inactive = 1,
        Suspended = 2,
        Initial = 3 // never moved
    };

    // The custom event that asks a module to re-read its translated texts.
    static constexpr int RetranslateEvent = 1000;

    explicit OrvApplicationModule(QObject *parent = nullptr);
    ~OrvApplicationModule() override;

    void initView(QWidget *parent);
    void deInitView();
    bool isViewInitialized() const;

    State state() const;
    // Acts on Active, Inactive and Suspended only (see the .cpp for the rules).
    void setState(State state);

    void setView(QWidget *view);
    virtual QWidget *view() const;

    bool passInstructions(const QString &instructions);

    void enableController();
    bool isControllerEnabled() const;
    OrvMealyMachine *controller() const;
    // Only once the controller exists.
    bool processControllerKey(int key);

    void setCallbackForResult(const OrvCallback &callback);
    OrvCallback callbackForResult() const;

    void notityUserActivityIdle();
    void readConfig(OrvConfig *config);

    bool appearanceAnimationEnabled() const;
    void setAppearanceAnimationEnabled(bool enabled);
    bool blackoutEnabled() const;
    void setBlackoutEnabled(bool enabled);
    // Whether an empty, non-null instruction still reaches the module on
    // activation (a null one, as a return to it carries, never does).
    bool emptyInstructionsWanted() const;
    void setEmptyInstructionsWanted(bool wanted);

    virtual QList<QPair<int, QString>> tooltip() const;
    void addToolTipItem(int key, const QString &text);
    void clearToolTip();

    void setLogTag(const QByteArray &tag);
    QByteArray logTag() const;
    OrvLogMessage info() const;
    OrvLogMessage warn() const;

    // Requests to the shell, sent as action strings.
    void openModule(const QString &name);
    void openOverlappingModule(const QString &name);
    void setBackgroundVisible(bool visible);
    void notifyInstructionCompleted(const QString &instruction, const QString &parameters);
    void emitExit();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void activate();
    void deactivate();
    void suspend();
    void resume();
    virtual void processControllerState(int state);
    virtual void onControllerStateExited(int state);
    virtual void processControllerOutput(int output);

Q_SIGNALS:
    void stateChanged(int state);
    void deactivated();
    void exit();
    void requestAction(const QString &action);

protected:
    void customEvent(QEvent *event) override;

    virtual void onInitView(QWidget *parent) = 0;
    virtual void onActivate();
    virtual void onDeactivate();
    virtual void onSuspend();
    virtual void onResume();
    virtual bool onInstructionReceived(const QString &instructions);
    virtual void onUserActivityIdle();
    virtual void onReadConfig(OrvConfig *config);
    virtual void initControllerTransitions();
    virtual void updateTranslatedText();
    virtual int inputForController(int state, int key);

private:
    Q_DISABLE_COPY(OrvApplicationModule)
    std::unique_ptr<OrvApplicationModulePrivate> d;
};

#endif // ORVAPPLICATIONMODULE_H
