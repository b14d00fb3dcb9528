#include "CommandLine.h"
#include "OptionTable.h"

#include <cstdint>
#include <string>
#include <vector>

// Any arguments (NUL-separated in the input) parse or give one refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    try {
        (void)ParseCommandLine(arguments, 2027);
    } catch (const ECommandLineError&) {
    }
    return 0;
}
