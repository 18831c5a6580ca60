/*
 * Reads a whole table: finds the header, binds its columns to the element type, then appends one
 * row at a time and throws the collected cell errors only after the last.
 */
#include "foundation/csv/CsvConvert.h"

#include "engine/core/Strings.h"
#include "foundation/csv/CsvStream.h"
#include "foundation/csv/DataModel.h"
#include "foundation/csv/InvalidValueCapture.h"

namespace Orvane::Brel {

void CsvConvert::DeserializeInto(void* list, const ValueType& listType, std::string_view text,
                                 const CsvSerializerSettings& settings) {
    CsvStream stream(text);
    const auto header = Strings::Split(stream.GetHeaderRow(settings.FirstColumnName), ',');
    DataModel model(listType.element(), settings);
    model.BindColumnIndex(CsvHeaderReader(header), stream.LineNumber());
    // Read moves on before it answers, so the line right after the header is passed over: with the
    // header at position 0, rows start at 2.
    stream.SkipRow(1);

    InvalidValueCapture errors;
    for (std::size_t count = listType.size(list); stream.Read(); ++count) {
        errors.SetLine(stream.LineNumber());
        listType.resize(list, count + 1);
        model.ReadRow(listType.at(list, count), stream.GetRowData(), errors);
    }
    errors.ThrowIfHasValues();
}

}  // namespace Orvane::Brel
