#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace recess {

/// The live components of one kind, in the order in which they were made. A component joins in its enabled step
/// and drops out by itself when it is disabled or destroyed. Engine systems keep one in a `RunScoped`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        m_Joining.push_back({&member, member.Id()});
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
        ForEachKept(visit, [](const T&) {});
    }

    /// As above; `warm(member)` is called a few members before `visit(member)`, to ask early for the memory that the
    /// visit will read beyond the member itself. It must change nothing.
    template <class Visit, class Warm>
    void ForEachKept(Visit visit, Warm warm) {
        if (m_Visiting == 0 && (m_HasGaps || !m_Joining.empty())) Settle();
        const Visiting visiting(m_Visiting);
        // Once the members are thousands they no longer sit in the nearest caches: each is asked for a few turns
        // before its visit, and what the visit reads of it a little later. While no entity has been destroyed since
        // every entry was last checked, the entries are read without the entity table.
        constexpr std::size_t kMembersAhead = 8, kWarmAhead = 4;
        const std::uint64_t retirements = detail::g_Retirements;
        const std::size_t count = m_Members.size();
        Entry* const entries = m_Members.data();
        for (std::size_t i = 0; i < count; ++i) {
            const bool trusted = m_CheckedAt == detail::g_Retirements;
            if (i + kMembersAhead < count) __builtin_prefetch(entries[i + kMembersAhead].Member);
            if (i + kWarmAhead < count) {
                if (T* later = entries[i + kWarmAhead].Get(trusted); later && later->IsLive()) warm(*later);
            }
            Entry& entry = entries[i];
            T* member = entry.Get(trusted);
            if (member && member->IsLive() && visit(*member)) continue;
            entry = {};
            m_HasGaps = true;
        }
        // Entries behind a destruction during the walk were not checked after it.
        if (retirements == detail::g_Retirements) m_CheckedAt = retirements;
    }

private:
    struct Entry {
        T* Member = nullptr;
        Handle Id;

        /// Without `trusted`, the table tells whether the member still exists.
        T* Get(bool trusted) const {
            if (trusted || !Member) return Member;
            return detail::Resolve(Id) ? Member : nullptr;
        }
    };
    struct Visiting {
        int& Depth;

        explicit Visiting(int& depth) : Depth(++depth) {}
        ~Visiting() { --Depth; }
    };
    static constexpr std::size_t kSlack = 256;

    // Only live members are left to sort, so each can tell its age.
    void Settle() {
        const auto gone = [](const Entry& entry) {
            const T* member = entry.Get(false);
            return !member || !member->IsLive();
        };
        const auto age = [](const Entry& entry) { return entry.Member->Serial(); };
        std::erase_if(m_Members, gone);
        std::erase_if(m_Joining, gone);
        std::ranges::sort(m_Joining, {}, age);
        const auto middle = m_Members.insert(m_Members.end(), m_Joining.begin(), m_Joining.end());
        std::ranges::inplace_merge(m_Members, middle, {}, age);
        m_Members.erase(std::ranges::unique(m_Members, {}, age).begin(), m_Members.end());
        m_Joining.clear();
        m_HasGaps = false;
        m_CheckedAt = detail::g_Retirements;
    }

    // A walk reads every entry, so an entry holds no more than the member and its id.
    std::vector<Entry> m_Members;
    std::vector<Entry> m_Joining;
    std::uint64_t m_CheckedAt = ~std::uint64_t{0};
    int m_Visiting = 0;
    bool m_HasGaps = false;
};

}
