/*
 * Moves upgrade values between DataManager's static fields and a GameData object, and between that
 * object and an NrbfRecord. One table pairs a saved name with a field on either side, and the
 * constructors, ToRecord and CopyToCatalogue walk it through ForEachMember. Saving runs from the
 * default constructor to ToRecord, loading from the record constructor to CopyToCatalogue. A new
 * member needs a field in the class, a row in the table and a higher memberCount.
 */
#include "persistence/GameData.h"

#include "core/DataManager.h"

#include <array>
#include <type_traits>
#include <variant>

namespace {

using D = DataManager;
using G = GameData;

// One record member: its saved name, its field in the record and the catalogue field it copies.
struct IntBinding {
    // A pointer to member names the field without an object; it is joined with a particular
    // GameData through this->*.
    int32_t G::*field;
    // The plain address of a static field, so reading or writing through it reaches the live
    // catalogue.
    int32_t* catalogue;
};
// Has the same member names as IntBinding, which lets one generic visitor copy either kind. The
// separate type keeps the choice between int and bool at compile time.
struct BoolBinding {
    bool G::*field;
    bool* catalogue;
};
struct MemberBinding {
    // This is the key under which the value is stored and looked up. Renaming it would make values
    // saved under the old name unreachable, whereas the C++ fields can be renamed freely.
    std::string_view name;
    // The table must have exactly memberCount rows. Too many do not compile; too few leave
    // trailing entries with null pointers, which the visitors would then follow.
    std::variant<IntBinding, BoolBinding> binding;
};

// The saved member order; it is the file layout and must not follow the catalogue's order.
const std::array<MemberBinding, GameData::memberCount> members{{
    {"motherShipDiamondCount", IntBinding{&G::motherShipDiamondCount, &D::motherShipDiamondCount}},
    {"diamondsInventoryCount", IntBinding{&G::diamondsInventoryCount, &D::diamondsInventoryCount}},
    {"gameModeIndex", IntBinding{&G::gameModeIndex, &D::gameModeIndex}},
    {"weaponGunUnlocked", BoolBinding{&G::weaponGunUnlocked, &D::weaponGunUnlocked}},
    {"weaponMissileUnlocked", BoolBinding{&G::weaponMissileUnlocked, &D::weaponMissileUnlocked}},
    {"weaponLaserUnlocked", BoolBinding{&G::weaponLaserUnlocked, &D::weaponLaserUnlocked}},
    {"weaponLightningUnlocked", BoolBinding{&G::weaponLightningUnlocked, &D::weaponLightningUnlocked}},
    {"weaponTeslaTowerUnlocked", BoolBinding{&G::weaponTeslaTowerUnlocked, &D::weaponTeslaTowerUnlocked}},
    {"miningIgnoreMonsterPermanent", BoolBinding{&G::miningIgnoreMonsterPermanent, &D::miningIgnoreMonsterUnlocked}},
    {"gunSpeedLevelPermanent", IntBinding{&G::gunSpeedLevelPermanent, &D::gunSpeedLevel}},
    {"gunDamageLevelPermanent", IntBinding{&G::gunDamageLevelPermanent, &D::gunDamageLevel}},
    {"gunSplitLevelPermanent", IntBinding{&G::gunSplitLevelPermanent, &D::gunSplitLevel}},
    {"gunRangeLevelPermanent", IntBinding{&G::gunRangeLevelPermanent, &D::gunRangeLevel}},
    {"gunNumLevelPermanent", IntBinding{&G::gunNumLevelPermanent, &D::gunCountLevel}},
    {"gunPenetrateLevelPermanent", IntBinding{&G::gunPenetrateLevelPermanent, &D::gunPenetrateLevel}},
    {"gunCatapultLevelPermanent", IntBinding{&G::gunCatapultLevelPermanent, &D::gunCatapultLevel}},
    {"missileSpeedLevelPermanent", IntBinding{&G::missileSpeedLevelPermanent, &D::missileSpeedLevel}},
    {"missileDamageLevelPermanent", IntBinding{&G::missileDamageLevelPermanent, &D::missileDamageLevel}},
    {"missileRadiusLevelPermanent", IntBinding{&G::missileRadiusLevelPermanent, &D::missileRadiusLevel}},
    {"missileCountLevelPermanent", IntBinding{&G::missileCountLevelPermanent, &D::missileCountLevel}},
    {"lightningSpeedLevelPermanent", IntBinding{&G::lightningSpeedLevelPermanent, &D::lightningSpeedLevel}},
    {"lightningLengthLevelPermanent", IntBinding{&G::lightningLengthLevelPermanent, &D::lightningLengthLevel}},
    {"lightningDamageLevelPermanent", IntBinding{&G::lightningDamageLevelPermanent, &D::lightningDamageLevel}},
    {"laserCountLevelPermanent", IntBinding{&G::laserCountLevelPermanent, &D::laserCountLevel}},
    {"laserSpeedLevelPermanent", IntBinding{&G::laserSpeedLevelPermanent, &D::laserSpeedLevel}},
    {"laserDamageLevelPermanent", IntBinding{&G::laserDamageLevelPermanent, &D::laserDamageLevel}},
    {"laserLengthLevelPermanent", IntBinding{&G::laserLengthLevelPermanent, &D::laserLengthLevel}},
    {"teslaTowerSpeedLevelPermanent", IntBinding{&G::teslaTowerSpeedLevelPermanent, &D::teslaTowerSpeedLevel}},
    {"teslaTowerLengthLevelPermanent", IntBinding{&G::teslaTowerLengthLevelPermanent, &D::teslaTowerLengthLevel}},
    {"teslaTowerDamageLevelPermanent", IntBinding{&G::teslaTowerDamageLevelPermanent, &D::teslaTowerDamageLevel}},
    {"teslaTowerTriggerAgainLevelPermanent",
     IntBinding{&G::teslaTowerTriggerAgainLevelPermanent, &D::teslaTowerTriggerAgainLevel}},
    {"miningSpeedLevelPermanent", IntBinding{&G::miningSpeedLevelPermanent, &D::miningSpeedLevel}},
    {"miningGoldRobotLevelPermanent", IntBinding{&G::miningGoldRobotLevelPermanent, &D::miningGoldRobotLevel}},
    {"miningDiamonRobotLevelPermanent", IntBinding{&G::miningDiamonRobotLevelPermanent, &D::miningDiamondRobotLevel}},
    {"miningMovingSpeedLevelPermanent", IntBinding{&G::miningMovingSpeedLevelPermanent, &D::miningMovingSpeedLevel}},
    {"miningMineralValueLevelPermanent",
     IntBinding{&G::miningMineralValueLevelPermanent, &D::miningMineralValueLevel}},
    {"diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent",
     IntBinding{&G::diamondAutoSpawnerWaveDiamondBaseValueLevelPermanent,
                &D::diamondAutoSpawnerWaveDiamondBaseValueLevel}},
    {"diamondAutoSpawnerSpawnerCountLevelPermanent",
     IntBinding{&G::diamondAutoSpawnerSpawnerCountLevelPermanent, &D::diamondAutoSpawnerSpawnerCountLevel}},
    {"baseLifeMaxLevelPermanent", IntBinding{&G::baseLifeMaxLevelPermanent, &D::baseLifeMaxLevel}},
    {"baseLifeRestoreLevelPermanent", IntBinding{&G::baseLifeRestoreLevelPermanent, &D::baseLifeRestoreLevel}},
    {"baseDiamondsResetLevelPermanent", IntBinding{&G::baseDiamondsResetLevelPermanent, &D::baseDiamondsResetLevel}},
    {"baseRelicChooseCountLevelPermanent",
     IntBinding{&G::baseRelicChooseCountLevelPermanent, &D::baseRelicChooseCountLevel}},
    {"baseDiamondKeepPercentLevelPermanent",
     IntBinding{&G::baseDiamondKeepPercentLevelPermanent, &D::baseDiamondKeepPercentLevel}},
    {"baseIntervalBetweenWavesLevelPermanent",
     IntBinding{&G::baseIntervalBetweenWavesLevelPermanent, &D::baseIntervalBetweenWavesLevel}},
    {"baseWaveSkipperLevelPermanent", IntBinding{&G::baseWaveSkipperLevelPermanent, &D::baseWaveSkipperLevel}},
    {"baseSetSailLevelPermanent", IntBinding{&G::baseSetSailLevelPermanent, &D::baseSetSailLevel}},
}};

// Calls visit(name, binding) for the table's rows from first to last. The visitor must accept both
// binding types, because std::visit instantiates it for each of them.
template <class Visitor>
void ForEachMember(Visitor visit)
{
    for (const MemberBinding& member : members)
        std::visit([&](const auto& binding) { visit(member.name, binding); }, member.binding);
}

} // namespace

GameData::GameData()
{
    // Overwrites the initial values from the class with the catalogue's current ones. For example,
    // a gunCountLevel of 3 arrives in gunNumLevelPermanent.
    ForEachMember([this](std::string_view, const auto& b) { this->*b.field = *b.catalogue; });
}

// Does not go through the default constructor, so the fields still hold their initial values from
// the class when the lookups begin, not the catalogue's current ones.
GameData::GameData(const NrbfRecord& record)
{
    ForEachMember([&](std::string_view name, const auto& b) {
        // The decay strips const and the reference from b's type; without it the comparison would
        // not match and ints would be read as bools. The field's present value serves as the
        // fallback: a record without weaponGunUnlocked leaves it true.
        if constexpr (std::is_same_v<std::decay_t<decltype(b)>, IntBinding>)
            this->*b.field = record.GetInt(name, this->*b.field);
        else
            this->*b.field = record.GetBool(name, this->*b.field);
    });
}

NrbfRecord GameData::ToRecord() const
{
    NrbfRecord record{std::string(className)};
    // The order in which members are added is the table's order, so moving a row changes the
    // layout of what is saved. Reading goes by name and does not depend on it.
    ForEachMember([&](std::string_view name, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(b)>, IntBinding>)
            record.AddInt(name, this->*b.field);
        else
            record.AddBool(name, this->*b.field);
    });
    return record;
}

void GameData::CopyToCatalogue() const
{
    // The method is const because it changes the static catalogue, not this object. Catalogue
    // fields without a row in the table, such as the weapon prices, keep their values.
    ForEachMember([this](std::string_view, const auto& b) { *b.catalogue = this->*b.field; });
}
