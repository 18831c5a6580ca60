// The text of a table, read into a row of every kind of column that the reader knows.

#include <cstdlib>

#include "Fuzzing.h"
#include "foundation/csv/CsvConvert.h"

namespace Orvane::Brel {
namespace {

enum class Tone : std::uint8_t { None, Green, Blue };
ORVANE_ENUM(Tone, None, Green, Blue)

struct Reward {
    int ItemId = 0;
    int Count = 0;
    static constexpr CsvConstraint Constraints[] = {{"Count", 0, 999}};
    ORVANE_DESCRIBE(Reward, ItemId, Count)
};

struct Row : ITableData {
    std::int64_t Big = 0;
    float Rate = 0;
    std::string Name;
    DateTime Start;
    bool Enabled = false;
    Tone Color = Tone::None;
    std::vector<int> Values;
    std::vector<Tone> Tones;
    Reward Prize;
    std::vector<Reward> Rewards;
    ORVANE_DESCRIBE(Row, Id, StringId, Big, Rate, Name, Start, Enabled, Color, Values, Tones, Prize, Rewards)
};

void Read(std::string_view text, const CsvSerializerSettings& settings) {
    try {
        const auto rows = CsvConvert::DeserializeArray<Row>(text, settings);
        for (const Row& row : rows)
            if (row.Prize.Count < 0 || row.Prize.Count > 999) std::abort();  // A bound that did not hold.
    } catch (const CsvConvertException&) {
        return;  // a refusal is a fine answer to a malformed table
    }
}

}  // namespace
}  // namespace Orvane::Brel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane::Brel;
    const std::string_view text = Orvane::Fuzzing::Text(data, size);
    Read(text, {.ReportBadBooleans = true});
    Read(text, {.MissingMemberHandling = EMissingMemberHandling::IGNORE});
    return 0;
}
