#include "network/firmware/orvfirmwarechecker.h"

#include "network/firmware/simplechecker.h"

#include "core/orvstb.h"

class OrvFirmwareCheckerPrivate
{
public:
    std::unique_ptr<Orv::Firmware::SimpleChecker> checker;
};

OrvFirmwareChecker::OrvFirmwareChecker() : d(new OrvFirmwareCheckerPrivate)
{
    OrvStb *stb = OrvStb::instance();
    const Orv::Firmware::Version running =
        stb ? Orv::Firmware::Version::fromString(stb->currentFirmwareVersion()) : Orv::Firmware::Version();
    d->checker = std::make_unique<Orv::Firmware::SimpleChecker>(running);
    connect(d->checker.get(), &Orv::Firmware::SimpleChecker::checked, this, &OrvFirmwareChecker::firmwareChecked);
}

OrvFirmwareChecker::~OrvFirmwareChecker() = default;

void OrvFirmwareChecker::checkForNewFirmware()
{
    d->checker->checkForNewFirmware(Orv::Firmware::SourcesList());
}

#include "moc_orvfirmwarechecker.cpp"
