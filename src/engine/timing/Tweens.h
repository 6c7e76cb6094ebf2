#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/timing/Tween.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>

class AudioSource;
class Camera;
class Component;
class GameObject;
class Image;
class LineRenderer;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;

// The tweens the game starts, each on the scene of its target's object. Start values are taken
// when the tween is created; the default easing is Ease::OutQuad on scaled time (change with the
// returned TweenRef). A tween ends silently when its target's object is removed.
class Tweens {
public:
    static TweenRef Move(Transform& target, Vector3 to, float duration);
    static TweenRef LocalMove(Transform& target, Vector3 to, float duration);
    // One axis of the world or local position; the other axes keep their current values.
    static TweenRef MoveX(Transform& target, float to, float duration);
    static TweenRef MoveY(Transform& target, float to, float duration);
    static TweenRef MoveZ(Transform& target, float to, float duration);
    static TweenRef LocalMoveX(Transform& target, float to, float duration);
    static TweenRef LocalMoveY(Transform& target, float to, float duration);
    static TweenRef LocalMoveZ(Transform& target, float to, float duration);
    // The local scale.
    static TweenRef Scale(Transform& target, Vector3 to, float duration);
    static TweenRef Scale(Transform& target, float to, float duration);
    // Turns along the shortest way to the world (or local) rotation given in Euler degrees.
    static TweenRef Rotate(Transform& target, Vector3 euler, float duration);
    static TweenRef LocalRotate(Transform& target, Vector3 euler, float duration);
    // Shakes the local rotation about the start rotation and ends exactly on it. `strength` is
    // the largest swing in degrees per axis, `vibrato` the swings per second, `randomness` (0 to
    // 180) how much chance goes into each swing (0: strict alternation, 180: fully random),
    // fadeOut shrinks the swings towards the end. Linear easing unless set otherwise; the
    // swings are drawn from Random when the tween is created.
    static TweenRef ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    // The same shake about `rest` instead of the rotation it finds, ending exactly on `rest`:
    // shakes started while others still swing the target all come back to the same rotation.
    static TweenRef ShakeRotation(Transform& target, Quaternion rest, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);

    static TweenRef Color(SpriteRenderer& target, ::Color to, float duration);
    static TweenRef Color(Image& target, ::Color to, float duration);
    static TweenRef Color(Text& target, ::Color to, float duration);
    static TweenRef Color(TextMesh& target, ::Color to, float duration);
    // Only the alpha; the colour channels keep their current values.
    static TweenRef Fade(SpriteRenderer& target, float alpha, float duration);
    static TweenRef Fade(Image& target, float alpha, float duration);
    static TweenRef Fade(Text& target, float alpha, float duration);
    static TweenRef Fade(TextMesh& target, float alpha, float duration);
    // The line's startColor and endColor, from their current values to `start` and `end`.
    static TweenRef LineColor(LineRenderer& target, ::Color start, ::Color end, float duration);
    static TweenRef OrthoSize(Camera& target, float size, float duration);
    static TweenRef Volume(AudioSource& target, float volume, float duration);
    // Empties the text, then reveals `full` character by character (UTF-8 characters count one
    // each); rich-text tags are never cut: every partial text has balanced tags. Linear easing
    // unless set otherwise. With a `shownShare` (0 to 1) that part of the characters is shown at
    // once and the rest is revealed over `duration`.
    static TweenRef Typewriter(Text& target, std::string full, float duration, float shownShare = 0);
    // Calls `setter` with values from `from` to `to`; `owner`'s object is the target.
    static TweenRef Value(Component& owner, float from, float to, float duration, std::function<void(float)> setter);

    // Kills every tween targeting this object (see TweenManager::Kill). Returns how many.
    static int Kill(const GameObject& target, bool complete = false);

    // Characters that a typewriter reveals in rich text (tags excluded, UTF-8 aware).
    static int VisibleLength(const std::string& richText);
    // The first `visible` characters of rich text with every tag opened so far closed again.
    static std::string RevealRichText(const std::string& richText, int visible);
};
