#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/testing/Harness.h"
#include "game/UI/DrawLine.h"

namespace {

using engine::Vector2;

constexpr float Density = 10;
constexpr int Fan = 6;

class DrawLineTest : public testing::Test {
  protected:
    DrawLineTest() {
        line.density = Density;
        line.lineCircle = Fan;
        line.SetColor({0.2f, 0.4f, 0.6f, 1});
    }

    const engine::VertexHelper& Draw(const std::vector<Vector2>& points) {
        line.SetDrawingPoints(points);
        line.RebuildIfDirty();
        return line.Mesh();
    }
    int Triangles() const { return line.Mesh().CurrentIndexCount() / 3; }
    // Vertices of triangle t.
    std::vector<Vector2> Triangle(int t) const {
        const auto& mesh = line.Mesh();
        std::vector<Vector2> out;
        for (int k = 0; k < 3; ++k) {
            out.push_back(mesh.Vertex(mesh.Indices()[size_t(t * 3 + k)]).position.XY());
        }
        return out;
    }

    engine::Harness h;
    engine::GameObject& canvas = h.CreateCanvas();
    Ferlo::DrawLine& line = canvas.CreateChild("Line").AddComponent<Ferlo::DrawLine>();
};

TEST_F(DrawLineTest, FewerThanTwoPointsDrawNothing) {
    EXPECT_EQ(Draw({}).CurrentVertCount(), 0);
    EXPECT_EQ(Draw({{5, 5}}).CurrentVertCount(), 0);
    // A repeat of the only point is still one point.
    EXPECT_EQ(Draw({{5, 5}, {5, 5}}).CurrentVertCount(), 0);
}

TEST_F(DrawLineTest, TwoPointsMakeAQuadWithTwoRoundCaps) {
    const auto& mesh = Draw({{0, 0}, {100, 0}});
    // Start cap, the segment's quad, end cap.
    ASSERT_EQ(Triangles(), Fan + 2 + Fan);
    EXPECT_EQ(mesh.CurrentVertCount(), Fan * 3 + 4 + Fan * 3);

    // The quad: left side (y = +density, facing along the segment) start and end, then the right side.
    const Vector2 quad[4] = {{0, Density}, {100, Density}, {100, -Density}, {0, -Density}};
    for (int k = 0; k < 4; ++k) {
        Vector2 v = mesh.Vertex(Fan * 3 + k).position.XY();
        EXPECT_NEAR(v.x, quad[k].x, 1e-4) << k;
        EXPECT_NEAR(v.y, quad[k].y, 1e-4) << k;
    }
    // The caps are half discs facing away from the line: each vertex is the end itself or on the rim, behind
    // that end.
    auto onCap = [](Vector2 v, Vector2 end) {
        float r = Vector2::Distance(v, end);
        return r < 1e-4f || std::fabs(r - Density) < 1e-3f;
    };
    for (int t = 0; t < Fan; ++t) {
        for (Vector2 v : Triangle(t)) {
            EXPECT_LE(v.x, 1e-4);
            EXPECT_TRUE(onCap(v, {0, 0}));
        }
        for (Vector2 v : Triangle(Fan + 2 + t)) {
            EXPECT_GE(v.x, 100 - 1e-4);
            EXPECT_TRUE(onCap(v, {100, 0}));
        }
    }
    // Every vertex carries the graphic colour and texture coordinate (0, 0).
    for (const auto& v : mesh.Vertices()) {
        EXPECT_EQ(v.color, engine::Color32::From(line.Color()));
        EXPECT_EQ(v.uv, Vector2(0, 0));
        EXPECT_EQ(v.position.z, 0);
    }
}

struct BendCase {
    const char* name;
    Vector2 c;
    int fillTriangles;
    Vector2 outerCorner;  // the quadrant (signs) around the joint where the fill lies
};

class DrawLineBendTest : public DrawLineTest, public testing::WithParamInterface<BendCase> {};

TEST_P(DrawLineBendTest, FillsTheOuterSideOfTheBend) {
    const BendCase& bend = GetParam();
    const Vector2 joint{100, 0};
    Draw({{0, 0}, joint, bend.c});
    ASSERT_EQ(Triangles(), Fan + 2 + 2 + bend.fillTriangles + Fan) << bend.name;
    // The fill follows the second segment's quad.
    for (int t = Fan + 4; t < Fan + 4 + bend.fillTriangles; ++t) {
        for (Vector2 v : Triangle(t)) {
            Vector2 rel = v - joint;
            if (rel.Magnitude() < 1e-4) {
                continue;  // the joint itself
            }
            EXPECT_NEAR(rel.Magnitude(), Density, 1e-3) << bend.name;
            EXPECT_GE(rel.x * bend.outerCorner.x, -1e-3) << bend.name;
            EXPECT_GE(rel.y * bend.outerCorner.y, -1e-3) << bend.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bends, DrawLineBendTest,
                         testing::Values(
                             // A left turn opens the right-hand side (below and beyond the joint).
                             BendCase{"left", {100, 100}, Fan, {1, -1}},
                             // A right turn opens the left-hand side (above and beyond it).
                             BendCase{"right", {100, -100}, Fan, {1, 1}},
                             // Straight on: nothing to fill.
                             BendCase{"straight", {200, 0}, 0, {0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DrawLineTest, NoFanTrianglesGiveSquareEndsAndOpenBends) {
    line.lineCircle = 0;
    Draw({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(Triangles(), 4);
}

TEST_F(DrawLineTest, ARepeatedPointDrawsAsIfItWereNotThere) {
    Draw({{0, 0}, {50, 50}, {100, 0}});
    std::vector<engine::UIVertex> once = line.Mesh().Vertices();
    Draw({{0, 0}, {50, 50}, {50, 50}, {100, 0}});
    ASSERT_EQ(line.Mesh().Vertices().size(), once.size());
    for (size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(line.Mesh().Vertices()[i].position, once[i].position) << i;
    }
    EXPECT_EQ(line.LinePoints().size(), 3u);
}

TEST_F(DrawLineTest, TheSplineResamplesThroughTheEndsAndGrowsToTheInput) {
    line.drawCubicSpline = true;
    line.drawCubicSplinePoints = 10;
    Draw({{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(line.LinePoints().size(), 10u);
    EXPECT_NEAR(line.LinePoints().front().x, 0, 1e-3);
    EXPECT_NEAR(line.LinePoints().back().y, 100, 1e-2);
    // Bends of a smoothed line are filled by single triangles.
    EXPECT_EQ(Triangles(), Fan + 9 * 2 + 8 + Fan);

    std::vector<Vector2> many;
    for (int i = 0; i < 12; ++i) {
        many.push_back({float(i) * 20, float(i % 2) * 15});
    }
    Draw(many);
    EXPECT_EQ(line.LinePoints().size(), 12u);
    EXPECT_EQ(line.drawCubicSplinePoints, 12);
    Draw({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(line.LinePoints().size(), 12u);

    // Two points are never smoothed.
    Draw({{0, 0}, {100, 0}});
    EXPECT_EQ(line.LinePoints().size(), 2u);
}

}  // namespace
