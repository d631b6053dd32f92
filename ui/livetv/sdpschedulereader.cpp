#include "livetv/sdpschedulereader.h"

#include "livetv/sdpscheduleentry.h"
#include "infrastructure/helpers/orvsplitstring.h"
#include "core/orvlogmessage.h"

#include <QtCore/QIODevice>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <cstring>

namespace Sdp {
namespace Schedule {

namespace {

struct StateType
{
    const char *text;
    StbState::Type type;
};

const StateType kStateTypes[] = {
    {"StandBy", StbState::StandBy},
    {"NoSignal", StbState::NoSignal},
    {"VodPlayback", StbState::VodPlayback},
    {"MediaUrlPlayback", StbState::MediaUrlPlayback},
    {"TvChannelPlayback", StbState::TvChannelPlayback},
};

bool hasText(const pugi::xml_node &node)
{
    return *node.child_value() != '\0';
}

StbState::Type stateType(const char *text)
{
    for (const StateType &known : kStateTypes) {
        if (std::strcmp(known.text, text) == 0)
            return known.type;
    }
    return StbState::None;
}

// Depth-first in document order, without recursion: nesting depth is up
// to the sender.
pugi::xml_node firstEntry(const pugi::xml_node &root)
{
    return root.find_node([](const pugi::xml_node &node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), "scheduleEntry") == 0;
    });
}

StbState readState(const pugi::xml_node &node)
{
    StbState::Builder state;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !hasText(child))
            continue;
        const pugi::xml_text text = child.text();
        if (std::strcmp(child.name(), "type") == 0)
            state.type(stateType(text.get()));
        else if (std::strcmp(child.name(), "contentId") == 0)
            state.contentId(text.as_int());
        else if (std::strcmp(child.name(), "duration") == 0)
            state.duration(text.as_int());
        else if (std::strcmp(child.name(), "mediaUrl") == 0)
            state.mediaUrl(QByteArray(text.get()));
    }
    return state.build();
}

// False when the time names a day of the week that does not exist.
bool readTime(const pugi::xml_node &node, Entry::Builder &entry)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !hasText(child))
            continue;
        const pugi::xml_text text = child.text();
        if (std::strcmp(child.name(), "hour") == 0) {
            entry.hour(text.as_int());
        } else if (std::strcmp(child.name(), "minute") == 0) {
            entry.minute(text.as_int());
        } else if (std::strcmp(child.name(), "month") == 0) {
            entry.month(text.as_int());
        } else if (std::strcmp(child.name(), "dayOfMonth") == 0) {
            entry.dayOfMonth(text.as_int());
        } else if (std::strcmp(child.name(), "dayOfWeek") == 0) {
            const QVector<int> days = Utils::splitString(QString::fromUtf8(text.get()), ",");
            for (int day : days) {
                if (day < Qt::Monday || day > Qt::Sunday) {
                    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
                        << "SDP_SCHEDULE_READER:" << "day of week" << day << "is not 1 to 7, schedule entry skipped";
                    return false;
                }
                entry.addDayOfWeek(Qt::DayOfWeek(day));
            }
        }
    }
    return true;
}

// Null for an entry that is refused.
Entry *readEntry(const pugi::xml_node &node)
{
    Entry::Builder entry;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char *name = child.name();
        if (std::strcmp(name, "duration") == 0) {
            if (hasText(child))
                entry.duration(child.text().as_int());
        } else if (std::strcmp(name, "loop") == 0) {
            entry.isLoop(child.text().as_bool());
        } else if (std::strcmp(name, "rcuBlocked") == 0) {
            entry.isRcuBlocked(child.text().as_bool());
        } else if (std::strcmp(name, "time") == 0) {
            if (!readTime(child, entry))
                return nullptr;
        } else if (std::strcmp(name, "states") == 0) {
            for (pugi::xml_node state = child.first_child(); state; state = state.next_sibling()) {
                if (state.type() == pugi::node_element)
                    entry.addStbState(readState(state));
            }
        }
    }
    return entry.build();
}

} // namespace

ScheduleReader::ScheduleReader(QVector<Entry *> *entries) : m_entries(entries)
{ }

bool ScheduleReader::read(QIODevice *device)
{
    if (!device)
        return false;
    const QByteArray bytes = device->readAll();
    device->close();
    return readBytes(bytes);
}

bool ScheduleReader::readBytes(const QByteArray &bytes)
{
    pugi::xml_document document;
    // The UTF-8 byte-order mark is skipped by the parser.
    if (!document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
        return false;
    if (!m_entries)
        return true;
    for (pugi::xml_node node = firstEntry(document); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        if (Entry *entry = readEntry(node))
            m_entries->append(entry);
    }
    return true;
}

} // namespace Schedule
} // namespace Sdp
