#ifndef SDPPROMOLINKEDCONTENT_H
#define SDPPROMOLINKEDCONTENT_H

#include <QtCore/QString>

class QModelIndex;

namespace Sdp {
namespace Promo {

// What banners ask of the catalogues they point into: whether a movie, a
// channel or a questionnaire form exists, and a movie's description. The
// program installs its implementation over the VOD module, the broadcast-TV
// module and the questionnaire engine; without one nothing exists, so movie
// banners have no link and channel, form and movie banners are hidden.
// GUI thread only.
class LinkedContent
{
public:
    virtual ~LinkedContent();

    virtual bool isMovieExists(int movieId) const = 0;
    // Empty when the catalogue holds no such movie.
    virtual QString movieDescription(int movieId, const QModelIndex &index) const = 0;
    virtual bool hasChannel(int channelId) const = 0;
    virtual bool hasForm(int formId) const = 0;

    // Not owned; null until installed.
    static LinkedContent *instance();
    static void setInstance(LinkedContent *content);
};

} // namespace Promo
} // namespace Sdp

#endif // SDPPROMOLINKEDCONTENT_H
