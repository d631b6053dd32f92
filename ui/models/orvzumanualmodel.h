#ifndef ORVZUMANUALMODEL_H
#define ORVZUMANUALMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

class OrvZuManualModelPrivate;

// The sections of the account's help manual, in the operator's order:
// role 0 the section name, role 32 its id. Loaded from the platform client
// (OrvSDP::instance()) for the account's help id; the model resets when the
// answer has been read. GUI thread only.
class OrvZuManualModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum { IdRole = 32 };

    explicit OrvZuManualModel(QObject *parent = nullptr);
    ~OrvZuManualModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Clears the list and loads it again; does nothing while a load runs.
    // Without a platform client or a help id the list stays empty.
    void update();
    bool isLoading() const;

private:
    void onLoaded();

    std::unique_ptr<OrvZuManualModelPrivate> d;
};

#endif // ORVZUMANUALMODEL_H
