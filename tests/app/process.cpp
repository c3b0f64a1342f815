/*
 * Runs a child program with its output going to a file, which can be read while the child runs and
 * after it ended. m_Status stays empty until the child is reaped; signals and waits depend on it
 * being empty, since the system may give a reaped id to another program.
 */
#include "tests/app/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/files.h"

namespace recess {

bool Eventually(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path output) : m_Output(std::move(output)) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const int file = open(m_Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_Id = fork();
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only when execvp fails. _exit skips the exit handlers and buffered output that
        // the fork copied from the test.
        _exit(EXIT_FAILURE);
    }
    close(file);
    // After a failed fork m_Id is -1, and kill would take that as every process it may signal. A
    // set status keeps Stop and the destructor away from it.
    if (m_Id < 0) m_Status = -1;
}

Process::~Process() {
    Stop();
    if (m_Status) return;
    kill(m_Id, SIGKILL);
    Wait();
}

int Process::Wait() {
    int status = 0;
    if (!m_Status && Eventually([&] { return waitpid(m_Id, &status, WNOHANG) == m_Id; })) {
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_Status.value_or(-1);
}

int Process::Stop() {
    if (!m_Status) kill(m_Id, SIGTERM);
    return Wait();
}

std::string Process::Output() const {
    const auto text = Files::Read(m_Output);
    return text ? *text : "";
}

double Process::ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(m_Id, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}
