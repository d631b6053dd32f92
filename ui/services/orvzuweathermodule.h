#ifndef ORVZUWEATHERMODULE_H
#define ORVZUWEATHERMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvWeatherModel;
class OrvZuCategorizedContentWindow;
class OrvZuWeatherModulePrivate;

namespace Zu {
class CityModel;
}

// The weather screen: the cities of the platform's dictionary on the left,
// the forecast of the chosen one on the right. Each opening puts the
// user's weather city (registry "weatherCity") at the top and shows its
// forecast. Back or Home on the forecast return to the cities; on the
// cities they leave.
class OrvZuWeatherModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    enum State {
        CityListState = 0,
        ForecastState = 1,
        IdleState = 2
    };

    explicit OrvZuWeatherModule(QObject *parent = nullptr);
    ~OrvZuWeatherModule() override;

    QList<QPair<int, QString>> tooltip() const override;

    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    Zu::CityModel *cityModel() const;
    OrvWeatherModel *forecastModel() const;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;
    void switchToCity(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    void updateTranslatedText() override;

private:
    std::unique_ptr<OrvZuWeatherModulePrivate> d;
};

#endif // ORVZUWEATHERMODULE_H
