#ifndef ZU_EPGMODULE_H
#define ZU_EPGMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPBTVModule;
class QModelIndex;

namespace Zu {

class EpgModulePrivate;

// The programme guide ("EPG"): categories (all channels, favourites, the
// genres running now), the channels of a category, one channel's
// programmes by day and one programme's details with its actions.
// Instructions: "showEpg?channelId=<id>" opens the channel's programmes
// with the running one chosen, "showProgram?programId=<id>" that
// programme's details; other paths are ignored. Channels play through
// "playChannel?id=<id>"; the programme actions' requests pass through as
// they are. The broadcast-TV module is the program's unless given (not
// owned). Controller states: 0 closed, 1 categories, 2 channels,
// 3 programmes, 4 details. GUI thread only.
class EpgModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit EpgModule(QObject *parent = nullptr);
    EpgModule(OrvSDPBTVModule *tv, QObject *parent);
    ~EpgModule() override;

    QList<QPair<int, QString>> tooltip() const override;

public Q_SLOTS:
    void onCategorySelected(const QModelIndex &index);
    void onProgramsInserted(const QModelIndex &parent, int first, int last);
    void abortEpgInfoRequests();
    void switchFromStartButton(const QModelIndex &index);

    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;
    bool onInstructionReceived(const QString &instructions) override;

private:
    std::unique_ptr<EpgModulePrivate> d;
};

} // namespace Zu

#endif // ZU_EPGMODULE_H
