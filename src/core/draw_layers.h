// The drawing layers in use (a lower layer is drawn later, on top). The
// Game itself draws on kLayerGame, and on kLayerOverlay while a room's
// upgrade overlay shows.
#pragma once

namespace cw {

enum Layer : int {
  kLayerBackground = 1000,
  kLayerFigures = 0,
  kLayerWindow = -1,
  kLayerGame = -2,
  kLayerButtons = -3,
  kLayerPopup = -6,
  kLayerPopupButtons = -7,
  kLayerWindowTop = -10,
  kLayerHeroWindowButtons = -90,
  kLayerTutorial = -200,
  kLayerTransition = -500,
  kLayerOverlay = -9999,
};

}  // namespace cw
