#include "tvscreens/orvzuprogramcardmodule.h"

#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/views/tvviewfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/zuprogramlistmodel.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"

#include <QtCore/QPointer>

const char OrvZuProgramCardModule::ModuleName[] = "ProgramCard";

class OrvZuProgramCardModulePrivate
{
public:
    QPointer<OrvZuEPGDetailsWindow> details;
    QPointer<Zu::ProgramListModel> programModel;
    QPointer<OrvZuProgramActionController> actionController;
};

OrvZuProgramCardModule::OrvZuProgramCardModule(QObject *parent)
    : OrvApplicationModule(parent)
    , d(new OrvZuProgramCardModulePrivate)
{
    setLogTag("PROGRAM_CARD");
    Zu::ProgramCardAccess::setInstance(this);
}

OrvZuProgramCardModule::~OrvZuProgramCardModule()
{
    if (Zu::ProgramCardAccess::instance() == this)
        Zu::ProgramCardAccess::setInstance(nullptr);
}

void OrvZuProgramCardModule::onInitView(QWidget *parent)
{
    OrvZuEPGDetailsWindow *details = createEpgDetailsWindow(parent);
    details->setWindowFlags(details->windowFlags() | Qt::SubWindow);
    d->details = details;
    setView(details);
    d->programModel = new Zu::ProgramListModel(this);
    d->programModel->setFilterType(OrvProgramListModel::FixedItem);
    d->actionController = createProgramActionController(details, this, d->programModel);
}

void OrvZuProgramCardModule::onActivate()
{
    if (!d->details)
        return;
    resizeToSizeHint(d->details);
    // A window without a hint of its own (none styled) takes most of the
    // screen rather than none of it.
    const QWidget *parent = d->details->parentWidget();
    if (d->details->size().isEmpty() && parent)
        d->details->resize(parent->width() * 3 / 5, parent->height() * 4 / 5);
    alignWidget(d->details, Qt::AlignCenter);
}

void OrvZuProgramCardModule::openProgram(const OrvDataStorageItem &program, const QString &sourceModule)
{
    if (!d->details || !d->programModel || !d->actionController) {
        warn() << "no view yet: programme" << program.valueAsString("id") << "not shown";
        return;
    }
    info() << "programme" << program.valueAsString("id") << "from" << sourceModule;
    d->actionController->setRootModule(sourceModule);
    d->programModel->setProgramData(program);
    d->details->setContentIndex(d->programModel->index(0, 0));
    d->details->open();
}

#include "moc_orvzuprogramcardmodule.cpp"
