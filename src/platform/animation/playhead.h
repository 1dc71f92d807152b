// The running time of something that plays once or in a loop: a clip, a skeleton's animation, a
// timeline, a video.
#pragma once

#include <vector>

namespace engine {

// Frame times are rounded numbers, yet fifty fiftieths of a second have to make one second.
inline constexpr double kTimeSlack = 1e-5;

// A stretch of playing time. Each moment of a run lies in exactly one span, however the frames
// fall, so an event at that moment is raised once.
struct TimeSpan {
  double from = 0;
  double to = 0;
  // The span that ends a run includes its end; the others leave it to the next.
  bool endsRun = false;

  bool Covers(double moment) const { return moment >= from && (moment < to || endsRun); }

  // Copies of the events whose `time` is covered, earliest first.
  template <class Event>
  std::vector<Event> Select(const std::vector<Event>& events) const {
    std::vector<Event> due;
    for (const Event& event : events) {
      if (!Covers(event.time)) continue;
      auto place = due.end();
      while (place != due.begin() && (place - 1)->time > event.time) --place;
      due.insert(place, event);
    }
    return due;
  }
};

class Playhead {
 public:
  Playhead() = default;
  Playhead(double duration, bool loop) : duration_(duration), loop_(loop) {}

  // Moves on and returns what was passed, in order: several spans when a loop came round.
  std::vector<TimeSpan> Advance(double seconds);

  // Takes effect at the next end; what has finished stays finished.
  void SetLoop(bool loop) { loop_ = loop; }

  double time() const { return time_; }
  double duration() const { return duration_; }
  // A loop does not finish.
  bool finished() const { return finished_; }

 private:
  double duration_ = 0;
  bool loop_ = false;
  double time_ = 0;
  bool finished_ = false;
};

}  // namespace engine
