#ifndef ORVZUSEARCHMODEL_H
#define ORVZUSEARCHMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <vector>

class OrvProgramListModel;
class OrvVodListModel;

// The results of a text search over the movies of the VOD catalogue (name,
// director, actors) and the programmes of the guide (name). search() takes a
// prepared expression (prepareSearchPattern) and matches it ignoring case;
// filter() keeps the kinds of its mask, sorted by name in the order of the
// default locale. A row answers the roles below and, for any other role, the
// role of its movie or programme row (32 its id). A change of either source
// list selects the results again as a reset. GUI thread only.
class OrvZuSearchModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Kind {
        MovieKind = 1,
        ProgramKind = 8
    };
    enum Role {
        NameRole = 1032,
        PictureRole = 1033,
        KindRole = 1034,
        DescriptionRole = 1035
    };
    // Every kind: the mask the results start with.
    static constexpr int AllKinds = 15;

    explicit OrvZuSearchModel(QObject *parent = nullptr);
    ~OrvZuSearchModel() override;

    // The two source lists, owned; tests give them their data sources.
    OrvVodListModel *movieModel() const;
    OrvProgramListModel *programModel() const;

    QString pattern() const;
    int kindMask() const;
    // Movies (bit 1) plus programmes (bit 8) that match, whatever the
    // current mask.
    int searchResultCount(int mask) const;
    // The movie or programme row behind a result.
    QModelIndex sourceIndex(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

public Q_SLOTS:
    // An empty or invalid expression finds nothing.
    void search(const QString &pattern);
    void clear();
    void filter(int mask);

Q_SIGNALS:
    // A field of a result changed in its source list.
    void dataFieldChanged(const QModelIndex &index, int role);

private:
    struct Result
    {
        int kind;
        int row;
    };

    void select();
    void rankMovies(std::vector<int> *ranks, std::vector<int> *rows) const;
    void pick();
    void reselect();
    void forwardFieldChange(int kind, const QModelIndex &source, int role);
    const QAbstractItemModel *sourceModel(int kind) const;

    OrvVodListModel *m_movies;
    OrvProgramListModel *m_programs;
    // Every kind's results in order of name; m_results those of the mask.
    QVector<Result> m_sorted;
    QVector<Result> m_results;
    QString m_pattern;
    int m_mask = AllKinds;
    bool m_searching = false;
};

#endif // ORVZUSEARCHMODEL_H
