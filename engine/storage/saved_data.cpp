#include "engine/storage/saved_data.h"

#include "engine/core/fault.h"

namespace recess {
namespace {

SavedData* g_Current = nullptr;

}

SavedData::SavedData(const std::filesystem::path& folder)
    : m_Folder(folder.empty() ? m_Temporary.emplace().Path() : folder), m_Store(m_Folder) {
    g_Current = this;
}

SavedData::~SavedData() {
    g_Current = nullptr;
}

SavedData& SavedData::Current() {
    if (!g_Current) RaiseFault("saved progress was used outside a run");
    return *g_Current;
}

}
