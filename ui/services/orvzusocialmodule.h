#ifndef ORVZUSOCIALMODULE_H
#define ORVZUSOCIALMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

class OrvSDPSocialNetworkModule;
class OrvZuSocialModulePrivate;

// The social networks screen ("Social"): categories on the left (a link to
// the contacts screen, all messages, each network) and on the right the
// news of the chosen network, the comments of a post or the wall of a
// post's author, with an action panel and an on-screen keyboard for new
// posts and comments. Keys run through the module's key controller (the
// tables are in the .cpp). A network that is not logged in shows a notice;
// logging in is not done here. The contacts screen opened from here keeps
// this screen's state for the way back.
class OrvZuSocialModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // Over the program's social-network module.
    explicit OrvZuSocialModule(QObject *parent = nullptr);
    // Over the given one, which must outlive the screen.
    explicit OrvZuSocialModule(OrvSDPSocialNetworkModule *networks, QObject *parent = nullptr);
    ~OrvZuSocialModule() override;

    QList<QPair<int, QString>> tooltip() const override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void onControllerStateExited(int state) override;
    void processControllerOutput(int output) override;
    void processButton(int id);
    void switchToCurrentCategory();
    void onCommentInputFinished(const QString &text);
    void onCommentInserted(const QModelIndex &parent, int first, int last);
    void onNewsModelReset();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;

private:
    Q_DISABLE_COPY(OrvZuSocialModule)
    std::unique_ptr<OrvZuSocialModulePrivate> d;
    friend class OrvZuSocialModulePrivate;
};

#endif // ORVZUSOCIALMODULE_H
