#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render_gl/internal/GlyphAtlas.h"
#include "engine/render_gl/internal/PrimitiveGeometry.h"
#include "engine/render_gl/internal/TextLayout.h"

namespace {

using namespace engine;

class PrimitiveGeometryTest : public ::testing::TestWithParam<PrimitiveMesh> {};

std::string PrimitiveName(const ::testing::TestParamInfo<PrimitiveMesh>& info) {
    const char* const names[] = {"Box", "Plane", "Sphere", "Capsule", "Quad"};
    return names[static_cast<int>(info.param)];
}

// Back-face culling and lighting both rely on these: every triangle faces where its normals
// point, normals are unit length, and the shape stays in its unit box (capsule: 2 tall).
TEST_P(PrimitiveGeometryTest, TrianglesFaceOutwardInsideTheUnitBox) {
    const PrimitiveMesh mesh = GetParam();
    PrimitiveGeometry g = PrimitiveGeometry::Build(mesh);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    const float halfY = mesh == PrimitiveMesh::Capsule ? 1.0f : 0.5f;
    for (const auto& v : g.vertices) {
        EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        EXPECT_LE(std::fabs(v.position.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(v.position.y), halfY + 1e-5f);
        EXPECT_LE(std::fabs(v.position.z), 0.5f + 1e-5f);
    }
    for (size_t i = 0; i < g.indices.size(); i += 3) {
        const auto& a = g.vertices[g.indices[i]];
        const auto& b = g.vertices[g.indices[i + 1]];
        const auto& c = g.vertices[g.indices[i + 2]];
        Vector3 cross = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(cross.magnitude(), 0) << "degenerate triangle " << i / 3;
        // Left-handed, +Z into the screen: counter-clockwise on screen means the edge cross
        // product points away from the viewer, against the outward normal.
        EXPECT_LT(Vector3::Dot(cross, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrimitive, PrimitiveGeometryTest,
                         ::testing::Values(PrimitiveMesh::Box, PrimitiveMesh::Plane,
                                           PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                           PrimitiveMesh::Quad),
                         PrimitiveName);

TEST(PrimitiveGeometry, PlaneFacesUpAndQuadFacesBack) {
    EXPECT_EQ(PrimitiveGeometry::Build(PrimitiveMesh::Plane).vertices[0].normal, Vector3::up());
    EXPECT_EQ(PrimitiveGeometry::Build(PrimitiveMesh::Quad).vertices[0].normal, Vector3::back());
}

struct Utf8Case {
    std::string text;
    std::vector<char32_t> expected;
};

TEST(DecodeUtf8, KoreanAsciiAndMalformedBytes) {
    const Utf8Case cases[] = {
        {"B1층", {U'B', U'1', U'\uCE35'}},
        {"이상현상", {U'\uC774', U'\uC0C1', U'\uD604', U'\uC0C1'}},
        {"\xFF"
         "a",
         {U'\uFFFD', U'a'}},
        {"\xEC\xB8", {U'\uFFFD', U'\uFFFD'}},  // cut off in the middle of a character
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

// Needs the GL context of this binary's environment (RenderTest.cpp) for the atlas texture.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        face = atlas.GetFace(Font::Default()->path, 32);
        ASSERT_NE(face, nullptr) << "NanumGothic (fonts-nanum) is missing";
    }
    GlyphAtlas atlas;
    const GlyphAtlas::Face* face = nullptr;
};

TEST_F(TextLayoutTest, KoreanGlyphsComeFromTheFont) {
    TextLayout layout = TextLayout::Build(atlas, *face, "문을 여세요", 0, 0, 1);
    EXPECT_EQ(layout.quads.size(), 5u);  // the space has no ink
    EXPECT_GT(layout.width, 5 * 20.0f);
    EXPECT_EQ(layout.height, static_cast<float>(face->lineHeight));
    for (const auto& q : layout.quads) {
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
    }
}

TEST_F(TextLayoutTest, WrapsBeforeTheWordThatPassesTheWidth) {
    TextLayout one = TextLayout::Build(atlas, *face, "가나다", 0, 0, 1);
    TextLayout wrapped = TextLayout::Build(atlas, *face, "가나다 라마바", one.width + 4, 0, 1);
    EXPECT_EQ(wrapped.height, static_cast<float>(face->lineSkip + face->lineHeight));
    // "라" starts the second line at the left edge.
    ASSERT_EQ(wrapped.quads.size(), 6u);
    EXPECT_NEAR(wrapped.quads[3].x0, wrapped.quads[0].x0, 1.0f);
    EXPECT_GT(wrapped.quads[3].y0, wrapped.quads[0].y0);
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLine) {
    TextLayout layout = TextLayout::Build(atlas, *face, "가나다라마바사아", 70, 0, 1);
    float bottom = 0;
    for (const auto& q : layout.quads) {
        EXPECT_LE(q.x1, 70 + 8.0f);
        bottom = std::max(bottom, q.y1);
    }
    EXPECT_GT(bottom, 2.0f * face->lineSkip);
}

TEST_F(TextLayoutTest, NewlinesAndCentring) {
    TextLayout layout = TextLayout::Build(atlas, *face, "가나다라\n가", 0, 0.5f, 1);
    ASSERT_EQ(layout.quads.size(), 5u);
    const auto& alone = layout.quads[4];
    float lineCentre = (layout.quads[0].x0 + layout.quads[3].x1) / 2;
    EXPECT_NEAR((alone.x0 + alone.x1) / 2, lineCentre, 2.0f);
    EXPECT_GT(alone.y0, layout.quads[0].y0);
}

}  // namespace
