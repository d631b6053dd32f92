#ifndef ORVZUOLYMPICSMODULE_H
#define ORVZUOLYMPICSMODULE_H

#include "vodscreens/base/orvzucategorizedcontentmodule.h"

class OrvZuOlympicsModulePrivate;

namespace Orv {
class OlympicResultsModel;
}
namespace vesk {
class DataLoader;
}
namespace Zu {
class GenreEpg;
class NewsModel;
class OlympicsCategoryModel;
class ProgramListModel;
} // namespace Zu

// The olympics screen ("Olympics"): the programmes of the olympic guide,
// the medal standings, the news (when section "UI" names an
// "olympicRssUrl") and the diary, each category showing how many rows it
// holds. OK on a programme opens its card; OK on a news or diary item
// opens it. News, diary and standings reload by their intervals only
// while their category is shown (news and diary not while an item is
// open). The screen reports its openings to the analytics log. The
// instruction "selectProgram?programId=<id>" selects a programme and
// answers whether the guide holds it.
class OrvZuOlympicsModule : public OrvZuCategorizedContentModule
{
    Q_OBJECT

public:
    enum Category {
        ProgramsCategory = 0,
        NewsCategory = 1,
        ResultsCategory = 2,
        DiaryCategory = 3
    };
    enum {
        OpenProgramInput = 7,
        OpenProgramCardOutput = 4
    };

    explicit OrvZuOlympicsModule(QObject *parent = nullptr);
    // The programmes come from the guide and the standings load through the
    // loader (neither owned); null means the program's olympic guide and
    // the loader of the program's platform client.
    OrvZuOlympicsModule(Zu::GenreEpg *guide, vesk::DataLoader *loader, QObject *parent);
    ~OrvZuOlympicsModule() override;

    Zu::ProgramListModel *programModel() const;
    Zu::NewsModel *newsModel() const;
    Zu::NewsModel *diaryModel() const;
    Orv::OlympicResultsModel *resultsModel() const;
    Zu::OlympicsCategoryModel *categoryModel() const;
    // The analytics name of a category; empty for an unknown one.
    static QString analyticsCategoryName(int categoryId);

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void onCategorySelected(const QModelIndex &index) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onReadConfig(OrvConfig *config) override;
    void updateTranslatedText() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;
    int viewIndexForCategory(const QModelIndex &index) const override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    void resetCurrentIndexToStartPosition();
    void applyReloadRules();
    Q_DECLARE_PRIVATE(OrvZuOlympicsModule)
};

#endif // ORVZUOLYMPICSMODULE_H
