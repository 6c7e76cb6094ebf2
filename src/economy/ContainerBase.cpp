/*
 * Turns one node's catalogue key into what the player sees and what a click does. Awake ties the
 * node to its parent and Start checks the key; between them they add the price tag and level dots.
 * ShowContainer calls UpdateScale first because that runs GetState, whose flags the caption and
 * dots then read. A click goes to UpdateManager, and Bought raises the level and hands the new
 * values to the rest of the game. Whether a purchase is permanent (diamonds, saved) or temporary
 * (gold) is asked of UpdateManager each time and not stored here.
 */
#include "economy/ContainerBase.h"

#include "battle/Base.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "economy/CoinsManager.h"
#include "economy/ColorManager.h"
#include "economy/ColorManagerObject.h"
#include "economy/PriceLabel.h"
#include "economy/UpdateManager.h"
#include "economy/UpgradeProcess.h"
#include "mining/RobotManager.h"
#include "options/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "engine/text/Utf8.h"
#include "space/MainCam.h"
#include "weapons/GunRangeManager.h"
#include "weapons/LightningFenceController.h"
#include "weapons/WeaponsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float scaleSeconds = 0.15f;
constexpr float moveSeconds = 0.1f;
constexpr float pressTilt = 7;

std::string Capitalised(const std::string& word)
{
    // Only a first letter from a to z changes, whatever the locale: "speed" gives "Speed", while
    // an empty word or one already in upper case comes back as it was.
    std::string out = word;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// The shortest general decimal form, up to 7 significant digits.
std::string Number(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// The width of the widest line in units of the character size: Chinese characters are about
// 0.85 of the line height wide, Latin letters and digits (bold) about 0.42.
float WidestLine(const std::string& text)
{
    float widest = 0, line = 0;
    for (size_t at = 0; at < text.size();) {
        const std::string_view character = Utf8::NextCharacter(text, at);
        if (character == "\n") {
            line = 0;
            continue;
        }
        // Three or more UTF-8 bytes count as a wide character: two Chinese characters give 1.70,
        // the four characters of "1.25" give 1.68.
        line += character.size() >= 3 ? 0.85f : 0.42f;
        widest = std::max(widest, line);
    }
    return widest;
}

const UpdateManager* Controller()
{
    return UpdateManager::instance;
}

bool Permanent()
{
    return !UpdateManager::isTemporaryUpgrade();
}

} // namespace

std::string ContainerBase::updateValueName() const
{
    return upgradeTypeString + Capitalised(updateDetail);
}

std::string ContainerBase::weaponRootUpdateValueName() const
{
    return "weapon" + Capitalised(updateDetail);
}

int32_t ContainerBase::levelCurrent() const
{
    return DataManager::getLevelByString(updateValueName());
}

float ContainerBase::currentValue() const
{
    return DataManager::getCurrentValueByString(updateValueName());
}

float ContainerBase::nextValue() const
{
    return DataManager::getNextValueByString(updateValueName());
}

int32_t ContainerBase::currentPrice() const
{
    return DataManager::getPriceByString(updateValueName());
}

int32_t ContainerBase::currentDiamondPrice() const
{
    // The catalogue holds one price per key; GetState compares that same number with gold and with
    // mother-ship diamonds.
    return currentPrice();
}

bool ContainerBase::weaponAviliable() const
{
    return !isRoot || DataManager::getWeaponUnlockedStateByString(weaponRootUpdateValueName());
}

// Reads soldOut as the last GetState left it, so after a level change GetState must run before
// this.
std::string ContainerBase::stringWithGold() const
{
    // A purchase made once has no values to step through ("Set Sail 0 ---> 0").
    if (levelMax == 1)
        return LanguageManager::GetTextOrEmpty(updateDetail) + "\n" +
               LanguageManager::GetTextOrEmpty(soldOut ? "oneShot_owned" : "oneShot_buy");
    std::string caption = LanguageManager::GetTextOrEmpty(updateDetail) + "\n" + Number(currentValue());
    if (soldOut)
        return caption + LanguageManager::GetTextOrEmpty("max");
    return caption + " ---> " + Number(nextValue());
}

const ContainerBase* ContainerBase::RootContainer() const
{
    // Climbs parent by parent. Null means that the chain ended at a node that is not a root, or
    // that 64 steps did not reach one.
    const ContainerBase* node = this;
    // The authored tree is at most a handful of generations deep; the bound guards a cycle.
    for (int depth = 0; depth < 64 && !node->isRoot; ++depth) {
        const ContainerBase* parent = node->rootContainerBase.get();
        if (!parent)
            return nullptr;
        node = parent;
    }
    return node->isRoot ? node : nullptr;
}

void ContainerBase::Awake()
{
    Transform* parent = transform().parent();
    // As a child it would inherit the other node's scale and tilt, and would vanish whenever that
    // node shrinks to 0, so the two become siblings.
    if (parent && parent->gameObject().GetComponent<ContainerBase>())
        transform().SetParent(parent->parent(), true);
    // Taken after the move above, since localPosition is relative to the new parent. Floor rounds
    // downwards: 1.27 gives 12 and -1.27 gives -13.
    posY = static_cast<int32_t>(std::floor(10 * transform().localPosition.y));
    spriteRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    if (ContainerBase* parentNode = rootContainerBase.get()) {
        bool listed = false;
        // The list may already hold this node before Awake runs; the search keeps it from being
        // entered twice.
        for (const Handle<ContainerBase>& child : parentNode->childrenContainerBaseList)
            listed = listed || child == this;
        if (!listed)
            parentNode->childrenContainerBaseList.emplace_back(this);
    }
    if (TextMesh* caption = labelText.get()) {
        // One above the box's 100, so that the caption is drawn over it.
        caption->sortingOrder = 101;
        // The size before any shrinking. LoadText works from this value each time, so a long
        // caption does not leave later ones small.
        captionSize = caption->characterSize;
    }
    if (SpriteRenderer* box = spriteRenderer.get())
        box->sortingOrder = 100;
    if (isRoot)
        return;
    if (const GameObject* prefab = Resources::LoadTemplate("Prefab/PriceLabel")) {
        GameObject& label = scene().Instantiate(*prefab, &transform());
        label.transform().localPosition = {1, -0.5f, 0};
        priceLabel = label.GetComponent<PriceLabel>();
    }
}

void ContainerBase::Start()
{
    if (isRoot)
        return;
    // Every catalogue entry has a positive price; a key without one names no entry.
    knownKey = currentPrice() > 0;
    if (!knownKey)
        LogError("upgrade tree: node \"" + gameObject().name + "\" names no catalogue entry \"" + updateValueName() +
                 "\"; it stays locked");
    if (const GameObject* prefab = Resources::LoadTemplate("Prefab/UpgradeProcess")) {
        GameObject& dots = scene().Instantiate(*prefab, &transform());
        dots.transform().localPosition = {0.3f, 0.45f, 0};
        UpgradeProcess* process = dots.GetComponent<UpgradeProcess>();
        upgradeProcess = process;
        process->SetUpgradePoints(levelMax, 1);
        process->SetPermanentUpgradePoints(levelCurrent());
        // A single purchase has no progress to count. LoadUpdateProcess shows the dots only above
        // one level, so they stay hidden.
        if (levelMax == 1)
            process->Hide();
    }
}

void ContainerBase::OnMouseDown()
{
    transform().SetLocalEulerAngles({0, 0, pressTilt});
}

void ContainerBase::OnMouseUp()
{
    // The tilt is removed first so that the shake starts from the upright pose.
    transform().SetLocalEulerAngles(Vector3::zero());
    Tweens::ShakeRotation(transform(), 0.1f, {0, 0, 30}, 20, 20).SetUpdate(true);
    // Brings unlocked up to date for the test below. Affordability is not part of that test, so
    // ChooseUpdateContainer can receive a node the player cannot pay for.
    GetState();
    // A press whose tree was closed before the release (Space, the right button) buys nothing.
    UpdateManager* tree = UpdateManager::instance;
    if (tree && tree->thisUpdateManagerEnum == UpdateManagerEnum::Show && levelCurrent() < levelMax && unlocked)
        tree->ChooseUpdateContainer(*this);
}

void ContainerBase::ShowContainer()
{
    // Set before the calls below: UpdateScale chooses its branch by this flag, and
    // LoadUpdateProcess returns at once without it.
    showing = true;
    if (weaponAviliable()) {
        if (SpriteRenderer* box = spriteRenderer.get())
            box->color = ColorManager::DarkColor;
    }
    aviliable = weaponAviliable();
    UpdateScale();
    LoadText();
    UpdatePos();
    LoadUpdateProcess();
}

void ContainerBase::ShowContainer(int32_t row)
{
    // The column stays as it was last set.
    verticalRowIndex = row;
    ShowContainer();
}

void ContainerBase::ShowContainer(int32_t column, int32_t row)
{
    horizontalRowIndex = column;
    verticalRowIndex = row;
    ShowContainer();
}

void ContainerBase::HideContainer()
{
    // An upgrade node now shrinks to nothing, but a root whose weapon is unlocked can stay visible
    // at a reduced size; see the last two branches of UpdateScale.
    showing = false;
    UpdateScale();
    UpdatePos();
}

void ContainerBase::GetState()
{
    // A root keeps these answers. The two money flags also stay true for a locked node or when no
    // ledger is found, so they say something only together with unlocked.
    unlocked = moneyEnough = diamondEnough = true;
    soldOut = false;
    if (isRoot)
        return;
    const ContainerBase* parent = rootContainerBase.get();
    // Only the direct parent counts, and one level of it is enough. A node without a parent, or
    // directly under a root, needs no earlier purchase.
    if (parent && !parent->isRoot)
        unlocked = parent->levelCurrent() > 0;
    unlocked = unlocked && knownKey;
    if (unlocked) {
        // The ledger registers itself in its Awake; the search covers a node that asks before
        // then.
        const CoinsManager* ledger = CoinsManager::instance ? CoinsManager::instance : scene().FindObjectOfType<CoinsManager>();
        if (ledger) {
            moneyEnough = ledger->coinCount >= currentPrice();
            diamondEnough = ledger->motherShipDiamondCount >= currentPrice();
        }
    }
    soldOut = levelCurrent() >= levelMax;
    // For weapons, and for "ignoreMonster" below, the unlock flag replaces the level test
    // altogether, even where the level has reached levelMax.
    if (upgradeTypeString == "weapon")
        soldOut = DataManager::getWeaponUnlockedStateByString(weaponRootUpdateValueName());
    // This flag is looked up under the node's own full key, not under the "weapon" key used above.
    if (updateDetail == "ignoreMonster")
        soldOut = DataManager::getWeaponUnlockedStateByString(updateValueName());
}

void ContainerBase::SetBox(Color color, const char* picture)
{
    SpriteRenderer* box = spriteRenderer.get();
    if (!box)
        return;
    box->color = color;
    // A null picture keeps the present sprite, so roots can be recoloured without losing their own
    // image.
    if (picture)
        box->sprite = Resources::LoadSprite(picture);
}

void ContainerBase::UpdateScale()
{
    GetState();
    const UpdateManager* controller = Controller();
    const float size = controller ? controller->containerSize : 1;
    const Color rootOther = controller ? controller->notChoosedRootContainerColor : Color::White();
    const ColorManagerObject* palette = ColorManagerObject::instance;
    if (showing && !isRoot) {
        ScaleTo(size);
        PriceLabel* tag = priceLabel.get();
        if (unlocked) {
            // The mode decides which currency counts: mother-ship diamonds for permanent upgrades,
            // gold otherwise.
            const bool affordable = Permanent() ? diamondEnough : moneyEnough;
            Color color = palette ? (affordable ? palette->upgradeMoneyEnoughColor : palette->upgradeContainerDefaultColor)
                                  : Color::White();
            if (tag)
                tag->Show();
            // Sold out overrules affordability, so the tag shown just above is hidden again and
            // the colour replaced.
            if (soldOut) {
                color = palette ? palette->upgradeSoldOutColor : Color::White();
                if (tag)
                    tag->Hide();
            }
            SetBox(color, "Sprite/updateContainerUnlocked");
        } else {
            SetBox(palette ? palette->upgradeLockedColor : Color::White(), "Sprite/updateContainerLocked");
            if (tag)
                tag->Hide();
        }
        if (TextMesh* caption = labelText.get())
            caption->color = unlocked ? captionColor : lockedCaptionColor;
    } else if (showing) {
        const bool current = controller && controller->currentRootContainerBase == this;
        // With a containerSize of 2 the current root is drawn at 2 and the other shown roots at
        // 1.6.
        ScaleTo(current ? size : 0.8f * size);
        SetBox(current ? controller->currentChooseRootContainerColor : rootOther, nullptr);
    } else if (!isRoot || !weaponAviliable() || (showOnlyInSpace && !Permanent())) {
        // Hidden by scale, with the object left active. This takes in upgrade nodes not showing,
        // roots of locked weapons, and space-only roots while upgrades are temporary.
        ScaleTo(0);
    } else {
        ScaleTo(0.85f * size);
        SetBox(rootOther, nullptr);
    }
}

void ContainerBase::UpdatePos()
{
    const UpdateManager* controller = Controller();
    // Roots are skipped because their place is given through ThisTootContainerGetPos.
    if (isRoot || !controller)
        return;
    const Vector3 origin = Permanent() ? controller->leftTopSpaceOriginalPos : controller->leftTopOriginalPos;
    // Rows count downwards, hence the minus. With a horizontal distance of 2, column 3 lies 2 x 3
    // - 0.5 = 5.5 to the right of the origin.
    MoveTo(origin + Vector3(controller->containerHorizontalDistance * static_cast<float>(horizontalRowIndex) - 0.5f,
                            -controller->containerVerticalDistance * static_cast<float>(verticalRowIndex), 0));
}

void ContainerBase::LoadText()
{
    gameObject().name = rootContainerBase ? upgradeTypeString + "__" + updateDetail : upgradeTypeString;
    std::string caption;
    // Relies on the flags of an earlier GetState; LoadData and ShowContainer both see to that
    // before coming here.
    if (unlocked) {
        if (isRoot) {
            caption = LanguageManager::GetTextOrEmpty(upgradeTypeString);
        } else {
            caption = stringWithGold();
            if (PriceLabel* tag = priceLabel.get())
                tag->UpdatePriceTextMesh(currentPrice(), Permanent() ? PriceType::Diamond : PriceType::Gold);
        }
    } else {
        caption = LanguageManager::GetTextOrEmpty("locked");
    }
    // Replaces whatever caption was chosen above, so a weapon shows its name even while it is
    // locked.
    if (upgradeTypeString == "weapon") {
        gameObject().name = upgradeTypeString + "_" + updateDetail;
        caption = LanguageManager::GetTextOrEmpty(updateDetail);
        if (soldOut) {
            caption += '\n';
            caption += LanguageManager::GetTextOrEmpty("unlocked");
        }
    }
    if (TextMesh* label = labelText.get()) {
        // Measured before caption is moved into the label. With captionWidth 2, captionSize 0.5
        // and ten Latin letters, widest is 4.2 and the size becomes 2 / 4.2, about 0.48. The
        // minimum means that short text is never enlarged, and the test on widest avoids dividing
        // by 0 for an empty caption.
        const float widest = WidestLine(caption);
        label->characterSize =
            captionWidth > 0 && widest > 0 ? std::min(captionSize, captionWidth / widest) : captionSize;
        label->text = std::move(caption);
    }
}

void ContainerBase::LoadUpdateProcess()
{
    UpgradeProcess* dots = upgradeProcess.get();
    if (!showing || isRoot || !dots)
        return;
    if (levelMax > 1)
        dots->Show();
    if (Permanent())
        dots->SetPermanentUpgradePoints(levelCurrent());
    else
        dots->UpdateUpgradePoints(levelCurrent());
    // Comes last because the code above may just have shown the dots of a locked node.
    if (!unlocked)
        dots->Hide();
}

void ContainerBase::ThisTootContainerGetPos(Vector3 position)
{
    MoveTo(position);
}

void ContainerBase::Bought()
{
    // Raised first, since everything below reads the new level or values derived from it.
    DataManager::UpgradeLevel(updateValueName());
    UpgradeProcess* dots = upgradeProcess.get();
    if (Permanent()) {
        if (dots)
            dots->SetPermanentUpgradePoints(levelCurrent());
        // Only permanent purchases are saved here; the temporary branch changes the running game
        // and leaves the save alone.
        DataManager::SaveData();
        if (Base::instance)
            Base::instance->GetData();
    } else {
        // Temporary upgrades take effect during play, so whichever of these objects exist are told
        // to take up the new values at once.
        if (WeaponsManager* weapons = WeaponsManager::instance) {
            weapons->GetWeapons();
            weapons->UpdateWeaponDatas();
        }
        if (RobotManager* robots = RobotManager::instance) {
            robots->GetRobots();
            robots->UpdateRobotData();
        }
        if (Base::instance)
            Base::instance->GetData();
        if (GunRangeManager::instance)
            GunRangeManager::instance->UpdateRange();
        if (LightningFenceController::instance)
            LightningFenceController::instance->UpdateLightningLine();
        // A bigger range needs a wider view.
        if (MainCam::instance)
            MainCam::instance->ShowBattleField();
        if (dots)
            dots->UpdateUpgradePoints(levelCurrent());
    }
    if (UpdateManager::instance)
        UpdateManager::instance->UpdateWeaponRootContainerBase();
    // DiamondsReset resets the catalogue, so it must follow the level change and save above;
    // otherwise this purchase would be written into the freshly reset catalogue. The test looks at
    // the detail word alone, whatever the group.
    if (updateDetail == "diamondsReset") {
        if (CoinsManager::instance)
            CoinsManager::instance->DiamondsReset();
    } else if (updateDetail == "setSail") {
        if (GameManager::instance)
            GameManager::instance->MotherShipSetSail();
    }
}

void ContainerBase::UpdateProcessPermanentUpgradePoints()
{
    if (UpgradeProcess* dots = upgradeProcess.get())
        dots->SetPermanentUpgradePoints(levelCurrent());
}

void ContainerBase::LoadData()
{
    // Refreshes the flags, then the caption and price tag that depend on them. Box colour and size
    // change only through UpdateScale.
    GetState();
    LoadText();
}

void ContainerBase::ScaleTo(float scale)
{
    // A repeated request for the same size lets a running tween finish instead of starting its
    // 0.15 s again. If no tween runs and the scale differs from the target, a new one starts. The
    // initial target of -1 matches no size asked for here, so the first call goes through.
    if (scale == scaleTarget && (scaleTween.IsActive() || transform().localScale == Vector3::one() * scale))
        return;
    scaleTarget = scale;
    // Stopped before the new one starts, so that two tweens never write the scale together.
    scaleTween.Kill();
    scaleTween = Tweens::Scale(transform(), scale, scaleSeconds).SetUpdate(true);
}

void ContainerBase::MoveTo(Vector3 localPosition)
{
    // The same rule as in ScaleTo: a node already at the target or on its way there is left alone,
    // while one displaced since its last move is brought back.
    if (localPosition == moveTarget && (moveTween.IsActive() || transform().localPosition == localPosition))
        return;
    moveTarget = localPosition;
    moveTween.Kill();
    moveTween = Tweens::LocalMove(transform(), localPosition, moveSeconds).SetUpdate(true);
}
