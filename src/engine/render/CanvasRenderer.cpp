/*
 * Collects the active canvases of a scene, sorts them and walks each tree depth first, passing
 * pictures and labels to the batch in the order they are met. DrawImage builds its mesh in local
 * units and then maps it to the screen, while DrawText hands over a box and a style already scaled
 * to pixels.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/render/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/RenderBatch.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteTextures.h"
#include "engine/text/Text.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

CanvasRenderer::CanvasRenderer(RenderBatch& batch_, SpriteTextures& textures_, TextRenderer& text_)
    : batch(batch_), textures(textures_), text(text_)
{
}

void CanvasRenderer::Draw(const Scene& scene)
{
    drawn = 0;
    std::vector<const Canvas*> canvases;
    scene.ForEachOfType<Canvas>([&](const Canvas& canvas) {
        if (canvas.gameObject().activeInHierarchy())
            canvases.push_back(&canvas);
    });
    // The sort must be stable: canvases with equal sortingOrder keep the order in which the scene
    // visits them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Canvas* canvas : canvases) {
        if (canvas->enabled() && !canvas->gameObject().IsDestroyed())
            DrawBranch(canvas->transform(), true);
    }
}

void CanvasRenderer::DrawBranch(const Transform& node, bool isRoot)
{
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyed())
        return;
    // A nested canvas has its own entry in the list built by Draw, so following it here would draw
    // its elements twice.
    if (!isRoot && object.GetComponent<Canvas>())
        return;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    // An object without a RectTransform ends the branch, children included.
    if (!rect)
        return;
    UiPlacement placement = UiLayout::Place(*rect);
    if (!placement.visible)
        return;
    if (const Image* image = object.GetComponent<Image>(); image && image->enabled())
        DrawImage(*image, placement);
    // The label comes after the image, so text on the same object lies over its picture.
    if (const Text* label = object.GetComponent<Text>(); label && label->enabled())
        DrawText(*label, placement);
    for (const Transform* child : node.Children())
        DrawBranch(*child, false);
}

void CanvasRenderer::DrawImage(const Image& image, const UiPlacement& placement)
{
    Color color = image.color * Button::TintOf(image);
    if (color.a <= 0)
        return;
    Vector2 min = placement.localMin, max = placement.localMax;
    const Sprite* sprite = image.sprite.get();
    if (sprite && image.preserveAspect && sprite->size.y > 0) {
        // The pivot decides which part of the rectangle stays when it shrinks to the sprite's
        // shape.
        const RectTransform& rect = *image.gameObject().GetComponent<RectTransform>();
        ImageGeometry::FitAspect(sprite->size.x / sprite->size.y, rect.pivot, min, max);
    }
    SpriteImage pixels;
    if (sprite) {
        // The axis lengths are screen pixels per local unit: 200 units at a scale of 1.5 ask for a
        // texture to cover 300 pixels.
        float wide = (max.x - min.x) * placement.axisX.magnitude();
        float high = (max.y - min.y) * placement.axisY.magnitude();
        pixels = textures.Get(*sprite, SpriteTextures::NeededSide(*sprite, wide, high));
    }
    // The mesh is a member reused for each image, so the previous triangles must be cleared first.
    mesh.Clear();
    ImageGeometry::Build(image, min, max, pixels.Uv({0, 1}), pixels.Uv({1, 0}), color, mesh);
    if (mesh.indices.empty())
        return;
    // Filling and aspect fitting need an upright rectangle, so the placement's scale and rotation
    // are applied after them.
    for (MeshVertex& v : mesh.vertices)
        v.position = placement.ToScreen(v.position);
    batch.SetTexture(pixels.texture);
    batch.AddMesh(mesh);
    ++drawn;
}

void CanvasRenderer::DrawText(const Text& label, const UiPlacement& placement)
{
    if (label.text.empty() || label.color.a <= 0 || !text.available())
        return;
    float sx = placement.axisX.magnitude(), sy = placement.axisY.magnitude();
    // Both lengths are divisors below.
    if (sx <= 0 || sy <= 0)
        return;
    TextBox box;
    // Local y points up, so the top left corner pairs the smallest x with the largest y.
    box.topLeft = placement.ToScreen({placement.localMin.x, placement.localMax.y});
    box.right = placement.axisX / sx;
    // axisY points up; dividing by the negated length turns it into a unit vector pointing down.
    box.down = placement.axisY / -sy;
    box.width = placement.Size().x * sx;
    box.height = placement.Size().y * sy;
    TextStyle style;
    // Font size 20 with a vertical scale of 1.5 becomes 30 pixels.
    style.pixelSize = static_cast<float>(label.fontSize) * sy;
    style.bold = label.bold;
    style.richText = label.richText;
    style.wrap = label.wrap;
    style.lineSpacing = label.lineSpacing;
    style.alignment = label.alignment;
    style.color = label.color;
    style.sizeUnit = sy;
    text.Draw(label.text, style, box, batch);
    ++drawn;
}
