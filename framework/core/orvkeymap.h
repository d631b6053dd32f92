#ifndef ORVKEYMAP_H
#define ORVKEYMAP_H

// One row of a keyboard layout table: a Qt key code and the UTF-16 code
// units it produces without modifier, with Shift and with Control (0xffff
// for none). Rows with Qt::Key_unknown are placeholders.
struct OrvKeyMap
{
    int key;
    unsigned short normal;
    unsigned short shift;
    unsigned short control;
};

// Built-in layouts: US English and Russian (Windows arrangement).
extern const OrvKeyMap g_englishUS_Keys[];
extern const unsigned int g_englishUS_Keys_size;
extern const OrvKeyMap g_russianWin_Keys[];
extern const unsigned int g_russianWin_Keys_size;

#endif // ORVKEYMAP_H
