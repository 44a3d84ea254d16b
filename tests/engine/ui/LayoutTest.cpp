/*
 * Places UI children inside a group of known size and compares their rectangles with layout
 * arithmetic. The fixture builds a canvas with the group in it, a test adds the layout component
 * it needs and some children, and layout then runs either at once through ForceLayout or in the
 * next frame step. Most checks go through Box, which turns pivot-based positions with y up into
 * boxes measured down from the group's top left corner.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class Layout : public testing_support::EngineFixture {
 protected:
  Layout() {
    root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    group = CreateUIObject("Group", &root->transform());
    RectTransform::Of(*group)->SetSizeDelta({300, 200});
  }
  RectTransform* Child(glm::vec2 size) {
    auto* rt = RectTransform::Of(*CreateUIObject("c", &group->transform()));
    rt->SetSizeDelta(size);
    return rt;
  }
  // The child's rectangle in the group's space, as (left, top, width, height) from the
  // group's top-left corner with y down, to compare with layout arithmetic.
  glm::vec4 Box(RectTransform* c) {
    auto* g = RectTransform::Of(*group);
    UIRect r = c->rect();
    // The rect is relative to the child's pivot, so adding the local position gives its lower left
    // corner in the group's space. With centred pivots, a child of 100 by 20 at (-90, 85) has that
    // corner at (-140, 75). The group's top left is (-150, 100), so left is 10 and top is 100 -
    // (75 + 20) = 5.
    glm::vec2 min = glm::vec2(c->localPosition()) + r.min;
    glm::vec2 gTopLeft(g->rect().min.x, g->rect().max().y);
    return {min.x - gTopLeft.x, gTopLeft.y - (min.y + r.size.y), r.size.x, r.size.y};
  }
  GameObject* root;
  GameObject* group;
};

TEST_F(Layout, VerticalStacksFromTheTopWithPaddingAndSpacing) {
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->padding = {10, 10, 5, 5};
  v->spacing = 4;
  RectTransform* a = Child({100, 20});
  RectTransform* b = Child({50, 30});
  Child({50, 30})->gameObject().SetActive(false);  // skipped
  v->ForceLayout();
  EXPECT_EQ(Box(a), glm::vec4(10, 5, 100, 20));
  // Top padding, first row and spacing: 5 + 20 + 4 = 29.
  EXPECT_EQ(Box(b), glm::vec4(10, 29, 50, 30));
  v->childAlignment = TextAlignment::UpperCenter;
  v->ForceLayout();
  EXPECT_EQ(Box(b), glm::vec4(10 + (280 - 50) / 2.0f, 29, 50, 30));
}

TEST_F(Layout, HorizontalExpandsControlledChildren) {
  auto* h = group->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childControlWidth = h->childControlHeight = true;
  h->childForceExpandWidth = h->childForceExpandHeight = true;
  RectTransform* a = Child({10, 10});
  RectTransform* b = Child({10, 10});
  Step();  // laid out after LateUpdate
  // Two children share the width less one gap: (300 - 10) / 2 = 145, and the second starts at 145
  // + 10.
  EXPECT_EQ(Box(a), glm::vec4(0, 0, 145, 200));
  EXPECT_EQ(Box(b), glm::vec4(155, 0, 145, 200));
}

TEST_F(Layout, LaysOutAgainOnlyWhenChildrenOrSizesChange) {
  group->AddComponent<VerticalLayoutGroup>();
  RectTransform* a = Child({100, 20});
  Step();
  EXPECT_EQ(Box(a), glm::vec4(0, 0, 100, 20));
  a->SetAnchoredPosition(a->anchoredPosition() + glm::vec2(0, 50));  // moved by a tween, say
  Step();
  // A layout run every frame would have put it back to 0 and undone the move.
  EXPECT_EQ(Box(a), glm::vec4(0, -50, 100, 20));  // left where it was moved
  RectTransform* b = Child({100, 30});  // a new row: everything is placed again
  Step();
  EXPECT_EQ(Box(a), glm::vec4(0, 0, 100, 20));
  EXPECT_EQ(Box(b), glm::vec4(0, 20, 100, 30));
  b->SetSizeDelta({100, 10});
  RectTransform::Of(*group)->SetSizeDelta({300, 300});
  Step();
  EXPECT_EQ(Box(b), glm::vec4(0, 20, 100, 10));
}

TEST_F(Layout, FitterGrowsAReversedListUpward) {
  auto* v = group->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  v->reverseArrangement = true;
  auto* fit = group->AddComponent<ContentSizeFitter>();
  fit->verticalFit = FitMode::PreferredSize;
  RectTransform* row0 = Child({300, 40});
  RectTransform* row1 = Child({300, 40});
  RectTransform* row2 = Child({300, 40});
  Step();
  // Three rows of 40 and two gaps of 10.
  EXPECT_EQ(RectTransform::Of(*group)->rect().size, glm::vec2(300, 140));
  EXPECT_EQ(Box(row2), glm::vec4(0, 0, 300, 40));  // the last row on top
  EXPECT_EQ(Box(row1), glm::vec4(0, 50, 300, 40));
  EXPECT_EQ(Box(row0), glm::vec4(0, 100, 300, 40));
  v->SetEnabled(false);  // switched off, rows stay where they are and may move one by one
  fit->SetEnabled(false);
  row0->SetAnchoredPosition(row0->anchoredPosition() + glm::vec2(0, 25));
  // With both components on, a fourth row would move the others and make the group 190 high.
  Child({300, 40});
  Step();
  EXPECT_EQ(Box(row0), glm::vec4(0, 75, 300, 40));
  EXPECT_EQ(RectTransform::Of(*group)->rect().size, glm::vec2(300, 140));
}

TEST_F(Layout, GridFillsRowsFromTheStartCorner) {
  auto* g = group->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {0, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(Child({1, 1}));
  g->ForceLayout();  // 3 columns fit in 300
  EXPECT_EQ(Box(cells[0]), glm::vec4(0, 0, 100, 50));
  EXPECT_EQ(Box(cells[2]), glm::vec4(200, 0, 100, 50));
  // The fourth cell wraps to a row that starts at 50 + 10.
  EXPECT_EQ(Box(cells[3]), glm::vec4(0, 60, 100, 50));
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  g->startCorner = GridLayoutGroup::Corner::UpperRight;
  g->ForceLayout();
  EXPECT_EQ(g->PreferredSize(), glm::vec2(200, 50 + 10 + 50));
  // Starting at the right reverses the order within a row, but the block of two columns stays at
  // the group's left edge: the first cell is at 100, not 200.
  EXPECT_EQ(Box(cells[0]), glm::vec4(100, 0, 100, 50));
  EXPECT_EQ(Box(cells[1]), glm::vec4(0, 0, 100, 50));
  EXPECT_EQ(Box(cells[2]), glm::vec4(100, 60, 100, 50));
}

TEST_F(Layout, AnchorsStretchWithTheParent) {
  RectTransform* c = Child({-20, -20});
  c->SetAnchorMin({0, 0});
  c->SetAnchorMax({1, 1});
  // Between stretched anchors the size delta is added to the anchored span: 300 - 20 and 200 - 20.
  // No frame step is needed, so the parent's new size shows at once below.
  EXPECT_EQ(c->rect().size, glm::vec2(280, 180));
  RectTransform::Of(*group)->SetSizeDelta({400, 400});
  EXPECT_EQ(c->rect().size, glm::vec2(380, 380));
  c->SetLocalPosition({5, 6, 0});  // a move by local position shows in the anchored position
  EXPECT_EQ(c->anchoredPosition(), glm::vec2(5, 6));
}

TEST_F(Layout, FillAmountStaysBetweenZeroAndOne) {
  auto* image = group->AddComponent<Image>();
  for (auto [in, out] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
    image->SetFillAmount(in);
    EXPECT_FLOAT_EQ(image->fillAmount, out);
  }
}

TEST_F(Layout, ScrollViewDragMovesContentWithinTheViewport) {
  group->AddComponent<Image>();
  auto* scroll = group->AddComponent<ScrollView>();
  // With inertia the content could drift on after the release and miss the exact value below.
  scroll->inertia = false;
  RectTransform* content = Child({300, 600});
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 600});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top shown
  // Drag up by 100 window pixels = 200 canvas units.
  Input::Get().Inject(PointerPhase::Down, {270, 500});
  Step();
  Input::Get().Inject(PointerPhase::Move, {270, 450});
  Step();
  Input::Get().Inject(PointerPhase::Move, {270, 400});
  Step();
  Input::Get().Inject(PointerPhase::Up, {270, 400});
  Step();
  // The drag starts where it crosses the threshold: the first 50 px only start it.
  EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);
  scroll->SetVerticalNormalizedPosition(0);
  // The content is 600 high and the viewport 200, so 400 units of travel lie between the top (1)
  // and the bottom (0).
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
  scroll->SetVerticalNormalizedPosition(-3);  // clamped
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
}

}  // namespace
