/*
 * Turns trees of nodes into a flat list of textured quads and has the batcher draw it, to the
 * window or into a canvas. collect walks a tree and calls draw on its nodes, which call back into
 * add; add files the quads under the node noted in drawing. Both ways of drawing fill the same
 * list, and takeQuads sorts and empties it before anything is planned.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/plan.h"
#include "engine/graphics/texture.h"

namespace engine {

Renderer::Renderer(Size screen) : screenSize(screen) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const Node* scene, float brightness) {
  if (scene) collect(*scene, scene->toScreen());
  std::vector<Quad> quads = takeQuads();
  // Alpha stays as it is, so a dimmed quad still covers what lies beneath it: at brightness 0.5 a
  // tint of (1, 1, 1, 0.8) becomes (0.5, 0.5, 0.5, 0.8).
  for (Quad& quad : quads) {
    const auto [red, green, blue, alpha] = quad.tint;
    quad.tint = {red * brightness, green * brightness, blue * brightness, alpha};
  }
  const Plan plan = makePlan(quads, screenSize, Channels::All, batcher());
  gpu::clear({});
  batcher().draw(plan, screenSize);
}

void Renderer::drawInto(Texture& canvas, std::span<const Node* const> nodes, Channels channels) {
  for (const Node* node : nodes) collect(*node, node->toScreen());
  std::vector<Quad> quads = takeQuads();
  // OpenGL leaves it undefined what comes of reading a texture while drawing into it, so quads
  // that show the canvas itself are dropped.
  std::erase_if(quads, [&](const Quad& quad) { return quad.texture == &canvas; });
  const Plan plan = makePlan(quads, screenSize, channels, batcher());
  const gpu::Redirection redirection(canvas.edit());
  batcher().draw(plan, screenSize);
  canvas.solid = solidAfter(plan, canvas.solid, screenSize);
}

Bitmap Renderer::readFrame() const { return gpu::readBack(screenSize); }

bool Renderer::saveScreenshot(const std::filesystem::path& file) const { return writePng(readFrame(), file); }

void Renderer::add(Quad quad) {
  // Opacity counts up to 255 and no further: a tint alpha of 0.5 at opacity 51 gives 0.5 * 0.2 =
  // 0.1.
  quad.tint.alpha *= std::min(drawing->opacity, 255) / 255.f;
  if (quad.tint.alpha > 0 && area(overlap(quad.place(kUnitSquare), whole(screenSize))) > 0) {
    entries.push_back({drawing->globalZ, quad});
  }
}

void Renderer::collect(const Node& node, const Transform& toScreen) {
  // A determinant of zero, infinity or NaN is not normal, so a node scaled to nothing is skipped
  // along with its children.
  if (!node.visible || !std::isnormal(toScreen.determinant())) return;
  const auto& children = node.children();
  auto child = children.begin();
  // Relies on the children being in order of z: the first one at 0 or above ends the part that
  // goes behind the node.
  for (; child != children.end() && (*child)->z < 0; ++child) collect(**child, toScreen * (*child)->toParent());
  // Set only now, because the children behind have left their own addresses here, and add would
  // take opacity and globalZ from the wrong node.
  drawing = &node;
  // Opacity 0 hides the node but not its children, whose quads take their own opacity alone.
  if (node.opacity > 0) node.draw(*this, toScreen);
  for (; child != children.end(); ++child) collect(**child, toScreen * (*child)->toParent());
}

std::vector<Quad> Renderer::takeQuads() {
  // The sort has to be stable: quads of equal globalZ keep the order of the tree walk.
  std::ranges::stable_sort(entries, {}, &Entry::globalZ);
  std::vector<Quad> quads;
  quads.reserve(entries.size());
  for (const Entry& entry : entries) quads.push_back(entry.quad);
  entries.clear();
  return quads;
}

gpu::Batcher& Renderer::batcher() {
  if (!lazyBatcher) lazyBatcher = std::make_unique<gpu::Batcher>();
  return *lazyBatcher;
}

}  // namespace engine
