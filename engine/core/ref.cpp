/*
 * Gives each entity a slot and a generation when it is made, and moves the generation on when it
 * retires, so a handle resolves only while its entity lives. Freed slots are used again. Before a
 * tree is copied, ids can be promised to the copies, so a reference translated before its target
 * is copied already names the copy.
 */
#include "engine/core/ref.h"

#include "engine/core/fault.h"
#include "engine/core/world.h"

namespace recess {
namespace {

constinit detail::Slot g_NoSlot;

struct Table {
    std::vector<detail::Slot> Slots{1};
    /// While a tree is being copied: by slot, the id promised to the occupant's copy.
    std::vector<Handle> CopyIds;
    std::vector<std::uint32_t> Free;
    std::uint64_t NextSerial = 1;
};

/// Never destroyed, so that references in class-wide state can be read to the very end of the process.
Table& TheTable() {
    static Table& table = *new Table;
    return table;
}

Handle TakeSlot() {
    Table& table = TheTable();
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<std::uint32_t>(table.Slots.size()));
        // The first entity gets index 1. Index 0 keeps generation 0 and no occupant, so an empty
        // handle matches it and resolves to null.
        table.Slots.push_back({.Generation = 1});
        // Growing may move the slots, and every `Resolve` reads through this pointer.
        detail::g_Slots = table.Slots.data();
    }
    const std::uint32_t index = table.Free.back();
    table.Free.pop_back();
    return {index, table.Slots[index].Generation};
}

Handle IdForCopyOf(const Entity& original) {
    const Handle promised = detail::TranslateForCopy(original.Id());
    // Getting the same id back means that nothing was promised, so the copy takes a fresh slot.
    return promised == original.Id() ? TakeSlot() : promised;
}

}

namespace detail {

constinit Slot* g_Slots = &g_NoSlot;
constinit bool g_Copying = false;
constinit std::uint64_t g_Retirements = 0;

Handle TranslateForCopy(Handle id) {
    const std::vector<Handle>& promised = TheTable().CopyIds;
    // A stale handle stays as it is, or it would pick up the promise made for the slot's present
    // occupant.
    if (g_Slots[id.Index].Generation != id.Generation || id.Index >= promised.size()) return id;
    return promised[id.Index] != Handle{} ? promised[id.Index] : id;
}

void ReserveCopyId(const Entity& original) {
    const Handle id = TakeSlot();
    std::vector<Handle>& promised = TheTable().CopyIds;
    if (promised.size() <= original.Id().Index) promised.resize(TheTable().Slots.size());
    promised[original.Id().Index] = id;
}

void ForgetCopyId(const Entity& original) {
    TheTable().CopyIds[original.Id().Index] = {};
}

void FaultOnEmptyRef() {
    RaiseFault("used an empty reference");
}

}

Entity::Entity() : m_Id(TakeSlot()), m_Serial(TheTable().NextSerial++) {
    detail::g_Slots[m_Id.Index].Occupant = this;
}

Entity::Entity(const Entity& original) : m_Id(IdForCopyOf(original)), m_Serial(TheTable().NextSerial++) {
    detail::g_Slots[m_Id.Index].Occupant = this;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor calls this again after an earlier retirement; without the test the index
    // would be freed twice.
    if (!Exists()) return;
    // Handle {5, 1} stops resolving once slot 5 is at generation 2, and the next occupant gets {5,
    // 2}.
    detail::g_Slots[m_Id.Index] = {.Generation = m_Id.Generation + 1};
    ++detail::g_Retirements;
    TheTable().Free.push_back(m_Id.Index);
}

}
