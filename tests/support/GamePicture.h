#pragma once

#include <string>

#include "engine/testing/Harness.h"
#include "game/Manager/GridBlock.h"
#include "game/UI/LetterBox.h"
#include "tests/support/ScreenPicture.h"

namespace testsupport {

// A picture of the game, with what a player checks on the board and the wheel.
class GamePicture : public ScreenPicture {
  public:
    using ScreenPicture::ScreenPicture;

    // A revealed cell: filled with its colour, its letter in white on it.
    void ExpectRevealed(const Ferlo::GridBlock& cell) const {
        // Below the letter, inside the rounded square.
        const Rgb face = At(cell.bgImg->GetGameObject(), 0.5f, 0.1f);
        EXPECT_TRUE(Near(face, Rgb::Of(cell.bgImg->Color()), 12))
            << "cell " << cell.Row << "," << cell.Col << " shows " << face;
        EXPECT_GT(Share(cell.text->GetGameObject(), White), 0.05f)
            << "cell " << cell.Row << "," << cell.Col << " shows no letter";
    }
    // A blank cell: no fill, no letter.
    void ExpectBlank(const Ferlo::GridBlock& cell) const {
        const Rgb face = At(cell.GetGameObject(), 0.5f, 0.1f);
        EXPECT_FALSE(Near(face, Rgb::Of(cell.bgImg->Color()), 40))
            << "cell " << cell.Row << "," << cell.Col << " is filled: " << face;
        EXPECT_LT(Share(cell.text->GetGameObject(), White), 0.01f)
            << "cell " << cell.Row << "," << cell.Col << " shows a letter";
    }
    // A letter on the wheel: dark on the light disc when idle, white on a disc of its own colour when
    // selected.
    void ExpectLetter(const Ferlo::LetterBox& letter, bool selected) const {
        const engine::GameObject& glyph = letter.letterText->GetGameObject();
        const std::string name = letter.letterText->GetText();
        const Rgb selection = Rgb::Of(letter.SelectBg->Color());
        const float coloured =
            Share(letter.SelectBg->GetGameObject(), [selection](Rgb c) { return Near(c, selection, 12); });
        if (selected) {
            EXPECT_GT(Share(glyph, White), 0.05f) << name;
            EXPECT_GT(coloured, 0.3f) << name << " has no disc in " << selection;
        } else {
            EXPECT_GT(Share(glyph, Dark), 0.005f) << name;
            EXPECT_LT(coloured, 0.05f) << name << " looks selected";
        }
    }
    // Where a line from the letter's centre towards `to` comes out from under its disc.
    static engine::Vector2 EdgeOf(const Ferlo::LetterBox& letter, engine::Vector2 to) {
        const engine::Vector2 centre = engine::Harness::CenterOf(letter.GetGameObject());
        const engine::Vector2 edge = PointIn(letter.SelectBg->GetGameObject(), 1, 0.5f);
        return centre + (to - centre).Normalized() * engine::Vector2::Distance(centre, edge) * 1.1f;
    }
};

}  // namespace testsupport
