#ifndef ORVZUUIVERSION_H
#define ORVZUUIVERSION_H

#include <QtCore/QString>

// The program's version texts, fixed by the build.
namespace OrvZuUIVersion {

const char *version();
const char *gitBranch();
const char *gitTag();
// "<version>-<branch>".
QString fullVersion();

} // namespace OrvZuUIVersion

#endif // ORVZUUIVERSION_H
