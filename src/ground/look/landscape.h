// An island's sea, beaches, turf and roads as smooth shapes, and the coats of colour that show
// them.
#pragma once

#include "ground/climate.h"
#include "ground/look/region.h"
#include "ground/roads.h"
#include "platform/mural.h"

namespace oozeholm {

class Landscape {
 public:
  Landscape(const IslandGround& ground, std::vector<Stretch> roads);

  // Pixels inland from the waterline, and from the edge of the turf.
  double shore_depth(Point point) const;
  double turf_depth(Point point) const;
  /// As `turf_depth`, but an islet counts as sea.
  double mainland_turf_depth(Point point) const;

  void paint(MuralPatch& patch) const;
  /// A line of foam, some pixels off the shore.
  void paint_surf(MuralPatch& patch, double offshore) const;

 private:
  using Samples = MuralPatch::Samples;

  /// Pixels into the mainland's cells and into those of the islets.
  struct Depths {
    double mainland;
    double islets;

    double land() const { return std::max(mainland, islets); }
    /// Pixels from the line halfway between the two; below 0 on the islets' side.
    double from_strait() const { return (mainland - islets) / 2; }
  };

  Depths depths_at(Point point) const;

  void paint_sea_and_beach(MuralPatch& patch, const Samples& shore) const;
  void paint_turf(MuralPatch& patch, const Samples& turf) const;
  void paint_floors(MuralPatch& patch, const Samples& turf) const;
  void paint_roads(MuralPatch& patch, const Samples& shore) const;

  /// The trodden earth around a centre.
  struct Yard {
    Point centre;
    double radius;
  };

  const ClimateLook& look_;
  Region mainland_, islets_, forests_, ridges_;
  std::vector<Stretch> roads_;
  std::vector<Yard> yards_;
};

}  // namespace oozeholm
