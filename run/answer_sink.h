#pragma once
// Where the statements of a run go, the lines the board would write to its
// answer file: F2 and `simulate` write them to the file as they come, `paths`
// keeps them in memory. The run tells the sink each statement in order.
#include <string_view>

// Each statement is a line of the answer file ending so.
constexpr std::string_view ANSWER_LINE_END = "\r\n";

class AnswerSink {
  public:
    virtual ~AnswerSink() = default;
    // One statement, without its line end.
    virtual void write(std::string_view statement) = 0;
};
