/*
 * Holds message texts whose numbered placeholders are filled by position with fmt::format. A text
 * may be reworded or its placeholders moved, but each number must keep the meaning that the
 * callers' argument order gives it.
 */
#pragma once

#include <string_view>

/// The messages of the CSV reader.
namespace Orvane::Brel::StringResources {

inline constexpr std::string_view NotFoundHeaderRowIndex =
    "Header Row를 찾을 수 업습니다. (CsvSerializerSettings.FirstColumnName 값(default:\"Id\")을 확인해주세요.)";
inline constexpr std::string_view UnexpectedColumnType = "알 수 없는 ColumnType입니다. path:{0}, type:{1}";
inline constexpr std::string_view MissingMemberExceptionHeadline = "{0}] 알 수 없는 Header가 존재합니다.";
inline constexpr std::string_view RemainUnbindedColumn = "CSV Header와 매칭되지 않는 TableData 필드가 존재합니다. {0}";
inline constexpr std::string_view UnexpectedHeader = "TableData에서 확인 할 수 없는 CSV Header가 있습니다. {0}";
inline constexpr std::string_view InvalidValuesExceptionHeadline = "유효하지 않은 값이 존재합니다.";
inline constexpr std::string_view EnumTryParseFailed = "[{0}] 알 수 없는 Enum 값입니다. enumType:{1}, value:[{2}]";
inline constexpr std::string_view TryParseFailed = "[{0}] {1}.TryParse에 실패했습니다. value:[{2}]";
// The value is argument 1 here, whereas in the two parse messages argument 1 is the type and the
// value is 2.
inline constexpr std::string_view ValueOutOfRange = "[{0}] Range를 벗어났습니다. value:[{1}], range:({2} ~ {3})";

}  // namespace Orvane::Brel::StringResources
