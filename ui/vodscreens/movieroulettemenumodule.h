#ifndef ZU_MOVIEROULETTEMENUMODULE_H
#define ZU_MOVIEROULETTEMENUMODULE_H

#include "app/modules/orvzumenumodule.h"

namespace Zu {

// The roulette's menu: a random movie, or a movie by mood.
class MovieRouletteMenuModule : public OrvZuMenuModule
{
    Q_OBJECT
public:
    explicit MovieRouletteMenuModule(QObject *parent = nullptr);
    ~MovieRouletteMenuModule() override;

protected:
    void onInitView(QWidget *parent) override;
    void initMenuRender() override;
    void initMenuModel() override;
    void updateTranslatedText() override;
};

} // namespace Zu

#endif // ZU_MOVIEROULETTEMENUMODULE_H
