#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/core/object.h"

// Bullet runs in double precision, in which a small ball rolls smoothly on a huge box. Games see only floats.
namespace recess::physics {

inline const btVector3 kZero(0, 0, 0);

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline Vector3 ToGame(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion ToGame(const btQuaternion& q) {
    return Quaternion(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

/// The object's rotation, standing at one of its local points.
inline btTransform PoseOf(const Object& object, Vector3 localPoint = Vector3(0)) {
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.PointToWorld(localPoint)));
}

inline btDbvtVolume BoxAround(const btCollisionShape& form, const btTransform& pose) {
    btVector3 low, high;
    form.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

}
