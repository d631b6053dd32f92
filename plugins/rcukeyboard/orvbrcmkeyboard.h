#ifndef ORVBRCMKEYBOARD_H
#define ORVBRCMKEYBOARD_H

#include "orvbrcmparserthread.h"
#include "orvrcukeyboard.h"

#include <memory>

// The device's remote-control keyboard handler: owns the input thread, blinks the
// front LED for keys in the normal power profile and hands the keys on.
//
// Besides "delay=", "rate=" and "debug" the driver specification may name
// "evdev=<path>" to read a Linux input event device instead of DirectFB, and
// "lircd=<path>" for another LIRC file than "/etc/lircd.conf" (":" separates
// options, so these paths cannot hold one).
class OrvBrcmKeyboard : public OrvRCUKeyboard
{
    Q_OBJECT
public:
    static constexpr int BlinkIntervalMs = 250;

    explicit OrvBrcmKeyboard(const QString &specification, QObject *parent = nullptr);
    // Members of setup that are set take precedence over the option string.
    OrvBrcmKeyboard(const QString &specification, OrvBrcmParserThread::Setup setup, QObject *parent = nullptr);
    ~OrvBrcmKeyboard() override;

    void setExclusiveRCU(const QString &exclusive) override;
    QString exclusiveRCU() const override;

    OrvBrcmParserThread *parserThread() const;

    static QString parseEvdevPath(const QString &specification);
    static QString parseConfigPath(const QString &specification);

public Q_SLOTS:
    void onKeyEvent(uint keycode, bool isPress, bool autoRepeat) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVBRCMKEYBOARD_H
