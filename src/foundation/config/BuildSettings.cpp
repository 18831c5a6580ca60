/*
 * Turns the options of a local build into a flat list in which each dashed name is followed by its
 * value. CreateArguments writes the single options through OptionText first and then the lists of
 * pairs.
 */
#include "foundation/config/BuildSettings.h"

#include "engine/core/Strings.h"

namespace Orvane::Brel {

namespace {

// A bool matches this exactly and so does not fall to the int overload, which would call it
// "Debug" or "Release".
template <class Option>
std::string OptionText(const Option& option) {
    return ToString(option);
}

/// The only number among the options is RunInXcodeAs.
std::string OptionText(int runAs) {
    return runAs == 1 ? "Debug" : "Release";
}

std::string OptionText(CreateSymbolMode mode) {
    if (mode == CreateSymbolMode::PUBLIC) return "Public";
    return mode == CreateSymbolMode::DEBUGGING ? "Debugging" : "Disabled";
}

}  // namespace

std::string NameValue::LowerName() const {
    return Strings::ToLower(Name);
}

std::vector<std::string> LocalBuildSetting::CreateArguments(std::string_view buildTarget) const {
    std::vector<std::string> arguments;
    const auto add = [&arguments](std::string_view name, std::string_view value) {
        arguments.push_back(Format("-{0}", name));
        arguments.emplace_back(value);
    };
    const auto addPairs = [&add](const std::string& prefix, const std::vector<NameValue>& pairs) {
        for (const NameValue& pair : pairs) add(prefix + pair.Name, pair.Value);
    };

    add("BuildTarget", buildTarget);
    ForEachMember(*this, [&add]<class Option>(std::string_view name, const Option& option) {
        if constexpr (!std::same_as<Option, std::vector<NameValue>>) add(name, OptionText(option));
    });
    addPairs("", PlayerSettings);
    const std::string target = Strings::ToLower(buildTarget);
    // The comparison ignores case, while the BuildTarget argument keeps the spelling it was given.
    // For "AOS", a pair named X becomes "-aos:X".
    if (target == "android" || target == "and" || target == "aos") addPairs("aos:", AndroidValues);
    if (target == "ios" || target == "iphone" || target == "apple") addPairs("ios:", IosValues);
    addPairs("splash:", SplashSettings);
    return arguments;
}

}  // namespace Orvane::Brel
