#include "lsp/protocol.h"

namespace {

int numberField(const Json& json, const char* name) {
    const auto field = json.find(name);
    if (field == json.end() || !field->is_number_integer() || field->get<std::int64_t>() < 0 ||
        field->get<std::int64_t>() > INT32_MAX) {
        invalidParams(std::string("a position needs \"") + name + "\", a whole number from 0");
    }
    return field->get<int>();
}

const Json& objectField(const Json& json, const char* name) {
    if (!json.is_object() || !json.contains(name) || !json[name].is_object()) {
        invalidParams(std::string("\"") + name + "\" is missing or not an object");
    }
    return json[name];
}

}  // namespace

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
