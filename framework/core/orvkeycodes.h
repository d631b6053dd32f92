#ifndef ORVKEYCODES_H
#define ORVKEYCODES_H

// The system's own key codes for remote-control keys that Qt has no name
// for, and the codes with a fixed meaning in the input pipeline.
namespace Orv {

enum KeyCode {
    Key_MediaPlayPause = 0x01010000,
    Key_Info = 0x01010001,
    Key_Settings = 0x01010002,
    Key_Profile = 0x01010003,
    Key_Tv = 0x01010004,
    Key_Vod = 0x01010005,
    Key_ChannelNext = 0x01010006,
    Key_ChannelPrev = 0x01010007,
    Key_Back = 0x0101000C,
    Key_Toggle = 0x0101000D,
    Key_ScreenSize = 0x0101000E,
    Key_Purple = 0x01010010,
    Key_Orange = 0x01010011,

    // Announcements of the kind of remote control in use (4096 codes).
    Key_RcuAnnounceFirst = 0x01011000,
    Key_RcuAnnounceCount = 4096,

    // Posted by OrvApplication::resumeRCU() to end a suspension in order.
    Key_ResumeMarker = -181
};

} // namespace Orv

#endif // ORVKEYCODES_H
