#pragma once
// `zemlor lsp`: the language server over a byte stream and a file
// descriptor, standard input and output. Nothing but the protocol's
// messages is written to the output; the log goes to the stream given.
#include <ostream>

#include "lsp/message_stream.h"

// Serves until exit or the end of the input; the program's exit status.
int runLanguageServer(ByteSource& input, int outputFd, std::ostream& log);
