/*
 * Builds the letter cells and the two boards that use them. One cell builder, driven by the side
 * length, serves both boards: each gets an inactive template of its own size, stored in the board
 * for later cloning. Within a cell, the GridBlock holds pointers to the parts it controls, and the
 * reveal animator sits on an inner object so that it moves only some of them. The templates'
 * holder is switched off before the templates are put in it.
 */
#include "scene/BoardScene.h"

#include <algorithm>
#include <memory>

#include "engine/core/Bind.h"
#include "engine/core/Scene.h"
#include "engine/fx/AnimationClip.h"
#include "engine/fx/Animator.h"
#include "engine/fx/AnimatorController.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeTextures.h"
#include "engine/ui/Text.h"
#include "game/Effect/ParticleSizeController.h"
#include "game/Manager/Grid.h"
#include "game/Manager/GridBlock.h"
#include "game/Manager/WordBoardList.h"
#include "scene/SceneKit.h"

namespace scene {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using Kit = SceneKit;

// Grid cells are authored at the largest size the grid draws them, so they are only ever scaled down.
constexpr float GridCellSide = 200;
// List cells: nine words of seven letters in two columns fit the board area at about two thirds of this.
constexpr float ListCellSide = 100;

constexpr Color BlankCellColor{1, 1, 1, 0.32f};
// Sizes are fractions of the side so that one builder fits both boards: a side of 200 gives a
// corner radius of 40, letters of 120 and a coin of 80, and a side of 100 gives half of each.
constexpr float CornerRadius = 0.2f;  // of the side
constexpr float LetterSize = 0.6f;    // of the side
constexpr float CoinSize = 0.4f;      // of the side
// The tracks of the reveal clip all end at this time, so the swell and the flash finish together.
constexpr float RevealSeconds = 0.36f;

// A cell's square: its corners round with its size, and it takes the taps on the cell.
engine::Image& RoundedImage(GameObject& object, float side, Color color) {
    engine::Image& image = Kit::Panel(object, color, side * CornerRadius);
    image.SetRaycastTarget(true);
    return image;
}

// "GridCell": the cell swells and settles while a bright copy of its square widens and fades.
std::shared_ptr<const engine::AnimatorController> RevealController() {
    auto clip = std::make_shared<AnimationClip>(RevealSeconds);
    // Track paths are relative to the object carrying the animator, which is "Pop": the empty path
    // is Pop itself and "Flash" is its child, so renaming that child in BuildCell means changing
    // it here too. The scale peaks at 1.18 after 0.12 s and is back to 1 at 0.36 s.
    clip->Add(
        "", AnimationClip::Property::Scale,
        AnimationCurve{Keyframe{0, 1, 0, 0}, Keyframe{0.12f, 1.18f, 0, 0}, Keyframe{RevealSeconds, 1, 0, 0}});
    // BuildCell leaves the flash inactive, so the clip has to switch it on. The value holds at 1
    // until 0.34 s and drops to 0 at 0.36 s, by which time the alpha track has faded it out.
    clip->Add("Flash", AnimationClip::Property::Active,
              AnimationCurve{Keyframe{0, 1, 0, 0}, Keyframe{RevealSeconds - 0.02f, 1, 0, 0},
                             Keyframe{RevealSeconds, 0, 0, 0}});
    clip->Add("Flash", AnimationClip::Property::GraphicAlpha,
              AnimationCurve::Linear(0, 0.7f, RevealSeconds, 0));
    clip->Add("Flash", AnimationClip::Property::Scale, AnimationCurve::EaseInOut(0, 1, RevealSeconds, 1.35f));
    auto controller = std::make_shared<engine::AnimatorController>();
    // Idle has no clip, so a resting cell is not animated; the reveal state returns to it through
    // the transition below.
    controller->AddState("Idle", nullptr);
    controller->AddState("GridCell", clip);
    controller->AddTransition("GridCell", "", "Idle");
    return controller;
}

// Speed and size follow the side, so the burst looks alike on both boards: at 200 the sparks move
// at 180 to 360 units a second and are 16 wide. The system neither loops nor plays on awake, so a
// new cell stays quiet until its system is played.
void AddSparks(GameObject& cell, float side, Ferlo::GridBlock& block) {
    GameObject& sparks = Kit::Child(cell, "Particles");
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    ps.maxParticles = 24;
    ps.duration = 0.5f;
    ps.looping = false;
    ps.playOnAwake = false;
    ps.startLifetime = 0.55f;
    ps.startSpeed = {side * 0.9f, side * 1.8f};
    ps.startSize = side * 0.08f;
    ps.startColor = engine::Gradient::Between(Color::White(), Color::FromHex(0xFFD54F));
    ps.rateOverTime = 0;
    // With a zero rate this burst is the sole source of particles: 14 at time 0, within the limit
    // of 24.
    ps.bursts = {{0, 14}};
    // Sparks stay opaque for the first half of their life and fade out over the second.
    ps.colorOverLifetime = engine::Gradient({}, {{1, 0}, {1, 0.5f}, {0, 1}});
    ps.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.3f);
    auto& renderer = sparks.AddComponent<engine::ParticleRenderer>();
    renderer.SetTexture(cell.GetScene().Service<engine::ShapeTextures>().Disc(32));
    sparks.AddComponent<Ferlo::ParticleSizeController>().particleSystem = &ps;
    block.ps = &ps;
}

// The root holds the blank square, the button and the GridBlock; under it come Pop, the coin and
// the sparks. The parts that start hidden are switched off here or given zero alpha, so a fresh
// cell shows just its blank square. The pointers stored in the block refer to parts of this same
// cell.
void BuildCell(GameObject& root, float side) {
    root.Transform().SetSizeDelta({side, side});
    auto& block = root.AddComponent<Ferlo::GridBlock>();
    // The empty square is the cell's tap target; everything above it lets taps through.
    auto& blank = RoundedImage(root, side, BlankCellColor);
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&blank);
    button.OnClick.AddListener(engine::Bind(block, &Ferlo::GridBlock::OnClick));

    // The reveal scales Pop and what lies under it. The blank square and the coin sit outside, so
    // they and the tap area keep their size while the cell swells.
    GameObject& pop = Kit::Stretched(root, "Pop");
    auto& animator = pop.AddComponent<engine::Animator>();
    animator.SetController(RevealController());
    block.animator = &animator;

    GameObject& bg = Kit::Stretched(pop, "Bg");
    auto& fill = RoundedImage(bg, side, Color::White());
    // RoundedImage turns raycasts on, so they are turned off again here; otherwise the fill could
    // take taps meant for the blank square.
    fill.SetRaycastTarget(false);
    bg.SetActive(false);
    block.bgImg = &fill;

    GameObject& flash = Kit::Stretched(pop, "Flash");
    RoundedImage(flash, side, Color{1, 1, 1, 0.7f}).SetRaycastTarget(false);
    flash.SetActive(false);

    GameObject& letter = Kit::Stretched(pop, "Letter");
    auto& text = letter.AddComponent<engine::Text>();
    text.SetFontStyle(engine::Text::FontStyle::Bold);
    text.SetFontSize(int(side * LetterSize));
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    // The letter starts fully transparent while its object stays active, so showing it takes a
    // change of colour rather than activation.
    text.SetColor(Color{1, 1, 1, 0});
    text.SetRaycastTarget(false);
    block.text = &text;

    // A small dot in the upper right corner marks a letter a hint gave.
    const float dot = std::max(6.0f, side * 0.12f);
    // At a side of 200 the dot is 24 wide and offset 32 inwards on both axes; the floor of 6 takes
    // over for sides under 50.
    GameObject& mark = Kit::Placed(pop, "HintMark", {1, 1}, {-side * 0.16f, -side * 0.16f}, {dot, dot});
    Kit::Picture(mark, Kit::Shapes(root).Disc(int(dot)), Color{1, 1, 1, 0.9f});
    mark.SetActive(false);
    block.hintMark = &mark;

    GameObject& coin = Kit::Child(root, "Coin");
    coin.Transform().SetSizeDelta({side * CoinSize, side * CoinSize});
    auto& coinImage = coin.AddComponent<engine::Image>();
    coinImage.SetTexture(root.GetScene().Service<engine::ShapeTextures>().Coin(int(side * CoinSize)));
    coinImage.SetRaycastTarget(false);
    coin.SetActive(false);
    block.coinObj = &coin;

    AddSparks(root, side, block);
}

// A template object of the cell prefab, kept inactive: pools clone it.
Ferlo::GridBlock& CellTemplate(GameObject& holder, float side, const char* name) {
    GameObject& made = holder.GetScene().Instantiate(BoardCellPrefab(side), &holder);
    made.SetName(name);
    made.SetActive(false);
    // The dereference relies on BuildCell, which adds a GridBlock to the root of every cell it
    // makes.
    return *made.GetComponent<Ferlo::GridBlock>();
}

// Cells ease out of their animations: quick at first, settling gently.
AnimationCurve CellEasing() {
    // The slope is 2 at the start and 0 at the end, so with cubic interpolation half the time
    // covers three quarters of the way.
    return AnimationCurve{Keyframe{0, 0, 2, 2}, Keyframe{1, 1, 0, 0}};
}

// Works for both board types because they share these field names; settings that belong to one
// type are made in BuildBoards.
template <class Board>
Board& AddBoard(GameObject& area, const char* name) {
    GameObject& object = Kit::Stretched(area, name);
    auto& board = object.AddComponent<Board>();
    board.animateInCell = true;
    board.animateDuration = 0.5f;
    board.delayTimeBetweenCells = 0.01f;
    board.animateCurve = CellEasing();
    return board;
}

}  // namespace

engine::PrefabPtr BoardCellPrefab(float side) {
    // The side is captured by value, since the prefab is built from after this call has returned.
    return engine::MakePrefab("GridCell", [side](GameObject& root) { BuildCell(root, side); });
}

Boards BuildBoards(GameObject& boardArea) {
    // The batch stays in scope until the function returns, so both boards and their templates are
    // created while it is alive.
    engine::Scene::LoadBatch batch(boardArea.GetScene());
    GameObject& templates = Kit::Child(boardArea, "BoardTemplates");
    templates.SetActive(false);

    auto& grid = AddBoard<Ferlo::Grid>(boardArea, "Grid");
    // The limit equals the side the template is built with; raising one without the other would
    // let cells be scaled up and blur.
    grid.maxCellAmount = GridCellSide;
    grid.spaceBetCell = 10;
    grid.cellTemplate = &CellTemplate(templates, GridCellSide, "GridCellTemplate");

    auto& list = AddBoard<Ferlo::WordBoardList>(boardArea, "WordBoardList");
    list.maxNumberOfColumns = 3;
    list.preferredWordsPerColumn = 5;
    list.spaceBetweenLetters = 5;
    list.spaceBetweenRows = 10;
    list.spaceBetweenColumns = 40;
    list.wordBoardCellTemplate = &CellTemplate(templates, ListCellSide, "ListCellTemplate");
    // The pointers refer to components on objects under the board area, so they are good only as
    // long as those objects exist.
    return {&grid, &list};
}

}  // namespace scene
