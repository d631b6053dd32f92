#ifndef ORVCURRENCYLISTMODEL_H
#define ORVCURRENCYLISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <memory>

class OrvSDPCurrencyModule;
class OrvCurrencyListModelPrivate;

// The currency-rates lists: the tickers that have rates, or the rate history
// of one currency (newest first) with its change and arrow. Every update of
// the currency module and every new category reload the rows with a reset.
class OrvCurrencyListModel : public OrvDataItemListModel
{
    Q_OBJECT
    Q_PROPERTY(CurrencyListType currencyListType READ currencyListType WRITE setCurrencyListType)
    Q_PROPERTY(QString currencyCategory READ currencyCategory WRITE setCurrencyCategory)
public:
    enum CurrencyListType {
        Tickers = 0,
        Currencies = 1
    };
    Q_ENUM(CurrencyListType)

    explicit OrvCurrencyListModel(QObject *parent = nullptr);
    ~OrvCurrencyListModel() override;

    void setDataSource(OrvSDPCurrencyModule *module);

    // The decimal id of the currency whose rates are listed; a new one reloads.
    void setCurrencyCategory(const QString &category);
    QString currencyCategory() const;
    // Takes effect at the next reload.
    void setCurrencyListType(CurrencyListType type);
    CurrencyListType currencyListType() const;
    // Added to ticker names (" / " and the text); takes effect at the next reload.
    void setRelativeCurrency(const QString &currency);
    QString relativeCurrency() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString rateText(const OrvDataStorageItem &item) const;
    double currencyDiff(const OrvDataStorageItem &item) const;
    QString diffText(const OrvDataStorageItem &item) const;
    QString diffIconUrl(const OrvDataStorageItem &item) const;

protected:
    QByteArray fieldName(int role) const override;

protected Q_SLOTS:
    virtual void storageDataChanged();

private:
    friend class OrvCurrencyListModelPrivate;
    std::unique_ptr<OrvCurrencyListModelPrivate> d;
};

#endif // ORVCURRENCYLISTMODEL_H
