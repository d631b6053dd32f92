#include "vodscreens/moviesearchmodule.h"

#include "catalogue/views/orvserialframecontroller.h"
#include "catalogue/views/vodviewfactory.h"
#include "widgets/orvzucontentinfoframe.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvmoviefilter.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "models/orvvodlistmodel.h"
#include "toolkit/orvuihelpers.h"
#include "vodscreens/basemoviemodule_p.h"
#include "widgets/composites/keyboardandfilterspanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>

namespace Zu {

namespace {

struct SearchFilterRow
{
    int number;
    const char *field;
    const char *text;
};

// In the order the counters are given: a title counts for the first.
const SearchFilterRow s_searchFilters[] = {
    {0, "actors", QT_TRANSLATE_NOOP("Zu::MovieSearchModule", "ACTOR")},
    {1, "director", QT_TRANSLATE_NOOP("Zu::MovieSearchModule", "DIRECTOR")},
    {2, "name", QT_TRANSLATE_NOOP("Zu::MovieSearchModule", "NAME")},
};

// Movies and serials whose fields match the filter's expression.
const int s_searchFilterType = 7;
// Longer typed text is cut: the expression stays small whatever arrives.
const int s_maxSearchLength = 64;

// The longest piece of the typed text that every match holds as it is
// (ignoring case): no blank (leading ones are dropped) and no е or Е
// (matched as either е or ё).
QString longestLiteralPiece(const QString &text)
{
    QString longest;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end) {
            const QChar ch = text.at(i);
            if (!ch.isSpace() && ch != QChar(0x0435) && ch != QChar(0x0415))
                continue;
        }
        if (i - start > longest.size())
            longest = text.mid(start, i - start);
        start = i + 1;
    }
    return longest;
}

} // namespace

class MovieSearchModulePrivate : public BaseMovieModulePrivate
{
public:
    MovieSearchModulePrivate() : filters(new OrvStandardItemModel) { }
    ~MovieSearchModulePrivate() override;

    void initView();
    void addFilter(int number, const QByteArray &field);
    void setDataToFilter(int number, int role, const QVariant &value);
    void updateCountersForFilters(const QHash<QString, int> &hits);
    QStringList checkedFiltersFromModel() const;
    void refreshSearch();
    void keepCountLine();
    QString windowHeader() const override;
    void onSearch(const QString &text) override;

    // Owned here, without a parent.
    OrvStandardItemModel *filters;
    // The serial controller's; set with the view.
    OrvVodListModel *results = nullptr;

private:
    Q_DECLARE_PUBLIC(MovieSearchModule)
};

MovieSearchModulePrivate::~MovieSearchModulePrivate()
{
    delete filters;
}

void MovieSearchModulePrivate::initView()
{
    Q_Q(MovieSearchModule);
    createSerialController();
    if (!serialController)
        return;
    serialController->setSerialFilterType(s_searchFilterType);
    auto *panel = new KeyboardAndFiltersPanel;
    panel->setFiltersModel(filters);
    OrvZuContentSearchFrame *frame = createMovieSerialSearchView(window, panel);
    if (detailsWindow)
        QObject::connect(frame, &OrvZuContentSearchFrame::dataFieldChanged, detailsWindow,
                         &OrvZuMovieDetailsWindow::setMovieFieldData);
    // Serials open into their seasons inside the search frame.
    serialController->setSerialSeasonFrame(frame);
    setEpisodeFrame(createEpisodeView(window));
    setSearchFrame(frame);
    // After the base's search, which clears the count of no results.
    QObject::connect(frame, &OrvZuContentSearchFrame::textChanged, q, [this] { keepCountLine(); });
    results = serialController->serialModel();
    window->setContentModel(BaseMovieModule::SearchView, results);
    window->setActiveViewIndex(BaseMovieModule::SearchView);
    // OK on a found film opens its card, as in the catalogue.
    if (detailsWindow)
        window->setDetailWidget(detailsWindow);
    window->setLeftKeyAvailable(false);
    // No categories: the keyboard and the results take the column's room.
    window->categoryPanel()->hide();
    for (const SearchFilterRow &filter : s_searchFilters)
        addFilter(filter.number, filter.field);
    QObject::connect(filters, &OrvStandardItemModel::dataFieldChanged, q, &MovieSearchModule::onFilterChanged);
    keepCountLine();
}

void MovieSearchModulePrivate::addFilter(int number, const QByteArray &field)
{
    OrvStandardItem item;
    item.insert(MovieSearchModule::FilterNumberRole, number);
    item.insert(MovieSearchModule::FilterFieldRole, QString::fromLatin1(field));
    item.insert(Qt::CheckStateRole, true);
    for (const SearchFilterRow &filter : s_searchFilters) {
        if (filter.number == number)
            item.insert(Qt::DisplayRole, QCoreApplication::translate("Zu::MovieSearchModule", filter.text));
    }
    filters->addItem(item, Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
}

void MovieSearchModulePrivate::setDataToFilter(int number, int role, const QVariant &value)
{
    for (int row = 0; row < filters->rowCount(); ++row) {
        const QModelIndex index = filters->index(row, 0);
        if (index.data(MovieSearchModule::FilterNumberRole).toInt() == number) {
            filters->setData(index, value, role);
            return;
        }
    }
}

void MovieSearchModulePrivate::updateCountersForFilters(const QHash<QString, int> &hits)
{
    for (int row = 0; row < filters->rowCount(); ++row) {
        const QModelIndex index = filters->index(row, 0);
        filters->setData(index, hits.value(index.data(MovieSearchModule::FilterFieldRole).toString(), 0),
                         MovieSearchModule::FilterHitsRole);
    }
}

QStringList MovieSearchModulePrivate::checkedFiltersFromModel() const
{
    QStringList fields;
    for (int row = 0; row < filters->rowCount(); ++row) {
        const QModelIndex index = filters->index(row, 0);
        if (index.data(Qt::CheckStateRole).toBool())
            fields << index.data(MovieSearchModule::FilterFieldRole).toString();
    }
    return fields;
}

void MovieSearchModulePrivate::refreshSearch()
{
    Q_Q(MovieSearchModule);
    if (searchFrame)
        q->search(searchFrame->text());
    keepCountLine();
}

void MovieSearchModulePrivate::keepCountLine()
{
    // The count of the results has a line of its own under the title, with
    // no column beside it: without a count the line stays, blank, so that
    // the keyboard under it does not move when the count comes.
    if (window && window->headerWidget()->subHeaderText().isEmpty())
        window->setContentSubHeader(QString(QChar::Nbsp));
}

QString MovieSearchModulePrivate::windowHeader() const
{
    const QString header = BaseMovieModulePrivate::windowHeader();
    return header.isEmpty() ? QCoreApplication::translate("QObject", "SEARCH") : header;
}

void MovieSearchModulePrivate::onSearch(const QString &text)
{
    if (!results)
        return;
    bool longEnough = false;
    const QString typed = text.left(s_maxSearchLength);
    // The typed text is escaped there, never read as an expression.
    const QString pattern = prepareSearchPattern(typed, &longEnough);
    Orv::MovieFilter filter = results->filter();
    const QRegularExpression expression(longEnough ? pattern : QString(),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::UseUnicodePropertiesOption);
    filter.textFilter = QSharedPointer<Orv::RegExpFilter>::create(expression, checkedFiltersFromModel());
    if (longEnough)
        filter.textFilter->mustContain = longestLiteralPiece(typed);
    filter.announced = 2;
    filter.erotic = 0;
    results->setFilter(filter);
    results->updateData();
    updateCountersForFilters(filter.textFilter->hits);
    if (searchFrame)
        searchFrame->setInfoText(longEnough ? QCoreApplication::translate("QObject", "NOT_FOUND")
                                            : QCoreApplication::translate("MovieSearchModule", "HOW_TO_USE_A_SEARCH"));
}

MovieSearchModule::MovieSearchModule(QObject *parent) : BaseMovieModule(*new MovieSearchModulePrivate, parent)
{
    setLogTag("MOVIE_SEARCH_MODULE");
}

MovieSearchModule::~MovieSearchModule() = default;

OrvStandardItemModel *MovieSearchModule::filterModel() const
{
    Q_D(const MovieSearchModule);
    return d->filters;
}

void MovieSearchModule::onFilterChanged(const QModelIndex &index, int role)
{
    Q_D(MovieSearchModule);
    Q_UNUSED(index)
    if (role == Qt::CheckStateRole)
        d->refreshSearch();
}

void MovieSearchModule::onInitView(QWidget *parent)
{
    Q_D(MovieSearchModule);
    BaseMovieModule::onInitView(parent);
    d->initView();
}

void MovieSearchModule::onActivate()
{
    Q_D(MovieSearchModule);
    const bool entering = isControllerEnabled() && controller()->currentState() == NotEnteredState;
    if (entering && d->searchFrame)
        d->searchFrame->reset();
    BaseMovieModule::onActivate();
    if (d->serialController)
        d->serialController->setActive(true);
}

void MovieSearchModule::updateTranslatedText()
{
    Q_D(MovieSearchModule);
    if (d->window)
        d->window->setContentHeader(QCoreApplication::translate("QObject", "SEARCH"));
    for (const SearchFilterRow &filter : s_searchFilters)
        d->setDataToFilter(filter.number, Qt::DisplayRole, QCoreApplication::translate("Zu::MovieSearchModule", filter.text));
}

void MovieSearchModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    const int none = OrvMealyMachine::NoOutput;
    machine->addTransition(NotEnteredState, ActivationInput, ContentState, none);
    machine->addTransition(ContentState, BackInput, NotEnteredState, LeaveOutput);
    machine->addTransition(ContentState, OpenDetailsInput, DetailsState, none);
    machine->addTransitionToPreviousState(DetailsState, BackInput, DetailsClosedOutput);
}

} // namespace Zu

#include "moc_moviesearchmodule.cpp"
