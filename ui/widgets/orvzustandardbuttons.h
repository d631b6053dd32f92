#ifndef ORVZUSTANDARDBUTTONS_H
#define ORVZUSTANDARDBUTTONS_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvButton;
class OrvButtonBox;

// The one factory of the standard buttons: one shared OrvButton per id,
// made on first use with its caption translated in the context
// "OrvZuStandardButtons" and, for the ids that have pictures, the three
// pictures ":/style/pix/buttons/<name>_off.png", "_on.png", "_locked.png".
// Boxes hold the shared objects, so a caption changed here shows in every
// box at its next repaint. GUI thread only.
class OrvZuStandardButtons
{
    Q_GADGET
public:
    enum StandardButton {
        NoButton = -1,
        PLAY = 0,
        STOP = 1,
        PAUSE = 2,
        STANDARD_BUTTON_3 = 3,
        SETTINGS = 4,
        NEXT_MEDIA = 5,
        PREVIOUS_MEDIA = 6,
        FORWARD_REWIND = 7,
        BACKWARD_REWIND = 8,
        LIKE = 9,
        DISLIKE = 10,
        RATE_QUALITY = 11,
        VIEW = 12,
        UNMARKLIKE = 13,
        STANDARD_BUTTON_14 = 14,
        ABOUT_MOVIE = 15,
        VIEW_TRAILER = 16,
        WANT_TO_WATCH = 17,
        WILL_NOT_WATCH = 18,
        ALREADY_WATCH = 19,
        VIEW_NOW = 20,
        STANDARD_BUTTON_21 = 21,
        STANDARD_BUTTON_22 = 22,
        STANDARD_BUTTON_23 = 23,
        STANDARD_BUTTON_24 = 24,
        STANDARD_BUTTON_25 = 25,
        ABOUT_BONUS_PROGRAM = 26,
        STANDARD_BUTTON_27 = 27,
        STANDARD_BUTTON_28 = 28,
        PERFORM_PAYMENT = 29,
        PURCHASE_OPTIONS_CODE = 30,
        ABOUT_PROGRAM = 31,
        RECORD_PROGRAM = 32,
        RECORD_LOCAL_PROGRAM = 33,
        ERISE_RECORDED_PROGRAM = 34,
        ERISE_RECORDED_LOCAL_PROGRAM = 35,
        RECORD_PROGRAM_BUNDLE = 36,
        CANCEL_RECORDED_BUNDLE = 37,
        REMIND_ABOUT_PROGRAM = 38,
        ADD_PROGRAM_TO_ARCHIVE = 39,
        REMOVE_PROGRAM_FROM_ARCHIVE = 40,
        NO_REMIND_ABOUT_PROGRAM = 41,
        VIEW_PROGRAM = 42,
        VIEW_PROGRAM_FROM_START = 43,
        VIEW_PROGRAM_OFFSET = 44,
        SWITCH_ON_CHANNEL = 45,
        REMOVE = 46,
        TO_FAVOURITES = 47,
        MOVE = 48,
        Ok = 49,
        ACCEPT = 50,
        CANCEL = 51,
        CONTINUE = 52,
        SUBSCRIBE_OFFER = 53,
        SUBSCRIBE = 54,
        STANDARD_BUTTON_55 = 55,
        UNSUBSCRIBE = 56,
        // Captioned "SUBSCRIBE" like 54.
        SUBSCRIBE_SERVICE = 57,
        STANDARD_BUTTON_58 = 58,
        NEXT = 59,
        STANDARD_BUTTON_60 = 60,
        I_LIKE_MESSAGE = 61,
        UNMARK_LIKE_MESSAGE = 62,
        COMMENT_MESSAGE = 63,
        STANDARD_BUTTON_64 = 64,
        CREATE_NEW_MESSAGE = 65,
        STANDARD_BUTTON_66 = 66,
        STANDARD_BUTTON_67 = 67,
        AUTHOR_WALL = 68,
        AUTHOR_TWITS = 69,
        ANSWER = 70,
        RETWIT = 71,
        STANDARD_BUTTON_72 = 72,
        OFFER_FRIENDSHIP = 73,
        REMOVE_FRIENDSHIP = 74,
        APPROVE_FRIENDSHIP = 75,
        DECLINE_FRIENDSHIP = 76,
        SEARCH = 77,
        UGC_ERASE = 78,
        UGC_REUPLOAD = 79,
        GO_TO_WALL = 80,
        QUESTIONARY_HELP = 81,
        QUESTIONARY_POSTPONE = 82,
        QUESTIONARY_CLOSE = 83,
        QUESTIONARY_OK = 84,
        QUESTIONARY_NEXT = 85,
        QUESTIONARY_PREVIOUS = 86,
        QUESTIONARY_RETURN = 87,
        QUESTIONARY_BEGIN = 88,
        QUESTIONARY_FINISH = 89,
        MESSAGE_LINK_TO_CONTENT = 90,
        MESSAGE_DETAILS = 91,
        CLOSE = 92,
        BACK = 93,
        GOTO = 94,
        MANUAL_VIDEO_PLAY = 95,
        TV_PROGRAM = 96,
        TEST_CHANNEL_QUALITY = 97,
        ADD_TO_PLAYLIST = 98,
        REMOVE_FROM_PLAYLIST = 99,
        REMOVE_ALL_FROM_PLAYLIST = 100,
        SELECT_PURCHASE_METHOD = 101,
        CONNECT_NETWORK = 102,
        FORGET_NETWORK = 103,
        UPDATE_NOW = 104,
        REMIND_LATER = 105,
        CONNECT = 106,
        STANDARD_BUTTON_107 = 107,
        NOT_SHOW_AGAIN = 108,
        QUIT = 109,
        STANDARD_BUTTON_110 = 110,
        STANDARD_BUTTON_111 = 111,
        ACTIVATE = 112,
        DETAILS = 113,
        CHANNEL_LIST = 114,
        ENABLE_AUTO_PAYMENT = 115,
        PREORDER = 116,
        CANCEL_PREORDER = 117,
        ASSET_TYPE_SD = 118,
        ASSET_TYPE_HD = 119,
        ASSET_TYPE_3D = 120,
        RUSSIAN = 121,
        ENGLISH = 122,
        LOGIN_IN_FACEBOOK = 123
    };
    Q_ENUM(StandardButton)

    static constexpr int ButtonCount = 124;

    static OrvZuStandardButtons *instance();
    ~OrvZuStandardButtons();

    // The shared button of the id; null for -1 and any id outside 0-123.
    OrvButton *button(int id);
    // The untranslated caption of the id ("STANDARD_BUTTON_<id>" for the
    // ids nothing names); empty outside 0-123.
    static QString textId(int id);
    // The picture name of the id ("play" for "play_off.png"), empty for
    // the ids without pictures.
    static QString imageName(int id);
    // Translates the captions of the buttons made so far again.
    void reTranslate();

private:
    OrvZuStandardButtons();
    std::unique_ptr<OrvButton> m_buttons[ButtonCount];
};

// Appends the shared button of the id to the box with the user data;
// nothing for an id without a button.
void addStandardButton(OrvButtonBox *box, OrvZuStandardButtons::StandardButton id, const QVariant &userData = QVariant());
// Empties the box and adds the buttons of the list in its order.
void setStandardButtons(OrvButtonBox *box, const QList<OrvZuStandardButtons::StandardButton> &ids);

#endif // ORVZUSTANDARDBUTTONS_H
