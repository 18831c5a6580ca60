// The saved endless run, as the custom data record carries it: read as the lobby reads it for its line, and checked as
// the board checks it before it restores a single block. A run that passes must write and read back the same.

#include <cstdlib>

#include "Fuzzing.h"
#include "engine/core/Json.h"
#include "gameplay/board/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    SaveData run;
    try {
        run = SaveData::Parse(Fuzzing::Text(data, size));
    } catch (const JsonError&) {
        return 0;
    }
    try {
        run.Validate();
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string text = run.ToText();
    if (SaveData::Parse(text).ToText() != text) std::abort();
    return 0;
}
