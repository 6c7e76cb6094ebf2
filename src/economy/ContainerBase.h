#pragma once

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/timing/Tween.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

class PriceLabel;
class UpgradeProcess;

// One node of the upgrade tree. A root is a group the player selects (a weapon, the base,
// mining, ...); an upgrade node stands for one catalogue key, formed from its group word and its
// detail word ("gun" + "speed" is "gunSpeed"), and the player buys it. From the key, its parent
// node and the ledger it works out whether it is locked, affordable or sold out, and draws its
// box, caption, price tag and level dots accordingly. All its animations run on unscaled time.
class ContainerBase : public ComponentOf<ContainerBase> {
public:
    std::string upgradeTypeString;
    std::string updateDetail;
    Handle<TextMesh> labelText;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<ContainerBase> rootContainerBase;
    std::vector<Handle<ContainerBase>> childrenContainerBaseList;
    bool isRoot = false;
    bool showing = false;
    bool unlocked = false;
    bool moneyEnough = false;
    bool diamondEnough = false;
    bool soldOut = false;
    bool aviliable = false;
    bool showOnlyInSpace = false;
    int32_t levelMax = 15;
    Handle<LineRenderer> lineToRoot;
    Handle<PriceLabel> priceLabel;
    Handle<UpgradeProcess> upgradeProcess;
    int32_t horizontalRowIndex = 0;
    int32_t verticalRowIndex = 0;
    int32_t posY = 0;

    // Caption colours: on an unlocked box, and on the darker locked box.
    Color captionColor = Color::White();
    Color lockedCaptionColor = Color::White();
    // The widest a caption line may run, in node units; a longer text is drawn smaller (0: any).
    float captionWidth = 0;

    // The catalogue key: group word + detail word with its first letter in upper case.
    std::string updateValueName() const;
    // "weapon" + the detail word with its first letter in upper case: a weapon's unlock key.
    std::string weaponRootUpdateValueName() const;
    int32_t levelCurrent() const;
    float currentValue() const;
    float nextValue() const;
    int32_t currentPrice() const;
    int32_t currentDiamondPrice() const;
    // True for an upgrade node; for a root, whether its weapon is unlocked (true for non-weapons).
    bool weaponAviliable() const;
    // The caption of an upgrade node: its text, a line break and "value ---> next value", or
    // the value and the sold-out mark once nothing more can be bought. A node bought once
    // (levelMax 1) reads "Buy" until it is owned, then "Owned".
    std::string stringWithGold() const;
    // Whether the key names a catalogue entry; a node whose key names none stays locked.
    bool keyKnown() const { return knownKey; }
    // The root at the top of this node's chain of parents (itself for a root).
    const ContainerBase* RootContainer() const;

    // Leaves a parent node (keeping its world placement), takes its sibling height, finds its
    // box, joins its parent's children and, for an upgrade node, creates its price tag.
    void Awake() override;
    // An upgrade node creates its level dots and checks that its key names a catalogue entry.
    void Start() override;
    // The press tilts the node.
    void OnMouseDown() override;
    // The release shakes it and hands it to the controller when there is something to buy.
    void OnMouseUp() override;

    void ShowContainer();
    void ShowContainer(int32_t row);
    void ShowContainer(int32_t column, int32_t row);
    void HideContainer();
    void GetState();
    void UpdateScale();
    void UpdatePos();
    void LoadText();
    void LoadUpdateProcess();
    // Moves the node (a root) to a position in the tree over 0.1 s.
    void ThisTootContainerGetPos(Vector3 position);
    // The purchase, once the controller has taken the price.
    void Bought();
    void UpdateProcessPermanentUpgradePoints();
    void LoadData();

private:
    void ScaleTo(float scale);
    void MoveTo(Vector3 localPosition);
    void SetBox(Color color, const char* picture);

    bool knownKey = true;
    float captionSize = 0;
    float scaleTarget = -1;
    Vector3 moveTarget{1e9f, 1e9f, 1e9f};
    TweenRef scaleTween;
    TweenRef moveTween;
};
