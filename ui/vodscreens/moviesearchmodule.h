#ifndef ZU_MOVIESEARCHMODULE_H
#define ZU_MOVIESEARCHMODULE_H

#include "vodscreens/basemoviemodule.h"

class OrvStandardItemModel;

namespace Zu {

class MovieSearchModulePrivate;

// The VOD search screen: text typed on the on-screen keyboard is looked
// for at word starts in the checked fields (actors, director, name) of the
// movies and serials; each filter row counts the titles it found, each
// title counted once, for the first checked field it matches. Erotic titles
// never show, expected ones do. A serial opens into its seasons and
// episodes. The text stays while other screens are visited and is cleared
// when the screen was left with back or Home. GUI thread only.
class MovieSearchModule : public BaseMovieModule
{
    Q_OBJECT
public:
    // Role of the filter rows: the filter number, its field, its hits.
    static constexpr int FilterNumberRole = 32;
    static constexpr int FilterFieldRole = 33;
    static constexpr int FilterHitsRole = 34;

    explicit MovieSearchModule(QObject *parent = nullptr);
    ~MovieSearchModule() override;

    OrvStandardItemModel *filterModel() const;

public Q_SLOTS:
    void onFilterChanged(const QModelIndex &index, int role);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void updateTranslatedText() override;
    void initControllerTransitions() override;

private:
    Q_DISABLE_COPY(MovieSearchModule)
    Q_DECLARE_PRIVATE(MovieSearchModule)
};

} // namespace Zu

#endif // ZU_MOVIESEARCHMODULE_H
