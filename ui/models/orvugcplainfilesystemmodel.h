#ifndef ORVUGCPLAINFILESYSTEMMODEL_H
#define ORVUGCPLAINFILESYSTEMMODEL_H

#include "core/orvid.h"
#include "models/orvplainfilesystemmodel.h"

// The file browser's list with the user-upload mark: role 132 is true for a
// file the user-upload module (OrvUgcModelSource::instance()) has a record
// of. Without an installed source no file is marked.
class OrvUgcPlainFileSystemModel : public OrvPlainFileSystemModel
{
    Q_OBJECT
public:
    static constexpr int UsedInUgcRole = 132;

    explicit OrvUgcPlainFileSystemModel(QObject *parent = nullptr);
    OrvUgcPlainFileSystemModel(OrvMassStorage *storage, OrvMassStorageManager *relay, const QString &mediaRoot,
                               QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    // Repaints the row of the file the record belongs to, when it is listed.
    void sdpUgcItemChanged(OrvId id);
};

#endif // ORVUGCPLAINFILESYSTEMMODEL_H
