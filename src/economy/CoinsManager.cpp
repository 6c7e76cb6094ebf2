#include "economy/CoinsManager.h"

#include "core/DataManager.h"
#include "space/ChildShip.h"
#include "space/SpaceRoot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

void CoinsManager::UpdateText()
{
    if (Text* gold = goldCountText.get())
        gold->text = std::to_string(coinCount);
    if (Text* diamonds = diamondCountText.get())
        diamonds->text = std::to_string(diamondCount) + "(" + std::to_string(motherShipDiamondCount) + ")";
}

void CoinsManager::AddMoney(int32_t value)
{
    coinCount += value;
    UpdateText();
}

void CoinsManager::SpentMoney(int32_t value)
{
    coinCount -= value;
    UpdateText();
}

void CoinsManager::AddDiamond(int32_t value)
{
    diamondCount += value;
    UpdateText();
}

void CoinsManager::SpentDiamond(int32_t value)
{
    diamondCount -= value;
    UpdateText();
}

void CoinsManager::SpentDiamondPermanent(int32_t value)
{
    motherShipDiamondCount -= value;
    UpdateText();
    SaveDiamondData();
}

void CoinsManager::AddTestDiamondPermanent(int32_t value)
{
    // The store stops at the largest count it can hold instead of wrapping round.
    const int64_t sum = static_cast<int64_t>(motherShipDiamondCount) + value;
    motherShipDiamondCount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    UpdateText();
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
    diamondCount = static_cast<int32_t>(std::floor(keep * static_cast<float>(diamondCount)));
    UpdateText();
}

void CoinsManager::ResetButtonClick()
{
    motherShipDiamondCount = 0;
    diamondsInventoryCount = 0;
    UpdateText();
    DataManager::ResetData();
}

void CoinsManager::DiamondsReset()
{
    motherShipDiamondCount = diamondsInventoryCount;
    UpdateText();
    DataManager::ResetData();
    // The catalogue reset wrote 0 diamonds; the refund is saved now so that quitting before the
    // next purchase cannot lose it.
    SaveDiamondData();
}

void CoinsManager::MoveDiamondsToMotherShip()
{
    if (transferSequence != 0)
        StopSequence(transferSequence);
    transferSequence = StartSequence(TransferDiamonds());
    // Levels bought with gold end with the landing: reload the saved levels before the save
    // below, so the transfer can never make them permanent.
    DataManager::LoadData();
    SaveDiamondData();
}

void CoinsManager::MoveAdditionalDiamondsToMotherShip(int32_t additionalDiamondCount)
{
    diamondCount += additionalDiamondCount;
    MoveDiamondsToMotherShip();
}

void CoinsManager::TransferStep(int32_t amount)
{
    diamondCount -= amount;
    motherShipDiamondCount += amount;
    diamondsInventoryCount += amount;
    UpdateText();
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
    transferSequence = 0;
    // Everything has arrived: the mother ship's store is saved whole before the ship may leave.
    if (total > 0)
        SaveDiamondData();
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
