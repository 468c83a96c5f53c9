/*
 * Looks for memory that piles up while a player stays in one room. Each Stay names a starting
 * point and a function that gives the input before each step, chosen to keep the room going. One
 * Session plays two half hours in a row, and the peak of the heap in the second is compared with
 * that in the first, which serves as the warm-up. The resident memory is judged once, for the
 * whole process.
 */
#include "soak/long_stay.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <ostream>

#include "platform/headless/checking_canvas.h"
#include "soak/round.h"

namespace talven {
namespace {

// In steps: 30 minutes of 60 seconds each.
constexpr int halfHour = 30 * 60 * stepsPerSecond;
constexpr std::size_t kilobyte = 1024;
constexpr std::size_t mostGrowth = 64;           // kB: a list of particles may yet double
constexpr std::size_t mostResident = 60 * 1024;  // kB

struct Stay {
  const char* name;
  StartingPoint start;
  void (*play)(Session&);
};

void wait(Session&) {}
void walk(Session& session) { session.hold(Key::left); }

// Runs round, digs, jumps and dies.
void stumble(Session& session) {
  session.hold(Key::left);
  // Presses at intervals of 37 steps, while the left key stays held throughout.
  if (session.game().stage.steps % 37 == 0) session.press(Key::space);
}

void descendForEver(Session& session) {
  session.game().DEBUG = true;
  // Once a second of game time, so the run goes down row by row for the whole stay.
  if (session.game().stage.steps % stepsPerSecond == 0) session.press(Key::o);
}

void fallAndWait(Session& session) {
  // Presses until the character is on row 3, then leaves it alone. The room must have a character
  // at every step, as it is read without a test.
  if (session.character()->row < 3) session.press(Key::o);
}

constexpr std::array stays{
    Stay{"a level", atLevel(4, 10), stumble},
    Stay{"boss 1", atLevel(0, NUMLEVELS), stumble},
    Stay{"boss 2", atLevel(1, NUMLEVELS), stumble},
    Stay{"boss 3", atLevel(2, NUMLEVELS), stumble},
    Stay{"boss 4", atLevel(3, NUMLEVELS), stumble},
    Stay{"a vorlane run", atRun(4), descendForEver},
    Stay{"its death screen", atRun(0), fallAndWait},
    Stay{"the level-won screen", atRoom(rmWinLevel, 2, 5), wait},
    Stay{"a cutscene", atRoom(rmCutscene, 1, NUMLEVELS), wait},
    Stay{"the home", atRoom(rmHome), walk},
    Stay{"the vorlane home", atRoom(rmVorlHome), walk},
    Stay{"the intro", atRoom(rmIntro), wait},
    Stay{"the vorlane intro", atRoom(rmVorlIntro), wait},
};

std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // uordblks counts the blocks in use in the arenas, and hblkhd the large ones that malloc maps by
  // themselves, so a big buffer shows up only in the second.
  return (heap.uordblks + heap.hblkhd) / kilobyte;
}

std::size_t peakResident() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kilobytes. It is the highest value since the process started and never
  // goes down.
  return static_cast<std::size_t>(usage.ru_maxrss);
}

// Returns the most heap that was in use.
std::size_t stayHalfAnHour(const Stay& stay, Session& session) {
  CheckingCanvas canvas;
  std::size_t most = 0;
  for (int step = 1; step <= halfHour; ++step) {
    stay.play(session);
    session.step();
    clearNotes(session.headless());
    // Draws and measures once per second of game time. Drawing is part of the test, as it may
    // allocate as well.
    if (step % stepsPerSecond != 0) continue;
    session.draw(canvas);
    most = std::max(most, heapInUse());
  }
  return most;
}

}  // namespace

bool measureLongStays(std::ostream& out) {
  bool steady = true;
  out << "The most heap in use, in the first and in the second half of an hour:\n";
  for (const Stay& stay : stays) {
    Session session{stay.start};
    const std::size_t first = stayHalfAnHour(stay, session);
    // Goes on with the same session, so what the first half allocated is still there, and buffers
    // that have reached their full size do not count as growth.
    const std::size_t second = stayHalfAnHour(stay, session);
    // With a first peak of 1000 kB, 1064 kB still passes and 1065 kB counts as growth.
    const bool grows = second > first + mostGrowth;
    // A new room frees whatever has piled up.
    const bool left = session.roomId() != stay.start.room;
    out << "  " << stay.name << ": " << first << " kB, " << second << " kB"
        << (grows ? ": it grows" : "") << (left ? ": it did not stay" : "") << std::endl;
    // A failed stay does not end the loop, so the table lists the others too.
    steady = steady && !grows && !left;
  }
  out << "The most memory resident: " << peakResident() << " kB\n";
  return steady && peakResident() < mostResident;
}

}  // namespace talven
