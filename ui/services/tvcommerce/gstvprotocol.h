#ifndef GSTVPROTOCOL_H
#define GSTVPROTOCOL_H

// The words the TV-commerce service sees: request paths, query names and the
// keys of its JSON objects, in one place.
namespace gstv {

namespace Path {
inline constexpr char Playlist[] = "playlist";
inline constexpr char Banner[] = "banner";
inline constexpr char Microsite[] = "microsite";
inline constexpr char ClientInfo[] = "client/info";
inline constexpr char ClientCode[] = "client/code";
inline constexpr char ClientSend[] = "client/send";
inline constexpr char ClientDevice[] = "client/device";
inline constexpr char ClientActivity[] = "client/log/activity";
inline constexpr char ClientLog[] = "client/log";
inline constexpr char ClientError[] = "client/error";
inline constexpr char TestAt[] = "test/at";
} // namespace Path

namespace Query {
inline constexpr char Key[] = "key";
inline constexpr char San[] = "san";
inline constexpr char ClientId[] = "client_id";
inline constexpr char Location[] = "location";
inline constexpr char Mcast[] = "mcast";
inline constexpr char ChannelId[] = "channel_id";
inline constexpr char ClientVersion[] = "client_version";
inline constexpr char DisplayWidth[] = "display_width";
inline constexpr char DisplayHeight[] = "display_height";
inline constexpr char EventId[] = "event_id";
inline constexpr char PhoneId[] = "phone_id";
inline constexpr char Phone[] = "phone";
inline constexpr char ScreenId[] = "screen_id";
inline constexpr char ButtonId[] = "button_id";
inline constexpr char Code[] = "code";
inline constexpr char TestEventId[] = "eventId";
inline constexpr char When[] = "when";
} // namespace Query

namespace Key {
// Playlist and banner.
inline constexpr char Events[] = "events";
inline constexpr char Datetime[] = "datetime";
inline constexpr char Id[] = "id";
inline constexpr char Type[] = "type";
inline constexpr char Banner[] = "banner";
inline constexpr char Duration[] = "duration";
inline constexpr char Caption[] = "caption";
inline constexpr char Image[] = "image";
inline constexpr char Pixels[] = "pixels";
inline constexpr char View[] = "view";
inline constexpr char Click[] = "click";
inline constexpr char Left[] = "left";
inline constexpr char Top[] = "top";
inline constexpr char Width[] = "width";
inline constexpr char Height[] = "height";
// Microsite.
inline constexpr char Layout[] = "layout";
inline constexpr char BannerCloseType[] = "banner_close_type";
inline constexpr char Terms[] = "terms";
inline constexpr char FontSize[] = "font_size";
inline constexpr char Screens[] = "screens";
inline constexpr char PhoneLayout[] = "phone_layout";
inline constexpr char MicrositeCloseTime[] = "microsite_close_time";
inline constexpr char Background[] = "background";
inline constexpr char Buttons[] = "buttons";
inline constexpr char Controls[] = "controls";
inline constexpr char Target[] = "target";
inline constexpr char Images[] = "images";
inline constexpr char Blur[] = "blur";
inline constexpr char Focus[] = "focus";
inline constexpr char TimerTop[] = "timer_top";
inline constexpr char TimerLeft[] = "timer_left";
inline constexpr char PhoneInput[] = "phone_input";
inline constexpr char CodeInput[] = "code_input";
inline constexpr char Mask[] = "mask";
inline constexpr char New[] = "new";
inline constexpr char Confirm[] = "confirm";
inline constexpr char CodeScreen[] = "code";
inline constexpr char Select[] = "select";
inline constexpr char Delete[] = "delete";
inline constexpr char Text[] = "text";
inline constexpr char Helps[] = "helps";
// Stored phones.
inline constexpr char Phones[] = "phones";
inline constexpr char Verified[] = "verified";
inline constexpr char Phone[] = "phone";
// Outgoing records.
inline constexpr char Timestamp[] = "timestamp";
inline constexpr char LogKey[] = "key";
inline constexpr char ScreenId[] = "screen_id";
inline constexpr char ButtonId[] = "button_id";
inline constexpr char Message[] = "message";
inline constexpr char LogEvents[] = "log_events";
inline constexpr char Action[] = "action";
inline constexpr char Channel[] = "channel";
inline constexpr char ClientModel[] = "client_model";
inline constexpr char ClientId[] = "client_id";
inline constexpr char ClientVersion[] = "client_version";
} // namespace Key

namespace Value {
inline constexpr char BannerType[] = "banner";
inline constexpr char PlaylistUpdateType[] = "playlist_update";
inline constexpr char Fullscreen[] = "fullscreen";
inline constexpr char Sidebar[] = "sidebar";
inline constexpr char MicrositeClose[] = "microsite_close";
inline constexpr char PhoneScreen[] = "phone";
inline constexpr char InfoScreen[] = "info";
inline constexpr char ActionPrefix[] = "$";
} // namespace Value

} // namespace gstv

#endif // GSTVPROTOCOL_H
