#ifndef ORVZUUISTARTUP_H
#define ORVZUUISTARTUP_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

class OrvConfig;
class OrvRegistry;

namespace Zu {

// Runs the program: start-up, the event loop and shutdown; returns the
// event loop's result. installServices is called once the application
// object exists, before anything asks for the platform client.
int start(int argc, char **argv, void (*installServices)());

// The program's Qt message handler: "yy.MM.dd hh:mm:ss.zzz <text>" on
// standard error; a fatal message aborts after its line.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);
// The line the handler writes for a message at the given time.
QByteArray messageLine(const QDateTime &time, const QString &text);

// The locale text: registry "localeName", else configuration
// "Profile"/"locale", which is then kept in the registry for this run.
QString chooseLocaleName(OrvRegistry *registry, const OrvConfig *config);
// The interface translation of the locale name (or its language code);
// English when the program has none for it.
QString translationFileFor(const QString &localeName);

// Whether start-up waits for the network time on this interface, and how long.
bool waitsForNetworkTime(int interfaceMedia, bool carrierDetected);
int networkTimeTimeoutMs(unsigned boardType);

} // namespace Zu

#endif // ORVZUUISTARTUP_H
