#include "services/footballcupmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/tvviewfactory.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "models/zunewsmodel.h"
#include "models/zuprogramlistmodel.h"
#include "services/sportprogramlinks.h"
#include "vodscreens/base/orvzucategorizedcontentmodule_p.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>

namespace Zu {

class FootballCupModulePrivate : public OrvZuCategorizedContentModulePrivate
{
public:
    int categoryId() const { return currentCategoryId.isValid() ? currentCategoryId.toInt() : -1; }

    GenreEpg *guide = nullptr;
    ProgramListModel programs;
    NewsModel news;
    OrvStandardItemModel categories;
    OrvZuContentInfoFrame *eventView = nullptr;
};

FootballCupModule::FootballCupModule(QObject *parent) : FootballCupModule(nullptr, parent) { }

FootballCupModule::FootballCupModule(GenreEpg *guide, QObject *parent)
    : OrvZuCategorizedContentModule(*new FootballCupModulePrivate, parent)
{
    Q_D(FootballCupModule);
    d->guide = guide;
    setLogTag("FOOTBALL_CUP");
    d->programs.setSectionRole(34);
}

FootballCupModule::~FootballCupModule() = default;

ProgramListModel *FootballCupModule::programModel() const
{
    Q_D(const FootballCupModule);
    return const_cast<ProgramListModel *>(&d->programs);
}

NewsModel *FootballCupModule::newsModel() const
{
    Q_D(const FootballCupModule);
    return const_cast<NewsModel *>(&d->news);
}

OrvStandardItemModel *FootballCupModule::categoryModel() const
{
    Q_D(const FootballCupModule);
    return const_cast<OrvStandardItemModel *>(&d->categories);
}

void FootballCupModule::onInitView(QWidget *parent)
{
    Q_D(FootballCupModule);
    OrvZuCategorizedContentModule::onInitView(parent);
    Zu::ApplicationContext *context = appContext();
    DataModules *modules = context ? context->dataModules() : nullptr;
    d->programs.setGenreEpg(d->guide ? d->guide : modules ? modules->footballEpg() : nullptr);
    // Named for the style: the programmes' names take the room the few
    // short sections leave.
    d->window->setObjectName(QStringLiteral("FootballWindow"));
    d->eventView = createSportEventView(d->window);
    d->window->setView(0, d->eventView);
    d->window->setView(1, createNewsFrame(d->window));
    // The window opens the frame's item window on OK.
    d->window->setDetailWidget(d->window->view(1)->detailWidget());
    d->window->setContentModel(0, &d->programs);
    d->window->setContentModel(1, &d->news);
    d->window->setCategoryModel(&d->categories);
    // OK on a programme opens its card; on a news item the base has made
    // it the details input already.
    controller()->addTransition(ContentState, Qt::Key_Return, ContentState, OpenProgramCardOutput);
}

void FootballCupModule::onReadConfig(OrvConfig *config)
{
    Q_D(FootballCupModule);
    const QString section = QStringLiteral("FootballCup");
    const QString rss = config ? config->value(section, QStringLiteral("rssUrl")).toString().trimmed() : QString();
    bool ok = false;
    int limit = config ? config->value(section, QStringLiteral("newsCountLimit"), 50).toInt(&ok) : 50;
    if (!ok)
        limit = 50;
    const int minutes = config ? config->value(section, QStringLiteral("newsRefreshInterval"), 0).toInt() : 0;
    QList<OrvStandardItem> items{OrvStandardItem(QStringLiteral("ALL_EPG"), int(AllProgramsCategory)),
                                 OrvStandardItem(QStringLiteral("PASSED_EPG"), int(PassedProgramsCategory))};
    if (!rss.isEmpty())
        items << OrvStandardItem(QStringLiteral("NEWS"), int(NewsCategory));
    d->categories.setItems(items);
    d->news.setUrl(QUrl(rss));
    d->news.setItemCountLimit(limit);
    d->news.setReloadInterval(sportReloadIntervalMs(minutes));
}

void FootballCupModule::updateTranslatedText()
{
    Q_D(FootballCupModule);
    if (d->window)
        d->window->setCategoryHeader(tr("FOOTBALL_CUP"), QCoreApplication::translate("QObject", "CATEGORIES"));
}

int FootballCupModule::viewIndexForCategory(const QModelIndex &index) const
{
    switch (index.data(CategoryIdRole).toInt()) {
    case AllProgramsCategory:
    case PassedProgramsCategory: return 0;
    case NewsCategory: return 1;
    default: return -1;
    }
}

void FootballCupModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(FootballCupModule);
    OrvZuCategorizedContentModule::updateModuleAndWindowToCategory(index);
    const int id = d->categoryId();
    if (d->eventView)
        d->eventView->setAutoCorrectionCurrentEnabled(false);
    if (id == AllProgramsCategory)
        d->programs.setFilterType(ProgramListModel::GenreGuidePrograms);
    else if (id == PassedProgramsCategory)
        d->programs.setFilterType(ProgramListModel::GenreGuidePassedPrograms);
    else if (id == NewsCategory)
        d->news.reloadIfNeeded();
    resetCurrentIndexToStartPosition();
    if (d->eventView)
        d->eventView->setAutoCorrectionCurrentEnabled(true);
    d->news.setAutoReloadEnabled(id == NewsCategory);
}

void FootballCupModule::resetCurrentIndexToStartPosition()
{
    Q_D(FootballCupModule);
    if (!d->window)
        return;
    const int id = d->categoryId();
    QModelIndex start;
    if (id == AllProgramsCategory)
        start = d->programs.currentProgram();
    else if (id == PassedProgramsCategory && d->programs.rowCount() > 0)
        start = d->programs.index(d->programs.rowCount() - 1, 0);
    if (start.isValid() && d->window->activeViewIndex() == 0)
        d->window->setCurrentContentIndex(start);
}

void FootballCupModule::processControllerState(int state)
{
    Q_D(FootballCupModule);
    OrvZuCategorizedContentModule::processControllerState(state);
    // An open news item is not reloaded under the reader.
    if (state == DetailsState && d->categoryId() == NewsCategory)
        d->news.setAutoReloadEnabled(false);
}

void FootballCupModule::onControllerStateExited(int state)
{
    Q_D(FootballCupModule);
    OrvZuCategorizedContentModule::onControllerStateExited(state);
    if (state == DetailsState && d->categoryId() == NewsCategory)
        d->news.setAutoReloadEnabled(true);
}

void FootballCupModule::processControllerOutput(int output)
{
    Q_D(FootballCupModule);
    if (output != OpenProgramCardOutput) {
        OrvZuCategorizedContentModule::processControllerOutput(output);
        return;
    }
    const OrvDataStorageItem program = d->programs.itemForIndex(d->window->currentContentIndex());
    Zu::ApplicationContext *context = appContext();
    ApplicationControllerInterface *shell = context ? context->appController() : nullptr;
    if (!program.isEmpty() && shell)
        shell->openProgramCard(program, objectName());
}

void FootballCupModule::onActivate()
{
    Q_D(FootballCupModule);
    if (controller()->currentState() == NotEnteredState)
        resetCurrentIndexToStartPosition();
    OrvZuCategorizedContentModule::onActivate();
    d->news.reloadIfNeeded();
}

void FootballCupModule::onDeactivate()
{
    Q_D(FootballCupModule);
    OrvZuCategorizedContentModule::onDeactivate();
    d->news.clear();
    d->news.setAutoReloadEnabled(false);
}

bool FootballCupModule::onInstructionReceived(const QString &instructions)
{
    Q_D(FootballCupModule);
    int programId = 0;
    if (!d->window || !readSelectProgram(instructions, &programId))
        return false;
    controller()->setCurrentState(CategoryState);
    processControllerState(CategoryState);
    for (int row = 0; row < d->categories.rowCount(); ++row) {
        const QModelIndex category = d->categories.index(row, 0);
        if (category.data(CategoryIdRole).toInt() == AllProgramsCategory) {
            d->window->setCurrentCategoryIndex(category);
            updateModuleAndWindowToCategory(category);
            break;
        }
    }
    const QModelIndex found = programRow(d->programs, programId);
    if (!found.isValid())
        return false;
    controller()->setCurrentState(ContentState);
    processControllerState(ContentState);
    d->window->setCurrentContentIndex(found);
    return true;
}

} // namespace Zu

#include "moc_footballcupmodule.cpp"
