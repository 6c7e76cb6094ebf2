/*
 * Builds a setter closure for each kind of animation and hands it to the tween manager of the
 * target's scene. A start value taken from the target is read at the call and kept in the closure
 * with the end value; the manager then feeds in eased progress, which is blended into the value
 * written. The typewriter adds a small rich-text scanner. Its character count and its partial
 * texts both come from that scanner, so they agree on what one character is.
 */
#include "engine/timing/Tweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Adding a tween does not step it, so settings chained on the returned reference apply from its
// first step.
TweenRef Start(const GameObject& target, float duration, Tween::Setter setter)
{
    return target.scene().tweens().Add(std::make_shared<Tween>(target, duration, std::move(setter)));
}

// Exactly `to` at t == 1, so every tween ends on its end value without rounding.
float Blend(float from, float to, float t)
{
    // Progress outside 0 to 1 extrapolates, which lets back and elastic curves overshoot: from 0
    // to 10 at t = 1.1 gives 11.
    return t == 1.0f ? to : from + (to - from) * t;
}

Vector3 Blend(Vector3 from, Vector3 to, float t)
{
    return t == 1.0f ? to : from + (to - from) * t;
}

Color Blend(Color from, Color to, float t)
{
    return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
}

// The axis and the space are template arguments, so the setter keeps only the transform and
// the two ends: small enough for the setter to hold without an allocation of its own (a life
// bar starts one of these on every hit).
template <int axis, bool local>
TweenRef MoveAxis(Transform& target, float to, float duration)
{
    Transform* t = &target;
    Vector3 start = local ? target.localPosition : target.position();
    std::array<float, 3> from{start.x, start.y, start.z};
    return Start(target.gameObject(), duration, [t, from = from[axis], to](float e) {
        // The position is read afresh on each call and one component replaced, so an X tween and a
        // Y tween can run on the same transform without undoing each other.
        Vector3 p = local ? t->localPosition : t->position();
        float v = Blend(from, to, e);
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local)
            t->localPosition = p;
        else
            t->SetPosition(p);
    });
}

// Writes all four channels, so when a fade runs on the same target, the setter called later in the
// frame decides the alpha.
template <class R>
TweenRef TweenColor(R& target, Color to, float duration)
{
    R* r = &target;
    return Start(target.gameObject(), duration, [r, from = target.color, to](float e) { r->color = Blend(from, to, e); });
}

template <class R>
TweenRef TweenAlpha(R& target, float alpha, float duration)
{
    R* r = &target;
    return Start(target.gameObject(), duration, [r, from = target.color.a, alpha](float e) { r->color.a = Blend(from, alpha, e); });
}

// One piece of rich text: a visible character (one UTF-8 sequence) or a markup tag.
struct Piece {
    std::string_view text;
    std::string_view tagName; // empty for a character
    bool closing = false;
};

bool IsKnownTag(std::string_view name)
{
    return name == "b" || name == "i" || name == "color" || name == "size";
}

// Judges by the lead byte alone. Continuation bytes and values from 0xF8 up give 1, so malformed
// text still moves the scan forward.
size_t Utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Precondition: `at` is below s.size(). The returned views point into s, which must outlive them.
// A piece is at least one byte long, so loops that advance by its size come to an end.
Piece NextPiece(std::string_view s, size_t at)
{
    if (s[at] == '<') {
        size_t close = s.find('>', at);
        if (close != std::string_view::npos) {
            std::string_view inner = s.substr(at + 1, close - at - 1);
            bool closing = !inner.empty() && inner[0] == '/';
            std::string_view name = closing ? inner.substr(1) : inner.substr(0, inner.find('='));
            bool hasValue = inner.find('=') != std::string_view::npos;
            bool needsValue = name == "color" || name == "size";
            // The tags b and i must come without a value, color and size with one. Anything else,
            // such as a color tag lacking its value, falls through and its opening bracket counts
            // as a visible character.
            if (IsKnownTag(name) && (closing ? name.size() + 1 == inner.size() : hasValue == needsValue))
                return {s.substr(at, close - at + 1), name, closing};
        }
    }
    // A sequence cut off by the end of the string is shortened to the bytes left.
    size_t length = std::min(Utf8Length(static_cast<unsigned char>(s[at])), s.size() - at);
    return {s.substr(at, length), {}, false};
}

}

// The start is captured now, not when a delay runs out, so a move made while the tween waits is
// overwritten once it starts.
TweenRef Tweens::Move(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    return Start(target.gameObject(), duration, [t, from = target.position(), to](float e) { t->SetPosition(Blend(from, to, e)); });
}

TweenRef Tweens::LocalMove(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    return Start(target.gameObject(), duration, [t, from = target.localPosition, to](float e) { t->localPosition = Blend(from, to, e); });
}

TweenRef Tweens::MoveX(Transform& target, float to, float duration)
{
    return MoveAxis<0, false>(target, to, duration);
}

TweenRef Tweens::MoveY(Transform& target, float to, float duration)
{
    return MoveAxis<1, false>(target, to, duration);
}

TweenRef Tweens::MoveZ(Transform& target, float to, float duration)
{
    return MoveAxis<2, false>(target, to, duration);
}

TweenRef Tweens::LocalMoveX(Transform& target, float to, float duration)
{
    return MoveAxis<0, true>(target, to, duration);
}

TweenRef Tweens::LocalMoveY(Transform& target, float to, float duration)
{
    return MoveAxis<1, true>(target, to, duration);
}

TweenRef Tweens::LocalMoveZ(Transform& target, float to, float duration)
{
    return MoveAxis<2, true>(target, to, duration);
}

TweenRef Tweens::Scale(Transform& target, Vector3 to, float duration)
{
    Transform* t = &target;
    return Start(target.gameObject(), duration, [t, from = target.localScale, to](float e) { t->localScale = Blend(from, to, e); });
}

TweenRef Tweens::Scale(Transform& target, float to, float duration)
{
    return Scale(target, Vector3{to, to, to}, duration);
}

TweenRef Tweens::Rotate(Transform& target, Vector3 euler, float duration)
{
    Transform* t = &target;
    Quaternion to = Quaternion::Euler(euler);
    // The last step assigns `to` itself, so no Slerp rounding stays in the final rotation.
    return Start(target.gameObject(), duration, [t, from = target.rotation(), to](float e) {
        t->SetRotation(e == 1.0f ? to : Quaternion::Slerp(from, to, e));
    });
}

TweenRef Tweens::LocalRotate(Transform& target, Vector3 euler, float duration)
{
    Transform* t = &target;
    Quaternion to = Quaternion::Euler(euler);
    return Start(target.gameObject(), duration, [t, from = target.localRotation, to](float e) {
        t->localRotation = e == 1.0f ? to : Quaternion::Slerp(from, to, e);
    });
}

TweenRef Tweens::ShakeRotation(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut)
{
    return ShakeRotation(target, target.localRotation, duration, strength, vibrato, randomness, fadeOut);
}

// The whole shake is laid out up front as a table of Euler offsets; the setter only interpolates
// between neighbours. Vibrato 10 over 0.5 seconds makes 5 swings, so 6 offsets, of which 1 to 4
// are filled in. The minimum of 2 swings leaves one filled entry even for a very short shake.
TweenRef Tweens::ShakeRotation(Transform& target, Quaternion rest, float duration, Vector3 strength, int vibrato,
                               float randomness, bool fadeOut)
{
    // Swing k of n goes to offsets[k]; the first and last are the rest rotation itself.
    int swings = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    std::vector<Vector3> offsets(swings + 1);
    for (int k = 1; k < swings; ++k) {
        // With strength 10, randomness 90, fadeOut and 5 swings, k = 1 has size 0.8, side 1 and
        // spread 0.5, giving 0 to 8 degrees; k = 2 has size 0.6 and side -1, giving -6 to 0.
        float size = fadeOut ? 1.0f - static_cast<float>(k) / swings : 1.0f;
        float side = k % 2 == 1 ? 1.0f : -1.0f;
        auto swing = [&](float axisStrength) {
            return axisStrength * size * (side * (1 - spread) + spread * Random::Range(-1.0f, 1.0f));
        };
        // Each swing draws three numbers, in the order x, y, z, even at zero strength or spread,
        // so neither setting shifts the random sequence.
        float x = swing(strength.x);
        float y = swing(strength.y);
        float z = swing(strength.z);
        offsets[k] = {x, y, z};
    }
    Transform* t = &target;
    TweenRef ref = Start(target.gameObject(), duration, [t, rest, offsets = std::move(offsets)](float e) {
        // Besides giving the exact ending, this keeps an overshooting curve from indexing outside
        // the table.
        if (e >= 1.0f || e <= 0.0f) {
            t->localRotation = rest;
            return;
        }
        int n = static_cast<int>(offsets.size()) - 1;
        float f = e * n;
        // With 5 swings, e = 0.5 gives f = 2.5, halfway from offsets[2] to offsets[3]. The cap
        // keeps k + 1 inside the table.
        int k = std::min(static_cast<int>(f), n - 1);
        float within = EaseValue(Ease::InOutSine, f - k);
        t->localRotation = rest * Quaternion::Euler(Blend(offsets[k], offsets[k + 1], within));
    });
    // The default OutQuad would crowd the swings into the beginning; linear progress spaces them
    // evenly.
    return ref.SetEase(Ease::Linear);
}

// Inside Tweens the plain name Color means these functions, so the type needs its leading colons.
TweenRef Tweens::Color(SpriteRenderer& target, ::Color to, float duration)
{
    return TweenColor(target, to, duration);
}

TweenRef Tweens::Color(Image& target, ::Color to, float duration)
{
    return TweenColor(target, to, duration);
}

TweenRef Tweens::Color(Text& target, ::Color to, float duration)
{
    return TweenColor(target, to, duration);
}

TweenRef Tweens::Color(TextMesh& target, ::Color to, float duration)
{
    return TweenColor(target, to, duration);
}

TweenRef Tweens::Fade(SpriteRenderer& target, float alpha, float duration)
{
    return TweenAlpha(target, alpha, duration);
}

TweenRef Tweens::Fade(Image& target, float alpha, float duration)
{
    return TweenAlpha(target, alpha, duration);
}

TweenRef Tweens::Fade(Text& target, float alpha, float duration)
{
    return TweenAlpha(target, alpha, duration);
}

TweenRef Tweens::Fade(TextMesh& target, float alpha, float duration)
{
    return TweenAlpha(target, alpha, duration);
}

TweenRef Tweens::LineColor(LineRenderer& target, ::Color start, ::Color end, float duration)
{
    LineRenderer* line = &target;
    return Start(target.gameObject(), duration,
                 [line, fromStart = target.startColor, fromEnd = target.endColor, start, end](float e) {
                     line->startColor = Blend(fromStart, start, e);
                     line->endColor = Blend(fromEnd, end, e);
                 });
}

TweenRef Tweens::OrthoSize(Camera& target, float size, float duration)
{
    Camera* camera = &target;
    return Start(target.gameObject(), duration,
                 [camera, from = target.orthographicSize, size](float e) { camera->orthographicSize = Blend(from, size, e); });
}

TweenRef Tweens::Volume(AudioSource& target, float volume, float duration)
{
    AudioSource* source = &target;
    return Start(target.gameObject(), duration,
                 [source, from = target.volume, volume](float e) { source->volume = Blend(from, volume, e); });
}

TweenRef Tweens::Typewriter(Text& target, std::string full, float duration, float shownShare)
{
    Text* text = &target;
    // NaN is caught first because clamp would pass it on to the int conversion in `reveal`, where
    // the result is undefined.
    const float from = std::isnan(shownShare) ? 0.0f : std::clamp(shownShare, 0.0f, 1.0f);
    const int total = VisibleLength(full);
    // Rounds down: of 10 characters, a share of 0.35 shows 3. The clamp matters when an easing
    // curve dips below 0.
    const auto reveal = [total](float share) { return std::clamp(static_cast<int>(std::floor(share * total)), 0, total); };
    const int first = reveal(from);
    // Set before the first step, so the old text does not linger through a delay.
    if (from >= 1.0f)
        target.text = full;
    else
        target.text = first > 0 ? RevealRichText(full, first) : "";
    TweenRef ref = Start(target.gameObject(), duration,
                         [text, full = std::move(full), from, reveal, shown = first](float e) mutable {
                             // The finished text is the string as given, including closing tags
                             // that RevealRichText would drop.
                             if (e >= 1.0f) {
                                 text->text = full;
                                 return;
                             }
                             // Progress covers just the part not shown at the start: with `from`
                             // 0.5 and 10 characters, e = 0.5 gives a share of 0.75 and 7
                             // characters. Frames that leave the count unchanged skip the rebuild.
                             const int count = reveal(from + (1 - from) * e);
                             if (count != shown) {
                                 shown = count;
                                 text->text = RevealRichText(full, count);
                             }
                         });
    return ref.SetEase(Ease::Linear);
}

// The owner only ties the tween to an object's lifetime; whatever the setter refers to must stay
// valid until the tween ends.
TweenRef Tweens::Value(Component& owner, float from, float to, float duration, std::function<void(float)> setter)
{
    return Start(owner.gameObject(), duration,
                 [from, to, setter = std::move(setter)](float e) { setter(Blend(from, to, e)); });
}

int Tweens::Kill(const GameObject& target, bool complete)
{
    return target.scene().tweens().Kill(target, complete);
}

int Tweens::VisibleLength(const std::string& richText)
{
    int count = 0;
    for (size_t at = 0; at < richText.size();) {
        Piece piece = NextPiece(richText, at);
        at += piece.text.size();
        if (piece.tagName.empty())
            ++count;
    }
    return count;
}

// For a bold "Hi" followed by "!", 1 visible yields the opening tag, "H" and an added closing tag.
// A closing tag is accepted only if it matches the innermost open one.
std::string Tweens::RevealRichText(const std::string& richText, int visible)
{
    std::string out;
    std::vector<std::string_view> open;
    int shown = 0;
    for (size_t at = 0; at < richText.size();) {
        Piece piece = NextPiece(richText, at);
        at += piece.text.size();
        // Handled before the limit check, so a closing tag right after the last visible character
        // is still copied and its entry popped.
        if (piece.closing) {
            // A closing tag that matches nothing open is dropped; the partial text stays balanced.
            if (!open.empty() && open.back() == piece.tagName) {
                out += piece.text;
                open.pop_back();
            }
            continue;
        }
        if (shown >= visible)
            break;
        out += piece.text;
        if (piece.tagName.empty())
            ++shown;
        else
            open.push_back(piece.tagName);
    }
    // Innermost first, so the added closing tags nest correctly.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</";
        out += *it;
        out += '>';
    }
    return out;
}
