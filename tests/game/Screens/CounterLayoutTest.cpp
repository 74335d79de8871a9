#include <algorithm>
#include <string>

#include "GameScreensFixture.h"
#include "engine/ui/Text.h"
#include "game/Manager/CoinManager.h"
#include "game/Manager/LevelFinishPop.h"
#include "game/Popup/PopsManager.h"
#include "game/UI/GameUIController.h"

namespace Ferlo {
namespace {

// The numbers that grow with play (coins pass 10,000 near level 330) keep to one line inside their badge.
class CounterLayoutTest : public GameScreensFixture {
  protected:
    // The glyphs of the text as laid out: one line, within the text's rectangle.
    static void ExpectOneLineInside(const engine::Text& text) {
        const auto& vertices = text.Mesh().Vertices();
        ASSERT_EQ(vertices.size(), 6 * text.GetText().size()) << text.GetText();
        const engine::Rect rect = text.Transform().GetRect();
        float lowestTop = rect.YMax();
        float highestTop = rect.YMin();
        for (size_t glyph = 0; glyph < vertices.size(); glyph += 6) {
            // The first vertex of each glyph is its top left corner.
            const engine::Vector3 corner = vertices[glyph].position;
            lowestTop = std::min(lowestTop, corner.y);
            highestTop = std::max(highestTop, corner.y);
        }
        EXPECT_LT(highestTop - lowestTop, float(text.ResizeTextMinSize()) / 2) << "one line";
        for (const auto& v : vertices) {
            EXPECT_GE(v.position.x, rect.XMin() - 0.5f);
            EXPECT_LE(v.position.x, rect.XMax() + 0.5f);
        }
    }
};

TEST_F(CounterLayoutTest, CoinsAndPointsFitSevenDigitsOnOneLine) {
    Start();
    Controller().Coins = 9999999;
    Controller().GamePoints = 9999999;
    Parts().coinManager->SetCoinsAmount(Controller().Coins);
    Parts().gameUI->OnScreenShow("main");
    CategoryData& chapter = Controller().PackInfos()[0].categoryDatas[0];
    CurrentLevel level{&Controller().PackInfos()[0], &chapter, &chapter.LevelDatas[0], nullptr};
    PopsManager::Instance()->ShowPop("level_complete", {level, true, 9999999, 0, 0, 0, 0, 0, 0, 0, false});
    h->StepSeconds(1);
    h->Render();
    for (const engine::Text* text :
         {Parts().coinManager->coinsAmount.Get(), Parts().gameUI->intelligencePointsText.Get(),
          Parts().levelComplete->pointsTxt.Get()}) {
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->GetGameObject().Parent()->Name());
        EXPECT_EQ(text->GetText(), "9999999");
        ExpectOneLineInside(*text);
    }
}

}  // namespace
}  // namespace Ferlo
