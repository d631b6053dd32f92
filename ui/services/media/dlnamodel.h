#ifndef DLNAMODEL_H
#define DLNAMODEL_H

#include "core/orvid.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QString>

#include <memory>

class DlnaModelPrivate;
class OrvDeviceObject;
class OrvDlnaClient;
class OrvDlnaDataItem;

// The media servers of the home network and one server folder at a time,
// over the framework's media-server client (owned). At the server list one
// row per server in the order found; inside a folder row 0 is the folder
// itself ("..") and the children follow in the server's order; while a
// browse has run for longer than the long-browse delay the only row is
// "Loading". The model never keeps a node of the client's tree past its
// life: a node that goes away while pending drops the browse, and one that
// goes away while shown leads back to the server list.
class DlnaModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int LongBrowseDelay = 500;

    explicit DlnaModel(QObject *parent = nullptr);
    DlnaModel(bool active, QObject *parent = nullptr);
    ~DlnaModel() override;

    void activate();
    void deactivate();
    OrvDlnaClient *client() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    bool isContainer(const QModelIndex &index) const;
    bool isIndexDotDot(const QModelIndex &index) const;
    void setRootIndex(const QModelIndex &index);
    void reloadServerList();
    bool cdUp();
    int currentItem() const;
    bool isBrowsePending() const;
    bool isLoadingShown() const;
    bool isServerListShown() const;

    // The resource address as played: parsed as an encoded URL (else as an
    // unencoded one) and printed back fully encoded, so that "#", "%" or "?"
    // in a file name stay part of its path.
    static QString normalizedAddress(const QString &address);

    // Multiplies the long-browse delay; tests only.
    void setTimerScaleForTesting(double scale);

public Q_SLOTS:
    void serverOnline(OrvDeviceObject *server);
    void serverOffline(OrvId id);
    // Answers for anything but the pending folder are ignored.
    void endBrowse(OrvId id);
    void longBrowseTimeout();
    // A failed browse of the pending folder ends like a dropped one (the
    // shown rows come back) and is announced by folderUnreadable().
    void browseFailed(OrvId id, int code, const QString &text);

Q_SIGNALS:
    void folderUnreadable();

protected:
    // The node a row stands for: a server at the server list, the shown
    // folder for row 0, else its child; null while "Loading" is shown or for
    // a row out of range.
    OrvDlnaDataItem *nodeAt(int row) const;
    // The folder shown; null at the server list.
    OrvDlnaDataItem *shownNode() const;

private:
    friend class DlnaModelPrivate;
    std::unique_ptr<DlnaModelPrivate> d;
};

#endif // DLNAMODEL_H
