#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace recess {

/// The live components of one kind, in the order in which they were made. A component joins in its enabled step
/// and drops out by itself when it is disabled or destroyed. Engine systems keep one in a `RunScoped`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        m_Joining.emplace_back(member);
        // A roster that nobody visits, as in a run without drawing, must not grow for ever.
        if (m_Visiting == 0 && m_Joining.size() > m_Members.size() + kSlack) Settle();
    }

    /// `visit` may change the scene; those who join meanwhile wait for the next visit.
    template <class Visit>
    void ForEach(Visit visit) {
        ForEachKept([&](T& member) {
            visit(member);
            return true;
        });
    }

    /// As `ForEach`, dropping the members for which `visit` answers false.
    template <class Visit>
    void ForEachKept(Visit visit) {
        if (m_Visiting == 0 && (m_HasGaps || !m_Joining.empty())) Settle();
        const Visiting visiting(m_Visiting);
        for (Ref<T>& entry : m_Members) {
            T* member = entry.Get();
            if (member && member->IsLive() && visit(*member)) continue;
            entry = nullptr;
            m_HasGaps = true;
        }
    }

private:
    struct Visiting {
        int& Depth;

        explicit Visiting(int& depth) : Depth(++depth) {}
        ~Visiting() { --Depth; }
    };
    static constexpr std::size_t kSlack = 256;

    // Only live members are left to sort, so each can tell its age.
    void Settle() {
        const auto gone = [](const Ref<T>& entry) { return !entry || !entry->IsLive(); };
        const auto age = [](const Ref<T>& entry) { return entry->Serial(); };
        std::erase_if(m_Members, gone);
        std::erase_if(m_Joining, gone);
        std::ranges::sort(m_Joining, {}, age);
        const auto middle = m_Members.insert(m_Members.end(), m_Joining.begin(), m_Joining.end());
        std::ranges::inplace_merge(m_Members, middle, {}, age);
        m_Members.erase(std::ranges::unique(m_Members, {}, age).begin(), m_Members.end());
        m_Joining.clear();
        m_HasGaps = false;
    }

    // A walk reads every member, so an entry holds no more than the reference.
    std::vector<Ref<T>> m_Members;
    std::vector<Ref<T>> m_Joining;
    int m_Visiting = 0;
    bool m_HasGaps = false;
};

}
