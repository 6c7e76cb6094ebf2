#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Sequence.h"
#include "engine/text/Text.h"

#include <cstdint>

// The currency ledger and the only place that changes gold and diamonds. Gold (coinCount) lives
// for one landing; carried diamonds (diamondCount) are at risk until they reach the mother ship
// (motherShipDiamondCount, spent on permanent upgrades); diamondsInventoryCount totals every
// diamond ever brought home so that "baseDiamondsReset" can refund everything. Only the two
// mother-ship counters are saved, through the upgrade catalogue. Every change refreshes the texts.
class CoinsManager : public ComponentOf<CoinsManager> {
public:
    static inline CoinsManager* instance = nullptr;

    int32_t coinCount = 0;
    int32_t diamondCount = 0;
    int32_t motherShipDiamondCount = 0;
    int32_t diamondsInventoryCount = 0;

    Handle<Text> goldCountText;
    Handle<Text> diamondCountText;

    // Gold as digits; diamonds as carried(motherShip), e.g. "12(340)".
    void UpdateText();
    void AddMoney(int32_t value);
    // No check: the caller has checked the price.
    void SpentMoney(int32_t value);
    void AddDiamond(int32_t value);
    void SpentDiamond(int32_t value);
    // Pays a permanent purchase from the mother ship and saves the counters.
    void SpentDiamondPermanent(int32_t value);
    void AddTestDiamondPermanent(int32_t value);
    // Copies the two mother-ship counters into the catalogue and saves "player.fun".
    void SaveDiamondData();
    void LoseAllCoins();
    // Keeps floor(k * diamondCount) carried diamonds, k the current "baseDiamondKeepPercent".
    void LoseHalfDiamonds();
    // Erase all progress: mother-ship counters 0, catalogue reset and saved.
    void ResetButtonClick();
    // The "baseDiamondsReset" purchase: every diamond ever brought home is spendable again and
    // the catalogue is reset.
    void DiamondsReset();
    // Moves every carried diamond to the mother ship in steps of 100, 10 and 1, 0.1 s apart;
    // a transfer still running is stopped first and its remainder moves with the new one.
    void MoveDiamondsToMotherShip();
    void MoveAdditionalDiamondsToMotherShip(int32_t additionalDiamondCount);
    bool TransferRunning() const { return transferSequence != 0; }
    // The game is about to quit: every carried diamond reaches the mother ship now, a running
    // transfer included, and the counters are saved (with the saved levels only).
    void CompleteTransfer();

    // Registers as instance.
    void Awake() override;
    // Copies the saved diamond counters from the catalogue and shows the counters.
    void Start() override;
    // Clears instance if it is still this.
    void OnDestroy() override;

private:
    Sequence TransferDiamonds();
    void TransferStep(int32_t amount);
    // The last step has moved: saved, and the ship may leave again.
    void EndTransfer();
    // Saves the counters with the saved levels only (the catalogue is reloaded first).
    void SaveTransferredDiamonds();

    SequenceId transferSequence = 0;
};
