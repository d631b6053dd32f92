#include "models/orvcurrencylistmodel.h"

#include "core/orvid.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "platform/typed/orvsdpcurrencymodule.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>

namespace {

// Rates come as texts that may use a comma as the decimal mark.
double readNumber(const QVariant &value)
{
    QString text = value.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : 0.0;
}

} // namespace

class OrvCurrencyListModelPrivate
{
public:
    explicit OrvCurrencyListModelPrivate(OrvCurrencyListModel *owner) : model(owner) { }

    OrvCurrencyListModel *model;
    QPointer<OrvSDPCurrencyModule> dataSource;
    QString currencyCategory;
    OrvCurrencyListModel::CurrencyListType listType = OrvCurrencyListModel::Tickers;
    QString relativeCurrency;

    QList<OrvDataStorageItem> tickersWithRates() const
    {
        QList<OrvDataStorageItem> tickers = dataSource->tickers();
        for (int i = int(tickers.size()) - 1; i >= 0; --i) {
            const OrvDataStorageItem &ticker = tickers.at(i);
            if (ticker.isEmpty())
                continue;
            if (dataSource->currencies(OrvId(qint64(ticker.valueAsInt("CurrencyDictionary_ID")))).isEmpty())
                tickers.removeAt(i);
        }
        return tickers;
    }

    void updateData()
    {
        model->beginResetModel();
        QList<OrvDataStorageItem> rows;
        if (dataSource) {
            if (listType == OrvCurrencyListModel::Currencies)
                rows = dataSource->currencies(OrvId(qint64(currencyCategory.toInt())));
            else
                rows = tickersWithRates();
        }
        model->items() = rows;
        model->endResetModel();
        model->emitAllDataChanged();
    }
};

OrvCurrencyListModel::OrvCurrencyListModel(QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvCurrencyListModelPrivate>(this))
{
    setDataSource(OrvSDPCurrencyModule::instance());
}

OrvCurrencyListModel::~OrvCurrencyListModel() = default;

void OrvCurrencyListModel::setDataSource(OrvSDPCurrencyModule *module)
{
    if (module == d->dataSource)
        return;
    if (d->dataSource)
        disconnect(d->dataSource, &OrvSDPCurrencyModule::dataUpdated, this, &OrvCurrencyListModel::storageDataChanged);
    d->dataSource = module;
    if (module)
        connect(module, &OrvSDPCurrencyModule::dataUpdated, this, &OrvCurrencyListModel::storageDataChanged);
}

void OrvCurrencyListModel::storageDataChanged()
{
    d->updateData();
}

void OrvCurrencyListModel::setCurrencyCategory(const QString &category)
{
    if (category == d->currencyCategory)
        return;
    d->currencyCategory = category;
    d->updateData();
}

QString OrvCurrencyListModel::currencyCategory() const
{
    return d->currencyCategory;
}

void OrvCurrencyListModel::setCurrencyListType(CurrencyListType type)
{
    d->listType = type;
}

OrvCurrencyListModel::CurrencyListType OrvCurrencyListModel::currencyListType() const
{
    return d->listType;
}

void OrvCurrencyListModel::setRelativeCurrency(const QString &currency)
{
    d->relativeCurrency = currency;
}

QString OrvCurrencyListModel::relativeCurrency() const
{
    return d->relativeCurrency;
}

QString OrvCurrencyListModel::rateText(const OrvDataStorageItem &item) const
{
    // In the interface language's figures: "91,7563" in Russian.
    return QLocale().toString(readNumber(item.value("course")), 'f', 4);
}

double OrvCurrencyListModel::currencyDiff(const OrvDataStorageItem &item) const
{
    return readNumber(item.value("diff"));
}

QString OrvCurrencyListModel::diffText(const OrvDataStorageItem &item) const
{
    const double diff = currencyDiff(item);
    const QString text = QLocale().toString(diff, 'f', 4);
    return diff > 0 ? QLatin1Char('+') + text : text;
}

QString OrvCurrencyListModel::diffIconUrl(const OrvDataStorageItem &item) const
{
    const double diff = currencyDiff(item);
    QString arrow;
    if (qAbs(1.0 - (diff + 1.0)) <= 1e-12 * qMin(1.0, qAbs(diff + 1.0)))
        arrow = QStringLiteral("stable");
    else if (diff < 0)
        arrow = QStringLiteral("down");
    else
        arrow = QStringLiteral("up");
    return iconPath() + QStringLiteral("rate_of_exchange_%1.png").arg(arrow);
}

QVariant OrvCurrencyListModel::data(const QModelIndex &index, int role) const
{
    const OrvDataStorageItem item = itemFromIndex(index);
    if (item.isEmpty())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QString name = item.valueAsString("CurrencyDictionary_name");
        return d->relativeCurrency.isEmpty() ? name : name + QStringLiteral(" / ") + d->relativeCurrency;
    }
    // A currency of the list has no date, rate or change: only a rate does.
    // (A date there would read as a sub-category in the list beside.)
    if (d->listType == Tickers)
        return value(item, role);
    switch (role) {
    case 1: return diffIconUrl(item);
    case 36: return Helpers::localizedDateText(item.valueAsUInt("date"));
    case 38: return rateText(item);
    case 39: return currencyDiff(item);
    case 40: return diffText(item);
    default: return value(item, role);
    }
}

QByteArray OrvCurrencyListModel::fieldName(int role) const
{
    if (d->listType == Tickers) {
        switch (role) {
        case 0: return "CurrencyDictionary_name";
        case 32: return "CurrencyDictionary_ID";
        case 42: return "CurrencyDictionary_logo";
        case 43: return "CurrencyDictionary_currencyCode";
        default: return QByteArray();
        }
    }
    switch (role) {
    case 33: return "currency_id";
    case 34: return "code";
    case 35: return "date";
    case 37: return "course";
    case 41: return "diff_percent";
    default: return QByteArray();
    }
}

#include "moc_orvcurrencylistmodel.cpp"
