#ifndef ORVFIRMWARECHECKER_H
#define ORVFIRMWARECHECKER_H

#include <QtCore/QObject>

#include <memory>

class OrvFirmwareCheckerPrivate;

// The settings side's question "is there newer firmware?": checks the
// device's sources (headers only) and answers with firmwareChecked(),
// within the source checker's time-out (10 s).
class OrvFirmwareChecker : public QObject
{
    Q_OBJECT
public:
    OrvFirmwareChecker();
    ~OrvFirmwareChecker() override;

public Q_SLOTS:
    void checkForNewFirmware();

Q_SIGNALS:
    void firmwareChecked(bool newFirmware);

private:
    std::unique_ptr<OrvFirmwareCheckerPrivate> d;
};

#endif // ORVFIRMWARECHECKER_H
