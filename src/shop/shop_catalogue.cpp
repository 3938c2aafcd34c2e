// The shop's goods: four 24-hour boosts (rows 0-3), twelve special items
// (rows 4-15) and ten packs of secondary materials (rows 16-25; row r
// fills material row r - 16). The row is also the item's picture frame.
#include "core/catalogues.h"
#include "core/subsystems.h"

namespace cw {

std::vector<ShopItem> shop_menu_set() {
  std::vector<ShopItem> items = {
      {"Energy Cube", "HB", 10000, "Double all heroes energy for 24 hours"},
      {"Atomic Sphere", "HB", 10000, "Double all hero earnings for 24 hours"},
      {"Health Prism", "HB", 10000, "Double all heroes health for 24 hours"},
      {"Assault Pyramid", "HB", 10000, "Double all heroes power for 24 hours"},
      {"Horus Capacitor", "HC", 100, "Permanently increase all heroes energy by 10%"},
      {"Hyperion Fluctuator", "HC", 200, "Permanently increase all heroes energy by 20%"},
      {"Helios Tesseract", "HC", 300, "Permanently increase all heroes energy by 30%"},
      {"Midas Tetracube", "HC", 100, "Permanently increase all heroes earnings by 10%"},
      {"Lakshmi Hypercube", "HC", 200, "Permanently increase all heroes earnings by 20%"},
      {"Caishen Octachoron", "HC", 300, "Permanently increase all heroes earnings by 30%"},
      {"Artemis Effigy", "HC", 100, "Permanently increase all heroes health by 10%"},
      {"Isis Idol", "HC", 200, "Permanently increase all heroes health by 20%"},
      {"Hebe Figurine", "HC", 300, "Permanently increase all heroes health by 30%"},
      {"Ares Accelerator", "HC", 100, "Permanently increase all heroes power by 10%"},
      {"Phobos Ioniser", "HC", 200, "Permanently increase all heroes power by 20%"},
      {"Nike Box", "HC", 300, "Permanently increase all heroes power by 30%"},
  };
  // The pack names are the shop's own ("Sinistrium", not the material's
  // spelling), shown as they stand.
  for (const char* m : {"Morphic Viridarium", "Arcanite", "Einsteinium", "Technogen", "Hyperus", "Dextresium",
                        "Xenogen", "Halominium", "Sinistrium", "Unstable Irradium"}) {
    std::string name = m;
    items.push_back({name + " Pack", "HB", 50000, "Adds 20 " + name + " to your inventory"});
  }
  return items;
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) { s.shop_catalogue = shop_menu_set; });
}  // namespace

}  // namespace cw
