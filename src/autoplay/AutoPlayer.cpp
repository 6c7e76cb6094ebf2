/*
 * Plays the game by itself: Frame updates the clocks, notes changes of the game state, settles
 * what earlier presses bought, and about ten times a second decides on the next input. A decision
 * goes to dialogue first, then to open panels, then to space or landing play, and an earlier stage
 * that is busy keeps the later ones from acting. Purchases and relics are logged from the game's
 * own records on a later frame, not from the press. The reading, flight and root waits share one
 * timer, so whoever starts a wait calls Restart.
 */
#include "autoplay/AutoPlayer.h"

#include "autoplay/RelicChoice.h"
#include "autoplay/UpgradeChoice.h"
#include "battle/Base.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GameSpeedManager.h"
#include "economy/CoinsManager.h"
#include "economy/ContainerBase.h"
#include "economy/ShipUpgradeButton.h"
#include "economy/UpdateManager.h"
#include "economy/UpdateRootShowHideButton.h"
#include "economy/UpgradePanel.h"
#include "panels/DialoguePanel.h"
#include "panels/EmptyDataPanel.h"
#include "panels/GameEndPanel.h"
#include "panels/GameModeChoosePanel.h"
#include "panels/GameOverPanel.h"
#include "panels/SettleMentPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "relics/RelicBootyPanel.h"
#include "relics/RelicManager.h"
#include "space/ChildShip.h"
#include "space/LunchButton.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"
#include "weapons/StandInPanel.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponDamageSlider.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The first object named `name` at or below `t`, depth first.
const GameObject* FindNamed(const Transform& t, const std::string& name)
{
    // The starting object is tested before its children, and null comes back when no name matches,
    // so callers test the result before pressing.
    if (t.gameObject().name == name)
        return &t.gameObject();
    for (const Transform* child : t.Children())
        if (const GameObject* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

// A panel still growing to full size does not count: at a scale of 0.9 it is not yet shown, at 1
// it is.
bool Shown(const Transform& t)
{
    return t.gameObject().activeInHierarchy() && t.localScale.x > 0.99f;
}

Vector2 ScreenMiddle()
{
    return {Screen::width() * 0.5f, Screen::height() * 0.5f};
}

// Waves cleared in the landing (clearing a wave opens the next record) and the gold they paid.
int WavesCleared()
{
    const MonsterManager* director = MonsterManager::instance;
    // Four records mean three cleared waves. The cast to int comes before the subtraction, since
    // an empty list would otherwise wrap to a huge unsigned number instead of giving -1, which max
    // turns into 0.
    return director ? std::max(0, static_cast<int>(director->waveDataSettlementList.size()) - 1) : 0;
}

// Sums the record of the wave still being fought too, so gold from an unfinished wave counts.
long GoldEarned()
{
    long gold = 0;
    if (const MonsterManager* director = MonsterManager::instance)
        for (const WaveDataSettlement& record : director->waveDataSettlementList)
            gold += record.goldFromMonster + record.goldFromMine;
    return gold;
}

// A weapon's unlock node counts its purchase in its flag, every other node in its level.
std::string UnlockKey(const ContainerBase& node)
{
    // An empty result means the node is counted by level; PurchaseKey and Levels rely on that to
    // choose between flag and level.
    if (node.upgradeTypeString == "weapon")
        return node.weaponRootUpdateValueName();
    return node.updateDetail == "ignoreMonster" ? node.updateValueName() : std::string();
}

// The one key a node goes by in the level maps, the given-up set and the pending purchase. These
// must agree, or a confirmed purchase would be looked up under another name.
std::string PurchaseKey(const ContainerBase& node)
{
    const std::string unlock = UnlockKey(node);
    return unlock.empty() ? node.updateValueName() : unlock;
}

// Adds level and unlock flag so that one number shows either kind of purchase: a level going from
// 3 to 4 or a flag going from 0 to 1 both change it.
int32_t Standing(const std::string& key)
{
    return DataManager::getLevelByString(key) + (DataManager::getWeaponUnlockedStateByString(key) ? 1 : 0);
}

// The catalogue level of every key the tree sells (a weapon unlock as 0/1).
std::map<std::string, int32_t> Levels(Scene& scene)
{
    std::map<std::string, int32_t> levels;
    for (const ContainerBase* node : scene.FindObjectsOfType<ContainerBase>(true))
        if (!node->isRoot && node->keyKnown())
            levels[PurchaseKey(*node)] = UnlockKey(*node).empty()
                                             ? node->levelCurrent()
                                             : (DataManager::getWeaponUnlockedStateByString(PurchaseKey(*node)) ? 1 : 0);
    return levels;
}

}

void AutoPlayer::Frame(Scene& scene)
{
    // The log counts scaled game time, while the clock for waits is unscaled, so reading times
    // stay the same at x4 speed.
    voyageLog.gameSeconds += Time::deltaTime();
    clock += Time::unscaledDeltaTime();
    const bool releasing = pointer.BeginFrame();
    // Runs before the early return, so a change of state is noticed on a releasing frame as well.
    Observe(scene);
    if (releasing)
        return;
    // Both confirmations come before Act, so a pending press is settled before a new one can
    // overwrite it.
    ConfirmPurchase();
    ConfirmRelic();
    // A player looks and decides a few times a second, not on every frame.
    if (clock - lastThought < thinkSeconds)
        return;
    // Since lastThought starts at -1, the very first decision does not have to wait.
    lastThought = clock;
    Act(scene);
}

void AutoPlayer::Finish(Scene& scene)
{
    voyageLog.gameSeconds += Time::deltaTime();
    // A landing already closed by a change of state is left as it is; one still running gets its
    // figures now.
    if (voyageLog.landingOpen())
        EndLanding(scene, "unfinished");
    voyageLog.levels = Levels(scene);
}

void AutoPlayer::Observe(Scene& scene)
{
    const GameManager* game = GameManager::instance;
    if (!game)
        return;
    const GameState state = game->thisGameState;
    // The first state seen is taken as the starting point and not as a change, so a run that
    // begins while already playing opens no landing.
    if (!stateSeen) {
        stateSeen = true;
        lastState = state;
    }
    // Without a change, the base's life is all there is to watch. The wave being fought is one
    // past the cleared ones: with two cleared, the third is noted.
    if (state == lastState) {
        if (const Base* base = Base::instance; state == GameState::playing && base && base->lifeCurrent < dangerShare * base->lifeMax)
            voyageLog.BaseBelowHalf(WavesCleared() + 1);
        return;
    }
    if (state == GameState::playing)
        BeginLanding(scene);
    if (lastState == GameState::playing) {
        // A blow that destroys the base in one frame passes below half too.
        if (state == GameState::gameOver)
            voyageLog.BaseBelowHalf(WavesCleared() + 1);
        // Leaving play for anything but gameOver is logged as a launch.
        EndLanding(scene, state == GameState::gameOver ? "defeat" : "launch");
    }
    lastState = state;
    // A new stage of the voyage: every node is worth another try.
    givenUp.clear();
    // Forgetting the key also renews its time limit. Otherwise the same node, chosen again after a
    // long landing, would still carry its old start time and be given up at once.
    reaching.clear();
}

// Keeps the levels above 0 as the baseline of the landing; EndLanding reads a missing key as 0.
// The kill tally is copied too, so that only the difference is credited to this landing.
void AutoPlayer::BeginLanding(Scene& scene)
{
    std::map<std::string, int32_t> permanent;
    for (const auto& [key, level] : Levels(scene))
        if (level > 0)
            permanent[key] = level;
    voyageLog.BeginLanding(permanent);
    killsAtStart = WeaponKillTally::Kills();
}

void AutoPlayer::EndLanding(Scene& scene, const std::string& cause)
{
    VoyageLog::Landing outcome;
    for (const auto& [type, total] : WeaponDamageSettlementManager::LandingDamageByWeapon())
        outcome.damage[WeaponDamageSlider::TypeName(type)] = total;
    // A weapon at 90 kills when the landing began and 120 now is logged with 30; weapons without
    // new kills are left out.
    for (int type = 0; type < WeaponKillTally::typeCount; ++type)
        if (const int64_t kills = WeaponKillTally::Kills()[type] - killsAtStart[type]; kills > 0)
            outcome.kills[WeaponDamageSlider::TypeName(static_cast<WeaponDamageSliderType>(type))] = kills;
    // The guard keeps back() off an empty list when no landing was opened. What was bought is the
    // level now less the baseline: 2 at the start and 5 now gives 3.
    if (voyageLog.landingOpen()) {
        const std::map<std::string, int32_t>& permanent = voyageLog.landings.back().permanentLevels;
        for (const auto& [key, level] : Levels(scene)) {
            const auto before = permanent.find(key);
            if (const int32_t bought = level - (before == permanent.end() ? 0 : before->second); bought > 0)
                outcome.temporaryLevels[key] = bought;
        }
    }
    const CoinsManager* ledger = CoinsManager::instance;
    outcome.waves = WavesCleared();
    outcome.gold = GoldEarned();
    outcome.diamonds = ledger ? ledger->diamondCount : 0;
    outcome.cause = cause;
    voyageLog.EndLanding(outcome);
}

void AutoPlayer::ConfirmPurchase()
{
    if (pendingKey.empty())
        return;
    // An unchanged standing means that the press bought nothing, so the node is passed over until
    // the game state next changes.
    if (Standing(pendingKey) != pendingLevel)
        voyageLog.Purchase(pendingKey, pendingWithDiamonds);
    else
        givenUp.insert(pendingKey);
    pendingKey.clear();
}

void AutoPlayer::ConfirmRelic()
{
    if (pendingRelic.empty())
        return;
    // A press that brought no relic is simply forgotten: while the choice stays open, ChooseRelic
    // presses again.
    if (RelicManager::Held().CountOf(pendingRelic) > pendingRelicCount)
        voyageLog.Relic(pendingRelic);
    pendingRelic.clear();
}

void AutoPlayer::Act(Scene& scene)
{
    // The order matters: dialogue comes before panels, and either one ends the decision. The
    // manager is tested last, just before the switch needs it.
    if (ReadDialogue() || HandlePanels(scene) || !GameManager::instance)
        return;
    switch (GameManager::instance->thisGameState) {
    case GameState::inSpace:
        InSpace(scene);
        break;
    case GameState::playing:
        Landed(scene);
        break;
    default:
        break;
    }
}

bool AutoPlayer::ReadDialogue()
{
    const DialoguePanel* dialogues = DialoguePanel::instance;
    if (!dialogues || dialogues->thisDialogueState != DialogueState::talking) {
        // No line has index -1, so the next dialogue starts a fresh wait even if it opens on the
        // same index.
        lineShown = -1;
        return false;
    }
    // The theme is compared as well, because two dialogues can stand at the same index.
    if (dialogues->dialogueIndex != lineShown || dialogues->currentDialogusTheme != themeShown) {
        lineShown = dialogues->dialogueIndex;
        themeShown = dialogues->currentDialogusTheme;
        Restart();
    }
    if (Waited(readSeconds)) {
        pointer.Tap(ScreenMiddle());
        // If the tap leaves the same line standing, another full readSeconds passes before the
        // next one.
        Restart();
    }
    return true;
}

bool AutoPlayer::SpacePanels(Scene& scene)
{
    if (const GameModeChoosePanel* choice = scene.FindObjectOfType<GameModeChoosePanel>()) {
        if (const Image* normal = choice->normalModeButton.get(); normal && Read(Panel::modeChoice))
            pointer.ClickInterface(scene, normal->gameObject());
        // True even when nothing was pressed, which keeps InSpace from shopping or departing while
        // the panel is open.
        return true;
    }
    if (const EmptyDataPanel* erase = scene.FindObjectOfType<EmptyDataPanel>()) {
        if (const Button* confirm = erase->emptyDataButton.get())
            pointer.ClickInterface(scene, confirm->gameObject());
        return true;
    }
    if (const GameEndPanel* end = scene.FindObjectOfType<GameEndPanel>()) {
        if (end->thisGameEndState == GameEndStateEnum::Buttons) {
            if (const Button* again = end->newRoundButton.get())
                pointer.ClickInterface(scene, again->gameObject());
        } else if (end->thisGameEndState == GameEndStateEnum::Settlement && Waited(readSeconds)) {
            // Taps through the settlement at intervals of readSeconds until the panel reaches its
            // Buttons state.
            pointer.Tap(ScreenMiddle());
            Restart();
        }
        return true;
    }
    return false;
}

bool AutoPlayer::HandlePanels(Scene& scene)
{
    // The one-off panels (mode choice, game end, erase confirmation) open only in space with
    // the ship docked; the scene is searched for them only then.
    const bool docked = GameManager::instance && GameManager::instance->thisGameState == GameState::inSpace &&
                        ChildShip::instance && ChildShip::instance->thisShipState == ShipState::withMotherShip;
    // Testing docked first spares the three scene searches in SpacePanels at other times.
    if (docked && SpacePanels(scene))
        return true;
    if (ChooseRelic(scene))
        return true;
    if (const GameOverPanel* over = GameOverPanel::instance; over && Shown(over->transform())) {
        if (const GameObject* research = FindNamed(over->transform(), "ResearchButton"); research && Read(Panel::gameOver))
            pointer.ClickInterface(scene, *research);
        return true;
    }
    if (const SettleMentPanel* settlement = SettleMentPanel::instance; settlement && Shown(settlement->transform())) {
        // A change in the number of rows starts the wait over. If the last row arrives 0.8 seconds
        // after the first, the panel is closed one second after that last row.
        if (settlement->containers.size() != settlementRows) {
            settlementRows = settlement->containers.size();
            settlementSince = clock;
        }
        if (clock - settlementSince >= settleSeconds)
            if (const GameObject* close = FindNamed(settlement->transform(), "CloseButton"))
                pointer.ClickInterface(scene, *close);
        return true;
    }
    // With no panel open the memory is cleared, so the next settlement is timed from its own
    // opening and the next panel is read from the start.
    settlementRows = 0;
    settlementSince = clock;
    panelRead = Panel::none;
    return false;
}

bool AutoPlayer::ChooseRelic(Scene& scene)
{
    const RelicBootyPanel* relics = scene.FindObjectOfType<RelicBootyPanel>();
    // Once a card is chosen the panel no longer holds up play, even if it is still in the scene.
    if (!relics || relics->chosen())
        return false;
    std::vector<std::string> dealt;
    // An empty handle still adds a name, an empty one, so that an index into dealt is also the
    // index of the card.
    for (const Handle<RelicBootyContainer>& card : relics->relicBootyContainerList)
        dealt.push_back(card ? card->relicName : std::string());
    // A negative index means no card to take, and the close button is pressed instead; nothing is
    // then left pending.
    const int best = RelicChoice::Best(dealt);
    const GameObject* pick = best >= 0 ? &relics->relicBootyContainerList[best]->gameObject() : relics->closeButton.get();
    // The cards are pressed once they stand at full size, as a person would.
    if (relics->dealt() && pick && Shown(pick->transform()) && pointer.ClickInterface(scene, *pick) && best >= 0) {
        pendingRelic = dealt[best];
        pendingRelicCount = RelicManager::Held().CountOf(pendingRelic);
    }
    return true;
}

bool AutoPlayer::Read(Panel panel)
{
    // A panel just come into view restarts the shared timer, so time spent on something else does
    // not count as reading it.
    if (panel != panelRead) {
        panelRead = panel;
        Restart();
    }
    return Waited(readSeconds);
}

void AutoPlayer::InSpace(Scene& scene)
{
    const ChildShip* ship = ChildShip::instance;
    const SpaceRoot* space = SpaceRoot::instance;
    if (!ship || !space)
        return;
    // The flight is timed from the first decision that sees the new ship state.
    if (ship->thisShipState != shipSeen) {
        shipSeen = ship->thisShipState;
        Restart();
    }
    const bool flying = shipSeen == ShipState::toPlant || shipSeen == ShipState::backToMotherShip;
    // No Restart follows the click, so it is repeated at later decisions until the ship's state
    // changes.
    if (flying && Waited(watchFlightSeconds)) {
        pointer.ClickWorld(scene, ship->gameObject());
        return;
    }
    const ShipGoButton* go = space->shipGoButton.get();
    if (shipSeen != ShipState::withMotherShip || !go || !go->showing || go->held)
        return;
    // Shop stays true until nothing affordable is left and the tree is closed again, so the ship
    // departs with the tree shut.
    if (!Shop(scene, true))
        pointer.ClickWorld(scene, go->gameObject());
}

void AutoPlayer::Landed(Scene& scene)
{
    // One Tab per decision until x4 is reached. A paused game is left alone.
    if (const GameSpeedManager* speed = GameSpeedManager::instance;
        speed && speed->SpeedChangerShown() && speed->thisGameSpeedState != GameSpeedState::FourTimes &&
        speed->thisGameSpeedState != GameSpeedState::Pause) {
        pointer.PressKey(KeyCode::Tab);
        return;
    }
    // Tried before launching, so a base low enough for the call gets it first.
    if (CallReinforcement(scene))
        return;
    const Base* base = Base::instance;
    const bool danger = base && base->lifeCurrent < dangerShare * base->lifeMax;
    // A limit of 0 switches off both reasons to leave, danger included. With a limit of 5, a base
    // at 49 of 100 life or a fifth cleared wave sends the ship home.
    const bool home = wavesPerLanding > 0 && (danger || WavesCleared() >= wavesPerLanding);
    // The launch waits for a hidden tree. If the tree is open, Shop below goes on until it has
    // closed it.
    if (LunchButton* launch = LunchButton::instance; launch && home &&
                                                     UpdateManager::instance &&
                                                     UpdateManager::instance->thisUpdateManagerEnum == UpdateManagerEnum::Hide)
        if (pointer.ClickInterface(scene, launch->gameObject()))
            return;
    Shop(scene, false);
}

bool AutoPlayer::CallReinforcement(Scene& scene)
{
    const Base* base = Base::instance;
    const StandInPanel* call = StandInPanel::instance;
    // Waiting for the full gauge spaces the two calls out: the second one is not spent while
    // the squadron of the first is still fighting.
    if (!base || !call || !call->Shown() || call->timer < 1 || base->lifeCurrent >= callShare * base->lifeMax ||
        MonsterManager::InMiningTime() || !MonsterManager::AnyMonsterInView())
        return false;
    const GameObject* button = FindNamed(call->transform(), "CallButton");
    return button && pointer.ClickInterface(scene, *button);
}

bool AutoPlayer::Shop(Scene& scene, bool permanent)
{
    UpdateManager* tree = UpdateManager::instance;
    const CoinsManager* ledger = CoinsManager::instance;
    // The tree must sell the kind of upgrade asked for, so gold and diamonds are not mixed up
    // while the game moves between space and landing.
    if (policy == ShoppingPolicy::none || !tree || !ledger || (tree->thisUpdateType == UpdateType::permanent) != permanent)
        return false;
    // The roots the tree offers in this mode (it lists them itself only once it is open).
    std::vector<const ContainerBase*> offered;
    for (const Handle<ContainerBase>& root : tree->rootContainerBaseList)
        if (const ContainerBase* r = root.get(); r && r->weaponAviliable() && (permanent || !r->showOnlyInSpace))
            offered.push_back(r);
    std::vector<ContainerBase*> nodes;
    for (ContainerBase* node : scene.FindObjectsOfType<ContainerBase>())
        if (!givenUp.count(PurchaseKey(*node)))
            nodes.push_back(node);
    const int32_t purse = permanent ? ledger->motherShipDiamondCount : ledger->coinCount;
    ContainerBase* best = UpgradeChoice::Best(nodes, offered, purse, permanent, policy);
    const bool open = tree->thisUpdateManagerEnum == UpdateManagerEnum::Show;
    // Closing counts as being busy; the next decision that finds the tree hidden returns false.
    if (!best) {
        if (open)
            CloseTree(scene);
        return open;
    }
    if (!open) {
        // Opening takes this whole decision, and the Restart gives the branches rootSeconds before
        // a root is clicked.
        OpenTree(scene);
        Restart();
        return true;
    }
    const std::string key = PurchaseKey(*best);
    // When the choice moves to another node, that node gets its own reachSeconds.
    if (key != reaching) {
        reaching = key;
        reachingSince = clock;
    }
    if (clock - reachingSince > reachSeconds) {
        givenUp.insert(key);
        return true;
    }
    // The standing is noted with the press, and ConfirmPurchase compares it on a later frame.
    if (pointer.ClickWorld(scene, best->gameObject())) {
        pendingKey = key;
        pendingWithDiamonds = permanent;
        pendingLevel = Standing(key);
        return true;
    }
    // Not in view: select its root so that its branch opens, and give the reveal a moment.
    const ContainerBase* root = best->RootContainer();
    // A root that is already selected is not clicked again, and the wait keeps clicks on an
    // unselected one at least 0.7 seconds apart.
    if (root && tree->currentRootContainerBase.get() != root && Waited(rootSeconds)) {
        pointer.ClickWorld(scene, root->gameObject());
        Restart();
    }
    return true;
}

// Tries the interface button, then the ship's button, then the Space key; the first click that
// succeeds ends the attempt, so the tree is not toggled twice.
void AutoPlayer::OpenTree(Scene& scene)
{
    const UpgradePanel* panel = UpgradePanel::instance;
    if (const Button* button = panel ? panel->upgradeButton.get() : nullptr)
        if (pointer.ClickInterface(scene, button->gameObject()))
            return;
    if (const SpaceRoot* space = SpaceRoot::instance)
        if (const ShipUpgradeButton* shipButton = space->shipUpgradeButton.get())
            if (pointer.ClickWorld(scene, shipButton->gameObject()))
                return;
    pointer.PressKey(KeyCode::Space);
}

// The same fallback order as for opening, starting with the tree's own hide button. Shop calls
// this only while the tree is showing.
void AutoPlayer::CloseTree(Scene& scene)
{
    if (const UpdateRootShowHideButton* close = scene.FindObjectOfType<UpdateRootShowHideButton>())
        if (pointer.ClickWorld(scene, close->gameObject()))
            return;
    const UpgradePanel* panel = UpgradePanel::instance;
    if (const Button* button = panel ? panel->upgradeButton.get() : nullptr)
        if (pointer.ClickInterface(scene, button->gameObject()))
            return;
    pointer.PressKey(KeyCode::Space);
}
