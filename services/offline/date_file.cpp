#include "services/offline/date_file.h"

namespace recess {
namespace {

using namespace std::string_view_literals;

/// Everything before the two values. Numbers are little-endian, and each name follows its length, here in octal.
constexpr std::string_view kPreamble =
    "\x00"                   // The header record,
    "\x01\x00\x00\x00"       // whose root is object 1,
    "\xff\xff\xff\xff"       // with no further headers,
    "\x01\x00\x00\x00"       // in version 1
    "\x00\x00\x00\x00"       // point 0.
    "\x04"                   // A class of the core library, with its members' types:
    "\x01\x00\x00\x00"       // object 1,
    "\017System.DateTime"    // by this name,
    "\x02\x00\x00\x00"       // with two members
    "\005ticks\010dateData"  // by these names,
    "\x00\x00"               // both primitive:
    "\x09\x10"sv;            // a signed and an unsigned 64-bit number.
constexpr char kMessageEnd = '\x0b';

constexpr std::size_t kWordSize = 8;
constexpr std::size_t kFileSize = kPreamble.size() + 2 * kWordSize + 1;
/// The top two bits of "dateData" tell the kind of time.
constexpr std::uint64_t kTicksMask = ~std::uint64_t{0} >> 2;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

void AppendWord(std::string& bytes, std::uint64_t word) {
    for (std::size_t i = 0; i < kWordSize; ++i) bytes += static_cast<char>(word >> (8 * i));
}

std::uint64_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i) {
        word |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return word;
}

}

std::string EncodeDateFile(DateTime time) {
    const auto ticks = static_cast<std::uint64_t>(time.Ticks());
    std::string bytes(kPreamble);
    AppendWord(bytes, ticks);
    AppendWord(bytes, ticks | kLocalKind);
    return bytes + kMessageEnd;
}

Result<DateTime> DecodeDateFile(std::string_view bytes) {
    if (bytes.size() != kFileSize || !bytes.starts_with(kPreamble) || !bytes.ends_with(kMessageEnd)) {
        return Failure{"the stream is not a single date and time"};
    }
    const std::uint64_t ticks = WordAt(bytes, kPreamble.size());
    if (ticks != (WordAt(bytes, kPreamble.size() + kWordSize) & kTicksMask)) return Failure{"its two values disagree"};
    const auto time = DateTime::FromTicks(static_cast<std::int64_t>(ticks));
    if (!time) return Failure{"the date is out of range"};
    return *time;
}

}
