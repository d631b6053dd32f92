#ifndef ORVLOGENVIRONMENT_H
#define ORVLOGENVIRONMENT_H

// The framework log's level and modules from the program's environment,
// read early at start-up ("ORV_DEBUG_LEVEL", "ORV_DEBUG_MODULES").
namespace Utils {

// The leading decimal digits of "ORV_DEBUG_LEVEL"; 0 when unset or not a number.
int logLevelFromEnviroment();
// "ORV_DEBUG_MODULES" as the log's modules; no module when unset.
void setupLogModulesFromEnviroment();

} // namespace Utils

#endif // ORVLOGENVIRONMENT_H
