#include "models/orvugcplainfilesystemmodel.h"

#include "models/orvugcmodelsource.h"

OrvUgcPlainFileSystemModel::OrvUgcPlainFileSystemModel(QObject *parent) : OrvPlainFileSystemModel(parent)
{ }

OrvUgcPlainFileSystemModel::OrvUgcPlainFileSystemModel(OrvMassStorage *storage, OrvMassStorageManager *relay,
                                                       const QString &mediaRoot, QObject *parent)
    : OrvPlainFileSystemModel(storage, relay, mediaRoot, parent)
{ }

QVariant OrvUgcPlainFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (role != UsedInUgcRole)
        return OrvPlainFileSystemModel::data(index, role);
    if (!index.isValid() || index.row() >= rowCount() || isLoading())
        return QVariant();
    const OrvUgcModelSource *source = OrvUgcModelSource::instance();
    if (!source || isDir(index))
        return false;
    const QString path = filePath(index);
    return !path.isEmpty() && !source->idForFileName(path).isNull();
}

void OrvUgcPlainFileSystemModel::sdpUgcItemChanged(OrvId id)
{
    const OrvUgcModelSource *source = OrvUgcModelSource::instance();
    if (!source || id.isNull())
        return;
    const QString path = source->fileNameForId(id);
    if (path.isEmpty())
        return;
    const QModelIndex index = fileIndex(path);
    if (index.isValid())
        Q_EMIT dataChanged(index, index);
}

#include "moc_orvugcplainfilesystemmodel.cpp"
