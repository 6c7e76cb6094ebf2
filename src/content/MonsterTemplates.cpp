#include "content/MonsterTemplates.h"

#include "battle/Monster.h"
#include "content/SceneBuilding.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"

#include <string>

namespace {

struct MonsterKind {
    const char* name;
    int lifeMax;
    float speed;
    float attackSpeed;
    float monsterValue;
    float scalingSpeed;
    float scalingAmplitude;
    float size;
};

// From the swarm to the tank: the wasp is fast and frail, the brute slow, tough and rich.
constexpr MonsterKind kinds[] = {
    {"slime", 3, 1.0f, 1.0f, 1.0f, 8, 0.12f, 1.0f},
    {"urchin", 2, 1.4f, 1.2f, 0.8f, 14, 0.08f, 0.9f},
    {"wasp", 1, 2.2f, 1.5f, 0.6f, 22, 0.06f, 0.85f},
    {"beetle", 7, 0.8f, 1.0f, 2.0f, 10, 0.05f, 1.0f},
    {"brute", 20, 0.5f, 0.8f, 5.0f, 5, 0.05f, 1.1f},
};

void Build(GameObject& root, const MonsterKind& kind)
{
    const std::string art = std::string("Sprites/Monsters/") + kind.name;
    AddSpriteChild(root, "Sprite", art + "1", Sorting::monster, Vector3::zero(), Quaternion::identity(), kind.size);
    Monster& monster = root.AddComponent<Monster>();
    monster.lifeMax = kind.lifeMax;
    monster.speed = kind.speed;
    monster.attackSpeed = kind.attackSpeed;
    monster.monsterValue = kind.monsterValue;
    monster.scalingSpeed = kind.scalingSpeed;
    monster.scalingAmplitude = kind.scalingAmplitude;
    monster.level2Sprite = Resources::LoadSprite(art + "2");
}

} // namespace

void RegisterMonsterTemplates()
{
    for (const MonsterKind& kind : kinds)
        Resources::RegisterTemplate(std::string("Monsters/") + kind.name, [&kind](GameObject& root) { Build(root, kind); });
}
