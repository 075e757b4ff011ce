/*
 * Computes world placement on demand by walking up the parent chain; only local values are stored.
 * World setters convert into the parent's space and go through the local setters, which announce
 * the change to the watchers and the whole subtree. SetParent keeps both sides of the hierarchy
 * links in step and then has the world re-evaluate which objects are active.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/World.h"

namespace engine {

void Transform::MarkChanged() {
    ++changeCount_;
    // A watcher must not add or remove watchers on this transform from its callback, as that would
    // invalidate the loop.
    for (TransformWatcher* w : watchers_) w->OnTransformChanged();
    for (Transform* c : children_) c->MarkChanged();
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    watchers_.push_back(watcher);
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    // Drops every entry for this watcher, even if it was added more than once.
    std::erase(watchers_, watcher);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion r) {
    localRotation_ = r.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    // Each call marks the change, so watchers hear of it twice and see the new position with the
    // old rotation the first time.
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then move. With scale 2, position (1,0,0) and no rotation or parent,
    // (3,0,0) becomes (7,0,0).
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undoes TransformPoint in reverse, outermost parent first: (7,0,0) less (1,0,0), divided by
    // 2, is (3,0,0) again.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero cannot be inverted, so its coordinate comes back as 0.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Translate(Vector3 offset, Space space) {
    // In Self space the offset is turned by the world rotation but not scaled.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target at practically the same point gives no direction, so the rotation is left alone.
    if (dir.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    ENGINE_ASSERT(!(parent && parent->IsChildOf(this)),
                  "a transform cannot be parented below itself");
    // The world placement must be read before the links change, since it depends on the old
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // The local scale is what remains after the new parent's: world scale 2 under a parent
        // scaled 4 becomes 0.5.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    MarkChanged();
    // The new parent's active state may differ from the old one's, so the object may have to
    // switch on or off.
    World::Current().RefreshActive(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->name() == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
