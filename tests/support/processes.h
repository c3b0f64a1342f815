#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>

namespace recess {

/// Starts `work` in a forked process, which exits with 0 if it answers true.
pid_t InAnotherProcess(const std::function<bool()>& work);
/// Waits for a process of `InAnotherProcess`, and answers whether it succeeded.
bool Succeeds(pid_t child);
/// Makes the process an ordinary user, whom permissions bind. Call it only in a process of its own.
bool GiveUpPrivileges();

/// No file can grow while this exists.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Limit{};
};

}
