#include "lsp/protocol.h"

#include <cstdint>

namespace {

int numberField(const Json& json, const char* name) {
    const auto field = json.find(name);
    const std::optional<int> value = field == json.end() ? std::nullopt : integerOf(*field);
    if (!value || *value < 0) {
        invalidParams(std::string("a position needs \"") + name + "\", a whole number from 0");
    }
    return *value;
}

const Json& objectField(const Json& json, const char* name) {
    if (!json.is_object() || !json.contains(name) || !json[name].is_object()) {
        invalidParams(std::string("\"") + name + "\" is missing or not an object");
    }
    return json[name];
}

}  // namespace

ReadMessage readMessage(std::string_view body) {
    bool tooDeep = false;
    // A level past the limit is dropped as soon as it opens, with all it
    // holds, so what is kept nests no deeper; the parse keeps its own levels
    // in a list, not on the stack.
    const Json::parser_callback_t holdDepth = [&](int depth, Json::parse_event_t event,
                                                  Json& /*parsed*/) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= NESTING_LIMIT) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    Json json = Json::parse(body, holdDepth, false);
    if (tooDeep) {
        return {ReadMessage::Outcome::TooDeep, std::move(json)};
    }
    if (json.is_discarded()) {
        return {};
    }
    return {ReadMessage::Outcome::Whole, std::move(json)};
}

std::optional<int> integerOf(const Json& json) {
    // An unsigned number is looked at as one, so that one beyond 2^63 does
    // not pass for a negative number.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        return value <= INT32_MAX ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        return value >= INT32_MIN && value <= INT32_MAX
                   ? std::optional<int>(static_cast<int>(value))
                   : std::nullopt;
    }
    return std::nullopt;
}

Json toJson(Position position) {
    return {{"line", position.line}, {"character", position.character}};
}

Json toJson(Range range) {
    return {{"start", toJson(range.start)}, {"end", toJson(range.end)}};
}

Position positionFrom(const Json& json) {
    if (!json.is_object()) {
        invalidParams("a position is not an object");
    }
    return {numberField(json, "line"), numberField(json, "character")};
}

Range rangeFrom(const Json& json) {
    return {positionFrom(objectField(json, "start")), positionFrom(objectField(json, "end"))};
}

std::string documentUri(const Json& params) {
    const Json& document = objectField(params, "textDocument");
    if (!document.contains("uri") || !document["uri"].is_string()) {
        invalidParams("\"textDocument\" has no \"uri\"");
    }
    return document["uri"].get<std::string>();
}

void invalidParams(const std::string& what) {
    throw RequestError(error_code::INVALID_PARAMS, what);
}
