#ifndef ORVANCHOR_H
#define ORVANCHOR_H

namespace Orv {

// A side or centre line of a box, numbered as Qt::AnchorPoint is; says
// where a text goes relative to its icon.
enum Anchor {
    AnchorLeft = 0,
    AnchorHorizontalCenter = 1,
    AnchorRight = 2,
    AnchorTop = 3,
    AnchorVerticalCenter = 4,
    AnchorBottom = 5
};

} // namespace Orv

#endif // ORVANCHOR_H
