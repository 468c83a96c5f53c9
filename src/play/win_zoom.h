#pragma once

namespace talven {

struct Game;
struct Level;

// The end of a won level: a countdown, a dive into the goal planet while all planets swell, and a
// flight back out, with one hold on the whole chain, until that has shrunk to a dot.
class WinZoom {
 public:
  void startCountdown() { zoomDelay_ = zoomDelayTotal; }
  void stepCountdown(Game& game);
  // True when it is over.
  bool stepZoom(Game& game, Level& level);

  double zoomDelay() const { return zoomDelay_; }
  bool zooming() const { return zooming_; }
  // The dive has turned, and the view grows back out past the chain.
  bool pullingOut() const { return pullingOut_; }
  bool begun() const { return zoomDelay_ > 0 || zooming_; }

 private:
  static constexpr double zoomDelayTotal = 10;

  void dive(Game& game, Level& level);
  void pullOut(Game& game, double chainR);

  double zoomDelay_ = 0;
  bool zooming_ = false;
  bool pullingOut_ = false;
  double zoomSpeed_ = 0.995;  // the view's growth per step
  bool zoomPaused_ = false;
  double zoomPauseLength_ = 45;
};

}  // namespace talven
