#pragma once
// The pieces of the protocol's JSON that every feature shares: positions and
// ranges, the error codes, and the error a handler throws to answer a
// request with one.
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lsp/position.h"

using Json = nlohmann::json;

namespace error_code {
inline constexpr int PARSE_ERROR = -32700;
inline constexpr int INVALID_REQUEST = -32600;
inline constexpr int METHOD_NOT_FOUND = -32601;
inline constexpr int INVALID_PARAMS = -32602;
inline constexpr int INTERNAL_ERROR = -32603;
inline constexpr int SERVER_NOT_INITIALIZED = -32002;
inline constexpr int REQUEST_FAILED = -32803;
}  // namespace error_code

// Thrown by a handler: the request is answered with this error.
class RequestError : public std::runtime_error {
  public:
    RequestError(int code, const std::string& message)
        : std::runtime_error(message), errorCode(code) {}
    int code() const { return errorCode; }

  private:
    int errorCode;
};

// The most levels of objects and arrays a message may nest. The protocol's
// messages need a handful; a deeper one is refused as it is read, before
// anything walks it.
inline constexpr int NESTING_LIMIT = 64;

struct ReadMessage {
    enum class Outcome {
        Whole,    // json is the message
        TooDeep,  // json holds what lies within the limit, the rest left out
        NotJson,  // the body is no JSON text
    };
    Outcome outcome = Outcome::NotJson;
    Json json;
};
// A message body as JSON, its nesting held to the limit.
ReadMessage readMessage(std::string_view body);

// The protocol's integer, 32 bits with a sign; nothing for what is not one.
std::optional<int> integerOf(const Json& json);

Json toJson(Position position);
Json toJson(Range range);
// A position of the params; a missing or negative field is invalid params.
Position positionFrom(const Json& json);
Range rangeFrom(const Json& json);
// params.textDocument.uri, which every document request names.
std::string documentUri(const Json& params);
// The message of an invalid params error for a field that is not as it should be.
[[noreturn]] void invalidParams(const std::string& what);
