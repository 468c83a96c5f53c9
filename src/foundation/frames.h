/*
 * Names the frame numbers at which each character's and spike's animations begin and end, and
 * gives FrameRange to keep a running frame counter inside such a span. The counters are fractional
 * because they advance by part of a frame, so the tests at the end of a range decide how long its
 * last frame stays up. The numbers index the sprites' frames directly, so they must change
 * together with the pictures.
 */
#pragma once

// Where each animation lies among a sprite's frames. START and END are both part of it.

namespace talven {

// For the range 2 to 7 and a frame of 7.5, loop returns 2 while fullLoop keeps 7.5 and restarts at
// 8. A frame of 0 becomes 2 in both, but leadIn leaves it at 0.
struct FrameRange {
  int start = 0;
  int end = 0;

  constexpr bool holds(double frame) const { return frame >= start && frame <= end; }
  // A frame that has left the range starts it again.
  constexpr double loop(double frame) const { return holds(frame) ? frame : start; }
  // The same, but the last frame is shown for as long as the others.
  constexpr double fullLoop(double frame) const {
    return frame >= start && frame < end + 1 ? frame : start;
  }
  // As `loop`, but the frames before the range lead into it.
  constexpr double leadIn(double frame) const { return frame > end ? start : frame; }
};

// Characters.
inline constexpr int FRAMEPLAYERINHALE = 1;
// From here to the chase stop the player's ranges abut, each START one past the END before it, so
// an inserted frame shifts every later number.
inline constexpr int FRAMEPLAYEREXHALE = 6;
inline constexpr int FRAMEPLAYERSTANDEND = 9;
inline constexpr int FRAMEPLAYERDIGSTART = 10;
// The middle of the dig: six frames of the range come before it and six after.
inline constexpr int FRAMEPLAYERDIGFLIP = 16;
inline constexpr int FRAMEPLAYERDIGEND = 22;
inline constexpr int FRAMEPLAYERJUMPSTART = 23;
inline constexpr int FRAMEPLAYERJUMPEND = 38;
inline constexpr int FRAMEPLAYERRUNSTART = 39;
inline constexpr int FRAMEPLAYERRUNEND = 52;
// The three win ranges are eight frames long each, so a frame has the same offset in all of them.
inline constexpr int FRAMEWINSTARTSOLO = 53;
inline constexpr int FRAMEWINENDSOLO = 60;
inline constexpr int FRAMEWINSTARTDUET = 61;
inline constexpr int FRAMEWINENDDUET = 68;
inline constexpr int FRAMEWINSTARTINVERT = 69;
inline constexpr int FRAMEWINENDINVERT = 76;
inline constexpr int FRAMEPLAYERCHASESTART = 77;
inline constexpr int FRAMEPLAYERCHASESTARTEND = 81;
inline constexpr int FRAMEPLAYERCHASESTOP = 82;
inline constexpr int FRAMEPLAYERCHASESTOPEND = 84;

// At this rate the plain spike's six standing frames take 12 ticks.
inline constexpr double SPIKEIMSPEED = 0.5;  // frames per tick
inline constexpr int SPIKEHIDELENGTH = 4;

// Plain spike.
inline constexpr int FRAMESPIKESTANDSTART = 0;
inline constexpr int FRAMESPIKESTANDEND = 5;
inline constexpr int FRAMESPIKEWALKSTART = 6;
inline constexpr int FRAMESPIKEWALKEND = 11;
inline constexpr int FRAMESPIKEHIDESTART = 12;
inline constexpr int FRAMESPIKEHIDEEND = 15;

// Double spike.
inline constexpr int FRAMEDSPIKESTANDSTART = 0;
inline constexpr int FRAMEDSPIKESTANDEND = 1;
inline constexpr int FRAMEDSPIKEWALKSTART = 2;
inline constexpr int FRAMEDSPIKEWALKEND = 7;
inline constexpr int FRAMEDSPIKEFLIPSTART = 8;
// The midpoint of the flip, nine frames from either end.
inline constexpr int FRAMEDSPIKEFLIPSWITCH = 17;
inline constexpr int FRAMEDSPIKEFLIPEND = 26;
inline constexpr int FRAMEDSPIKEHIDESTART = 27;
inline constexpr int FRAMEDSPIKEHIDEEND = 31;

// Flying spike (bat).
inline constexpr int FRAMEFSPIKEFLYSTART = 0;
inline constexpr int FRAMEFSPIKEFLYEND = 7;
inline constexpr int FRAMEFSPIKEHIDESTART = 8;
inline constexpr int FRAMEFSPIKEHIDEEND = 11;

// Jumping spike.
inline constexpr int FRAMEJSPIKESTANDSTART = 0;
inline constexpr int FRAMEJSPIKESTANDEND = 3;
inline constexpr int FRAMEJSPIKEJUMPSTART = 4;
inline constexpr int FRAMEJSPIKEJUMPEND = 7;
// Frame 8 belongs to neither the jump range before nor this one.
inline constexpr int FRAMEJSPIKEJUMPINGSTART = 9;
inline constexpr int FRAMEJSPIKEJUMPINGEND = 12;
inline constexpr int FRAMEJSPIKELANDSTART = 13;
inline constexpr int FRAMEJSPIKELANDEND = 15;
inline constexpr int FRAMEJSPIKEWALKSTART = 16;
inline constexpr int FRAMEJSPIKEWALKEND = 28;
inline constexpr int FRAMEJSPIKEHIDESTART = 29;
inline constexpr int FRAMEJSPIKEHIDEEND = 32;
// Counts steps between frames, 7 - 4 = 3, although the range holds four frames.
inline constexpr int SPIKEJUMPLENGTH = FRAMEJSPIKEJUMPEND - FRAMEJSPIKEJUMPSTART;

// Tall spike.
inline constexpr int FRAMETSPIKESTART = 0;
inline constexpr int FRAMETSPIKEEND = 8;
inline constexpr int FRAMETSPIKEHIDESTART = 9;
inline constexpr int FRAMETSPIKEHIDEEND = 13;

// Chaser spike.
inline constexpr int FRAMECSPIKESTART = 0;
inline constexpr int FRAMECSPIKEEND = 4;
// The same number as the run's start, so the run range includes the surprise frame.
inline constexpr int FRAMECSPIKESURPRISE = 8;
inline constexpr int FRAMECSPIKERUNSTART = 8;
inline constexpr int FRAMECSPIKERUNEND = 15;

// Chasing bat.
inline constexpr int FRAMECFSPIKESTART = 0;
inline constexpr int FRAMECFSPIKEEND = 7;
inline constexpr int FRAMECFSPIKESURPRISE = 8;
// Starts two past the surprise, so leadIn on this range lets 8 and 9 play once before 10 to 13
// repeat.
inline constexpr int FRAMECFSPIKECHASESTART = 10;
inline constexpr int FRAMECFSPIKECHASEEND = 13;

// Chasing double spike.
inline constexpr int FRAMECDSPIKESTART = 0;
inline constexpr int FRAMECDSPIKEEND = 1;
inline constexpr int FRAMECDSPIKESURPRISE = 4;
inline constexpr int FRAMECDSPIKERUNSTART = 4;
inline constexpr int FRAMECDSPIKERUNEND = 11;
inline constexpr int FRAMECDSPIKEFLIPSTART = 12;
inline constexpr int FRAMECDSPIKEFLIPSWITCH = 22;
inline constexpr int FRAMECDSPIKEFLIPEND = 31;

}  // namespace talven
