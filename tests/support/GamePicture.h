#pragma once

#include <string>

#include "engine/testing/Harness.h"
#include "game/Manager/GridBlock.h"
#include "game/UI/ChapterUI.h"
#include "game/UI/LetterBox.h"
#include "game/UI/LevelPrev.h"
#include "tests/support/ScreenPicture.h"

namespace testsupport {

// A picture of the game, with what a player looks for on the board, the wheel and the selection lists.
class GamePicture : public ScreenPicture {
  public:
    using ScreenPicture::ScreenPicture;

    enum class Chapter { Completed, Next, Locked };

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
    // A chapter row of the pack list: its title and its levels in dark ink, and the mark of its state: a
    // white tick or play mark on a coloured disc, or a dark lock on a grey one.
    void ExpectChapterRow(const Ferlo::ChapterUI& row, Chapter state) const {
        SCOPED_TRACE(row.chapterTitle->GetText());
        EXPECT_GT(Share(row.chapterTitle->GetGameObject(), Dark), 0.02f);
        EXPECT_GT(Share(row.levelsId->GetGameObject(), Dark), 0.01f);
        if (state == Chapter::Locked) {
            EXPECT_GT(Share(*row.lockIc, Dark), 0.05f) << "no lock";
            EXPECT_LT(Share(*row.lockIc, Coloured), 0.05f) << "a coloured mark over the lock";
            return;
        }
        const engine::GameObject& mark = state == Chapter::Completed ? *row.completeIc : *row.startIc;
        EXPECT_GT(Share(mark, Coloured), 0.3f) << "no disc";
        EXPECT_GT(Share(mark, White), 0.05f) << "no mark on the disc";
    }
    // A tile of the level list: its title white on its band, and below it the level's letters on a white
    // face when the level is open, a lock on a grey face when it is not.
    void ExpectLevelTile(const Ferlo::LevelPrev& tile, bool open) const {
        SCOPED_TRACE(tile.titleText->GetText());
        EXPECT_GT(Share(tile.titleText->GetGameObject(), White), 0.05f);
        // Beside the letters' disc, near the face's left edge.
        const Rgb face = At(*tile.lockFlag, 0.06f, 0.5f);
        EXPECT_EQ(face.Brightness() > 235, open) << face;
        EXPECT_GT(Share(*tile.lockFlag, Dark), 0.02f) << "neither letters nor a lock";
    }
    // Where a line from the letter's centre towards `to` comes out from under its disc.
    static engine::Vector2 EdgeOf(const Ferlo::LetterBox& letter, engine::Vector2 to) {
        const engine::Vector2 centre = engine::Harness::CenterOf(letter.GetGameObject());
        const engine::Vector2 edge = PointIn(letter.SelectBg->GetGameObject(), 1, 0.5f);
        return centre + (to - centre).Normalized() * engine::Vector2::Distance(centre, edge) * 1.1f;
    }
};

}  // namespace testsupport
