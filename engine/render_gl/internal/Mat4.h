/*
 * Builds the model, view and projection matrices and combines them for column vectors. In a
 * product the right-hand matrix acts first, so a full transform reads Perspective * View * TRS.
 * The builders start from the identity and write only the elements that differ.
 */
#pragma once

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Column-major 4x4 matrix, as GL takes it. Left-handed: +Z is forward in view space.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Element (1, 2) lives at m[9]: columns are contiguous.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 TRS(Vector3 t, Quaternion r, Vector3 s) {
        // Each column is a rotated axis times its scale, so scaling happens along the object's own
        // axes, before rotation.
        Vector3 x = r * Vector3::right() * s.x;
        Vector3 y = r * Vector3::up() * s.y;
        Vector3 z = r * Vector3::forward() * s.z;
        Mat4 out;
        out.m[0] = x.x, out.m[1] = x.y, out.m[2] = x.z;
        out.m[4] = y.x, out.m[5] = y.y, out.m[6] = y.z;
        out.m[8] = z.x, out.m[9] = z.y, out.m[10] = z.z;
        out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z;
        return out;
    }

    // World to view for a camera at position with rotation (no scale).
    static Mat4 View(Vector3 position, Quaternion rotation) {
        Vector3 x = rotation * Vector3::right();
        Vector3 y = rotation * Vector3::up();
        Vector3 z = rotation * Vector3::forward();
        Mat4 out;
        // The camera's axes go into rows, the transpose of TRS, which inverts the rotation as long
        // as the quaternion is of unit length. An unrotated camera at z = -10 gets m[14] = 10, so
        // the world origin lies 10 ahead.
        out.m[0] = x.x, out.m[4] = x.y, out.m[8] = x.z;
        out.m[1] = y.x, out.m[5] = y.y, out.m[9] = y.z;
        out.m[2] = z.x, out.m[6] = z.y, out.m[10] = z.z;
        out.m[12] = -Vector3::Dot(x, position);
        out.m[13] = -Vector3::Dot(y, position);
        out.m[14] = -Vector3::Dot(z, position);
        return out;
    }

    // View-space z in [near, far] maps to clip depth [-1, 1].
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
        float f = 1.0f / std::tan(fovYDegrees * 3.14159265f / 360.0f);
        Mat4 out;
        out.m[0] = f / aspect;
        out.m[5] = f;
        // With near 1 and far 3 this is 2 and m[14] is -3: z = 1 gives -1 / 1 = -1, and z = 3
        // gives 3 / 3 = 1. The planes must differ, and near must be above zero.
        out.m[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
        // Copies view z into w for the perspective divide; it is positive because +Z is forward.
        // m[15] must then lose the identity's 1.
        out.m[11] = 1;
        out.m[14] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
        out.m[15] = 0;
        return out;
    }

    // Screen pixels with (0, 0) at the lower left to clip space.
    static Mat4 Ortho2D(float width, float height) {
        Mat4 out;
        // For a width of 800, x = 0 maps to -1, 400 to 0 and 800 to 1.
        out.m[0] = 2 / width;
        out.m[5] = 2 / height;
        out.m[10] = -1;
        out.m[12] = -1;
        out.m[13] = -1;
        return out;
    }

    Mat4 operator*(const Mat4& b) const {
        Mat4 out;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(r, k) * b.at(k, c);
                out.at(r, c) = s;
            }
        return out;
    }

    // Ignores the bottom row and doesn't divide by w, so it suits TRS, View and Ortho2D matrices
    // but not a product containing Perspective.
    Vector3 TransformPoint(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
};

}  // namespace engine
