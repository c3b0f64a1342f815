/*
 * Builds meshes as a list of corners and a list of indices in threes, and gives the ways to
 * combine and alter them. Add and AddFace change the shape in place; the transforming methods
 * return a new one, so calls can be chained and the source used again. Paired, Around and Row
 * place copies and join them through Add. Colours or normals per triangle need Unwelded first,
 * which lets the corners be walked three at a time. The order within a triple decides which side
 * shows, so mirroring has to reverse it.
 */
#include "kit/models/shape.h"

#include <algorithm>
#include <cmath>

namespace recess::kit {
namespace {

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Unit(Cross(b - a, c - a));
}

// Swapping two indices of a triple turns its face round: 4, 5, 6 becomes 5, 4, 6. The index count
// must be a multiple of three.
void ReverseWinding(Shape& shape) {
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) std::swap(shape.Indices[i], shape.Indices[i + 1]);
}

/// The same shape with corners of its own for every triangle.
Shape Unwelded(const Shape& shape) {
    Shape result;
    for (std::uint32_t index : shape.Indices) {
        result.Indices.push_back(static_cast<std::uint32_t>(result.Corners.size()));
        result.Corners.push_back(shape.Corners[index]);
    }
    return result;
}

}

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts) Add(part);
}

Shape& Shape::Add(const Shape& part) {
    // A vector cannot insert its own range, since growing may move its storage, so a copy is added
    // instead.
    if (&part == this) return Add(Shape(part));
    // Read before the insert: with 8 corners here, index 2 of the part becomes 10.
    const auto first = static_cast<std::uint32_t>(Corners.size());
    Corners.insert(Corners.end(), part.Corners.begin(), part.Corners.end());
    for (std::uint32_t index : part.Indices) Indices.push_back(first + index);
    return *this;
}

Shape& Shape::AddFace(const std::vector<Vector3>& points, Color color) {
    if (points.size() < 3) return *this;
    const auto first = static_cast<std::uint32_t>(Corners.size());
    const Vector3 normal = FaceNormal(points[0], points[1], points[2]);
    for (Vector3 point : points) Corners.push_back({point, normal, color});
    // A fan from the first point: four points give 0, 1, 2 and 0, 2, 3, counted from `first`.
    for (std::uint32_t i = 2; i < points.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    return *this;
}

Shape Shape::At(Vector3 offset) const {
    Shape result = *this;
    for (Corner& corner : result.Corners) corner.Position += offset;
    return result;
}

Shape Shape::Turned(float pitch, float yaw, float roll) const {
    const Quaternion turn = FromEuler(pitch, yaw, roll);
    Shape result = *this;
    for (Corner& corner : result.Corners) {
        corner.Position = turn * corner.Position;
        corner.Normal = turn * corner.Normal;
    }
    return result;
}

Shape Shape::Scaled(float x, float y, float z) const {
    const bool mirrors = x * y * z < 0;
    // The inverse scale up to a factor, which stays finite when an axis is flattened to nothing.
    const Vector3 normalScale = Vector3(y * z, x * z, x * y) * (mirrors ? -1.0f : 1.0f);
    Shape result = *this;
    for (Corner& corner : result.Corners) {
        corner.Position *= Vector3(x, y, z);
        const Vector3 normal = corner.Normal * normalScale;
        // Flattening can leave a normal of zero length, which cannot be normalised, so the old one
        // stays.
        if (Length(normal) > 0) corner.Normal = glm::normalize(normal);
    }
    if (mirrors) ReverseWinding(result);
    return result;
}

Shape Shape::Paired() const {
    return {*this, Scaled(-1, 1, 1)};
}

Shape Shape::Around(int count) const {
    Shape result;
    for (int i = 0; i < count; ++i) result.Add(Turned(0, 360.0f * i / count, 0));
    return result;
}

Shape Shape::Row(int count, Vector3 step) const {
    Shape result;
    // Centres the row: the offsets are -1, 0 and 1 steps for three copies, -0.5 and 0.5 for two.
    for (int i = 0; i < count; ++i) result.Add(At(step * (i - (count - 1) / 2.0f)));
    return result;
}

Shape Shape::Painted(Color color) const {
    Shape result = *this;
    for (Corner& corner : result.Corners) corner.Paint = color;
    return result;
}

Shape Shape::PaintedBy(const std::function<Color(Vector3)>& paint) const {
    Shape result = Unwelded(*this);
    for (auto at = result.Corners.begin(); at != result.Corners.end(); at += 3) {
        at[0].Paint = at[1].Paint = at[2].Paint = paint((at[0].Position + at[1].Position + at[2].Position) / 3.0f);
    }
    return result;
}

Shape Shape::Graded(Color bottom, Color top) const {
    const float low = Min().y;
    const float height = Max().y - low;
    Shape result = *this;
    for (Corner& corner : result.Corners) {
        // A shape with no height would divide by zero, so it takes `top` throughout.
        corner.Paint = height > 0 ? Lerp(bottom, top, (corner.Position.y - low) / height) : top;
    }
    return result;
}

Shape Shape::Faceted() const {
    Shape result = Unwelded(*this);
    for (auto at = result.Corners.begin(); at != result.Corners.end(); at += 3) {
        at[0].Normal = at[1].Normal = at[2].Normal = FaceNormal(at[0].Position, at[1].Position, at[2].Position);
    }
    return result;
}

Shape Shape::Roughened(float amount, int seed) const {
    // A smooth field of the position, so that corners which coincide move together and leave no cracks.
    const float frequency = 23.0f / std::max(Length(Max() - Min()), 1e-3f);
    const Vector3 phase = Vector3(Scatter(0, seed), Scatter(1, seed), Scatter(2, seed)) * 6.28f;
    Shape result = *this;
    for (Corner& corner : result.Corners) {
        const Vector3 p = corner.Position * frequency;
        corner.Position += glm::sin(Vector3(p.y + 0.7f * p.z, p.z + 1.3f * p.x, p.x - 0.9f * p.y) + phase) * amount;
    }
    return result.Faceted();
}

Shape Shape::TwoSided() const {
    Shape back = *this;
    for (Corner& corner : back.Corners) corner.Normal = -corner.Normal;
    ReverseWinding(back);
    return {*this, back};
}

Vector3 Shape::Min() const {
    // Starts from a real corner, as starting from zero would stretch the box to the origin.
    Vector3 result = Corners.empty() ? Vector3(0) : Corners.front().Position;
    for (const Corner& corner : Corners) result = glm::min(result, corner.Position);
    return result;
}

Vector3 Shape::Max() const {
    Vector3 result = Corners.empty() ? Vector3(0) : Corners.front().Position;
    for (const Corner& corner : Corners) result = glm::max(result, corner.Position);
    return result;
}

float Scatter(int index, int seed) {
    // Without the + 1, index 0 with seed 0 would start at zero and stay there through every round.
    std::uint32_t bits =
        static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(seed) * 0x85EBCA6Bu + 1;
    for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

}
