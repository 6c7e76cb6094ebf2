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
        // Monsters killed during the landing, by the weapon of the killing hit.
        std::map<std::string, long> kills;
        // The catalogue levels (weapon unlocks as 1) above 0 when the landing began: the saved,
        // permanent ones; and the levels bought with gold on top of them by its end.
        std::map<std::string, int32_t> permanentLevels;
        std::map<std::string, int32_t> temporaryLevels;
        // The wave of the landing (1: its first) in which the base first fell below half its
        // life; 0 when it never did ("null" in the report).
        int halfLifeWave = 0;
        // Game time at the landing's start and end.
        double startSeconds = 0;
        double endSeconds = 0;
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

    // A landing begins with these levels; it starts now (gameSeconds).
    void BeginLanding(const std::map<std::string, int32_t>& permanentLevels);
    // The open landing ends now with what `outcome` holds: waves, gold, diamonds, damage, kills,
    // the temporary levels and the cause (the waves and gold come from the wave records, the
    // damage from the statistics rows' landing totals).
    void EndLanding(const Landing& outcome);
    // The base fell below half its life in `wave` of the open landing; the first one counts.
    void BaseBelowHalf(int wave);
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
