#ifndef ZU_FOOTBALLCUPMODULE_H
#define ZU_FOOTBALLCUPMODULE_H

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

class OrvStandardItemModel;

namespace Zu {

class FootballCupModulePrivate;
class GenreEpg;
class NewsModel;
class ProgramListModel;

// The football cup screen ("FootballCup"): the programmes of the football
// guide (all of them, or the passed ones) and, when section "FootballCup"
// names an "rssUrl", the news of the cup. OK on a programme opens its card;
// OK on a news item opens it. The first opening, and every opening after
// leaving from the column, starts at the programme on air now (the last
// one among the passed programmes). The instruction
// "selectProgram?programId=<id>" selects a programme and answers whether
// the guide holds it.
class FootballCupModule : public OrvZuCategorizedContentModule
{
    Q_OBJECT

public:
    enum Category {
        AllProgramsCategory = 0,
        PassedProgramsCategory = 1,
        NewsCategory = 2
    };
    enum { OpenProgramCardOutput = 4 };

    explicit FootballCupModule(QObject *parent = nullptr);
    // The programmes come from the guide (not owned); null means the
    // program's football guide.
    FootballCupModule(GenreEpg *guide, QObject *parent);
    ~FootballCupModule() override;

    ProgramListModel *programModel() const;
    NewsModel *newsModel() const;
    OrvStandardItemModel *categoryModel() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void onControllerStateExited(int state) override;
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onReadConfig(OrvConfig *config) override;
    void updateTranslatedText() override;
    int viewIndexForCategory(const QModelIndex &index) const override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    void resetCurrentIndexToStartPosition();
    Q_DECLARE_PRIVATE(FootballCupModule)
};

} // namespace Zu

#endif // ZU_FOOTBALLCUPMODULE_H
