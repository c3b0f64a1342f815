#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"

namespace recess::slicing_timing {

/// Flies straight at a steady speed once fired, and drops after its first hit.
class Zerpo_Projectile : public Component {
public:
    Ref<Body> r;
    Vector3 MoveSpeed{0};
    bool fired = false;

    /// Only the first call counts.
    void Fire(Vector3 movementSpeed);

private:
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
};

/// Fires projectiles while the pointer goes down, and keeps firing while it is held when `AutoFire` is on.
class Zerpo_Canon : public Component {
public:
    Vector3 MoveSpeed{0, 0, 10};
    Ref<Zerpo_Projectile> BulletModel;
    Ref<Object> ModelGO;
    bool AutoFire = false;
    float AutoFireFrequency = 0.2f;
    float lastFireTime = 0;

    bool firing() const;
    void Fire();

private:
    void OnFrame() override;
};

/// Stands in the ring until it has taken its hits, then falls out of it.
class Zerpo_Obstacle : public Component {
public:
    Ref<Body> r;
    Ref<Object> Offset;
    int HealthPoint = 1;
    Ref<ParticleSystem> m_HitParticles;
    Ref<Object> ModelGO;

    void Hit();
};

/// Lays copies of an obstacle on a ring round the world origin.
class Zerpo_Pattern : public Component {
public:
    Ref<Zerpo_Obstacle> ObstacleModel;
    int n = 0;
    float Radius = 1;
    float AngleBetween = 0;

    void SpawnObstacles();
};

/// One drawn line, with a 2D edge along its points.
class LineManager : public Component {
public:
    Ref<LineRenderer> line;
    Ref<EdgeCollider2D> col2D;
    std::vector<Vector2> points;

    /// Keeps the point only when it is the first or lies more than a unit from the last.
    void UpdateLine(Vector2 mousePos);
    void SetPoint(Vector2 _point);
};

/// Starts a line at each press and draws it while the pointer is held.
class LineCreator : public Component {
public:
    Ref<Object> lineTemplate;
    Ref<LineManager> Currentline;

private:
    void OnFrame() override;
};

}
