/*
 * Reveals scenery as upgrade levels rise. GrowWith hides the pieces and must run before the first
 * frame, which shows those already earned without any show; later purchases call Grow, which
 * springs up the rest.
 */
#include "games/idle/upgrade_desk/diorama.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "services/cash/upgrade.h"

namespace recess::idle {
namespace {

constexpr float kSpringSeconds = 0.5f;

}

void Diorama::GrowWith(Upgrade& upgrade, const std::vector<Ref<Object>>& pieces) {
    upgrade.CallOnUpgrade.Add(this, &Diorama::Grow);
    for (int i = 0; i < Count(pieces); ++i) m_Pieces.push_back({pieces[i]->SetActive(false), upgrade, i + 1});
}

void Diorama::OnFirstFrame() {
    for (const Piece& piece : m_Pieces) piece.Scenery->SetActive(piece.EarnedBy->CurrentLevel() >= piece.Level);
}

void Diorama::Grow() {
    for (const Piece& piece : m_Pieces) {
        // Grow hears every registered upgrade and scans all pieces, so those already standing must
        // be skipped or they would spring up again.
        if (piece.Scenery->IsActive() || piece.EarnedBy->CurrentLevel() < piece.Level) continue;
        piece.Scenery->SetLocalScale(0).SetActive(true);
        TweenScale(piece.Scenery, Vector3(1), kSpringSeconds).Ease(Ease::OutBack);
        Fanfare->Owner().SetPosition(piece.Scenery->Position() + kUp);
        Fanfare->Play();
    }
}

}
