#ifndef ORVLOGENVIRONMENT_H
#define ORVLOGENVIRONMENT_H

// The framework log's level and modules from the program's environment,
// read early at start-up ("ORV_DEBUG_LEVEL", "ORV_DEBUG_MODULES").
class QByteArray;

namespace Utils {

// The leading decimal digits of a level text ("3x" is 3, "abc" 0), saturated
// at INT_MAX.
int logLevelFromText(const QByteArray &text);
// logLevelFromText of "ORV_DEBUG_LEVEL"; 0 when unset.
int logLevelFromEnviroment();
// "ORV_DEBUG_MODULES" as the log's modules; no module when unset.
void setupLogModulesFromEnviroment();

} // namespace Utils

#endif // ORVLOGENVIRONMENT_H
