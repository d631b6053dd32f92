#ifndef SPLASHMODULE_H
#define SPLASHMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class ImageWidget;
class SplashModulePrivate;

// The "Splash" module: a full-screen picture from the configured address
// of the screen's resolution, shown as the first screen. OK, Home and back,
// a picture that cannot be had, or no address at all open "MainWindow".
class SplashModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit SplashModule(QObject *parent = nullptr);
    ~SplashModule() override;

    ImageWidget *imageWidget() const;
    QList<QPair<int, QString>> tooltip() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;

private:
    friend class SplashModulePrivate;
    std::unique_ptr<SplashModulePrivate> d;
};

#endif // SPLASHMODULE_H
