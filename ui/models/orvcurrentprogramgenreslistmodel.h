#ifndef ORVCURRENTPROGRAMGENRESLISTMODEL_H
#define ORVCURRENTPROGRAMGENRESLISTMODEL_H

#include "models/orvbasecategorymodel.h"

#include <QtCore/QTimer>

// The genres (or categories) of the programmes running now, after the
// screen's fixed categories, each counting the channels that show one. It
// refreshes on the broadcast-TV source's dataUpdated() and, while enabled,
// every five minutes.
class OrvCurrentProgramGenresListModel : public OrvBaseCategoryModel
{
    Q_OBJECT
public:
    enum SubjectType {
        Genres = 0,
        Categories = 1
    };

    explicit OrvCurrentProgramGenresListModel(QObject *parent = nullptr);
    ~OrvCurrentProgramGenresListModel() override;

    void setAutoUpdateEnabled(bool enabled);
    void setAutoUpdateTimeout(int seconds);
    void setSubjectType(SubjectType type);
    SubjectType subjectType() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QList<OrvDataStorageItem> categories() const override;
    int rowCountByCategoryId(const QString &id) const override;

protected:
    QByteArray fieldName(int role) const override;

private:
    QTimer m_updateTimer;
    SubjectType m_subjectType = Genres;
};

#endif // ORVCURRENTPROGRAMGENRESLISTMODEL_H
