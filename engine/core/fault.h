#pragma once

#include <string>

namespace recess {

class Entity;

/// Abandons the running step. Only the engine throws and catches it.
struct EngineFault {
    std::string What;
};

/// Reports a misuse of the engine: the running step is abandoned and the game goes on.
[[noreturn]] void RaiseFault(std::string what);

/// Writes the exception being handled to the journal as a fault.
void RecordCaughtFault(const Entity* who, const char* stepName);

/// Runs game code. A fault in it is recorded with `who` (which may be null) and `stepName`, and answers false.
template <class Function>
bool Guard(const Entity* who, const char* stepName, Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        RecordCaughtFault(who, stepName);
        return false;
    }
}

}
