#ifndef ORVZUKEYBOARDPANEL_P_H
#define ORVZUKEYBOARDPANEL_P_H

#include "tvscreens/widgets/orvzukeyboardpanel.h"

#include "toolkit/orvfocuschain.h"
#include "widgets/orvzukeyboardcontroller.h"

#include <QtCore/QLocale>

class QVBoxLayout;

// The panel's parts; a subclass's private part derives from it and hands
// itself to the protected constructor.
class OrvZuKeyboardPanelPrivate
{
public:
    OrvZuKeyboardPanelPrivate();
    virtual ~OrvZuKeyboardPanelPrivate();

    // Builds the children; run once by the panel's constructors.
    void init(OrvZuKeyboardPanel *panel);
    // The keyboard's height follows its rows.
    void fitKeyboard();
    // With the delay 0: one announcement when the event loop runs next.
    void announceSoon();

    OrvZuKeyboardPanel *q_ptr = nullptr;
    QVBoxLayout *layout = nullptr;
    OrvLineEdit *lineEdit = nullptr;
    OrvKeyboard *keyboard = nullptr;
    OrvButtonBox *buttonBox = nullptr;
    OrvFocusChain focusChain;
    OrvZuKeyboardController keyboardController;
    bool announcementPosted = false;
    // The interface language the current layout was chosen in: a language
    // change event that leaves it as it was keeps the layout.
    QLocale::Language layoutLanguage = QLocale::AnyLanguage;

private:
    Q_DECLARE_PUBLIC(OrvZuKeyboardPanel)
};

#endif // ORVZUKEYBOARDPANEL_P_H
