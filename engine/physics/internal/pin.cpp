/*
 * Compares the hinge's present ends and settings with those its joint was built from, and on a
 * difference drops the joint before trying to build another.
 */
#include "engine/physics/internal/pin.h"

#include <box2d/b2_revolute_joint.h>

namespace recess::physics {
namespace {

Slider* LiveSlider(const Ref<Body2D>& body) {
    return body && body->IsLive() ? Slider::Of(*body) : nullptr;
}

}

void Pin::Refresh() {
    Slider* own = LiveSlider(m_Joint.Owner().Find<Body2D>());
    Slider* other = LiveSlider(m_Joint.ConnectedBody);
    // A hinge with one body at both ends counts as having no other end, so it gets no joint.
    if (own == other) other = nullptr;
    if (m_Tie && own == m_Own && other == m_Other && m_Joint.Anchor == m_Anchor &&
        m_Joint.CollideConnected == m_CollideConnected)
        return;
    Loosen();
    if (!own || !other || !IsFinite({m_Joint.Anchor, 0})) return;
    m_Own = own;
    m_Other = other;
    m_Anchor = m_Joint.Anchor;
    m_CollideConnected = m_Joint.CollideConnected;
    b2RevoluteJointDef tie;
    tie.Initialize(&own->Rigid(), &other->Rigid(), ToBox2D(Vector2(m_Joint.Owner().PointToWorld({m_Anchor, 0}))));
    tie.collideConnected = m_CollideConnected;
    m_Tie = m_World.CreateJoint(&tie);
}

void Pin::Release(const Slider& slider) {
    if (m_Own == &slider || m_Other == &slider) Loosen();
}

void Pin::Loosen() {
    // The pointer is cleared as the joint goes, so loosening twice destroys it once.
    if (m_Tie) m_World.DestroyJoint(std::exchange(m_Tie, nullptr));
    m_Own = m_Other = nullptr;
}

}
