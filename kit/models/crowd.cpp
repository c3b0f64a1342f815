/*
 * Keeps one matrix per onlooker and draws a shared model at each. AddRow and AddArc both go
 * through AddOnlooker, which settles size and turn for good; Draw adds only the hop.
 */
#include "kit/models/crowd.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "kit/models/model.h"
#include "kit/models/town.h"

namespace recess::kit {
namespace {

constexpr int kVariants = 16;
constexpr float kHopHeight = 0.18f;

}

Crowd& Crowd::AddRow(Vector3 from, Vector3 to, int count, Vector3 watching) {
    // Half a step in from either end: four onlookers stand at 1/8, 3/8, 5/8 and 7/8 of the line.
    for (int i = 0; i < count; ++i) AddOnlooker(Lerp(from, to, (i + 0.5f) / count), watching);
    return *this;
}

Crowd& Crowd::AddArc(Vector3 centre, float radius, float fromAngle, float toAngle, int count) {
    for (int i = 0; i < count; ++i) {
        AddOnlooker(centre + FromEuler(0, Lerp(fromAngle, toAngle, (i + 0.5f) / count), 0) * kForward * radius, centre);
    }
    return *this;
}

void Crowd::AddOnlooker(Vector3 position, Vector3 watching) {
    const float size = 0.9f + 0.2f * Scatter(Count(m_Places));
    const Quaternion turn = Facing(ProjectOnPlane(position - watching, kUp));
    m_Places.push_back(glm::scale(glm::translate(Matrix(1), position) * glm::mat4_cast(turn), Vector3(size)));
}

void Crowd::Draw(DrawList& list) {
    const Matrix origin = Owner().DrawMatrix();
    for (int i = 0; i < Count(m_Places); ++i) {
        // The index shifts the phase and Scatter varies the pace, so neighbours do not hop in
        // unison; the absolute value keeps them from sinking below their place.
        const float hop = std::abs(std::sin(Time::Now() * (3 + 3 * Scatter(i, 1)) + i));
        const Matrix place = glm::translate(origin * m_Places[i], kUp * (hop * kHopHeight * Excitement));
        list.AddMesh(*Shared(Spectator, i % kVariants), Material{}, place);
    }
}

}
