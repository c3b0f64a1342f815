/*
 * Throws engine faults and turns a caught exception into one journal entry that names the entity,
 * the step and the cause.
 */
#include "engine/core/fault.h"

#include "engine/core/component.h"

namespace recess {
namespace {

std::string Describe(const Entity* who) {
    if (const auto* component = dynamic_cast<const Component*>(who)) {
        return fmt::format("{} on \"{}\", ", component->TypeName(), component->Name());
    }
    if (const auto* object = dynamic_cast<const Object*>(who)) return fmt::format("\"{}\", ", object->Name());
    return "";
}

std::string DescribeCaught() {
    try {
        // Rethrows the exception being handled to sort it by type. Outside a catch block this
        // would end the process, so RecordCaughtFault must be called from within one.
        throw;
    } catch (const EngineFault& fault) {
        return fault.What;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}

void RaiseFault(std::string what) {
    throw EngineFault{std::move(what)};
}

void RecordCaughtFault(const Entity* who, const char* stepName) {
    Journal::RecordFault(fmt::format("{}{}: {}", Describe(who), stepName, DescribeCaught()));
}

}
