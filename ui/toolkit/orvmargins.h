#ifndef ORVMARGINS_H
#define ORVMARGINS_H

#include <QtCore/QMetaType>

// Four signed sides as style files give them ("margins"): left, top,
// right, bottom, all 0 by default.
struct OrvMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    OrvMargins() = default;
    OrvMargins(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) { }

    bool operator==(const OrvMargins &other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const OrvMargins &other) const { return !(*this == other); }

    // Registers the variant type under the name "OrvMargins"; cheap to
    // call again. Returns the type.
    static QMetaType metaType();
};

Q_DECLARE_METATYPE(OrvMargins)

#endif // ORVMARGINS_H
