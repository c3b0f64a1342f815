#include "engine/platform/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <optional>
#include <string>

#include "engine/core/journal.h"

namespace recess {
namespace {

constexpr std::size_t kOlderFiles = 1;
constexpr std::size_t kLongestLine = 4096;
constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

/// Answers what went wrong, if anything.
std::optional<std::string> AddFileSink(spdlog::logger& logger, const std::filesystem::path& file) {
    // Opening a pipe for writing would wait for a reader, so the log goes only to a plain file.
    std::error_code missing;
    const auto type = std::filesystem::status(file, missing).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        return fmt::format("{} is not a regular file, so the log is not kept in it", file.string());
    }
    try {
        logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, LogFile::kSizeLimit, kOlderFiles));
    } catch (const spdlog::spdlog_ex& error) {
        return error.what();
    }
    return std::nullopt;
}

}

LogFile::LogFile(const std::filesystem::path& folder, bool echo) {
    const auto logger = std::make_shared<spdlog::logger>("recess");
    if (echo) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    const auto problem = folder.empty() ? std::nullopt : AddFileSink(*logger, folder / kFileName);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // The store tells the player of a full disk; the log need not repeat it on every line.
    logger->set_error_handler([](const std::string&) {});
    Journal::SetSink([logger](const LogLine& line) {
        logger->log(kLevels.at(static_cast<int>(line.Level)), "{}", line.Text.substr(0, kLongestLine));
    });
    if (problem) Log::Warning(*problem);
}

LogFile::~LogFile() {
    Journal::SetSink({});
}

}
