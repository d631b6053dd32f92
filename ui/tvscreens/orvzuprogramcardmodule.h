#ifndef ORVZUPROGRAMCARDMODULE_H
#define ORVZUPROGRAMCARDMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/programcardaccess.h"

#include <memory>

class OrvDataStorageItem;
class OrvZuProgramCardModulePrivate;

// The programme card ("ProgramCard"): one programme's details with its
// action buttons, centred on the screen. The shell activates it and then
// hands it the programme and the screen it came from, which the actions
// report as their source. Installs itself as the programme card access
// while it lives. GUI thread only.
class OrvZuProgramCardModule : public OrvApplicationModule, public Zu::ProgramCardAccess
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit OrvZuProgramCardModule(QObject *parent = nullptr);
    ~OrvZuProgramCardModule() override;

    // Before the view exists the programme is not shown.
    void openProgram(const OrvDataStorageItem &program, const QString &sourceModule) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;

private:
    std::unique_ptr<OrvZuProgramCardModulePrivate> d;
};

#endif // ORVZUPROGRAMCARDMODULE_H
