#ifndef MANUALPARTS_H
#define MANUALPARTS_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

class OrvDataStorageItem;

// The parts of a manual section as the platform sends them, and the
// addresses made from their fields. Addresses come from outside, so what
// cannot be played or shown safely is refused with a warning.
namespace ManualParts {

// Values of "discriminator".
extern const char TextPart[];
extern const char PicturePart[];
extern const char VideoPart[];

// The white-list schema of a section's parts.
QStringList fields();

// The asset a video record plays: its "content_asset", else its
// "preview_asset"; empty when it has neither.
OrvDataStorageItem playableAsset(const OrvDataStorageItem &video);

// rtsp, http or https with a host and a port 1-65535, the path "ifn";
// invalid when the asset does not give such an address.
QUrl videoUrl(const OrvDataStorageItem &asset);

// The prefix followed by the logo. Without a prefix the logo must be an
// http(s) address with a host or a plain file name; empty when refused.
QString pictureUrl(const QString &prefix, const QString &logo);

} // namespace ManualParts

#endif // MANUALPARTS_H
