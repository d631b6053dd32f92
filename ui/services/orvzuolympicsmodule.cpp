#include "services/orvzuolympicsmodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "catalogue/sportlayouts.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/tvviewfactory.h"
#include "catalogue/widgetfactory.h"
#include "commerce/analyticslogger.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvolympicresultsmodel.h"
#include "models/orvstandarditem.h"
#include "models/zunewsmodel.h"
#include "models/zuolympicscategorymodel.h"
#include "models/zuprogramlistmodel.h"
#include "platform/client/orvsdp.h"
#include "services/sportprogramlinks.h"
#include "vodscreens/base/orvzucategorizedcontentmodule_p.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtGui/QPixmap>

namespace {

const char s_partnerLogo[] = ":/style/pix/olympic/partner_logo.png";

vesk::DataLoader *programLoader()
{
    Zu::ApplicationContext *context = appContext();
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    return sdp ? sdp->loader() : nullptr;
}

} // namespace

class OrvZuOlympicsModulePrivate : public OrvZuCategorizedContentModulePrivate
{
public:
    explicit OrvZuOlympicsModulePrivate(vesk::DataLoader *loader) : results(loader ? loader : programLoader()) { }

    int categoryId() const { return currentCategoryId.isValid() ? currentCategoryId.toInt() : -1; }

    Zu::GenreEpg *guide = nullptr;
    Zu::ProgramListModel programs;
    Zu::NewsModel news;
    Zu::NewsModel diary;
    Orv::OlympicResultsModel results;
    Zu::OlympicsCategoryModel categories;
    QPixmap partnerLogo{QString::fromLatin1(s_partnerLogo)};
    OrvZuContentInfoFrame *eventView = nullptr;
};

OrvZuOlympicsModule::OrvZuOlympicsModule(QObject *parent) : OrvZuOlympicsModule(nullptr, nullptr, parent) { }

OrvZuOlympicsModule::OrvZuOlympicsModule(Zu::GenreEpg *guide, vesk::DataLoader *loader, QObject *parent)
    : OrvZuCategorizedContentModule(*new OrvZuOlympicsModulePrivate(loader), parent)
{
    Q_D(OrvZuOlympicsModule);
    d->guide = guide;
    setLogTag("OLYMPICS");
    d->programs.setSectionRole(34);
    d->categories.setCategoryModel(ProgramsCategory, &d->programs);
    d->categories.setCategoryModel(NewsCategory, &d->news);
    d->categories.setCategoryModel(ResultsCategory, &d->results);
    d->categories.setCategoryModel(DiaryCategory, &d->diary);
}

OrvZuOlympicsModule::~OrvZuOlympicsModule() = default;

Zu::ProgramListModel *OrvZuOlympicsModule::programModel() const
{
    Q_D(const OrvZuOlympicsModule);
    return const_cast<Zu::ProgramListModel *>(&d->programs);
}

Zu::NewsModel *OrvZuOlympicsModule::newsModel() const
{
    Q_D(const OrvZuOlympicsModule);
    return const_cast<Zu::NewsModel *>(&d->news);
}

Zu::NewsModel *OrvZuOlympicsModule::diaryModel() const
{
    Q_D(const OrvZuOlympicsModule);
    return const_cast<Zu::NewsModel *>(&d->diary);
}

Orv::OlympicResultsModel *OrvZuOlympicsModule::resultsModel() const
{
    Q_D(const OrvZuOlympicsModule);
    return const_cast<Orv::OlympicResultsModel *>(&d->results);
}

Zu::OlympicsCategoryModel *OrvZuOlympicsModule::categoryModel() const
{
    Q_D(const OrvZuOlympicsModule);
    return const_cast<Zu::OlympicsCategoryModel *>(&d->categories);
}

QString OrvZuOlympicsModule::analyticsCategoryName(int categoryId)
{
    switch (categoryId) {
    case ProgramsCategory: return QStringLiteral("Programs");
    case NewsCategory: return QStringLiteral("News");
    case ResultsCategory: return QStringLiteral("ResultsTable");
    case DiaryCategory: return QStringLiteral("OlympicsDiary");
    default: return QString();
    }
}

void OrvZuOlympicsModule::onInitView(QWidget *parent)
{
    Q_D(OrvZuOlympicsModule);
    OrvZuCategorizedContentModule::onInitView(parent);
    Zu::ApplicationContext *context = appContext();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    d->programs.setGenreEpg(d->guide ? d->guide : modules ? modules->olympicEpg() : nullptr);
    d->window->setObjectName(QStringLiteral("OlympicsWindow"));
    d->window->setObjectNameToCategoryPanel(QStringLiteral("OlympicsWindow_CategoryPanel"));
    d->window->enableInfoHeader();
    d->window->setPixmapToInfoHeader(d->partnerLogo);
    d->window->setCategoryModel(&d->categories);
    d->eventView = createSportEventView(d->window);
    d->window->setView(0, d->eventView);
    d->window->setView(1, createNewsFrame(d->window));
    // The window opens the frame's item window on OK.
    d->window->setDetailWidget(d->window->view(1)->detailWidget());
    OrvZuContentFrame *results = createContentListFrame(d->window, initOlympicResultsRender, QStringLiteral("OlympicResultsRender"));
    results->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    d->window->setView(2, results);
    d->window->setView(3, createNewsFrame(d->window));
    d->window->setDetailWidget(d->window->view(3)->detailWidget());
    d->window->setContentModel(0, &d->programs);
    d->window->setContentModel(1, &d->news);
    d->window->setContentModel(2, &d->results);
    d->window->setContentModel(3, &d->diary);
}

void OrvZuOlympicsModule::initControllerTransitions()
{
    OrvZuCategorizedContentModule::initControllerTransitions();
    controller()->addTransition(ContentState, OpenProgramInput, ContentState, OpenProgramCardOutput);
}

int OrvZuOlympicsModule::inputForController(int state, int key)
{
    Q_D(OrvZuOlympicsModule);
    if (state == ContentState && key == Qt::Key_Return && d->categoryId() == ProgramsCategory)
        return OpenProgramInput;
    return OrvZuCategorizedContentModule::inputForController(state, key);
}

void OrvZuOlympicsModule::onReadConfig(OrvConfig *config)
{
    Q_D(OrvZuOlympicsModule);
    const QString ui = QStringLiteral("UI");
    const auto text = [config, &ui](const char *key) {
        return config ? config->value(ui, QLatin1String(key)).toString().trimmed() : QString();
    };
    const auto number = [config, &ui](const char *key, int fallback) {
        bool ok = false;
        const int value = config ? config->value(ui, QLatin1String(key), fallback).toInt(&ok) : fallback;
        return ok ? value : fallback;
    };
    d->results.setUrl(text("olympicResultsUrl"));
    d->results.setReloadInterval(Zu::sportReloadIntervalMs(number("olympicResultsReloadInterval", 0)));
    const QString rss = text("olympicRssUrl");
    QList<OrvStandardItem> items{OrvStandardItem(QStringLiteral("PROGRAMS"), int(ProgramsCategory)),
                                 OrvStandardItem(QStringLiteral("RESULTS"), int(ResultsCategory))};
    if (!rss.isEmpty())
        items << OrvStandardItem(QStringLiteral("NEWS"), int(NewsCategory));
    items << OrvStandardItem(QStringLiteral("DIARY"), int(DiaryCategory));
    d->categories.setItems(items);
    updateTranslatedText();
    const int limit = number("olympicNewsCountLimit", 50);
    const int interval = Zu::sportReloadIntervalMs(number("olympicNewsRefreshInterval", 0));
    d->news.setUrl(QUrl(rss));
    d->diary.setUrl(QUrl(text("olympicDiaryRssUrl")));
    for (Zu::NewsModel *list : {&d->news, &d->diary}) {
        list->setItemCountLimit(limit);
        list->setReloadInterval(interval);
    }
}

void OrvZuOlympicsModule::updateTranslatedText()
{
    Q_D(OrvZuOlympicsModule);
    if (d->window)
        d->window->setCategoryHeader(tr("OLYMPICS"), QString());
    QList<OrvStandardItem> items;
    for (int row = 0; row < d->categories.rowCount(); ++row) {
        const int id = d->categories.index(row, 0).data(CategoryIdRole).toInt();
        const char *text = id == ProgramsCategory ? "PROGRAMS" : id == ResultsCategory ? "RESULTS" : id == NewsCategory ? "NEWS" : "DIARY";
        items << OrvStandardItem(tr(text), id);
    }
    if (!items.isEmpty())
        d->categories.setItemsAndCorrectPersistentIndexes(items, CategoryIdRole);
}

int OrvZuOlympicsModule::viewIndexForCategory(const QModelIndex &index) const
{
    const int id = index.data(CategoryIdRole).toInt();
    return id >= ProgramsCategory && id <= DiaryCategory ? id : -1;
}

void OrvZuOlympicsModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(OrvZuOlympicsModule);
    OrvZuCategorizedContentModule::updateModuleAndWindowToCategory(index);
    switch (d->categoryId()) {
    case ProgramsCategory:
        if (d->eventView)
            d->eventView->setAutoCorrectionCurrentEnabled(false);
        d->programs.setFilterType(Zu::ProgramListModel::GenreGuidePrograms);
        resetCurrentIndexToStartPosition();
        if (d->eventView)
            d->eventView->setAutoCorrectionCurrentEnabled(true);
        break;
    case NewsCategory: d->news.reloadIfNeeded(); break;
    case ResultsCategory: d->results.reloadIfNeeded(); break;
    case DiaryCategory: d->diary.reloadIfNeeded(); break;
    default: break;
    }
    applyReloadRules();
}

void OrvZuOlympicsModule::applyReloadRules()
{
    Q_D(OrvZuOlympicsModule);
    const int id = d->categoryId();
    const bool reading = controller() && controller()->currentState() == DetailsState;
    d->news.setAutoReloadEnabled(id == NewsCategory && !reading);
    d->diary.setAutoReloadEnabled(id == DiaryCategory && !reading);
    d->results.setAutoReloadEnabled(id == ResultsCategory);
    if (d->window)
        d->window->setInfoHeaderVisible(id == NewsCategory || id == DiaryCategory);
}

void OrvZuOlympicsModule::resetCurrentIndexToStartPosition()
{
    Q_D(OrvZuOlympicsModule);
    if (!d->window || d->categoryId() != ProgramsCategory)
        return;
    const QModelIndex now = d->programs.currentProgram();
    if (now.isValid())
        d->window->setCurrentContentIndex(now);
}

void OrvZuOlympicsModule::processControllerState(int state)
{
    Q_D(OrvZuOlympicsModule);
    OrvZuCategorizedContentModule::processControllerState(state);
    applyReloadRules();
    const int id = d->categoryId();
    if (state == DetailsState && (id == NewsCategory || id == DiaryCategory))
        Zu::Analytics::Logger::logContentCardOpened(objectName(), analyticsCategoryName(id));
}

void OrvZuOlympicsModule::onCategorySelected(const QModelIndex &index)
{
    OrvZuCategorizedContentModule::onCategorySelected(index);
    Zu::Analytics::Logger::logCategoryOpened(objectName(), analyticsCategoryName(index.data(CategoryIdRole).toInt()));
}

void OrvZuOlympicsModule::processControllerOutput(int output)
{
    Q_D(OrvZuOlympicsModule);
    if (output != OpenProgramCardOutput) {
        OrvZuCategorizedContentModule::processControllerOutput(output);
        return;
    }
    const OrvDataStorageItem program = d->programs.itemForIndex(d->window->currentContentIndex());
    if (program.isEmpty())
        return;
    Zu::ApplicationContext *context = appContext();
    if (Zu::ApplicationControllerInterface *shell = context ? context->appController() : nullptr)
        shell->openProgramCard(program, objectName());
    Zu::Analytics::Logger::logContentCardOpened(objectName(), program.valueAsInt("id", -1),
                                                analyticsCategoryName(d->categoryId()));
}

void OrvZuOlympicsModule::onActivate()
{
    Q_D(OrvZuOlympicsModule);
    if (controller()->currentState() == NotEnteredState)
        resetCurrentIndexToStartPosition();
    OrvZuCategorizedContentModule::onActivate();
    d->news.reloadIfNeeded();
    d->results.reloadIfNeeded();
    d->diary.reloadIfNeeded();
    Zu::Analytics::Logger::logModuleOpened(objectName());
}

void OrvZuOlympicsModule::onDeactivate()
{
    Q_D(OrvZuOlympicsModule);
    OrvZuCategorizedContentModule::onDeactivate();
    for (Zu::NewsModel *list : {&d->news, &d->diary}) {
        list->clear();
        list->setAutoReloadEnabled(false);
    }
    d->results.setAutoReloadEnabled(false);
}

bool OrvZuOlympicsModule::onInstructionReceived(const QString &instructions)
{
    Q_D(OrvZuOlympicsModule);
    int programId = 0;
    if (!d->window || !Zu::readSelectProgram(instructions, &programId))
        return false;
    controller()->setCurrentState(CategoryState);
    processControllerState(CategoryState);
    const QModelIndex category = d->categories.indexForCategory(ProgramsCategory);
    if (category.isValid()) {
        d->window->setCurrentCategoryIndex(category);
        updateModuleAndWindowToCategory(category);
    }
    const QModelIndex found = Zu::programRow(d->programs, programId);
    if (!found.isValid())
        return false;
    controller()->setCurrentState(ContentState);
    processControllerState(ContentState);
    d->window->setCurrentContentIndex(found);
    return true;
}

#include "moc_orvzuolympicsmodule.cpp"
