#ifndef ORVZUWIRING_H
#define ORVZUWIRING_H

// The program's composition root. Each lower layer reaches the layers above
// it only through a seam with a settable instance (setInstance); this is the
// one place that installs the program's real objects into those seams.
// Start-up calls install() once the application object exists.
namespace Zu {

void installServices();
// Takes every installed object back out of its seam; the objects themselves
// stay with their owners.
void uninstallServices();

} // namespace Zu

#endif // ORVZUWIRING_H
