/*
 * Turns a scene and a camera view into textured geometry appended to a shared batch. Draw has
 * Collect refill one list of drawable components with their sorting order and depth, sort it, and
 * then passes each item to the method for its kind. Those methods project to screen pixels, drop
 * what cannot show and set the batch's texture before adding geometry to it; labels go through the
 * text renderer instead. The item list and the line buffers are members that are cleared and
 * refilled. Items hold bare pointers to components, so the scene must not lose any while Draw
 * runs.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/render/CameraView.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// Soft edge of lines in pixels: wide enough to hide the stair steps, narrow enough to stay sharp.
constexpr float lineFeather = 1.0f;

Vector2 Flat(Vector3 v)
{
    return {v.x, v.y};
}

bool Drawable(const Component& c)
{
    return c.enabled() && c.gameObject().activeInHierarchy() && !c.gameObject().IsDestroyed();
}

}

// All three are kept as references, so they must outlive this object.
WorldRenderer::WorldRenderer(RenderBatch& batch_, SpriteTextures& textures_, TextRenderer& text_)
    : batch(batch_), textures(textures_), text(text_)
{
}

void WorldRenderer::Collect(const Scene& scene, const CameraView& view)
{
    items.clear();
    // Depth is measured along the view direction, not as straight distance, so sprites side by
    // side on a plane facing the camera tie. With the camera at z = -10 looking along +z, a point
    // at z = 5 has depth 15. Points behind the camera get a negative depth and are still
    // collected.
    auto depthOf = [&](Vector3 p) { return Vector3::Dot(p - view.position, view.forward); };
    scene.ForEachOfType<SpriteRenderer>([&](const SpriteRenderer& s) {
        if (Drawable(s) && s.sprite && s.color.a > 0)
            items.push_back({s.sortingOrder, depthOf(s.transform().position()), Kind::Sprite, &s});
    });
    scene.ForEachOfType<LineRenderer>([&](const LineRenderer& l) {
        // One visible end is enough: a line that fades from opaque to clear must still be drawn.
        // The minimum of two points is also what DrawLine relies on when it divides by the point
        // count less one.
        if (!Drawable(l) || l.positions.size() < 2 || (l.startColor.a <= 0 && l.endColor.a <= 0))
            return;
        // A line is sorted as a whole by the mean of its points. Averaging before the transform
        // means that just one point has to be transformed.
        Vector3 sum;
        for (Vector3 p : l.positions)
            sum += p;
        Vector3 centre = sum / static_cast<float>(l.positions.size());
        if (!l.useWorldSpace)
            centre = l.transform().TransformPoint(centre);
        items.push_back({l.sortingOrder, depthOf(centre), Kind::Line, &l});
    });
    scene.ForEachOfType<TextMesh>([&](const TextMesh& t) {
        if (Drawable(t) && !t.text.empty() && t.color.a > 0)
            items.push_back({t.sortingOrder, depthOf(t.transform().position()), Kind::Label, &t});
    });
    scene.ForEachOfType<ParticleSystem>([&](const ParticleSystem& p) {
        if (Drawable(p) && p.particleCount() > 0)
            items.push_back({p.sortingOrder, depthOf(p.transform().position()), Kind::Particles, &p});
    });
    // Orders 0, 0, 1 with depths 12, 5, 20 are drawn in just that sequence, since depth decides
    // only within one order. The stable sort leaves full ties as collected: sprites, lines,
    // labels, then particles, so that they do not swap places from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order)
            return a.order < b.order;
        return a.depth > b.depth;
    });
}

void WorldRenderer::Draw(const Scene& scene, const CameraView& view)
{
    drawn = 0;
    Collect(scene, view);
    for (const Item& item : items) {
        // The casts are unchecked and rely on Collect having stored each kind together with a
        // component of that type.
        switch (item.kind) {
        case Kind::Sprite: DrawSprite(static_cast<const SpriteRenderer&>(*item.component), view); break;
        case Kind::Line: DrawLine(static_cast<const LineRenderer&>(*item.component), view); break;
        case Kind::Label: DrawLabel(static_cast<const TextMesh&>(*item.component), view); break;
        case Kind::Particles: DrawParticles(static_cast<const ParticleSystem&>(*item.component), view); break;
        }
    }
}

// Tests the bounding box of the corners, so a rotated quad near a screen corner may pass without
// showing. At least one corner is required, as the first seeds the box.
bool WorldRenderer::OnScreen(const Vector2* corners, int count, const CameraView& view) const
{
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    // Touching the border counts as on screen. A box from minus to plus infinity would pass all
    // four comparisons, so the sum of the extents must be finite too.
    return maxX >= 0 && minX <= view.width && maxY >= 0 && minY <= view.height && std::isfinite(minX + minY + maxX + maxY);
}

void WorldRenderer::DrawSprite(const SpriteRenderer& renderer, const CameraView& view)
{
    const Transform& t = renderer.transform();
    Vector3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    const Sprite& sprite = *renderer.sprite;
    Quaternion rotation = t.rotation();
    // The quad lies in the object's x/y plane; project its two axes once.
    Vector2 centre = Flat(view.WorldToScreen(t.position()));
    // One local unit along each sprite axis, as a screen vector with scale and rotation included.
    // The corners are then plain sums of these two, and a negative scale mirrors the picture by
    // reversing its vector.
    Vector2 ax = view.ProjectDirection(rotation * Vector3{scale.x, 0, 0});
    Vector2 ay = view.ProjectDirection(rotation * Vector3{0, scale.y, 0});
    // The pivot is a fraction of the size and lands on the object's position: width 2 with pivot
    // 0.5 spans -1 to 1, with pivot 0 it spans 0 to 2.
    float x0 = -sprite.pivot.x * sprite.size.x, x1 = (1 - sprite.pivot.x) * sprite.size.x;
    float y0 = -sprite.pivot.y * sprite.size.y, y1 = (1 - sprite.pivot.y) * sprite.size.y;
    Vector2 corners[4] = {centre + ax * x0 + ay * y0, centre + ax * x1 + ay * y0, centre + ax * x1 + ay * y1,
                          centre + ax * x0 + ay * y1};
    // This comes before the texture lookup so that a sprite out of view does not cause one to be
    // rasterised.
    if (!OnScreen(corners, 4, view))
        return;
    float wide = ax.magnitude() * sprite.size.x, high = ay.magnitude() * sprite.size.y;
    SpriteImage image = textures.Get(sprite, SpriteTextures::NeededSide(sprite, wide, high));
    if (image.outline.empty())
        return;
    // Only the part of the quad that shows. Picture point (u, v), from its top left, lies u of
    // the way across the quad (from the right when flipped) and v of the way down.
    Vector2 lo = image.outline.min(), hi = image.outline.max();
    // An outline from u = 0.1 to 0.6 covers 0.4 to 0.9 of the quad when flipped. Vertically the
    // unflipped case is the one that subtracts, because v runs down the picture while the quad's y
    // runs up.
    float fx0 = renderer.flipX ? 1 - hi.x : lo.x, fx1 = renderer.flipX ? 1 - lo.x : hi.x;
    float fy0 = renderer.flipY ? lo.y : 1 - hi.y, fy1 = renderer.flipY ? hi.y : 1 - lo.y;
    const Vector2 across[4] = {{fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}};
    Vector2 points[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 f = across[i];
        points[i] = centre + ax * (x0 + (x1 - x0) * f.x) + ay * (y0 + (y1 - y0) * f.y);
        // Undoes the mapping above, so the trimmed corners keep the texels they had in the full
        // quad: 0.4 across a flipped quad gives u = 0.6 again.
        uvs[i] = image.Uv({renderer.flipX ? 1 - f.x : f.x, renderer.flipY ? f.y : 1 - f.y});
    }
    batch.SetTexture(image.texture);
    batch.AddQuad(points, uvs, renderer.color);
    ++drawn;
}

void WorldRenderer::DrawLine(const LineRenderer& line, const CameraView& view)
{
    const Transform& t = line.transform();
    Vector3 scale = t.lossyScale();
    if (scale == Vector3::zero())
        return;
    Vector3 origin = t.position();
    Quaternion rotation = t.rotation();
    worldPoints.clear();
    for (Vector3 p : line.positions)
        worldPoints.push_back(line.useWorldSpace ? p : origin + rotation * Vector3::Scale(scale, p));
    // The first point is repeated so that the closing segment counts towards the length, and width
    // and colour reach their end values back at the start.
    if (line.loop && worldPoints.size() > 2)
        worldPoints.push_back(worldPoints.front());

    // Width and colour follow the distance travelled along the line.
    float total = 0;
    for (size_t i = 1; i < worldPoints.size(); ++i)
        total += Vector3::Distance(worldPoints[i - 1], worldPoints[i]);
    float ppu = view.PixelsPerUnit();
    linePoints.clear();
    float travelled = 0;
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        if (i > 0)
            travelled += Vector3::Distance(worldPoints[i - 1], worldPoints[i]);
        // Points at distances 0, 1 and 4 get fractions 0, 0.25 and 1, so a width going from 2 to 4
        // is 2.5 at the middle one. If all points coincide there is no length to divide by, and
        // the index sets the fraction.
        float f = total > 0 ? travelled / total : static_cast<float>(i) / static_cast<float>(worldPoints.size() - 1);
        float width = line.startWidth + (line.endWidth - line.startWidth) * f;
        linePoints.push_back({Flat(view.WorldToScreen(worldPoints[i])), width * ppu, Color::Lerp(line.startColor, line.endColor, f)});
    }
    mesh.Clear();
    // One quad a segment, the soft edges from the ramp texture.
    LineMesh::BuildRamped(linePoints, line.loop, lineFeather, mesh);
    if (mesh.indices.empty())
        return;
    batch.SetTexture(textures.LineRamp().texture);
    batch.AddMesh(mesh);
    ++drawn;
}

void WorldRenderer::DrawLabel(const TextMesh& label, const CameraView& view)
{
    Vector3 scale = label.transform().lossyScale();
    if (scale.x == 0 || scale.y == 0 || !text.available())
        return;
    // characterSize is the line height in world units; <size=N> tags give N tenths of that.
    float linePixels = label.characterSize * std::fabs(scale.y) * view.PixelsPerUnit();
    TextStyle style;
    // Converts line height to em size: 24 pixels at a skip of 1.2 per em give a size of 20, and a
    // sizeUnit of 2.
    style.pixelSize = linePixels / text.LineSkipPerEm();
    style.bold = label.bold;
    style.alignment = label.anchor;
    style.color = label.color;
    style.sizeUnit = style.pixelSize * 0.1f;
    TextBox box;
    box.topLeft = Flat(view.WorldToScreen(label.transform().position()));
    // Labels are short: one whose anchor is far off screen cannot reach into it.
    float margin = linePixels * 40;
    // Only the anchor is tested, as the text has not been laid out yet. With lines of 20 pixels
    // the margin is 800 pixels on each side.
    if (box.topLeft.x < -margin || box.topLeft.x > view.width + margin || box.topLeft.y < -margin ||
        box.topLeft.y > view.height + margin)
        return;
    text.Draw(label.text, style, box, batch);
    ++drawn;
}

void WorldRenderer::DrawParticles(const ParticleSystem& system, const CameraView& view)
{
    Vector3 scale = system.transform().lossyScale();
    if (scale.x == 0 && scale.y == 0)
        return;
    float ppu = view.PixelsPerUnit();
    const Sprite* sprite = system.sprite.get();
    // One image serves the whole system, so it is requested for the larger of the start and end
    // sizes: 0.5 units growing threefold at 100 pixels per unit asks for 150.
    float largest = std::max(system.startSize, system.startSize * system.endSizeFactor) * ppu;
    SpriteImage image = sprite ? textures.Get(*sprite, largest) : textures.SoftDot();
    batch.SetTexture(image.texture);
    // Same order as the corners below: lowest x and y first, which takes the bottom left of the
    // picture.
    const Vector2 uvs[4] = {image.Uv({0, 1}), image.Uv({1, 1}), image.Uv({1, 0}), image.Uv({0, 0})};
    for (const ParticleSystem::Particle& p : system.Particles()) {
        // A particle without a lifetime counts as finished and takes the end size and colour.
        float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        float size = p.size * (1 + (system.endSizeFactor - 1) * f);
        Color c = Color::Lerp(system.startColor, system.endColor, f);
        float half = size * ppu * 0.5f;
        if (half <= 0 || c.a <= 0)
            continue;
        Vector2 centre = Flat(view.WorldToScreen(p.position));
        Vector2 corners[4] = {centre + Vector2{-half, -half}, centre + Vector2{half, -half}, centre + Vector2{half, half},
                              centre + Vector2{-half, half}};
        if (OnScreen(corners, 4, view))
            batch.AddQuad(corners, uvs, c);
    }
    // Counts the system once, however many of its particles were on screen.
    ++drawn;
}
