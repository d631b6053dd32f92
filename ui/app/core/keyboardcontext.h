#ifndef KEYBOARDCONTEXT_H
#define KEYBOARDCONTEXT_H

namespace Zu {

// The input context that opens the on-screen keyboard for text fields; the
// application context keeps the one start-up hands it (not owned).
class KeyboardContext
{
public:
    virtual ~KeyboardContext() = default;

    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
};

} // namespace Zu

#endif // KEYBOARDCONTEXT_H
