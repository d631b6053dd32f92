#ifndef ORVZUMOVIEACTIONCONTROLLER_H
#define ORVZUMOVIEACTIONCONTROLLER_H

#include "platform/typed/sdppricelist.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <memory>

class OrvZuMovieActionControllerPrivate;
class OrvZuMovieDetailsWindow;
class QAbstractItemModel;

namespace Zu {
class MovieCardModelAccess;
}

// Carries out the buttons of the movie card: playing (also in 3D) and the
// trailer through the VOD playback service, buying, the purchase and
// preorder options and the cancellation of a preorder through the VOD
// purchase service, the want-to-watch bookmark on the list model (role 90),
// the rating and asset-quality screens, the bonus programme offer and the
// notice that no purchase options were found. It owns the card's
// presentation model, made by the installed Zu::MovieCardModelFactory (none
// installed: no model, the card shows no buttons of its own), and reports
// to the statistics that a title was chosen for playback. GUI thread only.
class OrvZuMovieActionController : public QObject
{
    Q_OBJECT
public:
    explicit OrvZuMovieActionController(QObject *parent = nullptr);
    ~OrvZuMovieActionController() override;

    // The list model of the card's item; not owned. Needed by the bookmark.
    void setModel(QAbstractItemModel *model);
    // Not owned; hands the window the presentation model.
    void setView(OrvZuMovieDetailsWindow *view);
    OrvZuMovieDetailsWindow *view() const;
    QModelIndex currentIndex() const;
    // Owned; null when no factory was installed.
    Zu::MovieCardModelAccess *presentationModel() const;
    // Works the card's buttons out again for the current item.
    void rebuildModel();

public Q_SLOTS:
    // The item on show; its record (role 81) goes to the presentation model.
    void setCurrentIndex(const QModelIndex &index);
    // A button of the card; the user data is not used.
    void processAction(int id, const QVariant &userData = QVariant());
    void processPurchaseOption(const Orv::PurchaseOption &option);
    void processPreorderOption(const Sdp::PriceList &priceList);
    void refreshViewButtons();
    void refreshViewButtonsAndSetPreorderCurrent();
    void logRequestForStartPlay();

Q_SIGNALS:
    // A playback of the current item was asked for.
    void requestForStartPlay();

private:
    friend class OrvZuMovieActionControllerPrivate;
    std::unique_ptr<OrvZuMovieActionControllerPrivate> d;
};

#endif // ORVZUMOVIEACTIONCONTROLLER_H
