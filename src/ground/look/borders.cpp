#include "ground/look/borders.h"

#include "ground/look/landscape.h"
#include "ground/layers.h"
#include "ground/noise.h"
#include "platform/tiles.h"

namespace oozeholm {
namespace {

/// Cells for which a territory runs on under the water, so that its border crosses the beach.
constexpr int kOffshoreCells = 4;
constexpr double kGlowWidth = 34;
constexpr Colour kRim = rgb(0xf2b52b);
constexpr Colour kSelectionGlow = rgb(0xfffbd0);
constexpr Colour kShareGlow = rgb(0xffd75e);

/// The territory of each cell, spread out to sea.
CellGrid<int> claims_of(const IslandGround& ground) {
  const auto& cells = ground.cells;
  const auto nearest = nearest_cells(cells.columns(), cells.rows(), [&](Cell cell) {
    return cells[cell].territory != 0 || cells[cell].terrain == Terrain::kIslet;
  });
  CellGrid<int> claims(cells.columns(), cells.rows());
  for (const Cell cell : cells.cells()) {
    const std::optional<Cell> land = nearest[cell];
    if (land && distance(cell.corner(), land->corner()) <= kOffshoreCells * kCellSize) {
      claims[cell] = cells[*land].territory;
    }
  }
  return claims;
}

class Border {
 public:
  Border(const CellGrid<int>& claims, int territory, std::shared_ptr<const Landscape> landscape)
      : claim_(claims.cells(), 2, [&](Cell cell) { return claims[cell] == territory; }),
        landscape_(std::move(landscape)) {}

  Box box() const { return claim_.box(); }

  /// A line and a glow toward other territories, but none toward the sea.
  void paint_line(MuralPatch& patch, const Palette& colours) const {
    const double middle = claim_.depth_at(patch.box().centre());
    if (std::abs(middle) > patch.box().width() + kGlowWidth) return;
    const auto turf = patch.sample([&](Point at) { return landscape_->turf_depth(at); });
    patch.coat(patch.sample([&](Point at) { return depth_at(at); }),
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
    patch.coat(patch.sample([&](Point at) {
      return std::min(depth_at(at), landscape_->turf_depth(at) + 1);
    }),
               {{0, kRim, 0},
                {0, kRim},
                {2.5, kRim},
                {2.5, kWhite},
                {6, kWhite},
                {6, glow, 0.6},
                {14, glow, 0.25 + wash},
                {kGlowWidth, glow, wash}});
  }

 private:
  /// Neighbours share the same sway, so that their lines stay side by side.
  double depth_at(Point at) const {
    return claim_.depth_at(at + Point{noise(at, 90), noise(at, 91)} * 9);
  }

  Region claim_;
  std::shared_ptr<const Landscape> landscape_;
};

}  // namespace

void lay_borders(const IslandGround& ground, const std::shared_ptr<const Landscape>& landscape,
                 TileLayers& tiles) {
  const CellGrid<int> claims = claims_of(ground);
  int territories = 0;
  for (const Cell cell : claims.cells()) territories = std::max(territories, claims[cell]);

  for (int territory = 1; territory <= territories; ++territory) {
    const auto border = std::make_shared<const Border>(claims, territory, landscape);
    const auto lay = [&](int depth, std::function<void(MuralPatch&)> paint) {
      tiles.set_mural(depth, std::make_shared<const Mural>(Mural{border->box(), std::move(paint)}));
    };
    for (const Clan clan : kClans) {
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
