/*
 * Turns a command text into a verb, a device and, for an open, an alias, or into the first error
 * met. The text is cut into tokens: the first picks a row of the verb table, the second names the
 * device, and the rest must fit the one keyword that row allows. A failed parse hands back an
 * empty command with its error.
 */
#include "platform/mci/CommandParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace mci {
namespace {

// What must follow a keyword: nothing, a bare name kept as the alias, or a bare 0.
enum class Value { None, Name, Zero };

// Each verb takes its device and at most one keyword, always required: exactly
// the forms the game sends. Anything beyond them is an error, never a guess.
struct VerbRule {
    std::string_view name;
    Verb verb;
    std::string_view keyword;  // empty: the verb takes none
    Value value;
};

constexpr std::array kVerbs{
    VerbRule{"open", Verb::Open, "alias", Value::Name},
    VerbRule{"play", Verb::Play, "", Value::None},
    VerbRule{"stop", Verb::Stop, "", Value::None},
    VerbRule{"close", Verb::Close, "", Value::None},
    VerbRule{"seek", Verb::Seek, "to", Value::Zero},
    VerbRule{"status", Verb::Status, "mode", Value::None},
};

struct Token {
    std::string text;
    bool quoted = false;
};

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t';
}

bool IsControl(char c)
{
    // Where char is signed, a byte from 0x80 up is negative and would pass for one below 0x20, so
    // accented letters in a path would be refused.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

bool SameWord(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsKeyword(const Token& token, std::string_view keyword)
{
    // Quoting makes a word plain data, so a quoted verb or keyword is not recognised as one.
    return !token.quoted && SameWord(token.text, keyword);
}

// A quoted token runs to the next double quote and must be followed by a
// separator; a bare token may hold no quote at all.
ErrorCode Tokenize(std::string_view text, std::vector<Token>& tokens)
{
    if (std::any_of(text.begin(), text.end(), IsControl)) return ErrorCode::IllegalCharacter;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        Token token;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return ErrorCode::BadQuote;
            // Text such as "a.mid"alias is refused here instead of being split into two tokens.
            if (close + 1 < text.size() && !IsSeparator(text[close + 1])) return ErrorCode::BadQuote;
            token = {std::string(text.substr(i + 1, close - i - 1)), true};
            i = close + 1;
        } else {
            std::size_t end = i;
            while (end < text.size() && !IsSeparator(text[end])) ++end;
            token = {std::string(text.substr(i, end - i)), false};
            if (token.text.find('"') != std::string::npos) return ErrorCode::BadQuote;
            i = end;
        }
        tokens.push_back(std::move(token));
    }
    return ErrorCode::None;
}

ErrorCode ReadValue(Value kind, const std::vector<Token>& tokens, std::size_t at, Command& command)
{
    if (kind == Value::None) return ErrorCode::None;
    if (at >= tokens.size()) return ErrorCode::MissingValue;
    const Token& token = tokens[at];
    // Only a bare 0 passes, not 00 and not a quoted 0. Nothing is stored, since the verb alone
    // then tells what to do.
    if (kind == Value::Zero) return !token.quoted && token.text == "0" ? ErrorCode::None : ErrorCode::BadValue;
    if (token.quoted) return ErrorCode::BadValue;
    command.alias = token.text;
    return ErrorCode::None;
}

ErrorCode ReadKeywords(const VerbRule& rule, const std::vector<Token>& tokens, Command& command)
{
    bool seen = false;
    // Tokens 0 and 1 are the verb and the device. In open a.mid alias song, at is 2 for alias, the
    // value is read at 3, and at becomes 4, which ends the loop.
    for (std::size_t at = 2; at < tokens.size();) {
        if (rule.keyword.empty() || !IsKeyword(tokens[at], rule.keyword)) return ErrorCode::UnknownKeyword;
        if (seen) return ErrorCode::DuplicateKeyword;
        seen = true;
        if (const ErrorCode error = ReadValue(rule.value, tokens, at + 1, command); error != ErrorCode::None) {
            return error;
        }
        at += rule.value == Value::None ? 1 : 2;
    }
    return rule.keyword.empty() || seen ? ErrorCode::None : ErrorCode::MissingKeyword;
}

}  // namespace

ParseResult ParseCommand(std::string_view text)
{
    std::vector<Token> tokens;
    if (const ErrorCode error = Tokenize(text, tokens); error != ErrorCode::None) return {error, {}};
    if (tokens.empty()) return {ErrorCode::EmptyCommand, {}};

    const auto rule = std::find_if(kVerbs.begin(), kVerbs.end(),
                                   [&](const VerbRule& r) { return IsKeyword(tokens[0], r.name); });
    if (rule == kVerbs.end()) return {ErrorCode::UnknownVerb, {}};
    // An empty pair of quotes still makes a token, so the text is tested as well as the count.
    if (tokens.size() < 2 || tokens[1].text.empty()) return {ErrorCode::MissingDeviceName, {}};

    ParseResult result;
    result.command.verb = rule->verb;
    result.command.device = tokens[1].text;
    result.error = ReadKeywords(*rule, tokens, result.command);
    // The alias may already be filled in: open a alias b alias c stores b before the second alias
    // fails as a duplicate.
    if (result.error != ErrorCode::None) result.command = {};
    return result;
}

}  // namespace mci
