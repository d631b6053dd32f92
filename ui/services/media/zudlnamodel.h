#ifndef ZUDLNAMODEL_H
#define ZUDLNAMODEL_H

#include "services/media/dlnamodel.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStringList>

// The media-server model as the media browser reads it: the file roles of
// the disk browser (1 and 32 icons, 34 address, 35 picture address, 36 file
// type, 37 size, 38 picture size, 39 date) and 41, the bread-crumb path of
// the folder a row leads to. Only http and https addresses are offered: an
// item at any other address (a server could name "file:" paths of the box)
// is of type 4 (unsupported) and has no address and no picture.
class ZuDlnaModel : public DlnaModel
{
    Q_OBJECT
public:
    static constexpr int BreadCrumbsRole = 41;

    explicit ZuDlnaModel(QObject *parent = nullptr);
    ZuDlnaModel(bool active, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // True for an http or https address with a host.
    static bool isAllowedAddress(const QString &address);
    // 1 video, 2 audio, 3 picture, 4 unsupported, from the suffix of the
    // address's decoded path; an address without a suffix takes the item's
    // media kind (role 544: 1 video, 2 audio, 4 picture).
    static int fileTypeForAddress(const QString &address, int kind = 0);

private:
    QString pathTo(const QModelIndex &index) const;
};

// The pictures of the shown folder, for the picture bar: rows whose decoded
// path ends, after its last ".", in one of the extensions (compared without
// case), or picture items whose path has no suffix.
class ZuDlnaProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ZuDlnaProxyModel(QObject *parent = nullptr);

    void setExtensionFilters(const QStringList &extensions);
    QStringList extensionFilters() const;

    using QSortFilterProxyModel::index;
    // The source row's index here; invalid when it is filtered out.
    QModelIndex index(const QModelIndex &sourceIndex) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QStringList m_extensions;
};

#endif // ZUDLNAMODEL_H
