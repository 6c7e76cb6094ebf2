#include "economy/CoinsManager.h"

#include "core/DataManager.h"
#include "economy/DataManagerShower.h"
#include "economy/UpdateManager.h"
#include "engine/math/Saturating.h"
#include "space/ChildShip.h"
#include "space/SpaceRoot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Lets the open upgrade tree follow the money.
void RefreshTree()
{
    if (UpdateManager::instance)
        UpdateManager::instance->UpdateCurrentShowContainers();
}

// Re-lays out the shown nodes after the catalogue was reset.
void RelayTree()
{
    if (UpdateManager::instance)
        UpdateManager::instance->ShowAllShowingContainerBase();
}

void ResetCatalogue()
{
    if (DataManagerShower::instance)
        DataManagerShower::instance->ResetData();
    else
        DataManager::ResetData();
}

} // namespace

void CoinsManager::UpdateText()
{
    if (Text* gold = goldCountText.get())
        gold->text = std::to_string(coinCount);
    if (Text* diamonds = diamondCountText.get())
        diamonds->text = std::to_string(diamondCount) + "(" + std::to_string(motherShipDiamondCount) + ")";
}

void CoinsManager::AddMoney(int32_t value)
{
    coinCount = SaturatingAdd(coinCount, value);
    UpdateText();
    RefreshTree();
}

void CoinsManager::SpentMoney(int32_t value)
{
    coinCount = SaturatingAdd(coinCount, -int64_t{value});
    UpdateText();
}

void CoinsManager::AddDiamond(int32_t value)
{
    diamondCount = SaturatingAdd(diamondCount, value);
    UpdateText();
}

void CoinsManager::SpentDiamond(int32_t value)
{
    diamondCount = SaturatingAdd(diamondCount, -int64_t{value});
    UpdateText();
}

void CoinsManager::SpentDiamondPermanent(int32_t value)
{
    motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, -int64_t{value});
    UpdateText();
    RefreshTree();
    SaveDiamondData();
}

void CoinsManager::AddTestDiamondPermanent(int32_t value)
{
    motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, value);
    UpdateText();
    RefreshTree();
    SaveDiamondData();
}

void CoinsManager::SaveDiamondData()
{
    DataManager::motherShipDiamondCount = motherShipDiamondCount;
    DataManager::diamondsInventoryCount = diamondsInventoryCount;
    DataManager::SaveData();
}

void CoinsManager::LoseAllCoins()
{
    coinCount = 0;
    UpdateText();
}

void CoinsManager::LoseHalfDiamonds()
{
    float keep = DataManager::getCurrentValueByString("baseDiamondKeepPercent");
    // Reckoned in float as ever (0.7 x 10 keeps 7); a share above 1 stops at the largest count.
    const float kept = std::floor(keep * static_cast<float>(diamondCount));
    diamondCount = kept >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(std::max(kept, 0.0f));
    UpdateText();
}

void CoinsManager::ResetButtonClick()
{
    motherShipDiamondCount = 0;
    diamondsInventoryCount = 0;
    UpdateText();
    ResetCatalogue();
    RelayTree();
}

void CoinsManager::DiamondsReset()
{
    motherShipDiamondCount = diamondsInventoryCount;
    UpdateText();
    ResetCatalogue();
    RelayTree();
    // The catalogue reset wrote 0 diamonds; the refund is saved now so that quitting before the
    // next purchase cannot lose it.
    SaveDiamondData();
}

void CoinsManager::MoveDiamondsToMotherShip()
{
    if (transferSequence != 0)
        StopSequence(transferSequence);
    transferSequence = StartSequence(TransferDiamonds());
    // Levels bought with gold end with the landing: the permanent switch reloads the saved levels
    // before the save below, so the transfer can never make them permanent.
    if (UpdateManager::instance)
        UpdateManager::instance->ShowAllUpdateContainerBasesWithDiamondPrice();
    SaveTransferredDiamonds();
}

void CoinsManager::SaveTransferredDiamonds()
{
    DataManager::LoadData();
    SaveDiamondData();
}

void CoinsManager::MoveAdditionalDiamondsToMotherShip(int32_t additionalDiamondCount)
{
    diamondCount = SaturatingAdd(diamondCount, additionalDiamondCount);
    MoveDiamondsToMotherShip();
}

void CoinsManager::CompleteTransfer()
{
    const bool running = TransferRunning();
    if (running)
        StopSequence(transferSequence);
    TransferStep(diamondCount);
    // A stopped transfer ends as a finished one does; on the flight home the arrival still comes.
    if (running)
        EndTransfer();
    else
        SaveTransferredDiamonds();
}

void CoinsManager::TransferStep(int32_t amount)
{
    diamondCount = SaturatingAdd(diamondCount, -int64_t{amount});
    motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, amount);
    diamondsInventoryCount = SaturatingAdd(diamondsInventoryCount, amount);
    UpdateText();
    RefreshTree();
}

Sequence CoinsManager::TransferDiamonds()
{
    const int32_t total = diamondCount;
    const int32_t hundreds = total / 100;
    const int32_t tens = (total - 100 * hundreds) / 10;
    const int32_t units = total - 100 * hundreds - 10 * tens;
    for (auto [steps, size] : {std::pair{hundreds, 100}, std::pair{tens, 10}, std::pair{units, 1}}) {
        for (int32_t i = 0; i < steps; ++i) {
            TransferStep(size);
            if (ChildShip::instance)
                ChildShip::instance->MoveDiamondToMotherShip(size);
            co_await WaitForSeconds{0.1f};
        }
    }
    EndTransfer();
}

void CoinsManager::EndTransfer()
{
    transferSequence = 0;
    // Everything moved after the first step is saved now, so quitting after an arrival loses
    // nothing.
    SaveTransferredDiamonds();
    if (SpaceRoot::instance)
        SpaceRoot::instance->ShipReady();
}

void CoinsManager::Awake()
{
    instance = this;
}

void CoinsManager::Start()
{
    motherShipDiamondCount = DataManager::motherShipDiamondCount;
    diamondsInventoryCount = DataManager::diamondsInventoryCount;
    UpdateText();
}

void CoinsManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}
