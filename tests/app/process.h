#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace recess {

/// Polls in real time. The patience is long because it only runs out when a test fails.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 30);

/// Another program, which ends with this object or with the test's process.
class Process {
public:
    /// Its standard output and error both go to `output`.
    Process(std::vector<std::string> command, std::filesystem::path output);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for its end and answers its exit status; -1 when a signal ended it or it did not end.
    int Wait();
    /// Asks it to end, then waits.
    int Stop();

    std::string Output() const;
    /// How much processor time it has used.
    double ProcessorSeconds() const;

private:
    std::filesystem::path m_Output;
    pid_t m_Id;
    std::optional<int> m_Status;
};

}
