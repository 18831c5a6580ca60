/*
 * Reads four pairs of public and secret keys from JSON, either from the application's own asset or
 * from a file the caller names. Both ways meet in Parse, which reports a JsonError as an
 * AssetError with the file's name.
 */
#include "foundation/crypto/KeySettings.h"

#include <fstream>
#include <iterator>

#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"

namespace Orvane::Brel {

namespace {

constexpr std::string_view AssetName = "settings/keys.json";

SecureKey ReadPair(const Json& pair) {
    return {pair.At("public").AsString(), pair.At("secret").AsString()};
}

KeySettings Parse(std::string_view text, std::string_view fileName) {
    try {
        const Json json = Json::Parse(text);
        // The pairs go in by position and share one type, so the compiler would not notice two of
        // them swapped.
        return {ReadPair(json.At("save")), ReadPair(json.At("tables")), ReadPair(json.At("preferences")),
                ReadPair(json.At("events"))};
    } catch (const JsonError& error) {
        throw AssetError(std::string(fileName) + ": " + error.what());
    }
}

// Its default constructor does the loading, which lets Global create it without arguments.
struct ApplicationKeys {
    KeySettings keys = Parse(Assets::Read(AssetName), AssetName);
};

}  // namespace

const KeySettings& KeySettings::Get() {
    return Global<ApplicationKeys>().keys;
}

KeySettings KeySettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(file.string() + ": cannot be read");
    return Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
}

}  // namespace Orvane::Brel
