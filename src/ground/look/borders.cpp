/*
 * Registers the murals that outline each territory: a coloured line for each clan, a selection
 * glow and, if the ground asks for it, a share target glow. Territories are first spread out to
 * sea and turned into regions, which give the distance of a point from their edge. Each Border
 * compares its own region with nearby ones and paints by the resulting depth. The murals hold
 * shared ownership of the regions and the landscape, as their painting functions outlive this
 * call.
 */
#include "ground/look/borders.h"

#include "ground/layers.h"
#include "ground/look/landscape.h"
#include "ground/noise.h"
#include "platform/tiles.h"

namespace oozeholm {
namespace {

/// Cells for which a territory runs on under the water, so that its border crosses the beach.
constexpr int kOffshoreCells = 4;
constexpr int kRegionReach = 3;  // cells
constexpr double kGlowWidth = 34;
constexpr double kSway = 9;
constexpr Colour kRim = rgb(0xf2b52b);
constexpr Colour kSelectionGlow = rgb(0xfffbd0);
constexpr Colour kShareGlow = rgb(0xffd75e);

/// The territory of each cell, spread out to sea.
CellGrid<int> claims_of(const IslandGround& ground) {
  const auto& cells = ground.cells;
  const auto nearest = nearest_cells(cells.columns(), cells.rows(),
                                     [&](Cell cell) { return cells[cell].territory != 0; });
  CellGrid<int> claims(cells.columns(), cells.rows());
  for (const Cell cell : cells.cells()) {
    const std::optional<Cell> land = nearest[cell];
    // The distance runs between cell corners, with a limit of 4 * 32 = 128 pixels: four cells
    // straight out are claimed, but three across and three down, about 136 pixels, are not. Land
    // with a territory is its own nearest cell and keeps its number.
    if (land && distance(cell.corner(), land->corner()) <= kOffshoreCells * kCellSize) {
      claims[cell] = cells[*land].territory;
    }
  }
  return claims;
}

/// The shapes of all territories, from territory 1.
std::vector<Region> regions_of(const CellGrid<int>& claims) {
  int territories = 0;
  for (const Cell cell : claims.cells()) territories = std::max(territories, claims[cell]);
  std::vector<Region> regions;
  // A number without cells still gets a region, so that the position in the list keeps telling the
  // territory.
  for (int territory = 1; territory <= territories; ++territory) {
    regions.emplace_back(claims.cells(), kRegionReach,
                         [&](Cell cell) { return claims[cell] == territory; });
  }
  return regions;
}

class Border {
 public:
  // The own region must be an element of the list: depths tells it from its neighbours by address,
  // and the shared list keeps the reference valid.
  Border(std::shared_ptr<const std::vector<Region>> regions, const Region& own,
         std::shared_ptr<const Landscape> landscape)
      : regions_(std::move(regions)), own_(own), landscape_(std::move(landscape)) {}

  /// A line and a glow toward other territories, but none toward the sea.
  void paint_line(MuralPatch& patch, const Palette& colours) const {
    const double middle = own_.depth_at(patch.box().centre());
    // Skips patches too far from the edge for the line or glow to reach. The width allows for the
    // patch's corners, as only its middle is measured.
    if (std::abs(middle) > patch.box().width() + kGlowWidth) return;
    const auto turf = turf_depths(patch);
    // Two stops at the same depth make a hard edge, as from dark to light at 4.5; between
    // differing depths the strength fades. The turf is handed over separately, so the line's
    // distance is measured to neighbours alone.
    patch.coat(depths(patch),
               {{1.5, colours.dark, 0},
                {1.5, colours.dark, 0.9},
                {4.5, colours.dark, 0.9},
                {4.5, colours.light, 0.9},
                {6.5, colours.light, 0.9},
                {6.5, colours.mid, 0.42},
                {16, colours.mid, 0.18},
                {kGlowWidth, colours.mid, 0}},
               &turf);
  }

  /// A bright rim all round, and a wash of the strength given inside it.
  void paint_highlight(MuralPatch& patch, Colour glow, double wash) const {
    auto inside = turf_depths(patch);
    // The nearer of border and shore counts, which takes the rim around the coast too. A point 20
    // pixels from a neighbour but 5 from the turf's edge has depth 5 and turns white.
    std::ranges::transform(depths(patch), inside, inside.begin(), std::ranges::min);
    patch.coat(inside, {{0, kRim, 0},
                        {0, kRim},
                        {2.5, kRim},
                        {2.5, kWhite},
                        {6, kWhite},
                        {6, glow, 0.6},
                        {14, glow, 0.25 + wash},
                        {kGlowWidth, glow, wash}});
  }

 private:
  MuralPatch::Samples turf_depths(const MuralPatch& patch) const {
    return patch.sample([&](Point at) { return landscape_->mainland_turf_depth(at); });
  }

  /// Neighbours meet halfway and share the same sway, so that their lines stay side by side.
  MuralPatch::Samples depths(const MuralPatch& patch) const {
    std::vector<const Region*> neighbours;
    for (const Region& other : *regions_) {
      if (&other != &own_ && other.comes_within(kGlowWidth + kSway, patch.box()))
        neighbours.push_back(&other);
    }
    return patch.sample([&](Point point) {
      const Point at = point + Point{noise(point, 90), noise(point, 91)} * kSway;
      const double own = own_.depth_at(at);
      // Without a neighbour nearby, the edge lies half a cell outside the region. A neighbour
      // pulls it to the middle: 10 pixels inside this region and 6 outside the other gives (10 +
      // 6) / 2 = 8. The other territory gets -8 there, so both find the same zero line.
      double depth = own + kCellSize / 2.0;
      for (const Region* other : neighbours)
        depth = std::min(depth, (own - other->depth_at(at)) / 2);
      return depth;
    });
  }

  std::shared_ptr<const std::vector<Region>> regions_;
  const Region& own_;  ///< One of them.
  std::shared_ptr<const Landscape> landscape_;
};

}  // namespace

void lay_borders(const IslandGround& ground, const std::shared_ptr<const Landscape>& landscape,
                 TileLayers& tiles) {
  const auto regions = std::make_shared<const std::vector<Region>>(regions_of(claims_of(ground)));
  int territory = 0;
  for (const Region& region : *regions) {
    ++territory;
    const auto border = std::make_shared<const Border>(regions, region, landscape);
    const auto lay = [&](int depth, std::function<void(MuralPatch&)> paint) {
      tiles.set_mural(depth, std::make_shared<const Mural>(Mural{region.box(), std::move(paint)}));
    };
    for (const Clan clan : kClans) {
      // The function copies the shared pointer and the clan, so it stays valid after the loop has
      // moved on.
      lay(colour_depth(clan, territory),
          [=](MuralPatch& patch) { border->paint_line(patch, kClanPalettes[clan]); });
    }
    lay(selection_depth(territory),
        [=](MuralPatch& patch) { border->paint_highlight(patch, kSelectionGlow, 0); });
    if (!ground.share_target_layers) continue;
    lay(share_target_depth(territory),
        [=](MuralPatch& patch) { border->paint_highlight(patch, kShareGlow, 0.25); });
  }
}

}  // namespace oozeholm
