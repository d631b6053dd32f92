#ifndef ORVAPPLICATION_H
#define ORVAPPLICATION_H

#include "orvframework_export.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>

#include <memory>

class QKeyEvent;
class QLocale;
class QTranslator;
class OrvApplicationPrivate;
class OrvFrameworkFactory;
class OrvPlayerControl;
class OrvStb;

namespace Orv {
class EventHook;
}

// The application object of every program built on the framework. Its
// constructor starts the framework's long-lived objects (through the
// factory it is handed, which it owns) and every event passes its notify(),
// where remote-control keys are filtered and translated, once per key
// whichever path (window, widget, shortcut map) the key takes.
class ORVFRAMEWORK_EXPORT OrvApplication : public QApplication
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ applicationFont WRITE setApplicationFont)
    Q_PROPERTY(QPalette palette READ applicationPalette WRITE setApplicationPalette)
public:
    OrvApplication(int &argc, char **argv, QTranslator *translator, bool debugDevice, bool guiEnabled,
                   OrvFrameworkFactory *factory);
    ~OrvApplication() override;

    static OrvApplication *instance();

    OrvStb *stb() const;
    // Created on first use and kept until the application ends.
    OrvPlayerControl *player();
    OrvPlayerControl *pipPlayer();
    qint64 uptime() const;

    static QString version();
    static QString svnRevision();
    static QString svnUrl();
    static QString frameworkSignature();

    bool inHourGlassState() const;
    bool inBackgroundHourGlassState() const;

    void setTranslator(const QString &fileName);
    void addTranslator(const QString &fileName);
    void removeAdditionalTranslations();
    void setLocale(const QLocale &locale);
    QLocale locale() const;

    bool waitForNTP(int timeoutMs);

    void readIgnoredDebugPrefixes();
    bool isIgnoredDebugPrefix(const QString &name) const;

    bool notify(QObject *receiver, QEvent *event) override;
    virtual QKeyEvent *createKeyEvent(int type, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool autoRepeat,
                                      ushort count);

    void installEventHook(Orv::EventHook *hook);
    void removeEventHook(Orv::EventHook *hook);

    void setServiceWidgetKeyCombo(const QList<int> &keys, int timeoutMs);

    void registerUserActivityTime();
    bool isUserActivityDetected() const;
    int elapsedFromLastUserActivity() const;

    int addIdleTimer(int intervalMs, const QObject *receiver, const char *slot);
    void updateIdleTimer(int id, int intervalMs);
    void removeIdleTimer(int id);
    bool idleTimerExpired(int id) const;

    QFont applicationFont() const { return QApplication::font(); }
    void setApplicationFont(const QFont &font) { QApplication::setFont(font); }
    QPalette applicationPalette() const { return QApplication::palette(); }
    void setApplicationPalette(const QPalette &palette) { QApplication::setPalette(palette); }

public Q_SLOTS:
    void enterHourGlassState();
    void leaveHourGlassState();
    void enterBackgroundHourGlassState();
    void leaveBackgroundHourGlassState();
    void suspendRCU();
    void suspendRCU(QList<int> skipKeys);
    void resumeRCU();
    bool isRCUSuspended();
    void onServiceKeyPress();
    void onTimeTick();

Q_SIGNALS:
    void hourGlassedStateChanged(bool flag);
    void backgroundHourGlassStateChanged(bool flag);
    void timeTick(QDateTime time);

private:
    bool notifyKey(QObject *receiver, QKeyEvent *event);
    bool isKeyHeldBack(int key) const;
    bool deliver(QObject *receiver, QEvent *event);
    void stepServiceCombination(int key);

    Q_DISABLE_COPY(OrvApplication)
    Q_DECLARE_PRIVATE(OrvApplication)
    std::unique_ptr<OrvApplicationPrivate> d_ptr;
};

// The application object, from the moment its constructor has set the
// working directory until its destructor ends.
extern ORVFRAMEWORK_EXPORT OrvApplication *orvApp;

#endif // ORVAPPLICATION_H
