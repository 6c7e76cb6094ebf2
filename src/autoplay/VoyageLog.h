#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the built-in player did, landing by landing: the lines it prints at the end of a run and
// the same as JSON for --report. Maps keep their keys sorted, so the same run gives the same
// bytes.
class VoyageLog {
public:
    struct Landing {
        int waves = 0;
        long gold = 0;
        // Carried to the mother ship: all of them after a launch, the kept share after a defeat.
        long diamonds = 0;
        // "launch", "defeat", or "unfinished" when the run ended during the landing.
        std::string cause = "unfinished";
        // Bought with gold during the landing, by catalogue key.
        std::map<std::string, int> purchases;
        // Relics picked during the landing, by relic name.
        std::map<std::string, int> relics;
        // Damage of the landing's waves together, by weapon ("gun", "missile", ...).
        std::map<std::string, double> damage;
    };

    std::vector<Landing> landings;
    std::map<std::string, int> goldPurchases;
    std::map<std::string, int> diamondPurchases;
    // Catalogue levels (and weapon unlocks as 0/1) at the end of the run.
    std::map<std::string, int32_t> levels;
    // Play-throughs this run ended by buying "baseSetSail"; one it found already ended (and only
    // closed) does not count, although the game's own count may rise for it.
    int playThroughsCompleted = 0;
    double gameSeconds = 0;

    void BeginLanding();
    // The open landing ends; its waves and gold come from the wave records, its damage from the
    // statistics rows' landing totals.
    void EndLanding(int waves, long gold, long diamonds, const std::map<std::string, double>& damage,
                    const std::string& cause);
    bool landingOpen() const { return open; }
    // A purchase confirmed by the catalogue; with gold it also counts for the open landing,
    // "baseSetSail" as a completed play-through.
    void Purchase(const std::string& key, bool withDiamonds);
    // A relic the inventory confirms; it counts for the open landing.
    void Relic(const std::string& relicName);

    // One line per landing, then the total.
    std::vector<std::string> SummaryLines() const;
    std::string Json() const;
    // Writes Json() to `path` atomically; false (logged by the file layer) when it cannot.
    bool WriteReport(const std::string& path) const;

private:
    bool open = false;
};
