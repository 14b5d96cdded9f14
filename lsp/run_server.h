#pragma once
// `zemlor lsp`: the language server over a byte stream and standard
// output. Nothing but the protocol's messages is written to the output; the
// log goes to the stream given.
#include <ostream>

#include "lsp/message_stream.h"
#include "platform/standard_streams.h"

// Serves until exit or the end of the input, or until a message cannot be
// written to output: output then keeps why, for the caller to say, and the
// status is OUTPUT_LOST_STATUS. Otherwise the server's own exit status.
int runLanguageServer(ByteSource& input, StandardStream& output, std::ostream& log);
