/*
 * Runs a list of 20 items in a real scene and checks which items hold a row, where those rows
 * stand and whether rows are reused. The fixture is the row pool: the list asks takeRow for a row
 * and hands it back through giveBack, while free and made record the traffic. Each test scrolls or
 * refills the list and compares the result with worked-out ranges and heights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RecyclingList.h"

using namespace engine;

namespace {

// A viewport 1000 high over a list of 20 items of 100 with 10 between them: item i spans 5 + 110 i to
// 105 + 110 i from the content's top.
class RecyclingListTest : public ::testing::Test {
  protected:
    RecyclingListTest()
        : viewport(scene.CreateObject("Viewport")), content(scene.CreateObject("Content", &viewport)) {
        viewport.Transform().SetSizeDelta({600, 1000});
        viewport.Transform().SetPivot({0.5f, 1});
        content.Transform().SetAnchors({0, 1}, {1, 1});
        content.Transform().SetPivot({0.5f, 1});
        content.Transform().SetSizeDelta({0, 0});
        list = &content.AddComponent<RecyclingList>();
        list->viewport = &viewport.Transform();
        list->spacing = 10;
        list->padding = {20, 30, 5, 7};
        list->margin = 100;
        // Reuses the row given back last and creates one only when free is empty, so made counts
        // distinct rows. A reused row must be switched on again because giveBack switched it off.
        list->takeRow = [this](int index) {
            GameObject* row = nullptr;
            if (free.empty()) {
                row = &scene.CreateObject("Row", &content);
                ++made;
            } else {
                row = free.back();
                free.pop_back();
                row->SetActive(true);
            }
            row->SetName("Row " + std::to_string(index));
            return &row->Transform();
        };
        list->giveBack = [this](RectTransform& row) {
            row.GetGameObject().SetActive(false);
            free.push_back(&row.GetGameObject());
        };
        // Comes last: filling the list already takes rows, before any frame, so the sizes and both
        // callbacks must be in place.
        list->SetItems(std::vector<float>(20, 100));
    }

    // The items that have a row now, checked against where their rows stand.
    std::vector<int> ItemsWithRows() const {
        std::vector<int> shown;
        for (int i = 0; i < list->ItemCount(); ++i) {
            if (RectTransform* row = list->RowOf(i)) {
                EXPECT_TRUE(row->GetGameObject().ActiveSelf());
                EXPECT_FLOAT_EQ(row->AnchoredPosition().y, -(5 + 110.0f * float(i))) << i;
                EXPECT_FLOAT_EQ(row->SizeDelta().y, 100) << i;
                EXPECT_FLOAT_EQ(row->Width(), 600 - 20 - 30) << i;
                shown.push_back(i);
            }
        }
        return shown;
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }

    void ScrollTo(float y) {
        content.Transform().SetAnchoredPosition({0, y});
        scene.Frame(1.0f / 60);
    }

    // Declared before the two references because members are initialised in this order and both
    // objects are created from the scene.
    Scene scene;
    GameObject& viewport;
    GameObject& content;
    RecyclingList* list = nullptr;
    std::vector<GameObject*> free;
    int made = 0;
};

}  // namespace

TEST_F(RecyclingListTest, OnlyItemsInViewAndTheMarginHaveRows) {
    EXPECT_FLOAT_EQ(content.Transform().SizeDelta().y, 5 + 20 * 100 + 19 * 10 + 7)
        << "the height of every item";
    EXPECT_EQ(ItemsWithRows(), Range(0, 9)) << "at the top, before any frame";
    struct Case {
        float scrolled;
        int first, last;
    };
    // Scrolled to 500, the view with its margin covers 400 to 1600: item 2 ends at 325 and is out,
    // item 3 ends at 435 and is in, item 14 starts at 1545 and item 15 at 1655. 1202 is the
    // bottom, 2202 of content less 1000 of viewport; -300 is a pull past the top.
    for (const Case& c :
         {Case{500, 3, 14}, Case{1000, 8, 19}, Case{1202, 10, 19}, Case{-300, 0, 7}, Case{0, 0, 9}}) {
        SCOPED_TRACE(c.scrolled);
        ScrollTo(c.scrolled);
        EXPECT_EQ(ItemsWithRows(), Range(c.first, c.last));
    }
    // The widest ranges, 3 to 14 and 8 to 19, need 12 rows each.
    EXPECT_LE(made, 12) << "rows that left the view were used again";
}

TEST_F(RecyclingListTest, NewItemsGiveEveryOldRowBack) {
    ScrollTo(200);
    list->SetItems({300, 300});
    EXPECT_FLOAT_EQ(content.Transform().SizeDelta().y, 5 + 610 + 7);
    ASSERT_NE(list->RowOf(0), nullptr) << "the list keeps where it is scrolled; both items are in its margin";
    EXPECT_EQ(list->RowOf(0)->GetGameObject().Name(), "Row 0");
    EXPECT_EQ(list->RowOf(1)->GetGameObject().Name(), "Row 1");
    EXPECT_EQ(int(free.size()), made - 2);
    list->Clear();
    EXPECT_EQ(int(free.size()), made);
    EXPECT_FLOAT_EQ(content.Transform().SizeDelta().y, 5 + 7);
}
