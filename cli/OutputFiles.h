// Writing the exports: regular files whole or not at all, anything else in place.
#pragma once

#include "ByteSink.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Takes the bytes of an output as they are made, piece by piece in order.
using TPieceWriter = std::function<void(std::string_view piece)>;

struct TOutput {
    std::string Path; // "-" for standard output, else the bytes of the file's name
    std::string_view Data;
    // When set, makes the data in place of Data, handing it to the writer as it goes: an
    // output too large to be held whole. What it raises ends the writing as a failure to write.
    std::function<void(const TPieceWriter& write)> Produce;
};

// A regular file, or a new name, goes to a temporary file beside it, and the temporary files are
// put in place only once everything else is written: a failure before that leaves no temporary
// file behind and every such target as it was. A file replaced keeps its permissions; a new one
// has those the umask allows. A device, FIFO, socket or open descriptor (/dev/stdout) is
// written where it is, after the temporary files and before standard output, which comes last
// and is closed before the renames. Raises Exception naming the file (or "standard output")
// and the reason.
void WriteOutputs(const std::vector<TOutput>& outputs, TByteSink& standardOutput);

// One file, as WriteOutputs writes it (a relative name is taken from the working folder).
void WriteFile(const std::string& path, std::string_view data);
