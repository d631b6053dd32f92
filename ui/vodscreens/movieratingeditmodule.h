#ifndef ZU_MOVIERATINGEDITMODULE_H
#define ZU_MOVIERATINGEDITMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvSDPSocialNetworkModule;
class OrvSDPVodModule;
class OrvZuAppConfig;

namespace Zu {

class MovieRatingEditModulePrivate;
class RatingEditor;

// The overlay on which the user rates a movie from 0 to 10 (with the
// season feature, every episode of its season): the rating is stored as
// the user's, reported to the social networks and confirmed, and the
// screen closes. Opened with "?id=" and the movie id. GUI thread only.
class MovieRatingEditModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const int AcceptButton = 50;
    static const int CancelButton = 51;

    // None is owned; a null one leaves out what needs it.
    struct Parts {
        OrvSDPVodModule *vodModule = nullptr;
        OrvSDPSocialNetworkModule *socialModule = nullptr;
        OrvZuAppConfig *config = nullptr;
    };
    static Parts programParts();

    explicit MovieRatingEditModule(QObject *parent = nullptr);
    MovieRatingEditModule(const Parts &parts, QObject *parent);
    ~MovieRatingEditModule() override;

    int movieId() const;
    // Null before the view is made.
    RatingEditor *editor() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void onButtonPressed(int id);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void updateTranslatedText() override;

private:
    std::unique_ptr<MovieRatingEditModulePrivate> d;
};

} // namespace Zu

#endif // ZU_MOVIERATINGEDITMODULE_H
