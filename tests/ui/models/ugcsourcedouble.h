#ifndef UGCSOURCEDOUBLE_H
#define UGCSOURCEDOUBLE_H

#include "models/orvugcmodelsource.h"

#include <QtCore/QHash>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QStringList>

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

    // Uploads: file ids by path, the answers of the calls and the calls made.
    QHash<QString, qint64> ids;
    qint64 importAnswer = 0, uploadAnswer = 0;
    bool reloadAnswer = true, resumeAnswer = true;
    int lastErrorCode = 0;
    QString lastErrorText;
    QStringList calls;

    OrvId idForFileName(const QString &fileName) const override
    {
        return ids.contains(fileName) ? OrvId(ids.value(fileName)) : OrvId();
    }
    QString fileNameForId(const OrvId &id) const override { return ids.key(id.value()); }
    OrvId importFile(const QString &path) override
    {
        calls << QStringLiteral("import ") + path;
        return importAnswer ? OrvId(importAnswer) : OrvId();
    }
    OrvId uploadFile(const QString &path, const QString &name, const QString &description) override
    {
        calls << QStringLiteral("upload %1 '%2' '%3'").arg(path, name, description);
        return uploadAnswer ? OrvId(uploadAnswer) : OrvId();
    }
    bool reloadFile(const OrvId &id) override
    {
        calls << QStringLiteral("reload %1").arg(id.value());
        return reloadAnswer;
    }
    bool resumeUpload(const OrvId &id) override
    {
        calls << QStringLiteral("resume %1").arg(id.value());
        return resumeAnswer;
    }
    bool deleteAnswer = true;
    void terminateUpload(const OrvId &id) override { calls << QStringLiteral("terminate %1").arg(id.value()); }
    bool deleteFile(const OrvId &id) override
    {
        calls << QStringLiteral("delete %1").arg(id.value());
        return deleteAnswer;
    }
    int lastError() const override { return lastErrorCode; }
    QString lastErrorString() const override { return lastErrorText; }
    QString errorToString(int code) const override { return QStringLiteral("error %1").arg(code); }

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
