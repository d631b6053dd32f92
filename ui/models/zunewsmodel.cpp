#include "models/zunewsmodel.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvsdptransport.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QNetworkReply>

namespace {

const char s_newsTag[] = "NEWS_MODEL:";
// Below this, periodic reloading would run on every turn of the event loop.
const int s_newsShortestPeriod = 60 * 1000;

struct NewsItem
{
    QString title;
    QString description;
    QString category;
    QDateTime pubDate;
    QString fullText;
};

QDateTime readDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDateTime date = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    if (!date.isValid())
        date = QDateTime::fromString(trimmed, Qt::ISODate);
    return date;
}

QString withoutParagraphTags(const QString &text)
{
    static const QRegularExpression paragraph(QStringLiteral("</?p(\\s[^>]*)?/?>"), QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    return out.remove(paragraph).trimmed();
}

// The items of an RSS 2.0 answer, at most limit of them (no limit when 0
// or less); what was read before a fault is kept.
QVector<NewsItem> readItems(const QByteArray &data, int limit, bool *ok)
{
    QVector<NewsItem> items;
    QXmlStreamReader xml(data);
    NewsItem item;
    bool inItem = false;
    QString fullText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("item")) {
                inItem = true;
                item = NewsItem();
                fullText.clear();
            } else if (inItem) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (name == QLatin1String("title"))
                    item.title = text.trimmed();
                else if (name == QLatin1String("description"))
                    item.description = text.trimmed();
                else if (name == QLatin1String("category"))
                    item.category = text.trimmed();
                else if (name == QLatin1String("pubDate"))
                    item.pubDate = readDate(text);
                else if (name == QLatin1String("full-text") || name == QLatin1String("encoded"))
                    fullText = text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("item") && inItem) {
            inItem = false;
            item.fullText = withoutParagraphTags(fullText.isEmpty() ? item.description : fullText);
            items.append(item);
            if (limit > 0 && items.size() >= limit)
                break;
        }
    }
    *ok = !xml.hasError() || (limit > 0 && items.size() >= limit);
    if (xml.hasError() && !*ok)
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_newsTag << "broken answer at line" << int(xml.lineNumber()) << ":"
                                                     << xml.errorString();
    return items;
}

} // namespace

namespace Zu {

class NewsModelPrivate
{
public:
    NewsModelPrivate(NewsModel *model, OrvSdpTransport *client) : q(model), transport(client) { }

    void updateTimer()
    {
        const bool armed = autoReload && interval >= s_newsShortestPeriod && !url.isEmpty();
        if (!armed) {
            timer.stop();
            return;
        }
        timer.setInterval(interval);
        if (!timer.isActive())
            timer.start();
    }

    void onReplyFinished()
    {
        QNetworkReply *finished = reply.data();
        reply.clear();
        if (!finished)
            return;
        finished->deleteLater();
        if (finished->error() != QNetworkReply::NoError) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_newsTag << "load failed:" << finished->errorString();
            Q_EMIT q->loadingFinished(false);
            return;
        }
        q->setRssData(finished->readAll());
    }

    NewsModel *q;
    OrvSdpTransport *transport;
    QUrl url;
    int limit = 0;
    int interval = 0;
    bool autoReload = false;
    QTimer timer;
    QVector<NewsItem> items;
    QPointer<QNetworkReply> reply;
    // Application time of the last load; invalid when never loaded or
    // cleared since.
    QDateTime lastLoad;
};

NewsModel::NewsModel(OrvSdpTransport *transport, QObject *parent)
    : QAbstractListModel(parent), d(new NewsModelPrivate(this, transport))
{
    connect(&d->timer, &QTimer::timeout, this, &NewsModel::reloadIfNeeded);
}

NewsModel::~NewsModel()
{
    if (d->reply) {
        d->reply->disconnect(this);
        d->reply->abort();
        d->reply->deleteLater();
    }
}

QUrl NewsModel::url() const
{
    return d->url;
}

void NewsModel::setUrl(const QUrl &url)
{
    d->url = url;
    d->updateTimer();
}

int NewsModel::itemCountLimit() const
{
    return d->limit;
}

void NewsModel::setItemCountLimit(int limit)
{
    d->limit = limit;
}

int NewsModel::reloadInterval() const
{
    return d->interval;
}

void NewsModel::setReloadInterval(int milliseconds)
{
    d->interval = qMax(0, milliseconds);
    d->updateTimer();
}

bool NewsModel::isAutoReloadEnabled() const
{
    return d->autoReload;
}

void NewsModel::setAutoReloadEnabled(bool enabled)
{
    d->autoReload = enabled;
    d->updateTimer();
}

bool NewsModel::isAutoReloadActive() const
{
    return d->timer.isActive();
}

bool NewsModel::isLoading() const
{
    return !d->reply.isNull();
}

void NewsModel::reloadIfNeeded()
{
    const bool due = !d->lastLoad.isValid() || d->lastLoad.msecsTo(orv_currentDateTime()) > d->interval;
    if (due)
        reload();
}

void NewsModel::reload()
{
    if (d->url.isEmpty() || isLoading())
        return;
    OrvSdpTransport *transport = d->transport ? d->transport : OrvSdpTransport::instance();
    if (!transport) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_newsTag << "no network access: news not loaded";
        return;
    }
    clear();
    d->lastLoad = orv_currentDateTime();
    QNetworkReply *reply = transport->getFromInternet(d->url);
    if (!reply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_newsTag << "no reply for" << d->url.toString();
        return;
    }
    d->reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this] { d->onReplyFinished(); });
}

void NewsModel::clear()
{
    d->lastLoad = QDateTime();
    if (d->items.isEmpty())
        return;
    beginResetModel();
    d->items.clear();
    endResetModel();
}

void NewsModel::setRssData(const QByteArray &data)
{
    bool ok = false;
    QVector<NewsItem> items = readItems(data, d->limit, &ok);
    beginResetModel();
    d->items = std::move(items);
    endResetModel();
    Q_EMIT loadingFinished(ok);
}

int NewsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->items.size());
}

QVariant NewsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->items.size() || index.column() != 0)
        return QVariant();
    const NewsItem &item = d->items.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return item.title;
    case DescriptionRole: return item.description;
    case CategoryRole: return item.category;
    case PubDateRole: return item.pubDate;
    case FullTextRole: return item.fullText;
    default: return QVariant();
    }
}

} // namespace Zu

#include "moc_zunewsmodel.cpp"
