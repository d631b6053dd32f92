#include "models/orvolympicresultsmodel.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/veskabstractdataparser.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"

#include <QtCore/QDateTime>
#include <QtCore/QIODevice>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVector>
#include <QtCore/QXmlStreamReader>

#include <functional>

namespace {

const char s_resultsTag[] = "OLYMPIC_RESULTS:";
const int s_resultsShortestPeriod = 60 * 1000;

struct ResultRow
{
    QString country;
    QString flag;
    int place = 0;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    int total = 0;
};

class ResultsParser : public vesk::AbstractDataParser
{
public:
    QVector<ResultRow> rows;

    bool read(QIODevice *device) override
    {
        rows.clear();
        QXmlStreamReader xml(device);
        ResultRow row;
        bool inRow = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("country") && inRow) {
                rows.append(row);
                inRow = false;
            }
            if (!xml.isStartElement())
                continue;
            const QStringView name = xml.name();
            if (name == QLatin1String("country")) {
                row = ResultRow();
                inRow = true;
                continue;
            }
            if (!inRow)
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            if (name == QLatin1String("name"))
                row.country = text;
            else if (name == QLatin1String("flag"))
                row.flag = text;
            else if (name == QLatin1String("place"))
                row.place = text.toInt();
            else if (name == QLatin1String("gold"))
                row.gold = text.toInt();
            else if (name == QLatin1String("silver"))
                row.silver = text.toInt();
            else if (name == QLatin1String("bronze"))
                row.bronze = text.toInt();
            else if (name == QLatin1String("total"))
                row.total = text.toInt();
        }
        if (xml.hasError()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_resultsTag << "unreadable answer:" << xml.errorString();
            return false;
        }
        return true;
    }
};

// Hands the rows read to the model, once, when the load ends.
class ResultsTask : public vesk::DataLoadingTask
{
public:
    using Done = std::function<void(bool, const QVector<ResultRow> &)>;

    ResultsTask(const QUrl &url, Done done) : m_parser(new ResultsParser), m_done(std::move(done))
    {
        ownParser(m_parser);
        addUrl(url);
    }
    ResultsTask(const ResultsTask &other) : vesk::DataLoadingTask(other), m_parser(other.m_parser) { }
    DataLoadingTask *clone() const override { return new ResultsTask(*this); }

    void onFinished() override
    {
        const Done done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(!asyncTaskResult()->hasError(), m_parser->rows);
    }

private:
    ResultsParser *m_parser;
    Done m_done;
};

} // namespace

namespace Orv {

class OlympicResultsModelPrivate
{
public:
    explicit OlympicResultsModelPrivate(OlympicResultsModel *model, vesk::DataLoader *dataLoader) : q(model), loader(dataLoader) { }

    void updateTimer()
    {
        if (!autoReload || interval < s_resultsShortestPeriod || url.isEmpty()) {
            timer.stop();
            return;
        }
        timer.setInterval(interval);
        if (!timer.isActive())
            timer.start();
    }

    OlympicResultsModel *q;
    vesk::DataLoader *loader;
    QString url;
    int interval = 0;
    bool autoReload = false;
    bool loading = false;
    QTimer timer;
    QVector<ResultRow> rows;
    QDateTime lastLoad;
};

OlympicResultsModel::OlympicResultsModel(vesk::DataLoader *loader, QObject *parent)
    : QAbstractListModel(parent), d(new OlympicResultsModelPrivate(this, loader))
{
    connect(&d->timer, &QTimer::timeout, this, &OlympicResultsModel::reloadIfNeeded);
}

OlympicResultsModel::~OlympicResultsModel() = default;

QString OlympicResultsModel::url() const
{
    return d->url;
}

void OlympicResultsModel::setUrl(const QString &url)
{
    d->url = url;
    d->updateTimer();
}

int OlympicResultsModel::reloadInterval() const
{
    return d->interval;
}

void OlympicResultsModel::setReloadInterval(int milliseconds)
{
    d->interval = qMax(0, milliseconds);
    d->updateTimer();
}

void OlympicResultsModel::setAutoReloadEnabled(bool enabled)
{
    d->autoReload = enabled;
    d->updateTimer();
}

bool OlympicResultsModel::isAutoReloadActive() const
{
    return d->timer.isActive();
}

bool OlympicResultsModel::isLoading() const
{
    return d->loading;
}

void OlympicResultsModel::reloadIfNeeded()
{
    if (!d->lastLoad.isValid() || d->lastLoad.msecsTo(orv_currentDateTime()) > d->interval)
        reload();
}

void OlympicResultsModel::reload()
{
    if (d->url.isEmpty() || d->loading)
        return;
    if (!d->loader) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_resultsTag << "no data loader: results not loaded";
        return;
    }
    d->loading = true;
    d->lastLoad = orv_currentDateTime();
    const QPointer<OlympicResultsModel> alive(this);
    auto *task = new ResultsTask(QUrl(d->url), [this, alive](bool ok, const QVector<ResultRow> &rows) {
        if (!alive)
            return;
        d->loading = false;
        if (ok) {
            beginResetModel();
            d->rows = rows;
            endResetModel();
        }
        Q_EMIT loadingFinished(ok);
    });
    task->setConnectionId(vesk::DataLoadingTask::InternetConnection);
    d->loader->add(task);
}

int OlympicResultsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant OlympicResultsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->rows.size() || index.column() != 0)
        return QVariant();
    const ResultRow &row = d->rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return row.country;
    case FlagRole: return row.flag;
    case PlaceRole: return row.place;
    case GoldRole: return row.gold;
    case SilverRole: return row.silver;
    case BronzeRole: return row.bronze;
    case TotalRole: return row.total;
    default: return QVariant();
    }
}

} // namespace Orv

#include "moc_orvolympicresultsmodel.cpp"
