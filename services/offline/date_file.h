#pragma once

#include <string>
#include <string_view>

#include "engine/math/date_time.h"
#include "engine/storage/result.h"

// One date and time as an MS-NRBF stream. Only this one record is understood, never a general stream of objects.
namespace recess {

/// Marked as a local time.
std::string EncodeDateFile(DateTime time);
/// Safe for any bytes.
Result<DateTime> DecodeDateFile(std::string_view bytes);

}
