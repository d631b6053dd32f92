#ifndef ZU_MOVIEGROUPFRAMECONTROLLER_H
#define ZU_MOVIEGROUPFRAMECONTROLLER_H

#include <QtCore/QObject>

#include <memory>

class OrvDataStorageItem;
class OrvZuContentFrame;
class OrvZuHeaderWidget;

namespace Zu {

class MovieGroupFrameControllerPrivate;
class VodCatalogAccess;

// Lets a movie list open a movie group in place: OK on a group row (one
// with movies under role 93) opens the catalogue folder it stands for and
// lists its movies; Left, Home or Back return to the list with the group's
// row current again. The frame's model is a VOD list model (filter type 9
// lists the opened folder). None of the objects set is owned. GUI thread
// only.
class MovieGroupFrameController : public QObject
{
    Q_OBJECT
public:
    // The states, the inputs and the outputs of the key machine.
    enum State { InGroupState = 0, ListState = 1 };
    enum Input { OpenGroupInput = 0, LeaveGroupInput = 1, ModelEmptiedInput = 2, GroupEmptiedInput = 3 };
    enum Output { OpenGroupOutput = 0, LeaveGroupOutput = 1 };

    explicit MovieGroupFrameController(QObject *parent = nullptr);
    ~MovieGroupFrameController() override;

    // Filters the frame's keys and follows its model.
    void setFrame(OrvZuContentFrame *frame);
    void setHeaderWidget(OrvZuHeaderWidget *header);
    void setVodCatalog(Zu::VodCatalogAccess *catalog);

    // Leaves the open group, if any.
    void reset();
    // Opens the group of the catalogue's folder that holds the movie,
    // leaving another open group first; a movie in no folder changes
    // nothing.
    void openMovieGroupIfNeed(const OrvDataStorageItem &movie);

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void processControllerOutput(int output);
    void onModelReloaded();

private:
    std::unique_ptr<MovieGroupFrameControllerPrivate> d;
};

} // namespace Zu

#endif // ZU_MOVIEGROUPFRAMECONTROLLER_H
