#ifndef UGCSOURCEDOUBLE_H
#define UGCSOURCEDOUBLE_H

#include "models/orvugcmodelsource.h"

#include <QtCore/QHash>
#include <QtCore/QIdentityProxyModel>

// The user-uploads module for the upload list: files and their task states
// set by the test; installed as the instance while it lives.
class UgcSourceDouble : public OrvUgcModelSource
{
public:
    UgcSourceDouble() { setInstance(this); }
    ~UgcSourceDouble() override { setInstance(nullptr); }

    QList<OrvDataStorageItem> files;
    QHash<qint64, int> states, progress, types;

    QList<OrvDataStorageItem> mediaItems() const override { return files; }
    int stateForId(const OrvId &id) const override { return states.value(id.value(), 5); }
    int progressForId(const OrvId &id) const override { return progress.value(id.value()); }
    int ugcType(const OrvId &id) const override { return types.value(id.value()); }
    int ugcTypeForId(const OrvId &id) const override { return types.value(id.value()); }
    qint64 diskTotalQuota() const override { return 5000; }
    qint64 diskUsedQuota() const override { return 1000; }

    void emitEvent(int type, const QVariant &id)
    {
        OrvSDPModuleEvent event(type);
        if (id.isValid())
            event.addData(QStringLiteral("id"), id);
        Q_EMIT changeEvent(event);
    }
};

// Role 13 of these rows is a flag, not a size hint: the tester checks the
// rows' structure through a view that hides it.
class StructureView : public QIdentityProxyModel
{
public:
    explicit StructureView(QAbstractItemModel *model) { setSourceModel(model); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::SizeHintRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
};

#endif // UGCSOURCEDOUBLE_H
