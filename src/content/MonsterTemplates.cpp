#include "content/MonsterTemplates.h"

#include "battle/Monster.h"
#include "battle/MonsterBomb.h"
#include "battle/MonsterDig.h"
#include "battle/MonsterOX.h"
#include "battle/MonsterShooter.h"
#include "battle/MonsterShooterBullet.h"
#include "content/SceneBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace {

template <class T>
Monster& Add(GameObject& root)
{
    return root.AddComponent<T>();
}

struct MonsterKind {
    const char* name;
    int lifeMax;
    float speed;
    float attackSpeed;
    float monsterValue;
    float scalingSpeed;
    float scalingAmplitude;
    float size;
    Monster& (*add)(GameObject&) = Add<Monster>;
};

// From the swarm to the tank: the wasp is fast and frail, the brute slow, tough and rich.
constexpr MonsterKind kinds[] = {
    {"slime", 3, 1.0f, 1.0f, 1.0f, 8, 0.12f, 1.0f},
    {"urchin", 2, 1.4f, 1.2f, 0.8f, 14, 0.08f, 0.9f},
    {"wasp", 1, 2.2f, 1.5f, 0.6f, 22, 0.06f, 0.85f},
    {"beetle", 7, 0.8f, 1.0f, 2.0f, 10, 0.05f, 1.0f},
    {"brute", 20, 0.5f, 0.8f, 5.0f, 5, 0.05f, 1.1f},
    // The variants. The bomb is frail and quick: shoot it before it reaches the base. The digger
    // can't be shot until it surfaces near the base. The ox herd charges across and is worth
    // catching. The spitter is weak but stands off at the edge of the range.
    {"bomb", 2, 1.3f, 1.0f, 1.5f, 12, 0.1f, 1.0f, Add<MonsterBomb>},
    {"digger", 3, 1.0f, 1.0f, 2.0f, 9, 0.06f, 1.0f, Add<MonsterDig>},
    {"ox", 6, 2.4f, 1.0f, 2.0f, 16, 0.05f, 1.0f, Add<MonsterOX>},
    {"shooter", 4, 0.9f, 1.0f, 2.5f, 8, 0.08f, 1.0f, Add<MonsterShooter>},
};

void Build(GameObject& root, const MonsterKind& kind)
{
    const std::string art = std::string("Sprites/Monsters/") + kind.name;
    AddSpriteChild(root, "Sprite", art + "1", Sorting::monster, Vector3::zero(), Quaternion::identity(), kind.size);
    Monster& monster = kind.add(root);
    monster.lifeMax = kind.lifeMax;
    monster.speed = kind.speed;
    monster.attackSpeed = kind.attackSpeed;
    monster.monsterValue = kind.monsterValue;
    monster.scalingSpeed = kind.scalingSpeed;
    monster.scalingAmplitude = kind.scalingAmplitude;
    monster.level2Sprite = Resources::LoadSprite(art + "2");
}

// The spitter's acid glob; round, so it never needs turning.
void BuildShooterBullet(GameObject& root)
{
    AddSpriteChild(root, "Sprite", "Sprites/Monsters/shooterBullet", Sorting::bullet);
    root.AddComponent<MonsterShooterBullet>();
}

} // namespace

void RegisterMonsterTemplates()
{
    for (const MonsterKind& kind : kinds)
        Resources::RegisterTemplate(std::string("Monsters/") + kind.name, [&kind](GameObject& root) { Build(root, kind); });
    Resources::RegisterTemplate(MonsterShooter::bulletPath, BuildShooterBullet);
}
