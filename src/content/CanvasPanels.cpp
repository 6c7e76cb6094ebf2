/*
 * Builds the full-screen panels from shared pieces: a shade, a board, titles, paragraphs and
 * buttons. Three panels are registered as templates and get a canvas of their own; the game over,
 * research over and developer panels are built straight into the HUD canvas. Each builder makes
 * its widgets and gives the panel component pointers to them or binds their clicks to it.
 * BuildMainCanvas ties the HUD panels together in one MainCanvas component, so it has to run after
 * the HUD parts exist.
 */
#include "content/CanvasPanels.h"

#include "content/CanvasFitter.h"
#include "content/CanvasLabels.h"
#include "content/HudBuilder.h"
#include "content/PanelBuilding.h"
#include "panels/DataTestPanel.h"
#include "panels/EmptyDataPanel.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/GameOverPanel.h"
#include "panels/MainCanvas.h"
#include "panels/MainCanvasButtons.h"
#include "panels/ResearchOverPanel.h"
#include "panels/SettleMentPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/text/Text.h"

#include <string>

namespace {

using namespace PanelBuilding;

// Drawing layers of the panels made from templates; the dialogues talk at 50.
constexpr int sameLayer = -1;
// Below the dialogues' 50, so a dialogue can still talk over the mode choice, while the two layers
// that follow cover the dialogues.
constexpr int modeChoiceLayer = 45;
constexpr int gameEndLayer = 60;
// The highest of the three, so the question about erasing data lies over the ending as well.
constexpr int confirmLayer = 70;

constexpr Color dimColor = Color(0.043f, 0.051f, 0.133f, 0.72f); // #0B0D22, the shade behind a panel
constexpr Color titleColor = Color(1, 0.784f, 0.239f, 1);        // gold titles
constexpr Color lockedColor = Color(0.35f, 0.37f, 0.5f, 1);
constexpr Color openColor = Color(1, 0.42f, 0.48f, 1);
constexpr Color deepBlue = Color(0.051f, 0.059f, 0.169f, 1); // #0D0F2B, deep space
constexpr Vector2 buttonSize{360, 108};

// A drawing layer laid out like the HUD canvas, for a panel made from a template.
void OwnLayer(GameObject& root, int sortingOrder)
{
    // The sorting order stays as set here, while the fitter takes care of the resolution and
    // match, as on the advert canvas.
    Canvas& layer = root.AddComponent<Canvas>();
    layer.sortingOrder = sortingOrder;
    root.AddComponent<CanvasFitter>().canvas = &layer;
}

// A panel that fills the screen, with a dim shade that takes every press under it. A panel that
// is created when needed gets a drawing layer of its own. One that stays in the scene and hides
// by scale does not: a canvas always covers the whole screen, whatever its scale.
GameObject& Layer(GameObject& root, int sortingOrder, Color shade)
{
    // Panels built into the HUD come from Rect and already have a RectTransform, while template
    // roots arrive without one. Reusing the existing one lets both kinds share this function.
    RectTransform* rect = root.GetComponent<RectTransform>();
    (rect ? *rect : root.AddComponent<RectTransform>()).Stretch();
    if (sortingOrder != sameLayer)
        OwnLayer(root, sortingOrder);
    // The zero size is a placeholder, since Stretch on the next line makes the shade fill its
    // parent. The empty sprite path leaves a plain area in the shade colour.
    Image& dim = Picture(root, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, shade);
    dim.GetComponent<RectTransform>()->Stretch();
    dim.raycastTarget = true;
    return root;
}

// The background for a panel's contents, centred in its parent. Boards of different shapes, such
// as 1080 x 720 and 720 x 300, share one sprite, so its aspect is not kept. It takes presses
// itself, so a press between the buttons does not fall through to what lies beneath.
GameObject& Board(GameObject& parent, const std::string& name, Vector2 size)
{
    Image& board = Picture(parent, name, {0.5f, 0.5f}, {0, 0}, size, "Sprites/UI/panelBg");
    board.preserveAspect = false;
    board.raycastTarget = true;
    return board.gameObject();
}

// Despite its name, `height` sets the width of the title box, at four units for each one given,
// while the box stays 96 tall. A value of 200 gives 800 units, which fits the 900 wide board; the
// quit question passes 190 for 760 units on its 860 wide board.
Text& Title(GameObject& board, const std::string& key, float height)
{
    return KeyedLabel(board, "Title", {0.5f, 1}, {0, -24}, {height * 4, 96}, 52, titleColor, TextAnchor::MiddleCenter,
                 key);
}

// Body text: a keyed label that wraps within the width of `size` and is not bold. Translations
// differ in length, so the box needs room for more lines than one language takes.
Text& Paragraph(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                const std::string& key, int fontSize = 36)
{
    Text& text = KeyedLabel(parent, name, anchor, position, size, fontSize, Palette::text, TextAnchor::MiddleCenter,
                       key);
    text.wrap = true;
    text.bold = false;
    return text;
}

// A text button on one of the button sprites; its click is bound by the panel that owns it.
Button& TextButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                   const std::string& sprite, const std::string& key)
{
    // The face is both the picture and the press area, and the button's target graphic. All text
    // buttons share buttonSize, so callers choose just the place, sprite and key.
    Image& face = Picture(parent, name, anchor, position, buttonSize, sprite);
    face.preserveAspect = false;
    face.raycastTarget = true;
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    // The label is inset to 336 x 92 units inside the 360 x 108 face, which keeps long words off
    // the border, and sits 4 units above the middle.
    KeyedLabel(face.gameObject(), "Label", {0.5f, 0.5f}, {0, 4}, buttonSize - Vector2(24, 16), 40, Palette::text,
          TextAnchor::MiddleCenter, key);
    return button;
}

// One mode: a big button with the mode's icon, name and description.
Image& ModeCard(GameObject& board, const std::string& name, float x, const std::string& icon, const std::string& key,
                Image*& iconOut)
{
    // The cards stand at -240 and 240, so their centres are 480 apart; at 440 wide that leaves a
    // gap of 40 between them. A wider card needs a larger `x` in the caller.
    Image& card = Picture(board, name, {0.5f, 0.5f}, {x, -30}, {440, 420}, "Sprites/UI/modeCard");
    card.preserveAspect = false;
    card.raycastTarget = true;
    Button& button = card.gameObject().AddComponent<Button>();
    button.targetGraphic = &card;
    // Handed back through the reference because the caller may need to recolour the icon apart
    // from the card, which is the return value.
    iconOut = &Picture(card.gameObject(), "Icon", {0.5f, 1}, {0, -30}, {130, 130}, icon);
    KeyedLabel(card.gameObject(), "Name", {0.5f, 1}, {0, -170}, {400, 64}, 44, Palette::text, TextAnchor::MiddleCenter,
          key);
    // The description's key is derived from the name's: "gameMode_normal" leads to
    // "gameMode_normal_about". A new mode therefore needs both texts in the language data.
    Paragraph(card.gameObject(), "About", {0.5f, 0}, {0, 62}, {390, 130}, key + "_about", 30);
    return card;
}

// Builds the choice between the two modes. Clicks are not bound here: the panel receives the card
// images, and the Button sits on the same object as each image.
void BuildGameModeChoosePanel(GameObject& root)
{
    Layer(root, modeChoiceLayer, dimColor);
    GameObject& board = Board(root, "Board", {1080, 720});
    Title(board, "gameMode_title", 200);
    // ModeCard fills both pointers. The normal mode's icon is not used afterwards, but the
    // function's signature asks for a place to put it.
    Image* normalIcon = nullptr;
    Image* pickIcon = nullptr;
    Image& normal = ModeCard(board, "NormalModeButton", -240, "Sprites/UI/iconUpgrade", "gameMode_normal", normalIcon);
    Image& pick = ModeCard(board, "PickDiamondButton", 240, "Sprites/UI/iconDiamond", "gameMode_pickDiamond", pickIcon);
    // This line belongs to the diamond card alone and sits at its bottom edge, below the
    // description, which starts 62 units up.
    Text& locked = KeyedLabel(pick.gameObject(), "UnlockedText", {0.5f, 0}, {0, 14}, {420, 44}, 28, Palette::gold,
                         TextAnchor::MiddleCenter, "gameMode_pickDiamond_locked");
    locked.wrap = true;

    GameModeChoosePanel& panel = root.AddComponent<GameModeChoosePanel>();
    panel.normalModeButton = &normal;
    panel.pickDiamondButton = &pick;
    panel.pickDiamondModeIcon = pickIcon;
    panel.pickedDiamondModeUnlockedText = &locked;
    panel.softRedColor = openColor;
    panel.softDarkColor = lockedColor;
}

// Builds the ending as two groups over one background: the story summary, visible first, and the
// buttons, which wait off screen. It does the work of Layer by hand, because its backdrop is a
// named, opaque background that the panel fades, not a dim shade.
void BuildGameEndPanel(GameObject& root)
{
    root.AddComponent<RectTransform>().Stretch();
    OwnLayer(root, gameEndLayer);
    // The first image of the panel: the background that fades in.
    Image& background = Picture(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, deepBlue);
    background.GetComponent<RectTransform>()->Stretch();
    background.raycastTarget = true;

    RectTransform& summary = Rect(root, "SettleMentPanel", {0.5f, 0.5f}, {0, 0}, {1400, 800});
    KeyedLabel(summary.gameObject(), "Title", {0.5f, 1}, {0, -40}, {1400, 110}, 72, Palette::text,
          TextAnchor::MiddleCenter, "gameEnd_title");
    Paragraph(summary.gameObject(), "Story", {0.5f, 0.5f}, {0, 40}, {1200, 300}, "gameEnd_story", 40);
    KeyedLabel(summary.gameObject(), "Hint", {0.5f, 0}, {0, 40}, {1000, 60}, 32, Palette::text, TextAnchor::MiddleCenter,
          "gameEnd_hint");

    // Starts below the screen; slides up to the middle after the press.
    RectTransform& buttons = Rect(root, "ButtonsPanel", {0.5f, 0.5f}, {0, -2000}, {900, 300});
    KeyedLabel(buttons.gameObject(), "Question", {0.5f, 1}, {0, 0}, {900, 90}, 48, Palette::text, TextAnchor::MiddleCenter,
          "gameEnd_question");
    // The buttons' centres are 420 apart and each is 360 wide, which leaves 60 between them.
    Button& newRound =
        TextButton(buttons.gameObject(), "NewRoundButton", {0.5f, 0}, {-210, 40}, "Sprites/UI/buttonBgGreen",
                   "gameEnd_newRound");
    Button& quit = TextButton(buttons.gameObject(), "QuitButton", {0.5f, 0}, {210, 40}, "Sprites/UI/buttonBgRed",
                              "gameEnd_quit");

    // Gets the groups as whole objects, so the panel can move or hide one together with its
    // contents, and gets the buttons to handle their clicks itself.
    GameEndPanel& panel = root.AddComponent<GameEndPanel>();
    panel.settleMentPanel = &summary.gameObject();
    panel.buttonsPanel = &buttons.gameObject();
    panel.deepBlueColor = deepBlue;
    panel.newRoundButton = &newRound;
    panel.quitButton = &quit;
}

// Asks for confirmation before the data is emptied. Both buttons are passed to the panel, which
// handles the clicks; nothing is bound here.
void BuildEmptyDataPanel(GameObject& root)
{
    Layer(root, confirmLayer, dimColor);
    GameObject& board = Board(root, "Board", {900, 600});
    Title(board, "emptyData_title", 200);
    Paragraph(board, "Warning", {0.5f, 0.5f}, {0, 20}, {780, 240}, "emptyData_text");
    EmptyDataPanel& panel = root.AddComponent<EmptyDataPanel>();
    panel.emptyDataButton =
        &TextButton(board, "EmptyDataButton", {0.5f, 0}, {-200, 50}, "Sprites/UI/buttonBgRed", "emptyData_confirm");
    panel.cancelButton = &TextButton(board, "CancelButton", {0.5f, 0}, {200, 50}, "Sprites/UI/buttonBg",
                                     "emptyData_cancel");
}

// Builds the game over panel with a second question nested inside it. It lives in the HUD and
// hides by scale, so it uses sameLayer and gets no canvas of its own.
GameOverPanel& BuildGameOverPanel(GameObject& hud)
{
    GameObject& root = Rect(hud, "GameOverPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    Layer(root, sameLayer, dimColor);
    GameObject& board = Board(root, "Board", {1000, 660});
    Title(board, "gameOver_title", 200);
    Paragraph(board, "Text", {0.5f, 0.5f}, {0, 30}, {860, 260}, "gameOver_text");
    // Added before the buttons, because every BindClick below needs the component that its click
    // will call.
    GameOverPanel& panel = root.AddComponent<GameOverPanel>();
    BindClick(&TextButton(board, "ResearchButton", {0.5f, 0}, {-210, 50}, "Sprites/UI/buttonBgGreen", "gameOver_research"),
              panel, [](GameOverPanel& over) { over.ResearchButtonClick(); });
    BindClick(&TextButton(board, "QuitButton", {0.5f, 0}, {210, 50}, "Sprites/UI/buttonBgRed", "gameOver_quit"), panel,
              [](GameOverPanel& over) { over.QuitButtonClick(); });

    // The question over the board, with a shade of its own that takes every press around it.
    GameObject& question = Layer(Rect(root, "QuitQuestion", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject(), sameLayer,
                                 dimColor);
    GameObject& ask = Board(question, "Board", {860, 520});
    Title(ask, "gameOver_quitQuestion", 190);
    Paragraph(ask, "Text", {0.5f, 0.5f}, {0, 20}, {760, 180}, "gameOver_quitText");
    BindClick(&TextButton(ask, "QuitConfirmButton", {0.5f, 0}, {-200, 50}, "Sprites/UI/buttonBgRed",
                          "gameOver_quitConfirm"),
              panel, [](GameOverPanel& over) { over.ConfirmQuitButtonClick(); });
    BindClick(&TextButton(ask, "QuitCancelButton", {0.5f, 0}, {200, 50}, "Sprites/UI/buttonBg", "gameOver_quitCancel"),
              panel, [](GameOverPanel& over) { over.CancelQuitButtonClick(); });
    panel.quitQuestion = &question;
    // The question starts switched off, shade included; otherwise its shade would take the presses
    // meant for the board below it. The panel keeps the pointer set above to bring it up.
    question.SetActive(false);
    return panel;
}

// Follows the same pattern as the game over panel, without a nested question: a shade in the HUD's
// own layer, a board, and clicks bound to the component.
ResearchOverPanel& BuildResearchOverPanel(GameObject& hud)
{
    GameObject& root = Rect(hud, "ResearchOverPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    Layer(root, sameLayer, dimColor);
    GameObject& board = Board(root, "Board", {1000, 660});
    Title(board, "researchOver_title", 200);
    Paragraph(board, "Text", {0.5f, 0.5f}, {0, 30}, {860, 260}, "researchOver_text");
    ResearchOverPanel& panel = root.AddComponent<ResearchOverPanel>();
    BindClick(&TextButton(board, "RestartButton", {0.5f, 0}, {-210, 50}, "Sprites/UI/buttonBgGreen",
                          "researchOver_restart"),
              panel, [](ResearchOverPanel& over) { over.RestartButtonClick(); });
    // The button named for staying runs QuitButtonClick, so look there for its effect.
    BindClick(&TextButton(board, "StayButton", {0.5f, 0}, {210, 50}, "Sprites/UI/buttonBgRed", "researchOver_stay"),
              panel, [](ResearchOverPanel& over) { over.QuitButtonClick(); });
    return panel;
}

// Builds the developer's input box. It does not use Layer, so there is no shade: presses beside
// the board still reach the HUD.
DataTestPanel& BuildDataTestPanel(GameObject& hud)
{
    GameObject& root = Rect(hud, "DataTestPanel", {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    // Rect has just created this component, so the result is used without a check.
    root.GetComponent<RectTransform>()->Stretch();
    GameObject& board = Board(root, "Board", {720, 300});
    KeyedLabel(board, "Hint", {0.5f, 1}, {0, -30}, {660, 60}, 32, Palette::textSecondary, TextAnchor::MiddleCenter,
          "dataTest_hint");
    Image& well = Picture(board, "InputField", {0.5f, 0}, {0, 50}, {600, 100}, {}, Color(0.082f, 0.098f, 0.212f, 1));
    well.raycastTarget = true;
    Text& typed = Label(well.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {560, 90}, 52, Palette::diamond,
                        TextAnchor::MiddleCenter);
    // Sits on the well, which takes the presses, and writes into the text made above it, so that
    // text has to exist first.
    InputField& field = well.gameObject().AddComponent<InputField>();
    field.textComponent = &typed;
    field.characterLimit = 12;
    DataTestPanel& panel = root.AddComponent<DataTestPanel>();
    panel.inputField = &field;
    return panel;
}

} // namespace

// Registers the builders of the panels that are created on demand, each under the path its panel
// class declares. The HUD panels are missing here on purpose: BuildMainCanvas calls their builders
// directly.
void RegisterCanvasTemplates()
{
    Resources::RegisterTemplate(GameModeChoosePanel::templatePath, BuildGameModeChoosePanel);
    Resources::RegisterTemplate(GameEndPanel::templatePath, BuildGameEndPanel);
    Resources::RegisterTemplate(EmptyDataPanel::templatePath, BuildEmptyDataPanel);
}

// Adds the remaining panels to the HUD and connects everything to one MainCanvas on the HUD's
// canvas object. The canvas, wave panel and wallet in `hud` must be set, as they are used without
// a check; `settlement` is simply passed on.
MainCanvas& BuildMainCanvas(const HudParts& hud, SettleMentPanel* settlement)
{
    GameOverPanel& gameOver = BuildGameOverPanel(*hud.canvas);
    ResearchOverPanel& researchOver = BuildResearchOverPanel(*hud.canvas);
    DataTestPanel& developer = BuildDataTestPanel(*hud.canvas);
    MainCanvas& canvas = hud.canvas->AddComponent<MainCanvas>();
    canvas.gameOverPanel = &gameOver;
    canvas.researchOverPanel = &researchOver;
    canvas.dataTestPanel = &developer;
    canvas.settleMentPanel = settlement;
    canvas.wavePanel = hud.wavePanel;
    canvas.weaponDamageSliderManager = hud.weaponDamageSliderManager;
    canvas.coinsManager = hud.wallet;
    // They appear when they are needed: the wave panel and the damage bars for a landing, the
    // counters once the mother ship is ready to send the child ship.
    hud.wavePanel->SetActive(false);
    // The damage bars are the one HUD part here that may be absent, so they are checked first.
    if (hud.weaponDamageSliderManager)
        hud.weaponDamageSliderManager->SetActive(false);
    hud.wallet->SetActive(false);
    return canvas;
}
