#include "gameplay/board/SaveData.h"

#include "engine/core/JsonMapping.h"

namespace Orvane {

std::string SaveData::ToText() const {
    return ToJson(*this).Dump(2);
}

SaveData SaveData::Parse(std::string_view text) {
    return FromJson<SaveData>(Json::Parse(text));
}

}  // namespace Orvane
