/*
 * Carries out text commands on media devices held in a map under lower-case aliases. sendString
 * parses the text and hands the command to run, which passes an open on to the device factory and
 * otherwise looks up the alias and calls its device. Erasing a device's entry is how it is closed.
 * Each outcome returns as a numeric code, and only a status command produces reply text.
 */
#include "platform/mci/CommandInterpreter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/mci/CommandParser.h"

namespace mci {
namespace {

constexpr std::array<std::pair<std::string_view, DeviceType>, 3> kExtensions{{
    {".mid", DeviceType::Sequencer},
    {".midi", DeviceType::Sequencer},
    {".rmi", DeviceType::Sequencer},
}};

std::string Lower(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char beyond ASCII may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string_view ModeText(Mode mode)
{
    // Any mode other than Playing reads as stopped.
    return mode == Mode::Playing ? "playing" : "stopped";
}

}  // namespace

// Goes by the last extension in any case: "Song.MID" is a Sequencer, while "song.mid.bak" has no
// type.
std::optional<DeviceType> CommandInterpreter::DeviceTypeFor(const std::string& path)
{
    const std::string extension = Lower(std::filesystem::path(path).extension().string());
    for (const auto& [name, type] : kExtensions) {
        if (extension == name) return type;
    }
    return std::nullopt;
}

std::int32_t CommandInterpreter::sendString(const std::string& command, std::string* reply, int replyLength,
                                            std::uintptr_t /*callbackWindow*/)
{
    // Cleared before parsing, so a failed command leaves no text from an earlier one.
    if (reply) reply->clear();
    const ParseResult parsed = ParseCommand(command);
    if (parsed.error != ErrorCode::None) return Code(parsed.error);

    std::string answer;
    const ErrorCode error = run(parsed.command, answer);
    // The answer is cut to the given length: 4 turns "playing" into "play".
    if (error == ErrorCode::None && reply && replyLength > 0) {
        *reply = answer.substr(0, static_cast<std::size_t>(replyLength));
    }
    return Code(error);
}

ErrorCode CommandInterpreter::run(const Command& command, std::string& answer)
{
    if (command.verb == Verb::Open) return open(command);

    const auto found = devices_.find(Lower(command.device));
    if (found == devices_.end()) return ErrorCode::UnknownAlias;
    Device& device = *found->second;
    // A device can be in the map and still report a refusal. The first command to meet it, even a
    // close, drops the entry, which frees the alias for another open.
    if (device.refusal() != ErrorCode::None) {
        // Every command after a failed open finds nothing open.
        devices_.erase(found);
        return ErrorCode::UnknownAlias;
    }
    switch (command.verb) {
    case Verb::Play:
        return device.play();
    case Verb::Stop:
        return device.stop();
    case Verb::Seek:
        return device.seekToStart();
    case Verb::Status:
        answer = ModeText(device.mode());
        return ErrorCode::None;
    case Verb::Close:
        devices_.erase(found);
        return ErrorCode::None;
    case Verb::Open:
        break;
    }
    return ErrorCode::UnknownVerb;
}

ErrorCode CommandInterpreter::open(const Command& command)
{
    const std::string alias = Lower(command.alias);
    // Checked before the factory is called, so a duplicate alias neither opens a second device nor
    // disturbs the first.
    if (devices_.contains(alias)) return ErrorCode::AliasInUse;
    const auto type = DeviceTypeFor(command.device);
    if (!type) return ErrorCode::UnknownDeviceType;
    OpenResult opened = factory_.open(*type, command.device);
    // No device without a stated error still counts as a failure, so an open that produced nothing
    // is not reported as a success.
    if (!opened.device) return opened.error == ErrorCode::None ? ErrorCode::DeviceUnavailable : opened.error;
    devices_.emplace(alias, std::move(opened.device));
    return ErrorCode::None;
}

}  // namespace mci
